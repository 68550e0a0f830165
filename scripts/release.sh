#!/usr/bin/env bash
# Builds the release's artefacts into build-release/, as anyone can rebuild them bit for bit
# from the same commit, and writes SHA256SUMS for them: the Debian package, the web page, and
# the Windows installer and zip (with veldramo.exe and veldramo-cli.exe in them). Only what
# the artefacts need is built; no tests.
#   scripts/release.sh [deb] [web] [windows]     all three when none is named
# The Windows programs and installer are signed with VELDRAMO_SIGN_CERT and VELDRAMO_SIGN_KEY
# as scripts/windows.sh signs them (a throwaway certificate when none is given), or take the
# signatures of a release's files in VELDRAMO_SIGNATURES_FROM (share/windows/sign.cmake).
# VELDRAMO_MAINTAINER and VELDRAMO_HOMEPAGE name the package's maintainer and home page.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sourceDate.sh

out=build-release
jobs=${VELDRAMO_JOBS:-$(nproc)}
mkdir -p "$out"

releaseDeb() {
    bash scripts/deps.sh release
    # The maintainer and home page that the package names, when the releaser gave their own.
    local names=()
    [ -z "${VELDRAMO_MAINTAINER:-}" ] || names+=(-DVELDRAMO_MAINTAINER="$VELDRAMO_MAINTAINER")
    [ -z "${VELDRAMO_HOMEPAGE:-}" ] || names+=(-DVELDRAMO_HOMEPAGE="$VELDRAMO_HOMEPAGE")
    cmake -S . -B "$out/deb" -DCMAKE_BUILD_TYPE=Release -DVELDRAMO_WERROR=ON \
        -DVELDRAMO_BUILD_UI=ON -DVELDRAMO_BUILD_TESTS=OFF -DVELDRAMO_BUILD_BENCH=OFF \
        "${names[@]}" >/dev/null
    cmake --build "$out/deb" --parallel "$jobs"
    rm -f "$out"/deb/veldramo_*.deb
    # CPack's staging folders and the package's archive members take their modes from the
    # umask.
    (cd "$out/deb" && umask 022 && cpack -G DEB >cpack.log 2>&1) ||
        { cat "$out/deb/cpack.log" >&2; exit 1; }
    cp "$out"/deb/veldramo_*.deb "$out/"
}

releaseWeb() {
    bash scripts/deps.sh web
    export EM_NODE_JS=/usr/bin/node
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
    export EM_CONFIG="${EM_CONFIG:-/usr/share/emscripten/.emscripten}"
    emcmake cmake -S . -B "$out/web" -DCMAKE_BUILD_TYPE=Release -DVELDRAMO_WERROR=ON \
        -DVELDRAMO_BUILD_UI=OFF -DVELDRAMO_BUILD_TESTS=OFF -DVELDRAMO_BUILD_BENCH=OFF \
        -DVELDRAMO_BUILD_WEB=ON >/dev/null
    cmake --build "$out/web" --parallel "$jobs"
    cp "$out/web/veldramo.html" "$out/"
}

releaseWindows() {
    VELDRAMO_WINDOWS_BUILD="$out/windows" bash scripts/windows.sh --no-tests
    cp "$out"/windows/veldramo-*-win64.exe "$out"/windows/veldramo-*-win64.zip "$out/"
}

steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(deb web windows)
for step in "${steps[@]}"; do
    case "$step" in
    deb | web | windows) ;;
    *) echo "usage: $0 [deb] [web] [windows]" >&2; exit 2 ;;
    esac
done
for step in "${steps[@]}"; do
    case "$step" in
    deb) releaseDeb ;;
    web) releaseWeb ;;
    windows) releaseWindows ;;
    esac
done

# Every artefact that is there, whichever run made it.
(cd "$out" && find . -maxdepth 1 -type f \( -name 'veldramo_*.deb' -o -name veldramo.html \
    -o -name 'veldramo-*-win64.exe' -o -name 'veldramo-*-win64.zip' \) -printf '%f\n' |
    LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
cat "$out/SHA256SUMS"
