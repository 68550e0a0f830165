#!/usr/bin/env bash
# The real program in a real X server, pressed by mistake as people do: a friend's cyphertext
# pasted into the plaintext box and Decrypt pressed with the cyphertext box empty (the notice's
# Alt+M moves it across and decrypts it); Decrypt under another key over the message (Ctrl+Z
# brings it back, and the notice goes); the key retyped after noise (the notice goes); Decrypt
# of an empty box (the notice shows, Ctrl+Z brings the text back). A notice is seen from outside
# as the window growing to make room for it, and going as the window shrinking back.
# Usage: mistakenPresses.sh VELDRAMO ENGINE_ENCRYPT
set -euo pipefail
app=$1 engineEncrypt=$2

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xServer.sh"
requireTools Xvfb xdotool xclip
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
height() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$HEIGHT"
}
fail() {
    echo "$1" >&2
    cat "$work/app.log" >&2
    exit 1
}
# Waits for the window's height to be above (a notice shows) or at the bare height (none).
expectNotice() {
    local shown=$1 what=$2
    for _ in $(seq 20); do
        now=$(height)
        if { [ "$shown" = yes ] && [ "$now" -gt "$bare" ]; } ||
            { [ "$shown" = no ] && [ "$now" -eq "$bare" ]; }; then
            return 0
        fi
        sleep 0.1
    done
    fail "$what: the window is $now pixels tall, without a notice $bare"
}

bare=$(height)
key='river bend 42'
message='Meet me at the old mill, nine sharp!'
cyphertext=$("$engineEncrypt" "$key" "$message")

# The cyphertext in the wrong box, Decrypt with the right one empty.
xdotool type --delay 10 "$key"
xdotool key alt+p
printf '%s' "$cyphertext" | xclip -selection clipboard >/dev/null 2>&1
xdotool key ctrl+v alt+d
expectNotice yes "a Decrypt with nothing to decrypt"
xdotool key alt+p
[ -z "$(copyFocusedBox)" ] || fail "the plaintext box was not emptied"
# The notice's offer, by its access key: the cyphertext goes to its box and is decrypted.
xdotool key alt+m
sleep 0.5
xdotool key alt+c
moved=$(copyFocusedBox)
[ "$moved" = "$cyphertext" ] || fail "moved '$moved', not the cyphertext"
xdotool key alt+p
read=$(copyFocusedBox)
[ "$read" = "$message" ] || fail "decrypted '$read' after the move"
expectNotice no "a clean Decrypt after the move"

# Decrypt under another key over the message: noise, and Ctrl+Z brings the message back.
xdotool key alt+k ctrl+a
xdotool type --delay 10 'another key'
xdotool key alt+d
expectNotice yes "a Decrypt that gave noise"
xdotool key alt+p ctrl+z
sleep 0.3
back=$(copyFocusedBox)
[ "$back" = "$message" ] || fail "Ctrl+Z gave back '$back'"
expectNotice no "the text brought back"

# Noise again; then the key retyped: the notice about it goes.
xdotool key alt+d
expectNotice yes "a second Decrypt that gave noise"
xdotool key alt+k End
xdotool type --delay 10 '!'
expectNotice no "the key retyped"

# The cyphertext box emptied, Decrypt: nothing to decrypt, and the text comes back at Ctrl+Z.
xdotool key alt+p
before=$(copyFocusedBox)
xdotool key alt+c ctrl+a BackSpace alt+d
expectNotice yes "a Decrypt of an empty box"
xdotool key alt+p
[ -z "$(copyFocusedBox)" ] || fail "the plaintext box was not emptied by an empty cyphertext box"
xdotool key ctrl+z
sleep 0.3
[ "$(copyFocusedBox)" = "$before" ] || fail "Ctrl+Z did not bring back what the plaintext box held"
expectNotice no "the emptied box brought back"
echo "mistaken presses: moved and decrypted, noise undone, stale notices gone, empty press undone"
