#!/usr/bin/env bash
# The source tarball of the last commit, made as scripts/release makes it
# (packaging/make_source_tarball.sh): two makes give the same bytes, it holds every file of the
# commit under corvantis-VERSION/ and nothing else, and, unpacked in a folder outside any git
# repository, it builds the program and the calculation's tests with the commands a packager is
# given, the tests pass, and the Debian package is made, saying that with no history its file
# times are the release date of packaging/changelog.
# Usage: check_source_tarball.sh SOURCE_DIR
# The tarball is of the last commit: changes not committed are not in it.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/corvantis-tarball.XXXXXX")  # kept with KEEP_BUILDS=1
[ -n "${KEEP_BUILDS:-}" ] || trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# step LOG COMMAND...: COMMAND with its output in LOG, shown when it fails.
step() {
    local log=$work/$1
    shift
    "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; fail "$* failed (its output above)"; }
}

git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1 ||
    fail "$source_dir has no git history: the tarball is made from its last commit"
first=$("$source_dir/packaging/make_source_tarball.sh" "$work/first" HEAD)
second=$("$source_dir/packaging/make_source_tarball.sh" "$work/second" HEAD)
cmp -s "$first" "$second" || fail "two makes of $(basename "$first") differ"
name=$(basename "$first" .tar.xz)
version=$(sed -n 's/^project(Corvantis VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
[ "$name" = "corvantis-$version" ] || fail "the tarball is $name, the version $version"
tar -tJf "$first" >"$work/listing"
grep -v "^$name/" "$work/listing" && fail "entries outside $name/ (above)"
diff <(git -C "$source_dir" ls-tree -r --name-only HEAD | sort) \
    <(grep -v '/$' "$work/listing" | sed "s|^$name/||" | sort) ||
    fail "the tarball's files are not the commit's (diff above: < the commit's, > the tarball's)"
echo "$(basename "$first"): $(grep -vc '/$' "$work/listing") files, the same bytes from both makes"

mkdir "$work/unpacked"
tar -xJf "$first" -C "$work/unpacked"
tree=$work/unpacked/$name
if git -C "$tree" rev-parse --git-dir >/dev/null 2>&1; then
    fail "$tree is inside a git repository ($(git -C "$tree" rev-parse --show-toplevel))"
fi
cd "$tree"
# A test-only build: through ccache where it is, as scripts/test's are, with paths relative to
# the unpacked tree, whose folder is new each time.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR=$tree CCACHE_NOHASHDIR=true
fi
jobs=$(nproc)
started=$SECONDS
# The packager's commands (docs/building.md, "From the source tarball"), with the launcher and
# the job counts added.
step configure.log cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "${launcher[@]}"
step build.log cmake --build build -j "$jobs" \
    --target corvantis extended_tests loan_tests compressed_docs translated_metadata
[ -x build/src/window/corvantis ] || fail "no program built"
echo "built from the tarball: $((SECONDS - started)) s"
for suite in extended loan; do
    step "$suite.log" ctest --test-dir "build/tests/$suite" -j "$jobs" --no-tests=error
    grep -E "^100% tests passed, 0 tests failed out of [0-9]+" "$work/$suite.log" |
        sed "s/^/the ${suite} tests: /"
done
# The package's file times: with no history and none named, the release date of the changelog.
status=0
env -u SOURCE_DATE_EPOCH cpack --config build/CPackConfig.cmake -B build/package \
    >"$work/cpack.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/cpack.log" >&2; fail "cpack failed ($status)"; }
grep -q "has no git history" "$work/cpack.log" ||
    fail "cpack did not say that the sources have no history: $(cat "$work/cpack.log")"
debs=(build/package/corvantis_*_amd64.deb)
[ -f "${debs[0]}" ] || fail "no package in build/package: $(ls build/package)"
trailer=$(grep -m 1 '^ -- ' packaging/changelog)
release_date=$(date -u -d "${trailer##*>  }" '+%Y-%m-%d %H:%M')
TZ=UTC0 dpkg-deb --contents "${debs[0]}" | awk -v want="$release_date" '$4 " " $5 != want { print; bad = 1 }
    END { exit bad }' || fail "files of the package (above) are not dated $release_date"
echo "$(basename "${debs[0]}") made, its files dated $release_date, the release date"
