#!/usr/bin/env bash
# The real program in a real X server: type a key and a plaintext with real key events,
# press Alt+E, read the cyphertext back through the clipboard and compare it with the
# engine's, keep a screenshot, then close the window as a close box does and expect exit 0.
# Usage: endToEnd.sh VELDRAMO CLOSE_WINDOW ENGINE_ENCRYPT SCREENSHOT
set -euo pipefail
app=$1 closeWindow=$2 engineEncrypt=$3 screenshot=$4

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xServer.sh"
requireTools Xvfb xdotool xclip import
startXServer

"$app" >"$work/app.log" 2>&1 &
appPid=$!
startedPids+=($appPid)
waitForWindow 20 "$work/app.log"
# No window manager runs here to hand out the focus, so the test gives it.
timeout 10 xdotool windowfocus --sync "$window"

# The window opens in the middle of the 800 x 600 screen; a notice grows it downwards later.
eval "$(xdotool getwindowgeometry --shell "$window")"
if [ $((2 * X + WIDTH - 800)) -lt -4 ] || [ $((2 * X + WIDTH - 800)) -gt 4 ] ||
    [ $((2 * Y + HEIGHT - 600)) -lt -4 ] || [ $((2 * Y + HEIGHT - 600)) -gt 4 ]; then
    echo "window at $X,$Y size ${WIDTH}x$HEIGHT is not centred" >&2
    exit 1
fi

key='river bend 42'
plaintext='Meet me at the old mill, nine sharp!'
# The focus starts in the key box; Tab leads on to the plaintext box.
xdotool type --delay 15 "$key"
xdotool key Tab
xdotool type --delay 15 "$plaintext"
xdotool key Return
xdotool type --delay 15 'Bring the map.'
xdotool key alt+e
sleep 0.5
import -window root "$screenshot"

expected=$("$engineEncrypt" "$key" "${plaintext}Bring the map.")
readCyphertextBack "$expected"

"$closeWindow" "$window"
status=0
timeout 20 tail --pid="$appPid" -f /dev/null || { echo "the program did not end" >&2; exit 1; }
wait "$appPid" || status=$?
appPid=
[ "$status" -eq 0 ] || { echo "exit code $status" >&2; cat "$work/app.log" >&2; exit 1; }
echo "end to end: cyphertext '$copied' matches the engine; exit code 0; screenshot $screenshot"
