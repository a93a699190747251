#!/usr/bin/env bash
# make_source_tarball.sh OUTPUT_DIR [COMMIT]: the sources of COMMIT (by default HEAD) of the
# repository this script is in, every file of the commit under corvantis-VERSION/, as
# OUTPUT_DIR/corvantis-VERSION.tar.xz (VERSION: the commit's project version); prints its path.
# What a distribution's packager starts from; scripts/release makes it for a release.
#
# The same commit gives the same bytes, on any machine and in any clone: git archive's tar of a
# commit is (its files' times are the commit's, and it carries the commit's id), with the
# settings that would change it fixed here; xz writes no name or time, and one thread at a
# fixed preset compresses alike each time.
set -euo pipefail
output=$1 commit=${2:-HEAD}
repository=$(cd "$(dirname "$0")/.." && pwd)
fail() { echo "make_source_tarball: $*" >&2; exit 2; }
git -C "$repository" rev-parse --git-dir >/dev/null 2>&1 ||
    fail "$repository has no git history: the tarball is made from a commit of it"
commit=$(git -C "$repository" rev-parse --verify --quiet "$commit^{commit}") ||
    fail "no commit ${2:-HEAD} in $repository"
version=$(git -C "$repository" show "$commit:CMakeLists.txt" |
    sed -n 's/^project(Corvantis VERSION \([0-9.]*\) .*/\1/p')
[ -n "$version" ] || fail "no version in CMakeLists.txt of $commit"
name=corvantis-$version
mkdir -p "$output"
tarball=$(cd "$output" && pwd)/$name.tar.xz
# A user's own line-ending conversion or umask would change the files or their modes.
git -C "$repository" -c core.autocrlf=false -c tar.umask=0002 \
    archive --format=tar --prefix="$name/" "$commit" |
    xz --format=xz --threads=1 -6 --stdout >"$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"
