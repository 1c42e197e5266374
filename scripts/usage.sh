# Sourced by the scripts: `--help` prints the script's own usage (the comment block at its top) and
# leaves before anything starts; an option the script does not take is refused with a pointer to
# --help. Each script calls `usage_check "$@"` with the options it takes in $takes (blank-separated;
# a name ending in = takes a value after it); $passes set to 1 lets other arguments through (the app's
# options for scripts/run, names for scripts/make-content).
usage_print() {
  local self=$1
  echo "scripts/$(basename "$self"), from the repository's folder:"
  sed -n '2,/^[^#]/{/^#/!q;s/^# \{0,1\}//;p}' "$self"
}

usage_check() {
  local self=$0 a t ok skip=0
  for a in "$@"; do
    if [ "$skip" = 1 ]; then skip=0; continue; fi
    case "$a" in
      --help | -h)
        usage_print "$self"
        exit 0
        ;;
      -*)
        ok=0
        for t in ${takes:-}; do
          if [ "$a" = "${t%=}" ]; then
            ok=1
            [ "$t" != "${t%=}" ] && skip=1
          fi
        done
        if [ "$ok" = 0 ] && [ "${passes:-0}" != 1 ]; then
          echo "$(basename "$self"): unknown option $a (scripts/$(basename "$self") --help)" >&2
          exit 2
        fi
        ;;
      *)
        if [ "${passes:-0}" != 1 ] && [ "${operands:-0}" != 1 ]; then
          echo "$(basename "$self"): unexpected argument $a (scripts/$(basename "$self") --help)" >&2
          exit 2
        fi
        ;;
    esac
  done
}
