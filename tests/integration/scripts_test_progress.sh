#!/usr/bin/env bash
# scripts/test's lines on a terminal, with the unit tests and the sanitizer stage side by side: each
# stage's first line comes before its progress lines, and the progress counts the tests out of the
# number its summary line gives (the tests that run alone, first, and the rest, as one count).
# The build and the tests are stand-ins (cmake, ctest, scripts/setup and scripts/fuzz of our own on
# a copy of the script), so it takes seconds.
#   scripts_test_progress.sh SOURCE_DIR
set -uo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=expect.sh
source "$(dirname "$0")/expect.sh"
command -v script >/dev/null 2>&1 || { echo "skipped: no script(1) to give the run a terminal"; exit 0; }

mkdir -p "$tmp/repo/scripts" "$tmp/bin"
cp "$src/scripts/test" "$src/scripts/usage.sh" "$tmp/repo/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$tmp/repo/scripts/setup"
printf '#!/bin/sh\nsleep 1\necho "fuzz: 2 targets ran 5 s each, nothing found"\n' >"$tmp/repo/scripts/fuzz"
printf '#!/bin/sh\necho "3 scenes, 0 with faults"\n' >"$tmp/repo/scripts/playall"  # the machine player, where the script runs it
# The builds: a few percentage lines. The unit tests: two that run alone, then three more, slowly;
# the sanitizer's five, more slowly still, so that they are still running when the unit stage ends.
cat >"$tmp/bin/cmake" <<'FAKE'
#!/bin/sh
case " $* " in *" --build "*) echo "[ 50%] Building"; sleep 0.5; echo "[100%] Built" ;; esac
exit 0
FAKE
cat >"$tmp/bin/ctest" <<'FAKE'
#!/bin/bash
case " $* " in *" -N "*) echo "Total Tests: 5"; exit 0 ;; esac
first=1 n=5 nap=1.5
case " $* " in
  *" -L alone "*) n=2 nap=0.2 ;;
  *" -LE alone "*) first=3 n=3 nap=1.5 ;;
esac
[ "$(basename "$PWD")" = build-asan ] && nap=2
echo "Test project $PWD"
for ((i = 0; i < n; i++)); do
  sleep "$nap"
  echo "$((i + 1))/$n Test #$((first + i)): T$((first + i)) ....   Passed    0.01 sec"
done
echo
echo "100% tests passed, 0 tests failed out of $n"
echo
echo "Total Test time (real) =   1.00 sec"
FAKE
chmod +x "$tmp/repo/scripts/"* "$tmp/bin/"*
(cd "$tmp/repo" && env -u CI PATH="$tmp/bin:$PATH" ZELTO_JOBS=12 ZELTO_TOGETHER=yes ZELTO_TICK=1 \
  timeout 120 script -qec "scripts/test" /dev/null) | tr -d '\r' >"$tmp/out.txt" 2>&1
expect "the run" "$tmp/out.txt" "== all tests passed"
expect "the run" "$tmp/out.txt" "== build and test: 5 tests run, 5 passed, 0 failed"
expect "the run" "$tmp/out.txt" "== under AddressSanitizer and UBSan: 5 tests run, 5 passed, 0 failed"

for stage in "build and test" "under AddressSanitizer and UBSan"; do
  start=$(grep -n "^== $stage: starting" "$tmp/out.txt" | head -1 | cut -d: -f1)
  ticks=$(grep -n "^   $stage: testing" "$tmp/out.txt" | cut -d: -f1)
  [ -n "$start" ] || fail "no starting line for $stage"
  [ -n "$ticks" ] || fail "no progress line for $stage while its tests ran"
  for t in $ticks; do
    [ "$t" -gt "${start:-0}" ] || fail "a progress line of $stage (line $t) comes before its starting line (line $start)"
  done
  # Out of the five the summary counts, never out of one run's part.
  if grep "^   $stage: testing" "$tmp/out.txt" | grep -v -E ", [0-9]/5 tests done" | grep -q .; then
    fail "a progress line of $stage counts out of another number than its summary's 5"
  fi
done
# The unit stage's count goes on past its first run's two.
grep -q -E "^   build and test: testing, [345]/5 tests done" "$tmp/out.txt" ||
  fail "the unit stage's progress never counts the tests after those that run alone"
[ "${failures:-0}" -eq 0 ] || cat "$tmp/out.txt"
finish "scripts/test's progress lines"
