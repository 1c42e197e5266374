#!/usr/bin/env bash
# scripts/test's usage: --help prints the stages and options and runs nothing; a wrong --only or
# option is refused (exit 2) before anything is built.
#   scripts_test_help.sh SOURCE_DIR
set -uo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=expect.sh
source "$(dirname "$0")/expect.sh"

"$src/scripts/test" --help >"$tmp/help.out" 2>&1 || fail "--help did not exit 0"
for needle in "usage: scripts/test [--only STAGE]" "  unit " "  asan " "  fuzz " "  playall " "--only STAGE" \
  "how long its last run took" "CI=true"; do
  expect "--help" "$tmp/help.out" "$needle"
done
if grep -qF "== " "$tmp/help.out"; then fail "--help started a stage"; fi
"$src/scripts/test" -h >"$tmp/h.out" 2>&1 || fail "-h did not exit 0"
cmp -s "$tmp/help.out" "$tmp/h.out" || fail "-h and --help differ"

for bad in "--only nothing" "--only" "--fast"; do
  # shellcheck disable=SC2086
  "$src/scripts/test" $bad >"$tmp/bad.out" 2>&1
  rc=$?
  [ "$rc" -eq 2 ] || fail "scripts/test $bad exited $rc, not 2"
  expect "scripts/test $bad" "$tmp/bad.out" "(scripts/test --help)"
done

finish "scripts/test --help"
