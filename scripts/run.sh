#!/usr/bin/env bash
# Installs what is missing, builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release \
    -DVELDRAMO_BUILD_UI=ON -DVELDRAMO_BUILD_TESTS=OFF -DVELDRAMO_BUILD_BENCH=OFF
cmake --build build --parallel "$(nproc)" --target veldramo
exec build/ui/veldramo "$@"
