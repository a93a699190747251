#!/usr/bin/env bash
# check_packages_reproducible.sh BUILD_DIR: scripts/package-windows, run twice on one Windows
# build at different times, from different folders, in different time zones and with different
# umasks, gives the same installer and the same zip byte for byte.
# Prints one PASS or FAIL line; exits non-zero on failure.
set -euo pipefail
build=$(realpath "${1:?usage: check_packages_reproducible.sh BUILD_DIR}")
package=$(realpath "$(dirname "$0")/../../../scripts/package-windows")
work=$(mktemp -d /tmp/corvantis-packages.XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; exit 1; }
# One commit's time for both runs, though the tree may take new commits meanwhile.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$(dirname "$package")" log -1 --format=%ct)}
(cd / && TZ=UTC umask 022 && "$package" "$build" "$work/first") > "$work/first.log" 2>&1 ||
    fail "scripts/package-windows failed: $(tail -c 600 "$work/first.log")"
sleep 1
(cd "$work" && export TZ=Pacific/Kiritimati && umask 077 && "$package" "$build" "$work/second") \
    > "$work/second.log" 2>&1 || fail "scripts/package-windows failed: $(tail -c 600 "$work/second.log")"

names=$(cd "$work/first" && ls)
[ "$(echo "$names" | wc -l)" = 2 ] || fail "scripts/package-windows made $names"
for name in $names; do
    cmp "$work/first/$name" "$work/second/$name" > /dev/null || fail "$name differs from one run to the next"
done
echo "PASS: $(echo $names) are the same from one run to the next"
