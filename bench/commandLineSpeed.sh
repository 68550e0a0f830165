#!/usr/bin/env bash
# 10,000,000 characters through the command line in a pipe, against the engine alone on the same
# text (tests/cli/engineCipher: the engine and nothing else, the same pipe). Each way is timed
# over a number of runs (3 by default) and the medians and their ratio printed.
# Usage: bench/commandLineSpeed.sh [RUNS] [CHARACTERS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-3}"
characters="${2:-10000000}"
program=build/ui/veldramo
engine=build/tests/cli/veldramo_engine_cipher
[ -x "$program" ] && [ -x "$engine" ] || { echo "build first: bash scripts/test.sh" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'bench key 2026' >"$work/key"
chmod 600 "$work/key"
python3 bench/letterText.py "$characters" 2026 >"$work/plain"

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
# Milliseconds of one run of a command with the given input on standard input, output thrown away.
timed() {
    local input=$1
    shift
    local start end
    start=$(date +%s%N)
    cat "$input" | "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

"$program" -e -k "$work/key" <"$work/plain" >"$work/cypher" 2>/dev/null
tr -d '\n' <"$work/cypher" >"$work/cypher.bare"
report() {
    local what=$1 input=$2 engineWay=$3
    shift 3
    local program=() engineTimes=()
    for _ in $(seq "$runs"); do
        program+=("$(timed "$input" "$@")")
        engineTimes+=("$(timed "$input" "$engine" "$engineWay" "$work/key")")
    done
    local p e
    p=$(median "${program[@]}")
    e=$(median "${engineTimes[@]}")
    printf '%-28s %7d ms   engine alone %7d ms   ratio %s\n' "$what" "$p" "$e" \
        "$(awk -v p="$p" -v e="$e" 'BEGIN { printf "%.2f", p / e }')"
}
echo "$characters characters, medians of $runs runs:"
report "--encrypt" "$work/plain" encrypt "$program" -e -k "$work/key"
report "--decrypt --exact" "$work/cypher" decrypt "$program" -d --exact -k "$work/key"
report "--decrypt (mending)" "$work/cypher" decrypt "$program" -d -k "$work/key"
