#!/usr/bin/env bash
# Brings the translation sources of the desktop entry and the metadata up to date with their
# English texts: extracts them into corvantis.pot (xgettext) and merges that into every
# language's .po file (msgmerge), so that new or changed texts wait there for a translator.
# Usage: update.sh PACKAGING_DIR
set -euo pipefail
packaging=$1
po=$packaging/po
its=$(find /usr/share/gettext/its -name metainfo.its | head -n 1)
[ -n "$its" ] || { echo "metainfo.its not found (package appstream)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
xgettext --no-location --package-name=corvantis --copyright-holder="Corvantis developers" -L Desktop -o "$work/desktop.pot" "$packaging/corvantis.desktop.in"
xgettext --no-location --package-name=corvantis --copyright-holder="Corvantis developers" --its="$its" -o "$work/metainfo.pot" "$packaging/corvantis.metainfo.xml.in"
msgcat --use-first -o "$work/corvantis.pot" "$work/desktop.pot" "$work/metainfo.pot"
# Without the time it was made, so that an update without new texts changes nothing.
grep -v '^"POT-Creation-Date:' "$work/corvantis.pot" >"$po/corvantis.pot"
while read -r language; do
    [ -n "$language" ] || continue
    [ -f "$po/$language.po" ] || msginit --no-translator -l "$language.UTF-8" -i "$po/corvantis.pot" \
        -o "$po/$language.po"
    msgmerge --quiet --update --backup=none --no-location "$po/$language.po" "$po/corvantis.pot"
done <"$po/LINGUAS"
