#!/usr/bin/env bash
# Counts, with callgrind, the instructions that clsCoder::encrypt spends per character on a
# text of 1,000,000 characters (or the length given), in the Release build in build/.
# Usage: bench/countInstructions.sh [LENGTH]
set -euo pipefail
cd "$(dirname "$0")/.."
length="${1:-1000000}"
program=build/bench/veldramo_encrypt_once
[ -x "$program" ] || { echo "build first: bash scripts/test.sh (or cmake --build build)" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "needs valgrind (apt-get install valgrind)" >&2; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect='clsCoder::encrypt*' \
    "$program" "$length" 2>"$log" >/dev/null
instructions=$(sed -n 's/.*I *refs: *//p' "$log" | tr -d ,)
echo "$instructions instructions in encrypt for $length characters:" \
    "$((instructions / length)) per character"
