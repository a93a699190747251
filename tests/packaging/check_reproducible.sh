#!/usr/bin/env bash
# Builds the last commit twice, from clean clones in two folders of different names, and
# checks that the Debian packages and the executables are the same byte for byte.
# Usage: check_reproducible.sh REPOSITORY
set -euo pipefail
repository=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/corvantis-reproducible.XXXXXX")  # kept with KEEP_BUILDS=1
[ -n "${KEEP_BUILDS:-}" ] || trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

build() {
    local tree=$1
    git clone --quiet "$repository" "$tree"
    cmake -S "$tree" -B "$tree/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTIS_TESTS=OFF >/dev/null
    cmake --build "$tree/build" -j "$(nproc)" >/dev/null
    cpack --config "$tree/build/CPackConfig.cmake" -B "$tree/package" >/dev/null
}

build "$work/first/corvantis"
build "$work/second/elsewhere/corvantis-again"
first=("$work"/first/corvantis/package/*.deb)
second=("$work"/second/elsewhere/corvantis-again/package/*.deb)
[ -f "${first[0]}" ] && [ -f "${second[0]}" ] || fail "no package built"
for pair in "${first[0]} ${second[0]}" \
            "$work/first/corvantis/build/src/window/corvantis $work/second/elsewhere/corvantis-again/build/src/window/corvantis"; do
    read -r one two <<<"$pair"
    cmp -s "$one" "$two" || fail "$(basename "$one") differs between the two builds"
    sha256sum "$one" | sed "s|  .*/|  |; s|\$| (both builds)|"
done
echo "reproducible: the package and the executable are the same in both builds"
