# What the shell tests share: `expect WHAT FILE NEEDLE` counts a failure, showing the file, when FILE
# does not hold NEEDLE; `fail WHAT` counts one; `finish NAME` reports and exits with the count.
failures=0
expect() {
  if ! grep -qF -- "$3" "$2"; then
    echo "FAILED: $1: no \"$3\" in:"
    cat "$2"
    failures=$((failures + 1))
  fi
}
fail() {
  echo "FAILED: $1"
  failures=$((failures + 1))
}
finish() {
  [ "$failures" -eq 0 ] && echo "$1: all cases passed"
  exit "$failures"
}
