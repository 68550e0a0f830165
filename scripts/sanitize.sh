#!/usr/bin/env bash
# Builds the engine and its tests with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, warnings as errors, and runs the engine tests.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh clang
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVELDRAMO_WERROR=ON -DVELDRAMO_SANITIZE=ON \
    -DVELDRAMO_BUILD_UI=OFF -DVELDRAMO_BUILD_TESTS=ON -DVELDRAMO_BUILD_BENCH=OFF
cmake --build build-sanitize --parallel "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
