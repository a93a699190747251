#!/usr/bin/env bash
# Installs into a throwaway prefix and validates the desktop entry, the AppStream metadata, the
# licence, the changelog and the manual page.
# Usage: check_install.sh BUILD_DIR PREFIX APP_ID VERSION
set -euo pipefail
build=$1 prefix=$2 id=$3 version=$4
source "$(dirname "$0")/check_documents.sh"
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
for file in bin/corvantis share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/32x32/apps/$id.png \
            share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/scalable/apps/$id.svg; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<project_license>MIT</project_license>" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the metadata does not declare the MIT licence"
check_documents "$prefix" "$version"
grep -qx "Exec=corvantis" "$prefix/share/applications/$id.desktop" || fail "Exec takes arguments"

# Every language of the translations: the entry's four words and the metadata's summary and
# both paragraphs, each in that language, none left English.
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
english() { sed -n "s/^$1=//p" "$desktop"; }
# The metadata's tag for a language: gettext before 0.22 writes the locale's name (pt_BR), later
# ones a BCP 47 tag, with the script where the language has more than one (pt-BR, zh-Hans-CN).
xml_lang() {
    local language=${1%_*} region=
    [ "$1" = "$language" ] || region=${1#*_}
    if [ -n "$region" ]; then
        echo "xml:lang=\"($1|$language(-[A-Z][a-z]{3})?-$region)\""
    else
        echo "xml:lang=\"$language\""
    fi
}
while read -r language; do
    [ -n "$language" ] || continue
    for key in Name GenericName Comment Keywords; do
        value=$(sed -n "s/^$key\[$language\]=//p" "$desktop")
        [ -n "$value" ] || fail "the desktop entry has no $key[$language]"
        if [ "$key" != Name ] && [ "$value" = "$(english "$key")" ]; then
            fail "$key[$language] is English"
        fi
    done
    sed -n "s/^Keywords\[$language\]=//p" "$desktop" | grep -q ';$' ||
        fail "Keywords[$language] is not a list ended by ;"
    tag=$(xml_lang "$language")
    [ "$(grep -cE "<summary $tag>" "$metainfo")" -eq 1 ] ||
        fail "the metadata has no summary in $language"
    [ "$(grep -cE "<p $tag>" "$metainfo")" -eq 2 ] ||
        fail "the metadata's description is not in $language"
done <"$(dirname "$0")/../../packaging/po/LINGUAS"
for size in 16 32 48; do
    file "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" |
        grep -q "$size x $size, 8-bit/color RGBA" || fail "the $size px icon is not $size px RGBA"
done
echo "installed files valid"
