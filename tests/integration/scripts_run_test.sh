#!/usr/bin/env bash
# scripts/run as a person uses it: it says where the data lives, a second start enters through the
# saved login, --fresh starts afresh, a second run alongside keeps its own folder; and zelto's
# --help and a missing --ca at start.
#   scripts_run_test.sh SOURCE_DIR BUILD_DIR   (BUILD_DIR is built already)
set -uo pipefail
src=$1
export ZELTO_BUILD_DIR=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export ZELTO_RUN_DIR=$tmp/run
# shellcheck source=expect.sh
source "$(dirname "$0")/expect.sh"
run() {  # run NAME [ARGS...] < commands
  local name=$1
  shift
  "$src/scripts/run" "$@" >"$tmp/$name.out" 2>"$tmp/$name.err"
}

printf 'wait 6\ntype TxtEmail bruno.lima\ntype TxtSenha orvik-bruno\ntap BtnEntrar\nwait 3\nscenes -m\n' | run first
expect "signing in" "$tmp/first.out" "0 menuLogado [alone]"
expect "where data lives" "$tmp/first.err" "app data in $tmp/run/app (scripts/run --fresh starts afresh)"

printf 'wait 10\nscenes -m\n' | run again
expect "the saved login is kept" "$tmp/again.out" "0 menuLogado [alone]"
if grep -qF "the first build takes" "$tmp/again.err"; then
  fail "a run with the programs built spoke of the first build"
fi

printf 'wait 10\nscenes -m\n' | run fresh --fresh
expect "--fresh says what it cleared" "$tmp/fresh.err" "cleared the saved login and preferences ($tmp/run/app)"
expect "--fresh forgets the login" "$tmp/fresh.out" "0 menu [alone]"

# A run that waits for its input while a second one starts.
mkfifo "$tmp/hold"
"$src/scripts/run" <"$tmp/hold" >"$tmp/held.out" 2>"$tmp/held.err" &
held=$!
exec {hold}>"$tmp/hold"
# Until it says where its data lives (however long a loaded machine takes), or it has ended.
until grep -q "app data in" "$tmp/held.err" 2>/dev/null || ! kill -0 "$held" 2>/dev/null; do
  sleep 0.1
done
grep -q "app data in" "$tmp/held.err" || fail "the first run ended before it started: $(cat "$tmp/held.err")"
printf 'scenes -m\n' | run second
expect "a second run alongside" "$tmp/second.err" "another scripts/run is using $tmp/run; this one keeps its own data and log in $tmp/run-2"
expect "the second run works" "$tmp/second.out" "0 Abertura [alone]"
exec {hold}>&-
wait "$held"

# On a terminal: one start-up line and a prompt; through a pipe: neither.
if grep -qF "type help" "$tmp/first.err"; then
  fail "a piped run printed the start-up line"
fi
if command -v script >/dev/null 2>&1; then
  (sleep 1; printf 'scenes -m\n'; sleep 1; printf 'quit\n') |
    script -qec "'$ZELTO_BUILD_DIR/bin/zelto' --data '$tmp/tty' --port 1" /dev/null >"$tmp/tty.out" 2>&1
  expect "the start-up line on a terminal" "$tmp/tty.out" "zelto: scene Abertura, data in $tmp/tty, service https://127.0.0.1:1, simulated time; type help for the commands, quit to leave"
  expect "the prompt on a terminal" "$tmp/tty.out" "> "
  expect "commands on a terminal" "$tmp/tty.out" "0 Abertura [alone]"
fi

"$ZELTO_BUILD_DIR/bin/zelto" --help >"$tmp/help.out" 2>&1 || fail "--help did not exit 0"
expect "--help" "$tmp/help.out" "--realtime"
expect "--help" "$tmp/help.out" "scenes --scene can open: "
if "$ZELTO_BUILD_DIR/bin/zelto" --ca "$tmp/none.pem" </dev/null >"$tmp/ca.out" 2>&1; then
  fail "a missing --ca file was not refused"
fi
expect "a missing --ca" "$tmp/ca.out" "zelto: --ca $tmp/none.pem: no such readable file"

finish "scripts/run"
