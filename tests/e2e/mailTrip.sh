#!/usr/bin/env bash
# The window's own cyphertext sent through mail and chat: copied from the box, wrapped at 72
# columns by a mail program that breaks a line at a space and drops the space, every line
# trimmed, the whole trimmed as a chat trims a message; pasted back, it decrypts to the very
# message that was encrypted.
# Usage: mailTrip.sh VELDRAMO
set -euo pipefail
app=$1

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xServer.sh"
requireTools Xvfb xdotool xclip python3
startXServer

"$app" >"$work/app.log" 2>&1 &
startedPids+=($!)
waitForWindow 20 "$work/app.log"
timeout 10 xdotool windowfocus --sync "$window"

copyFocusedBox() {
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true
}

message="Dear Anna, the train leaves at nine on Sunday morning, so we meet at the north gate at \
half past eight. Bring the map and the letters from your uncle; I will bring the keys to the \
boat house. If it rains we take the bus instead, and the plan stays the same otherwise. Love, Ben."
xdotool type --delay 2 'a key both sides know'
xdotool key alt+p
printf '%s' "$message" | xclip -selection clipboard >/dev/null 2>&1
xdotool key ctrl+v alt+e
sleep 0.5
xdotool key alt+c
sleep 0.2
cyphertext=$(copyFocusedBox)
[ -n "$cyphertext" ] || { echo "no cyphertext" >&2; exit 1; }

# What a mail program and a chat make of it.
python3 - "$cyphertext" >"$work/sent" <<'PY'
import sys
text = sys.argv[1]
lines = []
for line in text.split("\n"):
    # A mail program wraps at 72 columns, at a space it then drops.
    while len(line) > 72:
        cut = line.rfind(" ", 0, 73)
        if cut <= 0:
            break
        lines.append(line[:cut])
        line = line[cut + 1:]
    lines.append(line)
sys.stdout.write("\n".join(line.strip() for line in lines).strip())
PY
xclip -selection clipboard <"$work/sent" >/dev/null 2>&1
xdotool key ctrl+a ctrl+v
xdotool key alt+p ctrl+a BackSpace alt+d
sleep 0.8
xdotool key alt+p
sleep 0.2
decrypted=$(copyFocusedBox)
if [ "$decrypted" != "$message" ]; then
    echo "sent:      $(cat "$work/sent")" >&2
    echo "decrypted: $decrypted" >&2
    exit 1
fi
echo "mail trip: $(wc -l <"$work/sent") lines after the wrap decrypted exactly"
