#!/usr/bin/env bash
# Installs what is missing, builds the program, its tests and benchmarks with warnings as
# errors, and runs every test; then builds the Debian package twice more, from two clones in
# two unlike settings, and compares the two byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/sourceDate.sh

bash scripts/deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DVELDRAMO_WERROR=ON \
    -DVELDRAMO_BUILD_UI=ON -DVELDRAMO_BUILD_TESTS=ON -DVELDRAMO_BUILD_BENCH=ON
cmake --build build --parallel "$(nproc)"
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
bash tests/reproducible/rebuild.sh deb
