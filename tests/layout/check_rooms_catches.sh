#!/usr/bin/env bash
# The room check catches what it is there for: each case below puts one include out of place
# (or a folder with no rules) into a copy of the real sources, and the check must fail naming
# the file and the fault. The sources as they are pass (the test source_rooms).
# Usage: check_rooms_catches.sh SOURCE_ROOT
set -euo pipefail
root=$1
check=$(dirname "$0")/check_rooms.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# FILE (under src) | the line added to it | what the check must say about FILE (or its folder)
cases=(
    'window/form_main.cpp|#include "link/portal_open_linux.h"|a platform file of src/window/link'
    'window/print/print_command.cpp|#include "link/xdg_open_linux.h"|a platform file of src/window/link'
    'window/grid/schedule_grid.cpp|#include "print/regional_paper.h"|which is not in'
    'window/link/link_label.cpp|#include "bidi_text.h"|which is not in'
    'loan/money_format.cpp|#include "form_main.h"|which is not in'
    'window/form_main.cpp|#include "amortization.h"|which is not in'
    'report/loan_chart.cpp|#include <QWidget>|widgets in src/report'
    'extended/big_natural.cpp|#include <QString>|Qt outside src/window and src/report'
    'window/grid/schedule_model.cpp|#include "no_such_header.h"|which is in no room'
    'window/preview/preview.cpp|#include "preview.h"|src/window/preview: a folder of sources that is no room'
)

failures=0
for entry in "${cases[@]}"; do
    IFS='|' read -r file line expected <<<"$entry"
    rm -rf "$work/tree" && mkdir -p "$work/tree" && cp -r "$root/src" "$work/tree/src"
    mkdir -p "$(dirname "$work/tree/src/$file")"
    printf '%s\n' "$line" >>"$work/tree/src/$file"
    if output=$("$check" "$work/tree"); then
        echo "FAIL: src/$file with '$line' passed the check"
        failures=$((failures + 1))
    elif ! grep -F -e "src/$file:" -e "src/${file%/*}:" <<<"$output" | grep -q -F "$expected"; then
        echo "FAIL: src/$file with '$line': expected \"$expected\", the check said:"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "caught: src/$file with '$line'"
    fi
done

[ "$failures" -eq 0 ] || { echo "$failures case(s) not caught"; exit 1; }
echo "every case caught"
