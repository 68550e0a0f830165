#!/usr/bin/env bash
# veldramo.exe under wine in an X server of its own, driven as the Linux end-to-end test
# drives the Linux program: type a key and a plaintext, Alt+E, read the cyphertext back
# through the clipboard and compare it with the engine's, keep a screenshot.
# Usage: endToEnd.sh VELDRAMO_EXE ENGINE_ENCRYPT_EXE SCREENSHOT
set -euo pipefail
app=$1 engineEncrypt=$2 screenshot=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xServer.sh"
requireTools Xvfb xdotool xclip import wine
startXServer
unset QT_QPA_PLATFORM

# The engine's answer first: it also readies the wine prefix, which takes a while the first
# time.
key='river bend 42'
plaintext='Meet me at the old mill, nine sharp!'
expected=$(timeout 120 wine "$engineEncrypt" "$key" "$plaintext" | tr -d '\r')
[ -n "$expected" ] || { echo "the engine printed nothing under wine" >&2; exit 1; }

wine "$app" >"$work/app.log" 2>&1 &
startedPids+=($!)
# Under wine the first start takes a while; looking twice a second is plenty.
waitForWindow 120 "$work/app.log" 0.5
timeout 10 xdotool windowfocus --sync "$window" || true
sleep 1

# The focus starts in the key box; Tab leads on to the plaintext box.
xdotool type --delay 40 "$key"
xdotool key Tab
xdotool type --delay 40 "$plaintext"
xdotool key alt+e
sleep 1
import -window root "$screenshot"

readCyphertextBack "$expected" 0.5
wineserver -k 2>/dev/null || true
echo "under wine: cyphertext '$copied' matches the engine; screenshot $screenshot"
