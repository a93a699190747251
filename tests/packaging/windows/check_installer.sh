#!/usr/bin/env bash
# check_installer.sh INSTALLER ZIP [BUILD_DIR]: the Windows installer, under Wine, in a fresh
# prefix. Installs silently for the current user and then for all users, so that both installs
# stand side by side, and checks each: its files (exactly the portable ZIP's, and the
# uninstaller), its entry in the installed apps, its Start menu shortcut, its versions as
# Windows reads them, a program without a console that shows its window, in German with Qt's
# German texts, from the DLLs of its folder. Then, over the install for the current user, the
# next version, made by make_installer.sh from the ZIP's files less the style plugin and from
# BUILD_DIR's installer configuration (by default the folder above INSTALLER's) with the next
# version: refused, and nothing changed, while the installed program runs, as its uninstaller
# is; then installed, leaving exactly its own files, one entry and one shortcut; the first
# version over it refused, nothing changed; a copy of the install in another folder
# uninstalled, leaving both entries and shortcuts. Last, uninstalls each install with its
# uninstaller started from its folder, with no mode given, and checks that nothing of it is
# left and that the other install is untouched.
# Runs on DISPLAY (an X server without a window manager, such as Xvfb), else on an Xvfb of its
# own; needs Wine, makensis, xdotool, python3 and the de_DE.UTF-8 locale. Prints one PASS or
# FAIL line; exits non-zero on failure.
set -euo pipefail
usage='usage: check_installer.sh INSTALLER ZIP [BUILD_DIR]'
installer=$(realpath "${1:?$usage}")
zip=$(realpath "${2:?$usage}")
build=$(realpath "${3:-$(dirname "$installer")/..}")
project=$(realpath "$(dirname "$0")/../../..")
version=$(basename "$installer" | sed -n 's/^Corvantis-\(.*\)-setup\.exe$/\1/p')
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvantis'
config=$build/packaging/windows/installer.nsh

fail() { echo "FAIL: $*"; exit 1; }
[ -n "$version" ] || fail "$installer is not named Corvantis-VERSION-setup.exe"
[ -f "$config" ] || fail "no installer configuration $config: give the installer's BUILD_DIR"
windows_version=$(sed -n 's/^!define PRODUCT_WINDOWS_VERSION "\([0-9.]*\)".*/\1/p' "$config")
[[ $windows_version =~ ^[0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] ||
    fail "$config gives no four-part Windows version: '$windows_version'"

source "$project/tests/packaging/windows/wine_programs.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/corvantis-installer.XXXXXX")
xvfb=
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
use_prefix "$work/prefix"

if [ -z "${DISPLAY:-}" ]; then
    Xvfb -displayfd 3 -nolisten tcp 3> "$work/display" 2> /dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
fi

mkdir "$work/portable"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
    "$zip" "$work/portable"
[ -d "$work/portable/Corvantis" ] || fail "the zip holds no folder Corvantis"

# The next version, from the same files less one the first shipped (the style plugin, whose
# name changes with Qt's version), made while the prefix is made.
next_version=${windows_version%.*}.$((${windows_version##*.} + 1))
next_installer=$work/Corvantis-$next_version-setup.exe
cp -r "$work/portable/Corvantis" "$work/next"
compgen -G "$work/next/plugins/styles/*.dll" > /dev/null || fail "the zip holds no style plugin"
rm -r "$work/next/plugins/styles"
sed -e "s/^!define PRODUCT_VERSION .*/!define PRODUCT_VERSION \"$next_version\"/" \
    -e "s/^!define PRODUCT_WINDOWS_VERSION .*/!define PRODUCT_WINDOWS_VERSION \"$next_version\"/" \
    "$config" > "$work/next.nsh"
"$project/packaging/windows/make_installer.sh" "$work/next.nsh" "$work/next" "$next_installer" \
    > "$work/next.log" 2>&1 &
making_next=$!

"$wine" wineboot --init > /dev/null 2>&1
"$wineserver" -w
win() { "$wine" "$@" 2> /dev/null | tr -d '\r'; }

# Where each mode installs, and the Start menu it uses, as this Windows names them.
mapfile -t folders < <(win cmd /c 'echo %LOCALAPPDATA%&echo %APPDATA%&echo %ProgramW6432%&echo %ProgramData%')
declare -A root folder menu
root[CurrentUser]=HKCU
folder[CurrentUser]="${folders[0]}\\Programs\\Corvantis"
menu[CurrentUser]="${folders[1]}\\Microsoft\\Windows\\Start Menu\\Programs"
root[AllUsers]=HKLM
folder[AllUsers]="${folders[2]}\\Corvantis"
menu[AllUsers]="${folders[3]}\\Microsoft\\Windows\\Start Menu\\Programs"
# The same as Linux names them (each winepath is a Wine process: asked once).
copy='C:\Corvantis copy'
mapfile -t paths < <(win winepath -u "${folder[CurrentUser]}" "${menu[CurrentUser]}" \
    "${folder[AllUsers]}" "${menu[AllUsers]}" "$copy")
declare -A unix_folder unix_menu
unix_folder[CurrentUser]=${paths[0]}
unix_menu[CurrentUser]=${paths[1]}
unix_folder[AllUsers]=${paths[2]}
unix_menu[AllUsers]=${paths[3]}
unix_copy=${paths[4]:-}
[ -n "$unix_copy" ] || fail "winepath names no Linux paths: ${paths[*]}"

# The subsystem field of a PE file's optional header: 2 is a GUI program, 3 a console one.
pe_subsystem() {
    local pe
    pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    od -An -tu2 -j$((pe + 92)) -N2 "$1" | tr -d ' '
}

check_installed() {
    local mode=$1 dir value size
    dir=${unix_folder[$mode]}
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
    grep -qaF "version=\"$windows_version\"" "$dir/corvantis.exe" ||
        fail "$mode: the manifest of corvantis.exe is not of version $windows_version"
    for field in FILEVERSION PRODUCTVERSION; do
        grep -q "^ *$field ${windows_version//./, }\r\?$" "$work/resources.rc" ||
            fail "$mode: the $field of corvantis.exe is not $windows_version"
    done
    diff -r -x uninstall.exe "$work/portable/Corvantis" "$dir" > "$work/diff" ||
        fail "$mode: the installed files are not the zip's: $(head -c 600 "$work/diff")"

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
    shortcut=${unix_menu[$mode]}/Corvantis.lnk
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
    dir=${unix_folder[$mode]}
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
    # there before Qt has loaded all it shows, so the trace is read until it has all (2 minutes).
    local line missing=
    for _ in $(seq 240); do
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
        window) fail "$mode: no Corvantis window within two minutes" ;;
        *qtbase_de.qm) fail "$mode: in German, corvantis.exe does not read translations\\qtbase_de.qm" ;;
        *) fail "$mode: corvantis.exe does not load what it should: $missing" ;;
    esac
}

check_removed() {
    local mode=$1
    [ ! -e "${unix_folder[$mode]}" ] || fail "$mode: ${folder[$mode]} is left"
    [ ! -e "${unix_menu[$mode]}/Corvantis.lnk" ] || fail "$mode: the shortcut is left"
    ! win reg query "${root[$mode]}\\$key" > /dev/null || fail "$mode: ${root[$mode]}\\$key is left"
}

# What an install is, to see that a refused run changed nothing: both modes' files with their
# contents, their entries and their shortcuts.
snapshot() {
    local mode dir shortcut
    for mode in CurrentUser AllUsers; do
        echo "== $mode"
        dir=${unix_folder[$mode]}
        [ ! -d "$dir" ] || (cd "$dir" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
        win reg query "${root[$mode]}\\$key" || true
        shortcut=${unix_menu[$mode]}/Corvantis.lnk
        [ ! -f "$shortcut" ] || sha256sum < "$shortcut"
    done
}

# A run that must be refused: its exit code, and nothing changed.
expect_refused() {
    local code=$1 what=$2 status=0
    shift 2
    snapshot > "$work/before"
    "$wine" "$@" > /dev/null 2>&1 || status=$?
    [ "$status" = "$code" ] || fail "$what: exit code $status, not $code"
    snapshot > "$work/after"
    diff "$work/before" "$work/after" > "$work/diff" ||
        fail "$what changed the installs: $(head -c 600 "$work/diff")"
}

# The installed program running, as a user leaves it, until stop_program.
start_program() {
    local mode=$1
    "$wine" "${folder[$mode]}\\corvantis.exe" > /dev/null 2>&1 &
    program=$!
    for _ in $(seq 240); do
        xdotool search --onlyvisible --pid "$program" --name '^Corvantis' > /dev/null 2>&1 && return
        kill -0 "$program" 2> /dev/null || fail "$mode: corvantis.exe ended"
        sleep 0.5
    done
    fail "$mode: no Corvantis window within two minutes"
}
stop_program() {
    "$wineserver" -k
    wait "$program" || true
}

# The next version's install: exactly its files and the uninstaller, and one entry, of that
# version, and one shortcut, in the installed apps and the Start menu of its mode.
check_upgraded() {
    local mode=$1 dir entries shortcuts
    dir=${unix_folder[$mode]}
    [ -f "$dir/uninstall.exe" ] || fail "$mode, the next version: no uninstaller"
    diff -r -x uninstall.exe "$work/next" "$dir" > "$work/diff" ||
        fail "$mode, the next version: the installed files are not its own: $(head -c 600 "$work/diff")"
    win reg query "${root[$mode]}\\${key%\\*}" /s > "$work/entries"
    entries=$(grep -c '^ *DisplayName  *REG_SZ  *Corvantis$' "$work/entries" || true)
    [ "$entries" = 1 ] || fail "$mode, the next version: $entries entries in the installed apps"
    grep -q "^ *DisplayVersion  *REG_SZ  *$next_version$" "$work/entries" ||
        fail "$mode, the next version: the entry is not of version $next_version"
    shortcuts=$(grep -laF "${folder[$mode]}\\corvantis.exe" "${unix_menu[$mode]}"/*.lnk | wc -l)
    [ "$shortcuts" = 1 ] || fail "$mode, the next version: $shortcuts Start menu shortcuts"
}

x86_64-w64-mingw32-windres -i "$installer" -O rc > "$work/installer.rc" ||
    fail "the installer's resources cannot be read"
grep -q "^ *FILEVERSION ${windows_version//./, }\r\?$" "$work/installer.rc" &&
    grep -q "^ *PRODUCTVERSION ${windows_version//./, }\r\?$" "$work/installer.rc" ||
    fail "the installer's version information is not of version $windows_version"

for mode in CurrentUser AllUsers; do
    "$wine" "$installer" /S "/$mode" || fail "$mode: the installer failed"
    "$wineserver" -w
    check_installed "$mode"
    check_window_shows "$mode"
done
check_installed CurrentUser  # the install for all users left it as it was

# The next version over the install for the current user. While the installed program runs,
# neither it nor the uninstaller (run in its folder, so that its own exit code is seen) touch
# a file (exit code 4, Corvantis is running).
wait "$making_next" || fail "the next version's installer: $(tail -c 600 "$work/next.log")"
start_program CurrentUser
expect_refused 4 "the next version while Corvantis runs" "$next_installer" /S /CurrentUser
expect_refused 4 "the uninstaller while Corvantis runs" \
    "${folder[CurrentUser]}\\uninstall.exe" /S "_?=${folder[CurrentUser]}"
stop_program
"$wine" "$next_installer" /S /CurrentUser || fail "the next version's installer failed"
"$wineserver" -w
check_upgraded CurrentUser
check_installed AllUsers
# The first version over the next: refused (exit code 3, a later version is installed).
expect_refused 3 "the earlier version over the next" "$installer" /S /CurrentUser

# A copy of an install in another folder: its uninstaller, told either mode, removes the copy
# and leaves both entries and shortcuts, which name the installs' own folders.
for mode in CurrentUser AllUsers; do
    cp -r "${unix_folder[$mode]}" "$unix_copy"
    snapshot > "$work/before"
    "$wine" "$copy\\uninstall.exe" /S "/$mode" || fail "$mode: the copy's uninstaller failed"
    "$wineserver" -w
    [ ! -e "$unix_copy" ] || fail "$mode: the copy's uninstaller left $copy"
    snapshot > "$work/after"
    diff "$work/before" "$work/after" > "$work/diff" ||
        fail "$mode: the copy's uninstaller changed the installs: $(head -c 600 "$work/diff")"
done

# An uninstaller copies itself away and returns at once; the copy ends with the prefix's last
# process.
for mode in CurrentUser AllUsers; do
    "$wine" "${folder[$mode]}\\uninstall.exe" /S || fail "$mode: the uninstaller failed"
    "$wineserver" -w
    check_removed "$mode"
    [ "$mode" = AllUsers ] || check_installed AllUsers
done
echo "PASS: $(basename "$installer") installs, runs and uninstalls for the current user and for all users; the next version replaces it, not while it runs, and is not replaced by it"
