#!/usr/bin/env bash
# check_installer.sh INSTALLER [ZIP]: the Windows installer, under Wine, in a fresh prefix.
# Installs silently for the current user and then for all users, so that both installs stand
# side by side, and checks each: its files (exactly the portable ZIP's, when given, and the
# uninstaller), its entry in the installed apps, its Start menu shortcut, a program without a
# console that shows its window, in German with Qt's German texts, from the DLLs of its folder.
# Then uninstalls each with its uninstaller started from its folder, with no mode given, and
# checks that nothing of it is left and that the other install is untouched.
# Runs on DISPLAY (an X server without a window manager, such as Xvfb), else on an Xvfb of its
# own; needs Wine, xdotool, python3 and the de_DE.UTF-8 locale. Prints one PASS or FAIL line;
# exits non-zero on failure.
set -euo pipefail
installer=$(realpath "${1:?usage: check_installer.sh INSTALLER [ZIP]}")
zip=${2:+$(realpath "$2")}
version=$(basename "$installer" | sed -n 's/^Corvantis-\(.*\)-setup\.exe$/\1/p')
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvantis'

fail() { echo "FAIL: $*"; exit 1; }
[ -n "$version" ] || fail "$installer is not named Corvantis-VERSION-setup.exe"

# Debian's wine64 package keeps its programs out of PATH.
find_program() {
    local candidate
    for candidate in "$@"; do
        [ -x "$candidate" ] && { echo "$candidate"; return; }
        command -v "$candidate" && return
    done
    return 1
}
wine=$(find_program /usr/lib/wine/wine64 wine64 wine) || fail "Wine is not installed"
wineserver=$(find_program /usr/lib/wine/wineserver64 /usr/lib/wine/wineserver wineserver) ||
    fail "Wine's wineserver is not installed"

work=$(mktemp -d /tmp/corvantis-installer.XXXXXX)
xvfb=
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# No Mono or Gecko questions; no menu entries of the shortcuts on this machine's desktop.
export WINEPREFIX=$work/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

if [ -z "${DISPLAY:-}" ]; then
    Xvfb -displayfd 3 -nolisten tcp 3> "$work/display" 2> /dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
fi

"$wine" wineboot --init > /dev/null 2>&1
"$wineserver" -w
win() { "$wine" "$@" 2> /dev/null | tr -d '\r'; }
unix_path() { win winepath -u "$1"; }

# Where each mode installs, and the Start menu it uses, as this Windows names them.
mapfile -t folders < <(win cmd /c 'echo %LOCALAPPDATA%&echo %APPDATA%&echo %ProgramW6432%&echo %ProgramData%')
declare -A root folder menu
root[CurrentUser]=HKCU
folder[CurrentUser]="${folders[0]}\\Programs\\Corvantis"
menu[CurrentUser]="${folders[1]}\\Microsoft\\Windows\\Start Menu\\Programs"
root[AllUsers]=HKLM
folder[AllUsers]="${folders[2]}\\Corvantis"
menu[AllUsers]="${folders[3]}\\Microsoft\\Windows\\Start Menu\\Programs"

if [ -n "$zip" ]; then
    mkdir "$work/portable"
    python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
        "$zip" "$work/portable"
    [ -d "$work/portable/Corvantis" ] || fail "the zip holds no folder Corvantis"
fi

# The subsystem field of a PE file's optional header: 2 is a GUI program, 3 a console one.
pe_subsystem() {
    local pe
    pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    od -An -tu2 -j$((pe + 92)) -N2 "$1" | tr -d ' '
}

check_installed() {
    local mode=$1 dir value size
    dir=$(unix_path "${folder[$mode]}")
    [ -f "$dir/corvantis.exe" ] || fail "$mode: no ${folder[$mode]}\\corvantis.exe"
    for file in uninstall.exe qt.conf plugins/platforms/qwindows.dll translations/qtbase_de.qm; do
        [ -f "$dir/$file" ] || fail "$mode: $file is not installed"
    done
    compgen -G "$dir/plugins/styles/q*windows*style.dll" > /dev/null ||
        fail "$mode: no Windows style plugin is installed"
    [ "$(pe_subsystem "$dir/corvantis.exe")" = 2 ] ||
        fail "$mode: corvantis.exe is not a GUI program: it opens a console window"
    # What Explorer shows of it (the icon, the product and its version), and its manifest.
    x86_64-w64-mingw32-windres -i "$dir/corvantis.exe" -O rc > "$work/resources.rc" ||
        fail "$mode: the resources of corvantis.exe cannot be read"
    grep -q 'RT_GROUP_ICON' "$work/resources.rc" || fail "$mode: corvantis.exe has no icon"
    grep -qF "VALUE \"ProductName\", \"Corvantis\"" "$work/resources.rc" &&
        grep -qF "VALUE \"ProductVersion\", \"$version\"" "$work/resources.rc" ||
        fail "$mode: corvantis.exe names no product Corvantis $version"
    grep -q 'RT_MANIFEST' "$work/resources.rc" || fail "$mode: corvantis.exe has no manifest"
    if [ -n "$zip" ]; then
        diff -r -x uninstall.exe "$work/portable/Corvantis" "$dir" > "$work/diff" ||
            fail "$mode: the installed files are not the zip's: $(head -c 600 "$work/diff")"
    fi

    # The installed apps' entry.
    declare -A entry=()
    win reg query "${root[$mode]}\\$key" > "$work/entry" || fail "$mode: no ${root[$mode]}\\$key"
    while IFS= read -r line; do
        [[ $line =~ ^\ +([A-Za-z]+)\ +REG_[A-Z]+\ +(.*)$ ]] &&
            entry[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
    done < "$work/entry"
    local -A expected=(
        [DisplayName]=Corvantis
        [DisplayVersion]=$version
        [InstallLocation]=${folder[$mode]}
        [DisplayIcon]="${folder[$mode]}\\corvantis.exe,0"
        [UninstallString]="\"${folder[$mode]}\\uninstall.exe\" /$mode"
        [QuietUninstallString]="\"${folder[$mode]}\\uninstall.exe\" /$mode /S"
        [NoModify]=0x1
        [NoRepair]=0x1
    )
    for name in "${!expected[@]}"; do
        [ "${entry[$name]:-}" = "${expected[$name]}" ] ||
            fail "$mode: $name is '${entry[$name]:-}', not '${expected[$name]}'"
    done
    [ -n "${entry[Publisher]:-}" ] || fail "$mode: no Publisher"
    # The size of the installed files in KiB, as Windows shows it.
    value=${entry[EstimatedSize]:-0x0}
    size=$(du -sk --apparent-size "$dir" | cut -f1)
    (( value > size * 95 / 100 && value < size * 105 / 100 + 8 )) ||
        fail "$mode: EstimatedSize is $((value)) KiB, the files take $size KiB"

    local shortcut
    shortcut=$(unix_path "${menu[$mode]}\\Corvantis.lnk")
    [ -f "$shortcut" ] || fail "$mode: no Start menu shortcut ${menu[$mode]}\\Corvantis.lnk"
    grep -qaF "${folder[$mode]}\\corvantis.exe" "$shortcut" ||
        fail "$mode: the shortcut does not start ${folder[$mode]}\\corvantis.exe"
}

# Without a window manager, Wine names the X window after the window's title. Started in
# German, the program loads every DLL of its folder from there (Qt's, MinGW's, the platform and
# style plugins: nothing in the folder is left unused, nothing taken from elsewhere) and Qt's
# German translation from the translations folder below it (through qt.conf).
check_window_shows() {
    local mode=$1 program dir dll traced
    dir=$(unix_path "${folder[$mode]}")
    LC_ALL=de_DE.UTF-8 WINEDEBUG=+loaddll,+file \
        "$wine" "${folder[$mode]}\\corvantis.exe" > "$work/program.log" 2>&1 &
    program=$!
    # Wine's trace writes each backslash of a name twice.
    traced=${folder[$mode]//\\/\\\\}
    local -a wanted=()
    while IFS= read -r dll; do
        dll=${dll#"$dir/"}
        wanted+=("Loaded L\"$traced\\\\${dll//\//\\\\}\"")
    done < <(find "$dir" -iname '*.dll')
    wanted+=("$traced\\\\translations\\\\qtbase_de.qm")
    # The window shown, and everything read that it is shown with: the window's X window is
    # there before Qt has loaded all it shows, so the trace is read until it has all (20 s).
    local line missing=
    for _ in $(seq 40); do
        missing=
        if xdotool search --onlyvisible --pid "$program" --name '^Corvantis' > /dev/null 2>&1; then
            for line in "${wanted[@]}"; do
                grep -qiF -- "$line" "$work/program.log" || { missing=$line; break; }
            done
            [ -n "$missing" ] || break
        else
            missing=window
        fi
        kill -0 "$program" 2> /dev/null || fail "$mode: corvantis.exe ended: $(tail -c 600 "$work/program.log")"
        sleep 0.5
    done
    "$wineserver" -k
    wait "$program" || true
    case $missing in
        "") ;;
        window) fail "$mode: no Corvantis window within 20 s" ;;
        *qtbase_de.qm) fail "$mode: in German, corvantis.exe does not read translations\\qtbase_de.qm" ;;
        *) fail "$mode: corvantis.exe does not load what it should: $missing" ;;
    esac
}

check_removed() {
    local mode=$1
    [ ! -e "$(unix_path "${folder[$mode]}")" ] || fail "$mode: ${folder[$mode]} is left"
    [ ! -e "$(unix_path "${menu[$mode]}\\Corvantis.lnk")" ] || fail "$mode: the shortcut is left"
    ! win reg query "${root[$mode]}\\$key" > /dev/null || fail "$mode: ${root[$mode]}\\$key is left"
}

for mode in CurrentUser AllUsers; do
    "$wine" "$installer" /S "/$mode" || fail "$mode: the installer failed"
    "$wineserver" -w
    check_installed "$mode"
    check_window_shows "$mode"
done
check_installed CurrentUser  # the install for all users left it as it was

# An uninstaller copies itself away and returns at once; the copy ends with the prefix's last
# process.
for mode in CurrentUser AllUsers; do
    "$wine" "${folder[$mode]}\\uninstall.exe" /S || fail "$mode: the uninstaller failed"
    "$wineserver" -w
    check_removed "$mode"
    [ "$mode" = AllUsers ] || check_installed AllUsers
done
echo "PASS: $(basename "$installer") installs, runs and uninstalls for the current user and for all users"
