#!/usr/bin/env bash
# The source tree's rooms and what each may include. The arithmetic (src/extended) knows
# nothing of loans; the calculation (src/loan) nothing of the window; the printed report
# (src/report) knows the calculation through loan.h and Qt's Gui, no widgets; only the window
# (src/window) and the report use Qt, and the window reaches the calculation through loan.h
# alone. The window's parts are rooms of their own: the link and what assistive tools read need
# Qt and their own room only; the grid and the printing may use the window's own helpers.
# The web page's entry (src/web) reaches the calculation through loan.h alone. A
# file that one platform alone builds (named ..._linux or ..._windows) is its room's own: no
# other room includes it. Every folder of the sources is a room with rules here.
# Usage: check_rooms.sh SOURCE_ROOT. Prints each include out of place; exits 1 if any.
set -euo pipefail
src="$1/src"
faults=0

fault() {
    echo "$1"
    faults=$((faults + 1))
}

# What each room may include: rooms (folders under src), single files (a path with .h), or a
# header generated in the build (@name.h). A room's own files are always allowed.
declare -A allowed=(
    [extended]=""
    [loan]="extended"
    [report]="loan/loan.h"
    [window]="window/link window/print window/grid window/accessible report loan/loan.h @product_config.h"
    [window/link]=""
    [window/print]="window window/accessible report loan/loan.h"
    [window/grid]="window loan/loan.h"
    [window/accessible]=""
    [web]="loan/loan.h"
)
# Where the build looks for a quoted include after the including file's own folder.
include_roots=(window report loan extended)

# Each room's platform files are its own.
is_platform_file() {
    [[ ${1##*/} =~ _(linux|windows)\.[a-z]+$ ]]
}

# The file (relative to src) that HEADER, included by FILE, names, in TARGET; empty when none.
resolve() {
    local file=$1 header=$2 root
    target=
    for root in "${file%/*}" "${include_roots[@]}"; do
        if [ -f "$src/$root/$header" ]; then
            target=$root/$header
            return
        fi
    done
}

# Every source's quoted includes, one "file:header" a line, the file relative to src.
quoted_includes() {
    (cd "$src" && find . -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%P\0' |
        sort -z | xargs -0 grep -H -o '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' |
        sed 's/:[^"]*"\([^"]*\)"$/:\1/') || true
}

# Every folder with sources must be a room.
while IFS= read -r room; do
    [ -v "allowed[$room]" ] || fault "src/$room: a folder of sources that is no room (no rules)"
done < <(cd "$src" && find . -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%h\n' |
             sed 's|^\./||' | sort -u)

while IFS= read -r line; do
    [ -n "$line" ] || continue
    file=${line%%:*} header=${line#*:}
    room=${file%/*}
    [ -v "allowed[$room]" ] || continue  # said above
    resolve "$file" "$header"
    if [ -z "$target" ]; then
        case " ${allowed[$room]} " in
            *" @$header "*) ;;
            *) fault "src/$file: includes \"$header\", which is in no room" ;;
        esac
        continue
    fi
    target_room=${target%/*}
    if is_platform_file "$target" && [ "$target_room" != "$room" ]; then
        fault "src/$file: includes \"$header\", a platform file of src/$target_room"
        continue
    fi
    found=no
    for entry in "$room" ${allowed[$room]}; do
        case $entry in
            @*) ;;
            *.h) [ "$entry" = "$target" ] && found=yes ;;
            *) [ "$entry" = "$target_room" ] && found=yes ;;
        esac
    done
    [ "$found" = yes ] ||
        fault "src/$file: includes \"$header\" (src/$target), which is not in: $room ${allowed[$room]}"
done < <(quoted_includes)

# Qt only in the window and the report.
while IFS= read -r line; do
    fault "$line: Qt outside src/window and src/report"
done < <(grep -rn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$src" --include='*.h' \
             --include='*.cpp' | grep -v -e "^$src/window/" -e "^$src/report/" || true)
# The report paints, it shows no window: no widgets there.
while IFS= read -r line; do
    fault "$line: widgets in src/report"
done < <(grep -rn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(QtWidgets/|QWidget|QApplication|QPrinter|QPrintDialog)' \
             "$src/report" --include='*.h' --include='*.cpp' || true)

if [ "$faults" -gt 0 ]; then
    echo "$faults include(s) out of place"
    exit 1
fi
echo "every include in its room"
