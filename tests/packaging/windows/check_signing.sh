#!/usr/bin/env bash
# check_signing.sh BUILD_DIR: the Windows packages of BUILD_DIR signed with a certificate made
# here (a self-signed code-signing certificate and its key, PEM files). scripts/package-windows
# says that it signs; the installer, the program in the zip and the uninstaller that the
# installer writes (installed silently under Wine, in a fresh prefix) each verify against the
# certificate (osslsigncode verify), and a DLL, which is not signed, does not; packaged twice,
# at the same time and with the same certificate, the installer and the zip are the same bytes.
# Needs openssl, osslsigncode, Wine, makensis and python3. Prints one PASS or FAIL line; exits
# non-zero on failure.
set -euo pipefail
build=$(realpath "${1:?usage: check_signing.sh BUILD_DIR}")
project=$(realpath "$(dirname "$0")/../../..")
work=$(mktemp -d "${TMPDIR:-/tmp}/corvantis-signing.XXXXXX")
wineserver=
cleanup() {
    [ -z "$wineserver" ] || "$wineserver" -k 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Corvantis test signing" \
    -addext extendedKeyUsage=codeSigning -addext keyUsage=digitalSignature \
    -keyout "$work/key.pem" -out "$work/certificate.pem" 2> "$work/openssl.log" ||
    fail "no certificate: $(tail -c 600 "$work/openssl.log")"
unset CORVANTIS_SIGN_PKCS12 CORVANTIS_SIGN_PASSWORD_FILE CORVANTIS_TIMESTAMP_URL
export CORVANTIS_SIGN_CERTIFICATE=$work/certificate.pem CORVANTIS_SIGN_KEY=$work/key.pem
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$project" log -1 --format=%ct)}

# Both at once, and Wine's prefix made meanwhile: most of it is one core's work. The second
# starts two seconds later, so that a signature that took the clock's time would differ.
pids=()
for run in 1 2; do
    [ "$run" = 1 ] || sleep 2
    "$project/scripts/package-windows" "$build" "$work/package$run" > "$work/package$run.log" 2>&1 &
    pids+=($!)
done
source "$project/tests/packaging/windows/wine_programs.sh"
use_prefix "$work/prefix"
"$wine" wineboot --init > /dev/null 2>&1
for run in 1 2; do
    wait "${pids[run - 1]}" || fail "package: $(tail -c 600 "$work/package$run.log")"
done

grep -q '^Signing corvantis.exe, the uninstaller and the installer' "$work/package1.log" ||
    fail "scripts/package-windows does not say that it signs: $(head -c 600 "$work/package1.log")"
names=$(cd "$work/package1" && ls)
for name in $names; do
    cmp "$work/package1/$name" "$work/package2/$name" > /dev/null ||
        fail "$name differs between two signings at the same time with the same certificate"
done

verifies() { osslsigncode verify -CAfile "$work/certificate.pem" -in "$1" > "$work/verify.log" 2>&1; }
installer=$(echo "$work"/package1/Corvantis-*-setup.exe)
verifies "$installer" || fail "the installer's signature: $(tail -c 600 "$work/verify.log")"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' \
    "$(echo "$work"/package1/Corvantis-*-windows-x64.zip)" "$work/portable"
verifies "$work/portable/Corvantis/corvantis.exe" ||
    fail "the signature of corvantis.exe: $(tail -c 600 "$work/verify.log")"
! verifies "$work/portable/Corvantis/Qt6Core.dll" ||
    fail "osslsigncode verify takes Qt6Core.dll, which nothing signed, for signed"

# The uninstaller exists once the installer has written it.
"$wine" "$installer" /S /CurrentUser '/D=C:\Signed' > /dev/null 2>&1 || fail "the signed installer failed"
"$wineserver" -w
verifies "$("$wine" winepath -u 'C:\Signed\uninstall.exe' 2> /dev/null | tr -d '\r')" ||
    fail "the uninstaller's signature: $(tail -c 600 "$work/verify.log")"
echo "PASS: the installer, corvantis.exe and the uninstaller are signed, and signed the same twice"
