#!/usr/bin/env bash
# The Authenticode signatures of the Windows program and its installer, and of the program as
# the zip holds it (the installer is packed from the same files), checked by osslsigncode
# against the given CA certificate.
# Usage: signature.sh OSSLSIGNCODE CA_CERT VELDRAMO_EXE INSTALLER_EXE ZIP
set -euo pipefail
osslsigncode=$1 ca=$2 app=$3 installer=$4 zip=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

unzip -q -j "$zip" '*/veldramo.exe' -d "$work/zip"
for file in "$app" "$installer" "$work/zip/veldramo.exe"; do
    if ! "$osslsigncode" verify -CAfile "$ca" -in "$file" >"$work/verify.log" 2>&1; then
        echo "not signed as expected: $file" >&2
        cat "$work/verify.log" >&2
        exit 1
    fi
    # The digest must be SHA-256 and the signature must cover the whole file as it is.
    grep -q 'Message digest algorithm *: SHA256' "$work/verify.log" ||
        { echo "$file: not a SHA-256 signature" >&2; cat "$work/verify.log" >&2; exit 1; }
    echo "$(basename "$file"): $(grep -E '^Signature verification' "$work/verify.log")"
done
