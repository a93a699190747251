#!/usr/bin/env bash
# screenshots_windows.sh BUILD: in the Debian 13 root, with its Qt for Windows
# (/opt/qt-windows), builds the Windows program into BUILD and takes its pictures under Wine into
# BUILD/pictures, as scripts/screenshots's wine group (which calls this) describes them. Each
# picture's program runs on an X server of its own (tests/display/on_display) in a Wine prefix of
# its own (tests/windows/run_in_wine), at the screen's dots per inch that Wine's LogPixels says.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
export CORVANTIS_QT_WINDOWS=/opt/qt-windows
export CCACHE_DIR=${CCACHE_DIR:-/var/tmp/corvantis/ccache} CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true

echo "  building the Windows program in $build"
cmake -S . -B "$build" --toolchain "$PWD/cross/x86_64-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_PREFIX_PATH="$CORVANTIS_QT_WINDOWS" \
    -DQT_HOST_PATH=/usr -DCORVANTIS_TESTS=OFF -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" -j "$(( $(nproc) < 6 ? $(nproc) : 6 ))" --target corvantis >/dev/null
program=$PWD/$build/corvantis.exe  # the Windows build puts its programs beside their DLLs

# The prefix that run_in_wine copies for each program (its template, beside the build's
# CMakeCache.txt), made here first: Wine's new prefix with the caret steady (CursorBlinkRate
# -1, Windows' own setting for a caret that does not blink), so that a picture with the caret
# in a field is the same at every run.
template=$PWD/$build/wine-prefix.template
if [ ! -e "$template/.corvantis-blink-off" ]; then
    wine=
    for candidate in /usr/lib/wine/wine64 /usr/lib/wine/wine /usr/bin/wine64 /usr/bin/wine; do
        [ -x "$candidate" ] && { wine=$candidate; break; }
    done
    [ -n "$wine" ] || { echo "screenshots_windows.sh: Wine is not installed" >&2; exit 1; }
    wineserver=$(dirname "$wine")/wineserver
    [ -x "$wineserver" ] || wineserver=$(command -v wineserver)
    rm -rf "$template" "$build/wine-prefix"
    (
        export WINEPREFIX=$template WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
        unset TMPDIR
        "$wine" wineboot --init >/dev/null 2>&1
        "$wine" reg add 'HKEY_CURRENT_USER\Control Panel\Desktop' /v CursorBlinkRate /t REG_SZ \
            /d -1 /f >/dev/null 2>&1
        "$wineserver" -w
    )
    touch "$template/.corvantis-made" "$template/.corvantis-blink-off"
fi

pictures=$build/pictures
rm -rf "$pictures"
mkdir -p "$pictures"
declare -A locale_of=([english]=en_US.UTF-8 [german]=de_DE.UTF-8 [hebrew]=he_IL.UTF-8
                      [japanese]=ja_JP.UTF-8)

# shoot NAME LANGUAGE SCREEN DPI [OPTION...]: the window in LANGUAGE on a screen of SCREEN
# pixels at DPI; the options are screenshots_window.py's (--before, --whole-screen).
shoot() {
    local name=$1 language=$2 screen=$3 dpi=$4
    shift 4
    env -u LANGUAGE LANG="${locale_of[$language]}" LC_ALL="${locale_of[$language]}" \
        CORVANTIS_SCREEN="$screen" CORVANTIS_WINE_DPI="$dpi" CORVANTIS_WINE_OWN_PREFIX=1 \
        QT_QPA_PLATFORM=xcb tests/display/on_display xcb \
        python3 scripts/lib/screenshots_window.py "$@" "$pictures/$name" -- \
        tests/windows/run_in_wine "$program" 2> >(grep -v 'Failed to set fd limit' >&2)
    echo "  took $name"
}

# Large enough for the window at 192 dpi with its layout as drawn.
large=2560x1600
for language in english german; do
    shoot "windows-$language-before.png" "$language" "$large" 96 --before
    shoot "windows-$language-after.png" "$language" "$large" 96
done
for dpi in 96 144 192; do
    shoot "windows-scale-english-$dpi.png" english "$large" "$dpi"
done
for language in german japanese hebrew; do
    shoot "windows-scale-$language-144.png" "$language" "$large" 144
done
for language in english hebrew; do
    shoot "windows-screen-fit-1366x768-144dpi-$language.png" "$language" 1366x768 144 --whole-screen
    shoot "windows-screen-fit-1920x1080-192dpi-$language.png" "$language" 1920x1080 192 --whole-screen
done
