#!/bin/sh
# make_icon.sh OUTPUT PNG...: a Windows icon (.ico) holding each PNG image as it is. Windows
# reads PNG entries at every size since Vista, and the icon's bytes follow from the images
# alone, so two builds make the same file.
set -eu
output=$1
shift
trap 'rm -f "$output.tmp"' EXIT

# Little-endian integers as raw bytes.
byte() { printf "\\$(printf %03o "$1")"; }
le16() { byte $(($1 & 255)); byte $(($1 >> 8 & 255)); }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }

# Bits per pixel of a PNG from its header: bit depth times the channels of its colour type.
bits_per_pixel() {
    # shellcheck disable=SC2046 # the bytes, one word each
    set -- $(od -An -tu1 -j24 -N2 "$1")
    case $2 in
        0|3) echo "$1" ;;
        2) echo $(($1 * 3)) ;;
        4) echo $(($1 * 2)) ;;
        6) echo $(($1 * 4)) ;;
        *) echo "unknown PNG colour type $2" >&2; exit 1 ;;
    esac
}

# Width and height, big-endian in the header; an icon writes 256 as 0.
dimension() {
    png=$1
    # shellcheck disable=SC2046 # the bytes, one word each
    set -- $(od -An -tu1 -j"$2" -N4 "$png")
    pixels=$(($1 << 24 | $2 << 16 | $3 << 8 | $4))
    [ "$pixels" -le 256 ] || { echo "$png: larger than 256 pixels" >&2; exit 1; }
    echo $((pixels & 255))
}

{
    le16 0; le16 1; le16 $#            # reserved, type 1 (icon), number of images
    offset=$((6 + 16 * $#))
    for png in "$@"; do
        [ "$(od -An -c -j1 -N3 "$png" | tr -d ' ')" = PNG ] || { echo "$png is no PNG" >&2; exit 1; }
        size=$(wc -c < "$png")
        width=$(dimension "$png" 16)
        height=$(dimension "$png" 20)
        bits=$(bits_per_pixel "$png")
        byte "$width"; byte "$height"
        byte 0; byte 0                 # no palette, reserved
        le16 1; le16 "$bits"           # one plane
        le32 "$size"; le32 "$offset"
        offset=$((offset + size))
    done
    cat "$@"
} > "$output.tmp"
mv "$output.tmp" "$output"
