#!/usr/bin/env bash
# make_installer.sh CONFIG FOLDER OUTFILE: the NSIS installer (corvantis.nsi) of the files in
# FOLDER, with a Windows build's CONFIG (BUILD/packaging/windows/installer.nsh: the version, the
# publisher, the licence and the icon). It installs them by name, each folder made before its
# files, and its uninstaller removes them by name, then the folders among them, deepest first.
# Where sign.sh has a certificate, the uninstaller and the installer are signed. Needs makensis
# (NSIS 3); its warnings are errors.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
config=$(realpath "${1:?usage: make_installer.sh CONFIG FOLDER OUTFILE}")
folder=$(realpath "${2:?usage: make_installer.sh CONFIG FOLDER OUTFILE}")
outfile=$(realpath -m "${3:?usage: make_installer.sh CONFIG FOLDER OUTFILE}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(
    cd "$folder"
    current=
    find . -type f | sed 's|^\./||' | LC_ALL=C sort | while read -r file; do
        directory=$(dirname "$file")
        if [ "$directory" != "$current" ]; then
            current=$directory
            windows=${directory//\//\\}
            [ "$directory" = . ] && echo 'SetOutPath "$INSTDIR"' || echo "SetOutPath \"\$INSTDIR\\$windows\""
        fi
        echo "File \"$folder/$file\""
    done > "$work/install.nsh"
    find . -type f | sed 's|^\./||' | LC_ALL=C sort |
        sed 's|/|\\|g; s|.*|Delete "$INSTDIR\\&"|' > "$work/uninstall_files.nsh"
    find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r |
        sed 's|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|' > "$work/uninstall_folders.nsh"
)
signing=()
"$here/sign.sh" --configured && signing=(-DSIGN="$here/sign.sh") || [ $? = 1 ]
makensis -V2 -WX -INPUTCHARSET UTF8 -DCONFIG="$config" -DFILES="$work/install.nsh" \
    -DUNFILES="$work/uninstall_files.nsh" -DUNFOLDERS="$work/uninstall_folders.nsh" \
    -DOUTFILE="$outfile" "${signing[@]}" "$here/corvantis.nsi"
