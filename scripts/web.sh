#!/usr/bin/env bash
# Builds the web page, build-web/veldramo.html (the engine and the text rules compiled to
# WebAssembly with Debian's emscripten, inlined into one file that opens from disk), and runs
# its tests: the module under node against the native rules, then the page in headless
# Chromium and Firefox; then builds the page twice more, from two clones in two unlike
# settings, and compares the two byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sourceDate.sh

bash scripts/deps.sh web
# Debian's emscripten runs its tools under node with Debian's node modules (acorn), which
# Debian's own node finds in /usr/share/nodejs; a node from elsewhere is told where they are.
export EM_NODE_JS=/usr/bin/node
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export EM_CONFIG="${EM_CONFIG:-/usr/share/emscripten/.emscripten}"
jobs="${VELDRAMO_JOBS:-4}"

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DVELDRAMO_WERROR=ON \
    -DVELDRAMO_BUILD_UI=OFF -DVELDRAMO_BUILD_TESTS=OFF -DVELDRAMO_BUILD_BENCH=OFF \
    -DVELDRAMO_BUILD_WEB=ON >/dev/null
cmake --build build-web --parallel "$jobs"
# The same findings natively, for the tests to compare with.
cmake -S . -B build-web/native -DCMAKE_BUILD_TYPE=Release -DVELDRAMO_WERROR=ON \
    -DVELDRAMO_BUILD_UI=OFF -DVELDRAMO_BUILD_TESTS=OFF -DVELDRAMO_BUILD_BENCH=OFF \
    -DVELDRAMO_BUILD_WEB=ON >/dev/null
cmake --build build-web/native --parallel "$jobs" --target veldramo_web_native

page=build-web/veldramo.html
# What a visitor downloads from a host that compresses at gzip's own default level: the
# module (WebAssembly, in base64, which gzip cannot see through), the words of fifteen
# languages and the page itself, about 100 KB. The bound is what a page that opens at once on
# a slow line may weigh; it catches growth well before that.
limit=$((128 * 1024))
gzipped=$(gzip -c "$page" | wc -c)
echo "veldramo.html: $(stat -c %s "$page") bytes, $gzipped gzipped (at most $limit)"
if [ "$gzipped" -gt "$limit" ]; then
    echo "veldramo.html is over $((limit / 1024)) KB gzipped" >&2
    exit 1
fi

native=build-web/native/web/veldramo_web_native
/usr/bin/node tests/web/engineTest.js build-web/web/veldramoEngine.js "$native"
# Debian's python, where python3-selenium is.
/usr/bin/python3 tests/web/pageTest.py --page "$page" --native "$native" \
    --engine build-web/web/veldramoEngine.js "$@"
bash tests/reproducible/rebuild.sh web
