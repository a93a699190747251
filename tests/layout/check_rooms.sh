#!/usr/bin/env bash
# The source tree's rooms and what each may include. The arithmetic (src/extended) knows
# nothing of loans; the calculation (src/loan) nothing of the window; the printed report
# (src/report) knows the calculation through loan.h and Qt's Gui, no widgets; only the window
# (src/window) and the report use Qt, and the window reaches the calculation through loan.h
# alone; what assistive tools read (src/window/accessible) needs Qt and its own room only.
# Usage: check_rooms.sh SOURCE_ROOT. Prints each include out of place; exits 1 if any.
set -euo pipefail
src="$1/src"
faults=0

fault() {
    echo "$1"
    faults=$((faults + 1))
}

# The quoted includes of the files in ROOM (not below it, when SHALLOW), one "file:header" a line.
quoted_includes() {
    local room=$1 depth=${2:-}
    find "$src/$room" ${depth:+-maxdepth 1} -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
        xargs -0 grep -H -o '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' |
        sed 's/:[^"]*"\([^"]*\)"$/:\1/' || true
}

# Every quoted include of ROOM must name a file of one of the ALLOWED rooms, or be one ALLOWED
# file (a path with .h), or one generated in the build (@name.h).
check_room() {
    local room=$1 depth=$2
    shift 2
    local line file header allowed found
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        file=${line%%:*} header=${line#*:}
        found=no
        for allowed in "$@"; do
            case $allowed in
                @*) [ "$allowed" = "@$header" ] && found=yes ;;
                *.h) [ "${allowed##*/}" = "$header" ] && [ -f "$src/$allowed" ] && found=yes ;;
                *) [ -f "$src/$allowed/$header" ] && found=yes ;;
            esac
        done
        [ "$found" = yes ] || fault "${file#"$src/"}: includes \"$header\", which is not in: $*"
    done < <(quoted_includes "$room" "$depth")
}

check_room extended "" extended
check_room loan "" loan extended
check_room report "" report loan/loan.h
check_room window/accessible "" window/accessible
# The window reaches the calculation through loan.h alone.
check_room window shallow window window/accessible report loan/loan.h @product_config.h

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
