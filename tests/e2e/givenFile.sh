#!/usr/bin/env bash
# The window started with a file, as a desktop's "open with" starts it, in a real X server: a
# letter opens in the plaintext box and a cyphertext in the cyphertext box, read back through
# the clipboard; Ctrl+O in the key box opens no dialog but a notice; the copied plaintext offers the X clipboard plain text and the mark for
# clipboard managers, and nothing rendered beside them. A typo among the arguments opens no
# window at all.
# Usage: givenFile.sh VELDRAMO ENGINE_ENCRYPT
set -euo pipefail
app=$1 engineEncrypt=$2

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xServer.sh"
requireTools Xvfb xdotool xclip
startXServer

# openWith FILE: starts the program with FILE, waits for its window and gives it the focus.
openWith() {
    "$app" "$1" >"$work/app.log" 2>&1 &
    appPid=$!
    startedPids+=($appPid)
    waitForWindow 20 "$work/app.log"
    timeout 10 xdotool windowfocus --sync "$window"
}
closeIt() {
    kill "$appPid"
    wait "$appPid" 2>/dev/null || true
}
# copyBox TABS: the text of the box TABS presses of Tab after the key box, as the clipboard
# gives it.
copyBox() {
    local tabs=$1
    [ "$tabs" -eq 0 ] || xdotool key $(printf 'Tab %.0s' $(seq "$tabs"))
    xdotool key ctrl+a ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true
}

letter="$work/letter.txt"
printf 'Meet me at the old mill, nine sharp!\n' >"$letter"
openWith "$letter"
# Ctrl+O in the key box, where the focus is, opens no dialog: a notice says the key is never
# read from a file, and the window grows to show it.
height() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p'; }
before=$(height)
xdotool key ctrl+o
sleep 0.5
[ "$(height)" -gt "$before" ] || { echo "Ctrl+O in the key box brought no notice" >&2; exit 1; }
if [ "$(xdotool search --onlyvisible --name . 2>/dev/null | wc -l)" -gt 1 ] &&
    xdotool search --onlyvisible --name 'Open' >/dev/null 2>&1; then
    echo "Ctrl+O in the key box opened a file dialog" >&2
    exit 1
fi
xdotool key Escape
sleep 0.3
# The key box has the focus, ready for the key; Tab leads to the plaintext box.
plain=$(copyBox 1)
[ "$plain" = 'Meet me at the old mill, nine sharp!' ] ||
    { echo "the letter is not in the plaintext box: '$plain'" >&2; exit 1; }
targets=$(timeout 5 xclip -o -selection clipboard -t TARGETS | paste -sd' ')
case " $targets " in *" x-kde-passwordManagerHint "*) ;; *)
    echo "the copied plaintext is not marked for clipboard managers: $targets" >&2; exit 1 ;;
esac
case " $targets " in *" text/html "* | *" text/markdown "* | *opendocument*)
    echo "the copied plaintext is offered in renderings: $targets" >&2; exit 1 ;;
esac
echo "a copied plaintext offers: $targets"
closeIt

cyphertext="$work/from-a-friend"
"$engineEncrypt" 'amber heron quarry 1987 tide' 'Meet me at the old mill, nine sharp!' >"$cyphertext"
openWith "$cyphertext"
cypher=$(copyBox 4)
[ "$cypher" = "$(cat "$cyphertext")" ] ||
    { echo "the cyphertext is not in the cyphertext box: '$cypher'" >&2; exit 1; }
targets=$(timeout 5 xclip -o -selection clipboard -t TARGETS | paste -sd' ')
case " $targets " in *" x-kde-passwordManagerHint "*)
    echo "the copied cyphertext is marked as a secret: $targets" >&2; exit 1 ;;
esac
# The plaintext box stayed empty: what is typed there is all it holds.
xdotool key shift+Tab shift+Tab shift+Tab
xdotool type x
plain=$(copyBox 0)
[ "$plain" = x ] || { echo "the plaintext box holds '$plain'" >&2; exit 1; }
closeIt

status=0
"$app" --encypt "$letter" >"$work/typo.out" 2>"$work/typo.err" || status=$?
[ "$status" -eq 2 ] && grep -q "Unknown option" "$work/typo.err" ||
    { echo "a typo: status $status, $(cat "$work/typo.err")" >&2; exit 1; }
sleep 0.5
if xdotool search --onlyvisible --name '^Veldramo Solitaire Encryption Program$' >/dev/null 2>&1; then
    echo "a typo opened a window" >&2
    exit 1
fi
echo "a letter opens in the plaintext box, a cyphertext in the cyphertext box; a typo opens nothing"
