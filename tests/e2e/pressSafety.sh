#!/usr/bin/env bash
# The real program at three times the usual font on an 800 x 600 screen: the whole window lies
# on the screen; Encrypt with no key makes no cyphertext; a draft that Decrypt replaced comes
# back at Ctrl+Z.
# Usage: pressSafety.sh VELDRAMO
set -euo pipefail
app=$1

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xServer.sh"
requireTools Xvfb xdotool xclip
startXServer

QT_FONT_DPI=288 "$app" >"$work/app.log" 2>&1 &
startedPids+=($!)
waitForWindow 20 "$work/app.log"
timeout 10 xdotool windowfocus --sync "$window"

eval "$(xdotool getwindowgeometry --shell "$window")"
if [ "$X" -lt 0 ] || [ "$Y" -lt 0 ] || [ $((X + WIDTH)) -gt 800 ] || [ $((Y + HEIGHT)) -gt 600 ]; then
    echo "at font DPI 288 the window at $X,$Y size ${WIDTH}x$HEIGHT leaves the 800 x 600 screen" >&2
    exit 1
fi

# Copies the text of the box that has the focus.
copyFocusedBox() {
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true
}

# No key: the focus starts in the empty key box; Encrypt leaves the cyphertext box empty and
# sends the focus back to the key.
xdotool key Tab
xdotool type --delay 10 'Open to anyone?'
xdotool key alt+e
sleep 0.5
xdotool key alt+c
sleep 0.2
cyphertext=$(copyFocusedBox)
[ -z "$cyphertext" ] || { echo "Encrypt with no key made '$cyphertext'" >&2; exit 1; }

# A draft in the plaintext box, an empty cyphertext box, a mistaken Decrypt: Ctrl+Z in the
# plaintext box brings the draft back.
xdotool key alt+k
xdotool type --delay 10 'a key'
xdotool key alt+p ctrl+a
xdotool type --delay 10 'Ten minutes of writing.'
xdotool key alt+d
sleep 0.5
xdotool key alt+p
sleep 0.2
emptied=$(copyFocusedBox)
[ -z "$emptied" ] || { echo "Decrypt of nothing left '$emptied'" >&2; exit 1; }
xdotool key ctrl+z
sleep 0.3
draft=$(copyFocusedBox)
[ "$draft" = 'Ten minutes of writing.' ] || { echo "undo gave back '$draft'" >&2; exit 1; }
echo "press safety: ${WIDTH}x$HEIGHT at font DPI 288 fits 800 x 600; no key, no cyphertext; the draft came back"
