#!/usr/bin/env bash
# Times the program from its start to its window shown on a real X server (Xvfb), over a
# number of runs (10 by default), and prints each time and the median.
# Usage: bench/startupTime.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10}"
app=build/ui/veldramo
[ -x "$app" ] || { echo "build first: bash scripts/test.sh" >&2; exit 1; }

work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfbPid=$!
trap 'kill $xvfbPid 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb

times=()
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$app" 2>/dev/null &
    appPid=$!
    # xdotool's own --sync waits in half seconds; polling finds the window to a few ms.
    window=
    for _ in $(seq 2000); do
        window=$(xdotool search --onlyvisible --name '^Veldramo Solitaire Encryption Program$' 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && break
        sleep 0.005
    done
    end=$(date +%s%N)
    kill "$appPid"
    wait "$appPid" 2>/dev/null || true
    [ -n "$window" ] || { echo "no window appeared" >&2; exit 1; }
    times+=($(((end - start) / 1000000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start to window shown, ms: ${times[*]}; median ${sorted[$((runs / 2))]}"
