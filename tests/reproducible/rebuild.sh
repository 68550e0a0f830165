#!/usr/bin/env bash
# Builds release artefacts twice, each with scripts/release.sh in a clone of this checkout of
# its own, and compares the two byte for byte, printing diffoscope's account of a difference.
# The second build differs from the first in what a build must not depend on: the clone's
# path (deeper, other names), the umask (0002, not 0022), the time zone (UTC+14, not UTC),
# the locale (fr_CH.UTF-8, not C.UTF-8) and the clock (397 days ahead, through faketime).
# The time zone is written the POSIX way, which needs no tzdata.
#   rebuild.sh deb        the Debian package
#   rebuild.sh web        the web page
#   rebuild.sh windows    the installer, the zip, veldramo.exe and veldramo-cli.exe, signed by
#                         both builds with one throwaway key made here; each signed file also
#                         compared with its signature removed, and with the first's
#                         signature attached to the second's
# The clones hold the committed tree with this checkout's uncommitted changes and untracked
# files on top. The Windows builds share the static Qt of VELDRAMO_WINDOWS_CACHE; with
# VELDRAMO_REBUILD_WINDOWS_CACHE the second build takes its Qt from there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checkout=$(cd "$here/../.." && pwd)
what=${1:-}
case "$what" in
deb | web | windows) ;;
*) echo "usage: $0 deb|web|windows" >&2; exit 2 ;;
esac

bash "$checkout/scripts/deps.sh" reproducible
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
first=$root/one/veldramo
second=$root/deeper/and/other/veldramo-second-clone

cloneInto() {
    git clone -q --no-hardlinks "$checkout" "$1"
    git -C "$checkout" diff HEAD --binary >"$root/changes.patch"
    [ ! -s "$root/changes.patch" ] || git -C "$1" apply "$root/changes.patch"
    (cd "$checkout" && git ls-files --others --exclude-standard -z |
        tar --null -T - -cf - | tar -C "$1" -xf -)
}
cloneInto "$first"
cloneInto "$second"

# The second locale is made here when the system has not generated it.
locales=()
if ! locale -a 2>/dev/null | grep -qix 'fr_CH.utf8'; then
    mkdir -p "$root/locales"
    localedef -i fr_CH -f UTF-8 "$root/locales/fr_CH.UTF-8" 2>"$root/localedef.log" ||
        { cat "$root/localedef.log" >&2; exit 1; }
    locales=(LOCPATH="$root/locales")
fi

# The Windows builds sign with one key and certificate, made for this test only.
signing=()
if [ "$what" = windows ]; then
    mkdir -m 700 "$root/signing"
    openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 2 \
        -subj "/CN=Veldramo reproducibility test (throwaway)" \
        -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
        -keyout "$root/signing/key.pem" -out "$root/signing/cert.pem" 2>"$root/openssl.log" ||
        { cat "$root/openssl.log" >&2; exit 1; }
    signing=(VELDRAMO_SIGN_CERT="$root/signing/cert.pem" VELDRAMO_SIGN_KEY="$root/signing/key.pem")
fi
secondCache=()
[ -z "${VELDRAMO_REBUILD_WINDOWS_CACHE:-}" ] ||
    secondCache=(VELDRAMO_WINDOWS_CACHE="$VELDRAMO_REBUILD_WINDOWS_CACHE")

start=$SECONDS
(cd "$first" && umask 0022 &&
    env "${signing[@]}" TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 \
        bash scripts/release.sh "$what") >"$root/first.log" 2>&1 ||
    { tail -n 40 "$root/first.log" >&2; echo "the first build failed" >&2; exit 1; }
(cd "$second" && umask 0002 &&
    env "${signing[@]}" "${secondCache[@]}" "${locales[@]}" TZ='<+14>-14' LC_ALL=fr_CH.UTF-8 \
        LANG=fr_CH.UTF-8 faketime -f +397d bash scripts/release.sh "$what") \
    >"$root/second.log" 2>&1 ||
    { tail -n 40 "$root/second.log" >&2; echo "the second build failed" >&2; exit 1; }
echo "two builds of $what in $((SECONDS - start)) s"

# Pairs of files, the same name under each build folder.
case "$what" in
deb) files=(build-release/veldramo_*.deb) ;;
web) files=(build-release/veldramo.html) ;;
windows) files=(build-release/veldramo-*-win64.exe build-release/veldramo-*-win64.zip
    build-release/windows/ui/veldramo.exe build-release/windows/cli/veldramo-cli.exe) ;;
esac
files+=(build-release/SHA256SUMS)
failed=0
compare() {
    local a=$1 b=$2 name=$3
    if cmp -s "$a" "$b"; then
        echo "identical: $name $(sha256sum <"$a" | cut -d' ' -f1)"
        return
    fi
    failed=1
    echo "DIFFERENT: $name" >&2
    diffoscope --no-progress --max-text-report-size 400000 --text - "$a" "$b" >&2 || true
}
for pattern in "${files[@]}"; do
    matches=("$first"/$pattern)
    [ -f "${matches[0]}" ] || { echo "the first build made no $pattern" >&2; exit 1; }
    for file in "${matches[@]}"; do
        relative=${file#"$first"/}
        [ -f "$second/$relative" ] || { echo "the second build made no $relative" >&2; exit 1; }
        compare "$file" "$second/$relative" "$relative"
        if [[ "$relative" == *.exe ]]; then
            # As someone without the signing key compares them (README): with the signatures
            # removed, and with the first's signature attached to the second unsigned, as
            # share/windows/sign.cmake attaches a release's.
            for side in first second; do
                osslsigncode remove-signature -in "${!side}/$relative" \
                    -out "$root/$side-unsigned.exe" >/dev/null
            done
            compare "$root/first-unsigned.exe" "$root/second-unsigned.exe" \
                "$relative, signature removed"
            mkdir -p "$root/attached"
            attached=$root/attached/$(basename "$relative")
            cp "$root/second-unsigned.exe" "$attached"
            if VELDRAMO_SIGNATURES_FROM=$(dirname "$file") cmake -DOSSLSIGNCODE=osslsigncode \
                -DFILE="$attached" -P "$checkout/share/windows/sign.cmake" >"$root/attach.log" 2>&1
            then
                compare "$file" "$attached" "$relative, the first's signature on the second"
            else
                failed=1
                cat "$root/attach.log" >&2
            fi
            rm -f "$root"/*-unsigned.exe "$attached"
        fi
    done
done
if [ "$what" = windows ]; then
    # The static Qt's folder, which another builder's cache has elsewhere, is in neither program.
    qtFolder=$(sed -n 's/^CMAKE_TOOLCHAIN_FILE:[A-Z]*=\(.*\)\/lib\/cmake\/Qt6\/qt.toolchain.cmake$/\1/p' \
        "$first/build-release/windows/CMakeCache.txt")
    [ -n "$qtFolder" ] || { echo "no static Qt named in the Windows build's cache" >&2; exit 1; }
    for program in ui/veldramo.exe cli/veldramo-cli.exe; do
        if grep -qaF "$qtFolder" "$first/build-release/windows/$program" ||
            grep -qaF "$(dirname "$qtFolder")" "$first/build-release/windows/$program"; then
            echo "$program holds the static Qt's folder $qtFolder" >&2
            failed=1
        fi
    done
fi
[ "$failed" -eq 0 ] || { echo "the two builds of $what differ" >&2; exit 1; }
echo "the two builds of $what are identical"
