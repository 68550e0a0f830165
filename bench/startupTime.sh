#!/usr/bin/env bash
# Times the program from its start to its window shown on a real X server (Xvfb), over a
# number of runs (10 by default), and prints each time and the median.
# Usage: bench/startupTime.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10}"
app=build/ui/veldramo
[ -x "$app" ] || { echo "build first: bash scripts/test.sh" >&2; exit 1; }

source tests/e2e/xServer.sh
requireTools Xvfb xdotool
startXServer
serverPids=("${startedPids[@]}")

times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$app" 2>/dev/null &
    appPid=$!
    startedPids=("${serverPids[@]}" "$appPid")
    # Looking every 5 ms finds the window to a few ms.
    waitForWindow 10 "" 0.005
    end=$(date +%s%N)
    kill "$appPid"
    wait "$appPid" 2>/dev/null || true
    startedPids=("${serverPids[@]}")
    times+=($(((end - start) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start to window shown, ms: ${times[*]}; median ${sorted[$((runs / 2))]}"
