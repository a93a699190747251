#!/usr/bin/env bash
# check_build_reproducible.sh BUILD_DIR: the program built once more from the same sources, in
# another folder and without the tests, and packaged by scripts/package-windows in another time
# zone, with another umask and from another folder, gives the same installer and zip, byte for
# byte, as BUILD_DIR/package (made by scripts/package-windows BUILD_DIR, with the same
# SOURCE_DATE_EPOCH). What is compared is what ships: the program stripped of its debugging
# information, which names the build's own folders, its DLLs and the installer around them.
# Needs CORVANTIS_QT_WINDOWS. Prints one PASS or FAIL line; exits non-zero on failure.
set -euo pipefail
build=$(realpath "${1:?usage: check_build_reproducible.sh BUILD_DIR}")
project=$(realpath "$(dirname "$0")/../../..")
work=$(mktemp -d /tmp/corvantis-windows-again.XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
: "${SOURCE_DATE_EPOCH:?the time that BUILD_DIR/package was made with}"
names=$(cd "$build/package" && ls)
[ "$(echo "$names" | wc -l)" = 2 ] || fail "$build/package holds $names"

again=$work/elsewhere/build
cmake -S "$project" -B "$again" --toolchain "$project/cross/x86_64-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_PREFIX_PATH="$CORVANTIS_QT_WINDOWS" \
    -DQT_HOST_PATH=/usr -DCORVANTIS_TESTS=OFF > "$work/configure.log" 2>&1 ||
    fail "configure: $(tail -c 600 "$work/configure.log")"
cmake --build "$again" -j "$(nproc)" > "$work/build.log" 2>&1 || fail "build: $(tail -c 600 "$work/build.log")"
(cd "$work" && export TZ=Pacific/Kiritimati && umask 077 &&
    "$project/scripts/package-windows" "$again" "$work/package") > "$work/package.log" 2>&1 ||
    fail "package: $(tail -c 600 "$work/package.log")"
for name in $names; do
    cmp "$build/package/$name" "$work/package/$name" > /dev/null ||
        fail "$name differs between the two builds"
done
echo "PASS: $(echo $names) are the same in both builds"
