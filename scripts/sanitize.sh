#!/usr/bin/env bash
# Builds the program and its tests with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, with the asserts on and warnings as errors, and runs every test
# on that build.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test
bash scripts/deps.sh clang
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DVELDRAMO_WERROR=ON -DVELDRAMO_SANITIZE=ON \
    -DVELDRAMO_BUILD_UI=ON -DVELDRAMO_BUILD_TESTS=ON -DVELDRAMO_BUILD_BENCH=OFF
cmake --build build-sanitize --parallel "$(nproc)"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
