#!/usr/bin/env bash
# Builds the Debian package, checks what it holds and what it depends on, and unpacks it into
# a throwaway root (never onto this system).
# Usage: check_package.sh BUILD_DIR OUT_DIR APP_ID VERSION
set -euo pipefail
build=$1 out=$2 id=$3 version=$4
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
deb=$out/corvantis_${version}_amd64.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in $out: $(ls "$out")"

contents=$(dpkg-deb --contents "$deb")
for path in ./usr/bin/corvantis ./usr/share/applications/$id.desktop \
            ./usr/share/metainfo/$id.metainfo.xml \
            ./usr/share/icons/hicolor/16x16/apps/$id.png ./usr/share/icons/hicolor/32x32/apps/$id.png \
            ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/icons/hicolor/scalable/apps/$id.svg; do
    grep -q " $path\$" <<<"$contents" || fail "$path is not in the package"
done

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libstdc++6 fonts-liberation2; do
    grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
grep -qw "qt6-wayland" <<<"$recommends" || fail "Recommends lacks qt6-wayland: $recommends"
[ "$(dpkg-deb --field "$deb" Version)" = "$version" ] || fail "package version is not $version"
[ -n "$(dpkg-deb --field "$deb" Maintainer)" ] || fail "no maintainer"
[ "$(dpkg-deb --field "$deb" Section)" = "math" ] || fail "section is not math"

root=$out/root
dpkg-deb -x "$deb" "$root"
[ -x "$root/usr/bin/corvantis" ] || fail "the unpacked program is not executable"
ldd "$root/usr/bin/corvantis" | grep -q "not found" && fail "the program misses libraries"
echo "package valid: $(basename "$deb")"
