#!/usr/bin/env bash
# source_date_epoch.sh PROJECT_DIR: the time to give what is built from PROJECT_DIR's sources
# (SOURCE_DATE_EPOCH): its last commit's, or, where the sources have no git history of their own
# (a source tarball, unpacked alone or inside another repository), the release's date in
# packaging/changelog, as the Debian package takes it; it then says so on standard error.
set -euo pipefail
project=$(cd "${1:?usage: source_date_epoch.sh PROJECT_DIR}" && pwd -P)
top=$(git -C "$project" rev-parse --show-toplevel 2>/dev/null || true)
if [ -n "$top" ] && [ "$(cd "$top" && pwd -P)" = "$project" ] &&
    epoch=$(git -C "$project" log -1 --format=%ct 2>/dev/null) && [[ $epoch =~ ^[0-9]+$ ]]; then
    echo "$epoch"
    exit 0
fi
release=$(sed -n 's/^ -- .*>  \(.*\)$/\1/p' "$project/packaging/changelog" | head -n 1)
# An empty date would be read as today's midnight.
[ -n "$release" ] && epoch=$(date -u -d "$release" +%s 2>/dev/null) ||
    { echo "source_date_epoch.sh: packaging/changelog gives no release date ('$release')" >&2; exit 1; }
echo "$project has no git history: the files' times are the release date in" \
     "packaging/changelog (SOURCE_DATE_EPOCH=$epoch)" >&2
echo "$epoch"
