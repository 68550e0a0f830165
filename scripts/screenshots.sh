#!/usr/bin/env bash
# Screenshots of the window in German, Japanese and Arabic, each after an Encrypt that leaves
# characters out, into docs/. Runs the built program (build/ui/veldramo) on a private X server
# with a window manager, so that the title bar is in the picture too.
set -euo pipefail
cd "$(dirname "$0")/.."

program=build/ui/veldramo
[ -x "$program" ] || { echo "build the program first (scripts/test.sh)" >&2; exit 1; }
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x900x24 -nolisten tcp &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox &
sleep 1

shoot() {
    local language=$1 locale=$2 plaintext=$3
    LANG=$locale LANGUAGE=$language "$program" &
    local window=$!
    local id=
    for _ in $(seq 50); do
        id=$(xdotool search --sync --onlyvisible --pid "$window" 2>/dev/null | head -n1) && break
        sleep 0.1
    done
    sleep 0.5
    xdotool windowactivate --sync "$id"
    # The key box has the focus; Tab goes on to the plaintext.
    xdotool type --delay 20 "north wind"
    xdotool key Tab
    # Pasted, since xdotool types only what the keyboard map holds.
    printf '%s' "$plaintext" | xclip -selection clipboard
    xdotool key ctrl+v
    xdotool key Tab Return
    sleep 2
    import -window "$(xdotool getactivewindow)" -frame "docs/window-$language.png"
    kill "$window"
    wait "$window" 2>/dev/null || true
}

shoot de de_DE.UTF-8 'Grüße aus Köln – bis bald!'
shoot ja ja_JP.UTF-8 'Tokyo: こんにちは'
shoot ar ar_EG.UTF-8 'Cairo: مرحبا'
