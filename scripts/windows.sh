#!/usr/bin/env bash
# Cross-builds the program for 64-bit Windows and tests it under wine: a static Qt built once
# from Debian's own qt6-base source into a cache outside the tree (reused while its version
# and configuration match), then the program, its engine tests, the installer and the zip.
#   scripts/windows.sh [--no-tests]   --no-tests: the programs, installer and zip alone
#   VELDRAMO_WINDOWS_CACHE   where the static Qt is kept (default ~/.cache/veldramo)
#   VELDRAMO_WINDOWS_BUILD   the build folder (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
source scripts/sourceDate.sh
tests=ON
case "${1:-}" in
"") ;;
--no-tests) tests=OFF ;;
*) echo "usage: $0 [--no-tests]" >&2; exit 2 ;;
esac
build=${VELDRAMO_WINDOWS_BUILD:-build-windows}

bash scripts/deps.sh windows

# The Qt that the window runs on: the version of the installed qt6-base-dev, whose host tools
# (moc, rcc, uic) the cross build uses.
qtVersion=$(dpkg-query -W -f='${Version}' qt6-base-dev)
cache=${VELDRAMO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veldramo}
qtPrefix=$cache/qt-$qtVersion-mingw64-static
# What the static Qt is configured with; a change here builds it anew.
qtConfigure=(
    -xplatform win32-g++ -qt-host-path /usr -static -release -optimize-size
    -nomake tests -nomake examples
    -no-dbus -no-opengl -no-feature-vulkan -no-icu -no-glib -no-feature-zstd
    -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-doubleconversion
    -no-feature-sql -no-feature-network -no-feature-testlib -no-feature-concurrent
    -no-feature-xml -no-feature-printsupport
    # Debian's source leaves out the tablet header (wintab.h) that tablet support needs.
    -no-feature-tabletevent
    # What the window does not use: Windows draws its fonts itself, the window shows no
    # JPEG, GIF or film, writes no PDF or ODF, has no style sheet, tray icon or session, and
    # none of these widgets. Without them the program is 12.6 MB instead of 14.1 MB.
    -no-freetype -no-libjpeg -no-feature-gif -no-feature-movie -no-feature-pdf
    -no-feature-textodfwriter -no-feature-sessionmanager -no-feature-systemtrayicon
    -no-feature-style-stylesheet -no-feature-colordialog -no-feature-fontdialog
    -no-feature-calendarwidget -no-feature-mdiarea -no-feature-dial -no-feature-lcdnumber
    -no-feature-undoview -no-feature-wizard
)
# Installed at $qtPrefix but configured for a prefix named the same wherever the cache is, and
# built with its source and build folders mapped to fixed names (its warnings carry __FILE__)
# and its time stamps (rcc's) from its Debian changelog: the program links the same bytes of Qt
# from any cache folder, built on any day.
qtConfiguredPrefix=/$(basename "$qtPrefix")
qtStamp="$qtVersion ${qtConfigure[*]} prefix=$qtConfiguredPrefix file-prefix-map"

asRoot=()
[ "$(id -u)" -eq 0 ] || asRoot=(sudo)

# Adds a deb-src entry for every Debian archive entry this machine already has, so that
# apt-get source reaches the same archive the binaries came from.
addSourceEntries() {
    local stanzas lines
    # deb822 files: each "Types: deb" stanza of a Debian archive again as "Types: deb-src".
    stanzas=$(awk '
        function flush() { if (stanza ~ /(^|\n)Types:[^\n]*deb/) print stanza "\n"; stanza = "" }
        FNR == 1 { flush() }
        /^[[:space:]]*$/ { flush(); next }
        /^Types:/ { stanza = stanza (stanza == "" ? "" : "\n") "Types: deb-src"; next }
        /^#/ { next }
        { stanza = stanza (stanza == "" ? "" : "\n") $0 }
        END { flush() }
    ' $(find /etc/apt/sources.list.d -name '*.sources' ! -name 'veldramo-deb-src.sources') /dev/null |
        awk 'BEGIN { RS = ""; ORS = "\n\n" } /URIs:[^\n]*debian/')
    # One-line entries, from sources.list.
    lines=$(sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list 2>/dev/null || true)
    [ -n "$stanzas$lines" ] || { echo "no Debian archive in the apt sources" >&2; exit 1; }
    [ -z "$stanzas" ] ||
        printf '%s\n' "$stanzas" | "${asRoot[@]}" tee /etc/apt/sources.list.d/veldramo-deb-src.sources >/dev/null
    [ -z "$lines" ] ||
        printf '%s\n' "$lines" | "${asRoot[@]}" tee /etc/apt/sources.list.d/veldramo-deb-src.list >/dev/null
    "${asRoot[@]}" apt-get update -q
}

buildQt() {
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q "^Version: $qtVersion\$"; then
        addSourceEntries
    fi
    local work=$cache/qt-$qtVersion-build
    rm -rf "$work" "$qtPrefix"
    mkdir -p "$work"
    (cd "$work" && apt-get source --only-source "qt6-base=$qtVersion" >source.log 2>&1) ||
        { cat "$work/source.log" >&2; exit 1; }
    local tree
    tree=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    mkdir -p "$work/build"
    local epoch prefixMap="-ffile-prefix-map=$work=/qt-build"
    epoch=$(dpkg-parsechangelog -l "$tree/debian/changelog" -STimestamp)
    (cd "$work/build" && SOURCE_DATE_EPOCH=$epoch "$tree/configure" \
        -prefix "$qtConfiguredPrefix" "${qtConfigure[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$source/share/windows/toolchain-mingw64.cmake" \
        -DCMAKE_C_FLAGS="$prefixMap" -DCMAKE_CXX_FLAGS="$prefixMap" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/configure.log" 2>&1 ||
        { tail -n 60 "$work/configure.log" >&2; exit 1; }
    SOURCE_DATE_EPOCH=$epoch cmake --build "$work/build" --parallel "${VELDRAMO_JOBS:-$(nproc)}" \
        >"$work/build.log" 2>&1 || { grep -B5 -A20 -m3 'error' "$work/build.log" >&2; exit 1; }
    cmake --install "$work/build" --prefix "$qtPrefix" >"$work/install.log" 2>&1 ||
        { tail "$work/install.log" >&2; exit 1; }
    printf '%s\n' "$qtStamp" >"$qtPrefix/veldramo-stamp"
    rm -rf "$work"
}

# Two checkouts that share the cache take turns: the second waits for the first's Qt rather
# than delete it half built.
mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ "$(cat "$qtPrefix/veldramo-stamp" 2>/dev/null)" != "$qtStamp" ]; then
    echo "Building static Qt $qtVersion for Windows into $qtPrefix (once)" >&2
    start=$SECONDS
    buildQt
    echo "static Qt built in $((SECONDS - start)) s; CPU time of this script and its children:" >&2
    times >&2
fi
flock -u 9

# The key estimator, zxcvbn-c, built with mingw from the source Debian 12 publishes, so that the
# Windows programs give the verdict on a key that Debian's libzxcvbn gives on Linux. Debian's
# upstream tarball is the whole source, word lists and dictionary generator included; apt-get
# fetches it and the .dsc, checking the .dsc against the signed Sources index, and then fails on
# the packaging tarball, which is not needed here (nor to be had from every mirror). The tarball
# is checked against the .dsc's SHA-256.
zxcvbnVersion=$(apt-cache showsrc zxcvbn-c 2>/dev/null | sed -n 's/^Version: //p' | head -n1)
if [ -z "$zxcvbnVersion" ]; then
    addSourceEntries
    zxcvbnVersion=$(apt-cache showsrc zxcvbn-c | sed -n 's/^Version: //p' | head -n1)
fi
zxcvbnPrefix=$cache/zxcvbn-c-$zxcvbnVersion-mingw64
buildZxcvbn() {
    local work=$cache/zxcvbn-c-build upstream=${zxcvbnVersion%-*}
    rm -rf "$work" "$zxcvbnPrefix"
    mkdir -p "$work"
    (cd "$work" && apt-get source --download-only "zxcvbn-c=$zxcvbnVersion") >"$work/source.log" 2>&1 || true
    local dsc=$work/zxcvbn-c_$zxcvbnVersion.dsc orig=$work/zxcvbn-c_$upstream.orig.tar.xz
    [ -s "$dsc" ] && [ -s "$orig" ] || { cat "$work/source.log" >&2; exit 1; }
    local expected actual
    expected=$(awk -v name="${orig##*/}" '/^Checksums-Sha256:/ { listed = 1; next }
        /^[^ ]/ { listed = 0 } listed && $3 == name { print $1 }' "$dsc")
    actual=$(sha256sum "$orig" | cut -d' ' -f1)
    if [ -z "$expected" ] || [ "$expected" != "$actual" ]; then
        echo "${orig##*/}: SHA-256 $actual, the .dsc says '${expected}'" >&2
        exit 1
    fi
    tar -xf "$orig" -C "$work"
    local tree
    tree=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'zxcvbn-c-*' | head -n1)
    # The dictionary as Debian's build makes it: its generator run here, on all six word lists.
    make -C "$tree" dict-src.h >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }
    mkdir -p "$zxcvbnPrefix/include" "$zxcvbnPrefix/lib" "$work/msvc"
    # On Windows it includes an MSVC precompiled header, which has nothing in it for gcc.
    : >"$work/msvc/stdafx.h"
    # With its build folder mapped to a fixed name, so the library is the same bytes from any
    # cache folder.
    x86_64-w64-mingw32-gcc-posix -O2 -fstack-protector-strong -ffile-prefix-map="$work=/zxcvbn-build" \
        -I"$tree" -I"$work/msvc" \
        -c "$tree/zxcvbn.c" \
        -o "$work/zxcvbn.o" 2>>"$work/build.log" || { cat "$work/build.log" >&2; exit 1; }
    x86_64-w64-mingw32-ar rcs "$zxcvbnPrefix/lib/libzxcvbn.a" "$work/zxcvbn.o"
    cp "$tree/zxcvbn.h" "$zxcvbnPrefix/include/"
    cp "$tree/LICENSE.txt" "$zxcvbnPrefix/LICENSE.txt"
    printf '%s %s\n' "$zxcvbnVersion" "$actual" >"$zxcvbnPrefix/veldramo-stamp"
    rm -rf "$work"
}
if [ ! -s "$zxcvbnPrefix/veldramo-stamp" ]; then
    echo "Building zxcvbn-c $zxcvbnVersion for Windows into $zxcvbnPrefix (once)" >&2
    buildZxcvbn
fi

# The program and its installer are signed with the certificate and key named by
# VELDRAMO_SIGN_CERT and VELDRAMO_SIGN_KEY (PEM; VELDRAMO_SIGN_PASSWORD_FILE for a key with a
# password) when given; otherwise with a throwaway self-signed one made here, in the build
# folder and never anywhere else, so that the signature test has something to check.
case "$build" in
/*) signing=$build/signing ;;
*) signing=$PWD/$build/signing ;;
esac
if [ -z "${VELDRAMO_SIGN_CERT:-}" ]; then
    # Made anew when missing or within a day of running out (it lasts 30 days).
    if [ ! -s "$signing/key.pem" ] ||
        ! openssl x509 -checkend 86400 -noout -in "$signing/cert.pem" >/dev/null 2>&1; then
        mkdir -p "$signing"
        chmod 700 "$signing"
        (umask 077 && openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 30 \
            -subj "/CN=Veldramo test signing (throwaway)" \
            -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
            -keyout "$signing/key.pem" -out "$signing/cert.pem" 2>"$signing/openssl.log") ||
            { cat "$signing/openssl.log" >&2; exit 1; }
    fi
    VELDRAMO_SIGN_CERT=$signing/cert.pem
    VELDRAMO_SIGN_KEY=$signing/key.pem
fi
: "${VELDRAMO_SIGN_KEY:?VELDRAMO_SIGN_CERT is given, VELDRAMO_SIGN_KEY is not}"

# The program, its engine tests and the end-to-end tests, cross-built with that Qt. Qt's
# toolchain file hands on to the project's own, which it is told where to find afresh, since
# the cache may have been built from another checkout.
cmake -S . -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qtPrefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$source/share/windows/toolchain-mingw64.cmake" \
    -DVELDRAMO_QT_DEBIAN_VERSION="$qtVersion" -DVELDRAMO_WERROR=ON \
    -DVELDRAMO_BUILD_UI=ON -DVELDRAMO_BUILD_TESTS=$tests -DVELDRAMO_BUILD_BENCH=OFF \
    -DVELDRAMO_SIGN_CERT="$VELDRAMO_SIGN_CERT" -DVELDRAMO_SIGN_KEY="$VELDRAMO_SIGN_KEY" \
    -DVELDRAMO_SIGN_PASSWORD_FILE="${VELDRAMO_SIGN_PASSWORD_FILE:-}" \
    -DVELDRAMO_ZXCVBN_INCLUDE="$zxcvbnPrefix/include" \
    -DVELDRAMO_ZXCVBN_LIBRARY="$zxcvbnPrefix/lib/libzxcvbn.a" \
    -DVELDRAMO_ZXCVBN_LICENSE="$zxcvbnPrefix/LICENSE.txt" \
    -DVELDRAMO_ZXCVBN_SOURCE_VERSION="$zxcvbnVersion"
# VELDRAMO_JOBS limits the build on a machine that others share.
cmake --build "$build" --parallel "${VELDRAMO_JOBS:-$(nproc)}"
# The umask reaches the modes of the folders that CPack stages and packs.
(cd "$build" && umask 022 && cpack) >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log" >&2; exit 1; }
ls -l "$build"/veldramo-*-win64.exe "$build"/veldramo-*-win64.zip
[ "$tests" = ON ] || exit 0
ctest --test-dir "$build" --output-on-failure
# The installer, the zip and both programs built twice more, from two clones in two unlike
# settings, with the same static Qt, and compared byte for byte.
bash tests/reproducible/rebuild.sh windows
