#!/usr/bin/env bash
# A fresh machine, as CI's .ci/run meets it but without a container: a clean copy of the repository
# (no build folder) where one package the build needs is missing. scripts/run must report it, run the
# installer (stubbed here: it records what it was asked and marks the package installed), then build
# and run the app.
#   fresh_machine_test.sh SOURCE_DIR
set -uo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/repo" "$tmp/bin"
tar -C "$src" --exclude='./build' --exclude='./build-*' --exclude='./.git' -cf - . | tar -C "$tmp/repo" -xf -
real=$(command -v dpkg-query)
cat >"$tmp/bin/dpkg-query" <<STUB
#!/usr/bin/env bash
# libcurl's headers are missing until the installer ran.
for a in "\$@"; do
  if [ "\$a" = libcurl4-openssl-dev ] && [ ! -e "$tmp/installed" ]; then exit 1; fi
done
exec "$real" "\$@"
STUB
cat >"$tmp/bin/apt-get" <<STUB
#!/usr/bin/env bash
echo "apt-get \$*" >>"$tmp/apt.log"
case " \$* " in *" install "*) touch "$tmp/installed" ;; esac
STUB
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$tmp/bin/sudo"
chmod +x "$tmp/bin/"*
export PATH=$tmp/bin:$PATH ZELTO_JOBS=${ZELTO_JOBS:-4}
unset ZELTO_BUILD_DIR ZELTO_RUN_DIR

# shellcheck source=expect.sh
source "$(dirname "$0")/expect.sh"

"$tmp/repo/scripts/setup" --check >"$tmp/check.out" 2>&1 && fail "--check passed with a package missing"
expect "the package check" "$tmp/check.out" "setup: missing packages: libcurl4-openssl-dev"
[ -e "$tmp/apt.log" ] && fail "--check installed something"

[ -d "$tmp/repo/build" ] && fail "the copy has a build folder"
printf 'wait 6\nscenes -m\n' | "$tmp/repo/scripts/run" >"$tmp/run.out" 2>"$tmp/run.err"
expect "scripts/run reports what is missing" "$tmp/run.err" "setup: missing packages: libcurl4-openssl-dev"
expect "scripts/run runs the installer" "$tmp/apt.log" "install -y -q --no-install-recommends g++"
expect "the installer gets the missing package" "$tmp/apt.log" "libcurl4-openssl-dev"
expect "then builds and runs the app" "$tmp/run.out" "0 menu [alone]"
expect "the first build is announced" "$tmp/run.err" "the first build takes a few minutes"

# Now everything is there: the next start installs nothing.
: >"$tmp/apt.log"
printf 'scenes -m\n' | "$tmp/repo/scripts/run" >"$tmp/again.out" 2>"$tmp/again.err"
[ -s "$tmp/apt.log" ] && fail "the installer ran again"
expect "the second start" "$tmp/again.out" "0 Abertura [alone]"
if grep -qE "building|rebuilding" "$tmp/again.err"; then
  fail "the second start, with nothing to build, spoke of building"
fi

finish "fresh machine"
