#!/usr/bin/env bash
# Builds the last commit twice, from clean clones in two folders of different names, and
# checks that the Debian packages and the executables are the same byte for byte.
# Usage: check_reproducible.sh REPOSITORY [BUILD]
# BUILD, a build of REPOSITORY's working tree made already (scripts/test's plain build), stands
# for the first of the two when that tree is the last commit with nothing changed or added: then
# only the second is built here, and the first's package is made from BUILD.
set -euo pipefail
repository=$(cd "$1" && pwd)
build=${2:+$(cd "$2" && pwd)}
work=$(mktemp -d "${TMPDIR:-/tmp}/corvantis-reproducible.XXXXXX")  # kept with KEEP_BUILDS=1
[ -n "${KEEP_BUILDS:-}" ] || trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
git -C "$repository" rev-parse --git-dir >/dev/null 2>&1 ||
    fail "$repository has no git history: the check builds its last commit, twice"

package() {
    cpack --config "$1/CPackConfig.cmake" -B "$2" >/dev/null
}

# build TREE: a clean clone of the last commit in TREE, built and packaged in TREE/package.
build() {
    local tree=$1
    git clone --quiet "$repository" "$tree"
    cmake -S "$tree" -B "$tree/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANTIS_TESTS=OFF >/dev/null
    cmake --build "$tree/build" -j "$(nproc)" >/dev/null
    package "$tree/build" "$tree/package"
}

if [ -n "$build" ] && [ -z "$(git -C "$repository" status --porcelain)" ] &&
    grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$repository" "$build/CMakeCache.txt"; then
    echo "reproducible: the first build is $build"
    package "$build" "$work/first/package"
    first=("$work"/first/package/*.deb "$build/src/window/corvantis")
else
    build "$work/first/corvantis"
    first=("$work"/first/corvantis/package/*.deb "$work/first/corvantis/build/src/window/corvantis")
fi
build "$work/second/elsewhere/corvantis-again"
second=("$work"/second/elsewhere/corvantis-again/package/*.deb
        "$work/second/elsewhere/corvantis-again/build/src/window/corvantis")
[ -f "${first[0]}" ] && [ -f "${second[0]}" ] || fail "no package built"
for index in 0 1; do
    one=${first[$index]} two=${second[$index]}
    cmp -s "$one" "$two" || fail "$(basename "$one") differs between the two builds"
    sha256sum "$one" | sed "s|  .*/|  |; s|\$| (both builds)|"
done
echo "reproducible: the package and the executable are the same in both builds"
