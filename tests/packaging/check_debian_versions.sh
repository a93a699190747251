#!/usr/bin/env bash
# The Debian packages of one release of the program, for Debian 12 and for Debian 13, have
# versions that apt tells apart in the order of the releases: a machine upgraded from 12 to 13
# has its package, built against Debian 12's Qt, replaced by the one built for 13; and both
# replace a package of the program's version alone (as packages were before). The version of
# this machine's release is read from the package built here (debian_package_contents), the
# other's computed by packaging/debian_version.cmake, whose output for this release must be
# the built package's.
# Usage: check_debian_versions.sh SOURCE_DIR PACKAGE_DIR VERSION
set -euo pipefail
source_dir=$1 packages=$2 upstream=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

debs=("$packages"/corvantis_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one package in $packages: $(ls "$packages")"
built=$(dpkg-deb --field "${debs[0]}" Version)
this_release=$(. /etc/os-release && echo "${VERSION_ID:-}")
[ -n "$this_release" ] || fail "/etc/os-release names no VERSION_ID"

# version_for RELEASE: the package's version for RELEASE, as the build computes it.
version_for() {
    cmake -DUPSTREAM="$upstream" -DRELEASE="$1" -P "$source_dir/packaging/debian_version.cmake"
}
declare -A version
for release in 12 13; do
    version[$release]=$(version_for "$release") || fail "no version for Debian $release"
done
[ "${version[$this_release]:-}" = "$built" ] ||
    fail "the package built here on Debian $this_release is $built; debian_version.cmake gives ${version[$this_release]:-nothing}"
echo "Debian 12: ${version[12]}, Debian 13: ${version[13]} (built here: $built)"

# newer OLDER NEWER WHY: dpkg, as apt, must hold NEWER the newer of the two.
newer() {
    dpkg --compare-versions "$2" gt "$1" || fail "dpkg does not hold $2 newer than $1: $3"
}
newer "${version[12]}" "${version[13]}" "the upgrade from Debian 12 to 13 would keep the Debian 12 package"
newer "$upstream" "${version[12]}" "a package of version $upstream alone would stay on Debian 12"
newer "$upstream" "${version[13]}" "a package of version $upstream alone would stay on Debian 13"
# A release that the list does not know gets no version, rather than one that names no release.
if version_for 99 >/dev/null 2>&1; then
    fail "debian_version.cmake gives a version for Debian 99, which it does not know"
fi
echo "dpkg orders them: $upstream < ${version[12]} < ${version[13]}"
