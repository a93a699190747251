#!/usr/bin/env bash
# Builds the Debian package, checks what it holds and what it depends on, unpacks it into a
# throwaway root (never onto this system), and has Debian's lintian check it when installed.
# Usage: check_package.sh BUILD_DIR OUT_DIR APP_ID VERSION DEBIAN_VERSION
# VERSION is the program's, DEBIAN_VERSION the package's, which names its release (1.0.0.2-1~deb12u1).
set -euo pipefail
build=$1 out=$2 id=$3 version=$4 debian_version=$5
source "$(dirname "$0")/check_documents.sh"
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
deb=$out/corvantis_${debian_version}_amd64.deb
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
for recommended in qt6-wayland qt6-translations-l10n; do
    grep -qw "$recommended" <<<"$recommends" || fail "Recommends lacks $recommended: $recommends"
done
[ "$(dpkg-deb --field "$deb" Version)" = "$debian_version" ] || fail "package version is not $debian_version"
[ -n "$(dpkg-deb --field "$deb" Maintainer)" ] || fail "no maintainer"
[ "$(dpkg-deb --field "$deb" Section)" = "math" ] || fail "section is not math"

root=$out/root
dpkg-deb -x "$deb" "$root"
[ -x "$root/usr/bin/corvantis" ] || fail "the unpacked program is not executable"
ldd "$root/usr/bin/corvantis" | grep -q "not found" && fail "the program misses libraries"
check_documents "$root" "$version"
# The package's own changelog, whose first entry is the package's version (the program's
# changelog.gz, checked above, has the program's).
[ -f "$root/usr/share/doc/corvantis/changelog.Debian.gz" ] || fail "no changelog.Debian.gz"
zcat "$root/usr/share/doc/corvantis/changelog.Debian.gz" | head -n 1 |
    grep -q "^corvantis ($debian_version) [a-z]*; urgency=" ||
    fail "changelog.Debian.gz's first entry is not $debian_version"
dpkg-deb --field "$deb" Description | awk 'length > 80 { exit 1 }' ||
    fail "a description line is longer than 80 columns"
dpkg-deb --contents "$deb" | awk '$2 != "root/root" { exit 1 }' || fail "a file is not root's"

if command -v lintian >/dev/null; then
    # No error and no warning, at lintian's default level.
    status=0
    # In a temporary folder of its own, which goes after it: lintian leaves its cache of the
    # executables' facts (mldbm-elf-*) in the one it is given.
    lintian_tmp=$(mktemp -d "$out/lintian.XXXXXX")
    report=$(TMPDIR=$lintian_tmp lintian --fail-on error,warning "$deb" 2>&1) || status=$?
    rm -rf "$lintian_tmp"
    report=$(grep -v "^running with root privileges" <<<"$report" || true)
    [ "$status" -eq 0 ] && [ -z "$report" ] || fail "lintian ($status): $report"
    echo "lintian: no error, no warning"
else
    echo "lintian is not installed: its check is skipped (scripts/test installs it)"
fi
echo "package valid: $(basename "$deb")"
