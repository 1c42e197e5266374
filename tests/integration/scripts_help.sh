#!/usr/bin/env bash
# Every script answers --help (and -h) with its own usage and starts nothing: run from a copy of
# scripts/ whose every tool (cmake, apt-get, npm, python3, clang++, the app's programs) is a stub that
# leaves a mark; an option a script does not take is refused (exit 2) with a pointer to its --help,
# again before anything starts (scripts/run hands the options it does not take to the app, which
# refuses them itself).
#   scripts_help.sh SOURCE_DIR
set -uo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# shellcheck source=expect.sh
source "$(dirname "$0")/expect.sh"

mkdir -p "$tmp/repo" "$tmp/stubs"
cp -r "$src/scripts" "$tmp/repo/scripts"
for tool in cmake make apt-get sudo dpkg-query npm python3 clang++ text2wave lame rsvg-convert sox \
  xvfb-run ctest flock; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/started"\nexit 0\n' "$tool" "$tmp" >"$tmp/stubs/$tool"
  chmod +x "$tmp/stubs/$tool"
done
mkdir -p "$tmp/repo/build/bin"
for prog in zelto schoolsvc; do cp "$tmp/stubs/cmake" "$tmp/repo/build/bin/$prog"; done

for s in bench build run fuzz setup make-content test playall; do
  for flag in --help -h; do
    rm -f "$tmp/started"
    PATH="$tmp/stubs:/usr/bin:/bin" "$tmp/repo/scripts/$s" $flag >"$tmp/out" 2>&1
    rc=$?
    [ "$rc" -eq 0 ] || fail "scripts/$s $flag exited $rc"
    expect "scripts/$s $flag" "$tmp/out" "scripts/$s"
    [ "$(wc -l <"$tmp/out")" -ge 2 ] || fail "scripts/$s $flag printed no usage"
    [ -e "$tmp/started" ] && fail "scripts/$s $flag started: $(cat "$tmp/started")"
  done
  [ "$s" = run ] && continue
  rm -f "$tmp/started"
  PATH="$tmp/stubs:/usr/bin:/bin" "$tmp/repo/scripts/$s" --no-such-option >"$tmp/out" 2>&1
  rc=$?
  [ "$rc" -eq 2 ] || fail "scripts/$s --no-such-option exited $rc, not 2"
  expect "scripts/$s --no-such-option" "$tmp/out" "(scripts/$s --help)"
  [ -e "$tmp/started" ] && fail "scripts/$s --no-such-option started: $(cat "$tmp/started")"
done
expect "scripts/run --help" <(PATH="$tmp/stubs:/usr/bin:/bin" "$tmp/repo/scripts/run" --help) "--fresh"
expect "scripts/run --help" <(PATH="$tmp/stubs:/usr/bin:/bin" "$tmp/repo/scripts/run" --help) "ZELTO_PORT"

finish "every script's --help"
