#!/usr/bin/env bash
# Builds the coder's, the keystream kernel's, the mender's and the sealed decoder's fuzz targets
# with clang and libFuzzer and runs them for a bounded time (seconds in all, 60 by default, a
# quarter each). Any crash, sanitizer report, failed check or input that takes longer than 10
# seconds (a cost that grows faster than the input) fails the run; the input that caused it is
# left in build-fuzz/findings/. Inputs go up to 64 KiB, long enough for a cost that grows with
# the square of a line run to show.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

bash scripts/deps.sh clang
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVELDRAMO_WERROR=ON -DVELDRAMO_FUZZ=ON \
    -DVELDRAMO_BUILD_UI=OFF -DVELDRAMO_BUILD_CLI=OFF -DVELDRAMO_BUILD_TESTS=OFF \
    -DVELDRAMO_BUILD_BENCH=OFF
cmake --build build-fuzz --parallel "$(nproc)" --target veldramo_coder_fuzz veldramo_keystream_fuzz \
    veldramo_mending_fuzz veldramo_seal_fuzz

# The seeds stay as committed; what the fuzzer learns goes to a working corpus.
mkdir -p build-fuzz/corpus build-fuzz/findings
build-fuzz/fuzz/veldramo_coder_fuzz -max_total_time="$((seconds / 4))" -max_len=65536 -timeout=10 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/findings/ \
    build-fuzz/corpus fuzz/seeds
# Every kernel path against the step-by-step moves, the deck compared after each call.
mkdir -p build-fuzz/keystream-corpus
build-fuzz/fuzz/veldramo_keystream_fuzz -max_total_time="$((seconds / 4))" -max_len=160 \
    -print_final_stats=1 -artifact_prefix=build-fuzz/findings/keystream- \
    build-fuzz/keystream-corpus fuzz/keystream-seeds
mkdir -p build-fuzz/mending-corpus
build-fuzz/fuzz/veldramo_mending_fuzz -max_total_time="$((seconds / 4))" \
    -max_len=65536 -timeout=10 -print_final_stats=1 -artifact_prefix=build-fuzz/findings/mending- \
    build-fuzz/mending-corpus fuzz/seeds
mkdir -p build-fuzz/seal-corpus
build-fuzz/fuzz/veldramo_seal_fuzz -max_total_time="$((seconds - 3 * (seconds / 4)))" \
    -max_len=65536 -timeout=10 -print_final_stats=1 -artifact_prefix=build-fuzz/findings/seal- \
    build-fuzz/seal-corpus fuzz/seeds
