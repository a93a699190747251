#!/usr/bin/env bash
# The time that what is built from the sources carries (packaging/source_date_epoch.sh): in the
# repository, its last commit's; in a copy with no git history, alone or unpacked inside another
# repository (whose history is not the sources'), the release date of packaging/changelog, said
# on standard error; and a changelog with no date stops it with a message.
# Usage: check_source_date_epoch.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
helper=packaging/source_date_epoch.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

got=$("$source_dir/$helper" "$source_dir")
[ "$got" = "$(git -C "$source_dir" log -1 --format=%ct)" ] || fail "in the repository: $got, not the last commit's time"

release=$(sed -n 's/^ -- .*>  \(.*\)$/\1/p' "$source_dir/packaging/changelog" | head -n 1)
want=$(date -u -d "$release" +%s)
copy() { mkdir -p "$1/packaging" && cp "$source_dir/$helper" "$source_dir/packaging/changelog" "$1/packaging/"; }

copy "$work/alone"
got=$("$work/alone/$helper" "$work/alone" 2> "$work/said") || fail "alone: it failed: $(cat "$work/said")"
[ "$got" = "$want" ] || fail "alone: $got, not the changelog's $want ($release)"
grep -q "no git history" "$work/said" || fail "alone: it did not say where the time came from"

git init -q "$work/other"
git -C "$work/other" -c user.name=t -c user.email=t@example.invalid commit -q --allow-empty -m other --date=@1000000000
copy "$work/other/corvantis"
got=$("$work/other/corvantis/$helper" "$work/other/corvantis" 2> "$work/said") || fail "inside another repository: it failed"
[ "$got" = "$want" ] || fail "inside another repository: $got, not the changelog's $want (the other repository's history is not the sources')"

copy "$work/undated"
sed -i 's/^ -- .*$/ -- nobody/' "$work/undated/packaging/changelog"
if "$work/undated/$helper" "$work/undated" > "$work/out" 2> "$work/said"; then
    fail "a changelog with no date gave $(cat "$work/out")"
fi
grep -q "no release date" "$work/said" || fail "a changelog with no date: no message ($(cat "$work/said"))"
echo "last commit $(git -C "$source_dir" log -1 --format=%ct); without history $want ($release)"
