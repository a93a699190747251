#!/usr/bin/env bash
# The documentation's check catches what it is there for: each case below adds one line that
# points at nothing to a copy of the pages (the rest of the project linked in beside them), and
# the check must fail naming the page, the line and the fault. The copy as it is passes.
# Usage: check_links_catches.sh SOURCE_ROOT
set -euo pipefail
root=$(cd "$1" && pwd)
check=$(dirname "$0")/check_links.py
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the pages, and every other top-level entry of the project as a link to the real one,
# so that the project's paths named in the pages are there as they are in the project.
copy_pages() {
    rm -rf "$work/tree" && mkdir -p "$work/tree/docs"
    cp "$root/README.md" "$work/tree/"
    [ ! -f "$root/CONTRIBUTING.md" ] || cp "$root/CONTRIBUTING.md" "$work/tree/"
    local entry
    for entry in "$root"/* "$root"/.[!.]*; do
        case ${entry##*/} in README.md | CONTRIBUTING.md | docs | .git | '.[!.]*') ;;
        *) ln -s "$entry" "$work/tree/${entry##*/}" ;; esac
    done
    for entry in "$root"/docs/*; do
        case $entry in *.md) cp "$entry" "$work/tree/docs/" ;;
        *) ln -s "$entry" "$work/tree/docs/${entry##*/}" ;; esac
    done
}

copy_pages
if ! output=$(python3 "$check" "$work/tree"); then
    echo "FAIL: the unchanged copy of the pages does not pass:"
    echo "$output"
    exit 1
fi
echo "passes: the unchanged copy"

# PAGE (made if missing) | the line added at its end | what the check must say of that line
cases=(
    'README.md|See [the guide](docs/no-such-guide.md) first.|link docs/no-such-guide.md: no such file'
    'README.md|![The window](docs/images/no-such-picture.png)|image docs/images/no-such-picture.png: no such file'
    'docs/new-topic.md|![From the page'"'"'s own folder](no-such-picture.png)|image no-such-picture.png: no such file'
    'docs/new-topic.md|Back to [the start](README.md).|link README.md: no such file'
    'README.md|Read [the first part](#no-such-heading).|no heading with the anchor #no-such-heading'
    'README.md|Start it with `scripts/no-such-command`.|path scripts/no-such-command: no such file'
    'docs/new-topic.md|The window'"'"'s texts are in src/window/translations/*.po, by language.|path src/window/translations/*.po: matches nothing'
    'README.md|Its tests live in tests/no-such-room/.|path tests/no-such-room/: no such file'
)

failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r page line expected <<<"$entry"
    copy_pages
    touch "$work/tree/$page"
    printf '%s\n' "$line" >>"$work/tree/$page"
    number=$(wc -l <"$work/tree/$page")
    if output=$(python3 "$check" "$work/tree"); then
        echo "FAIL: $page with '$line' passed the check"
        failures=$((failures + 1))
    elif ! grep -F "$page:$number:" <<<"$output" | grep -q -F "$expected"; then
        echo "FAIL: $page with '$line': expected \"$page:$number: ... $expected\", the check said:"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "caught: $page:$number: $line"
    fi
done

[ "$failures" -eq 0 ] || { echo "$failures case(s) not caught"; exit 1; }
echo "every case caught"
