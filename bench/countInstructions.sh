#!/usr/bin/env bash
# Counts, with callgrind, the instructions spent per character on a text of 1,000,000
# characters (or the length given), in the Release build in build/: clsCoder::encrypt as the
# program runs it, the step-by-step moves alone (the reference), and the keystream kernel on
# each path valgrind can run (it runs no AVX-512, and the program then chooses AVX2).
# Usage: bench/countInstructions.sh [LENGTH]
set -euo pipefail
cd "$(dirname "$0")/.."
length="${1:-1000000}"
program=build/bench/veldramo_encrypt_once
[ -x "$program" ] || { echo "build first: bash scripts/test.sh (or cmake --build build)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
for way in coder reference scalar avx2; do
    if ! valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='*countedWork*' \
        "$program" "$length" "$way" 2>"$log" >/dev/null; then
        echo "$way: not available under valgrind"
        continue
    fi
    instructions=$(sed -n 's/.*I *refs: *//p' "$log" | tr -d ,)
    printf '%-10s %12d instructions for %d characters: %d per character\n' "$way" \
        "$instructions" "$length" "$((instructions / length))"
done
