#!/usr/bin/env bash
# sign.sh FILE: signs FILE, a Windows program, in place (Authenticode, SHA-256, osslsigncode),
# with the certificate that the environment names:
#   CORVANTIS_SIGN_PKCS12         a PKCS#12 file of the key and its certificate chain, or
#   CORVANTIS_SIGN_CERTIFICATE    the certificate chain and
#   CORVANTIS_SIGN_KEY            the key, as PEM files;
#   CORVANTIS_SIGN_PASSWORD_FILE  the key's password, where it has one;
#   CORVANTIS_TIMESTAMP_URL       an RFC 3161 time-stamp server, where one is used.
# The signing time is SOURCE_DATE_EPOCH: the same file, certificate and time give the same
# bytes (a time stamp, which the server makes when it is asked, does not).
# sign.sh --configured: exits 0 when a certificate is named, 1 when none is.
set -euo pipefail
pkcs12=${CORVANTIS_SIGN_PKCS12:-}
certificate=${CORVANTIS_SIGN_CERTIFICATE:-}
key=${CORVANTIS_SIGN_KEY:-}
if [ -n "$pkcs12" ] && [ -n "$certificate$key" ]; then
    echo "sign.sh: CORVANTIS_SIGN_PKCS12, or CORVANTIS_SIGN_CERTIFICATE and CORVANTIS_SIGN_KEY, not both" >&2
    exit 2
fi
if [ -z "$pkcs12" ] && [ -n "$certificate$key" ] && { [ -z "$certificate" ] || [ -z "$key" ]; }; then
    echo "sign.sh: CORVANTIS_SIGN_CERTIFICATE and CORVANTIS_SIGN_KEY go together" >&2
    exit 2
fi
if [ "${1:?usage: sign.sh FILE | --configured}" = --configured ]; then
    [ -n "$pkcs12$certificate" ]
    exit
fi
file=$1
[ -n "$pkcs12$certificate" ] || { echo "sign.sh: no certificate is configured" >&2; exit 2; }
: "${SOURCE_DATE_EPOCH:?sign.sh: the signing time}"

if [ -n "$pkcs12" ]; then
    credentials=(-pkcs12 "$pkcs12")
else
    credentials=(-certs "$certificate" -key "$key")
fi
[ -z "${CORVANTIS_SIGN_PASSWORD_FILE:-}" ] || credentials+=(-readpass "$CORVANTIS_SIGN_PASSWORD_FILE")
timestamp=()
[ -z "${CORVANTIS_TIMESTAMP_URL:-}" ] || timestamp=(-ts "$CORVANTIS_TIMESTAMP_URL")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
osslsigncode sign "${credentials[@]}" "${timestamp[@]}" -h sha256 -n Corvantis \
    -time "$SOURCE_DATE_EPOCH" -in "$file" -out "$work/signed" > "$work/log" 2>&1 ||
    { cat "$work/log" >&2; exit 1; }
cat "$work/signed" > "$file"  # the same file, which makensis reads back
