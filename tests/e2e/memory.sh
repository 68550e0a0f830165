#!/usr/bin/env bash
# The program's memory as another program of the same user, and root, would meet it: core
# files are off and /proc/PID/mem cannot be opened by the user; and a copy of the memory taken
# as root holds the key nowhere once its box is cleared, a pasted key nowhere once its box is
# cleared and the clipboard has another owner, and no copy of a copied plaintext that the
# clipboard made once another program took the clipboard over.
# Usage: memory.sh VELDRAMO
set -euo pipefail
app=$1

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xServer.sh"
requireTools Xvfb xdotool xclip setpriv
# The system's Python, which the second user can run wherever root's own lies.
python=/usr/bin/python3
startXServer

# The program runs as a user other than root, who is then the attacker of the same user.
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root to run the program as a second user"; exit 0; }
probe=veldramo-probe
id "$probe" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$probe"
asProbe() { setpriv --reuid="$probe" --regid="$probe" --clear-groups -- "$@"; }

chmod 755 "$work"
# The second user runs a copy in the scratch folder: the build may lie in a folder it cannot
# enter (a home of mode 0700, /root). The program needs nothing from the build beside it.
cp "$app" "$work/veldramo"
chmod 755 "$work/veldramo"
asProbe test -x "$work/veldramo" ||
    { echo "SKIP: the second user cannot reach the scratch folder $work (TMPDIR is closed to it)"; exit 0; }
# Not through asProbe: a function in the background is a subshell, whose PID is not the program's.
setpriv --reuid="$probe" --regid="$probe" --clear-groups -- env HOME="$work" "$work/veldramo" \
    >"$work/app.log" 2>&1 &
appPid=$!
startedPids+=($appPid)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Veldramo Solitaire Encryption Program$' | head -n1) || true
[ -n "$window" ] || { echo "no window appeared" >&2; cat "$work/app.log" >&2; exit 1; }
timeout 10 xdotool windowfocus --sync "$window"

grep -E '^Max core file size +0 +0 ' "/proc/$appPid/limits" ||
    { echo "core files are allowed:" >&2; grep 'core file' "/proc/$appPid/limits" >&2; exit 1; }

openMemory='import sys; open("/proc/%s/mem" % sys.argv[1], "rb").close()'
# The check can fail: the same user opens the memory of a process of its own that is dumpable.
setpriv --reuid="$probe" --regid="$probe" --clear-groups -- sleep 30 &
sleeperPid=$!
startedPids+=($sleeperPid)
asProbe "$python" -c "$openMemory" "$sleeperPid" ||
    { echo "the user cannot open the memory of its own sleep: the check proves nothing" >&2; exit 1; }
if asProbe "$python" -c "$openMemory" "$appPid" 2>/dev/null; then
    echo "the same user opened /proc/$appPid/mem" >&2
    exit 1
fi
echo "the same user cannot open /proc/$appPid/mem"

key='Quill Harbor 7351 zephyr'
plaintext='The crates leave on Tuesday.'
xdotool type --delay 10 "$key"
xdotool key Tab
xdotool type --delay 10 "$plaintext"
xdotool key alt+e
sleep 0.5
# While the key is in its box it is in memory, so the search below can find it.
before=$("$python" "$here/memoryDump.py" "$appPid" "$key" 2>/dev/null | cut -d' ' -f1)
[ "$before" -ge 1 ] || { echo "the key is not found even in its box: the search is blind" >&2; exit 1; }

# Back to the key box, select all and delete, as a user clears it.
xdotool key shift+Tab
xdotool key ctrl+a BackSpace
sleep 0.5
after=$("$python" "$here/memoryDump.py" "$appPid" "$key" "$plaintext" 2>"$work/size")
echo "copies before the key box was cleared: key $before"
echo "after: $(echo "$after" | sed 's/ .*//' | paste -sd' ') (key, plaintext still in its box) in $(cat "$work/size")"
keyCopies=$(echo "$after" | head -n1 | cut -d' ' -f1)
[ "$keyCopies" -eq 0 ] || { echo "the cleared key is still in memory $keyCopies times" >&2; exit 1; }
echo "memory: no copy of the cleared key"

# count SECRET: the copies of SECRET in the program's memory, UTF-8 and UTF-16 together; the
# line with each apart is left in $work/counts.
count() {
    "$python" "$here/memoryDump.py" "$appPid" "$1" 2>/dev/null | head -n1 >"$work/counts"
    cut -d' ' -f1 "$work/counts"
}
# What count found, UTF-8 and UTF-16 apart.
forms() { cut -d' ' -f2-5 "$work/counts"; }
# Another program takes the clipboard and the selection, as one where something else is copied
# and selected; xclip serves each in the foreground until the next owner, and ends then.
ownClipboard() {
    local selection
    for selection in clipboard primary; do
        printf '%s' "$1" | xclip -quiet -selection "$selection" -i >/dev/null 2>&1 &
        startedPids+=($!)
    done
    for _ in $(seq 50); do
        [ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)" = "$1" ] &&
            [ "$(timeout 5 xclip -o -selection primary 2>/dev/null || true)" = "$1" ] && return 0
        sleep 0.1
    done
    echo "xclip did not take the clipboard" >&2
    exit 1
}

# A key pasted into the key box, where the focus still is.
pastedKey='Ember Lantern 6028 quartz'
ownClipboard "$pastedKey"
xdotool key ctrl+v
sleep 0.5
pastedBefore=$(count "$pastedKey")
[ "$pastedBefore" -ge 1 ] || { echo "the pasted key is not found in its box: the search is blind" >&2; exit 1; }
xdotool key ctrl+a BackSpace
ownClipboard 'something else'
sleep 0.5
pastedAfter=$(count "$pastedKey")
echo "pasted key: $pastedBefore copies in its box, $pastedAfter ($(forms)) once cleared and the clipboard taken over"
[ "$pastedAfter" -eq 0 ] ||
    { echo "the pasted key is still in memory $pastedAfter times" >&2; exit 1; }

# The plaintext, copied from its box and read as a clipboard manager reads it: the clipboard
# offers plain text and the mark, nothing rendered besides.
xdotool key Tab
plainBefore=$(count "$plaintext")
xdotool key ctrl+a ctrl+c
sleep 0.5
targets=$(timeout 5 xclip -o -selection clipboard -t TARGETS | paste -sd' ')
echo "the copied plaintext offers: $targets"
case " $targets " in *" x-kde-passwordManagerHint "*) ;; *)
    echo "the copied plaintext is not marked for clipboard managers" >&2; exit 1 ;;
esac
case " $targets " in *" text/html "* | *" text/markdown "* | *opendocument*)
    echo "the copied plaintext is offered in renderings beside plain text" >&2; exit 1 ;;
esac
[ "$(timeout 5 xclip -o -selection clipboard)" = "$plaintext" ] ||
    { echo "the clipboard does not give the plaintext back" >&2; exit 1; }
plainCopied=$(count "$plaintext")
ownClipboard 'something else again'
sleep 0.5
plainTakenOver=$(count "$plaintext")
takenOverForms=$(forms)
# Cleared, the box's undo history still holds the text: that copy is the toolkit's.
xdotool key ctrl+a BackSpace
sleep 0.5
plainCleared=$(count "$plaintext")
echo "copied plaintext: $plainBefore copies before the copy, $plainCopied while the clipboard holds it," \
    "$plainTakenOver ($takenOverForms) once another program took the clipboard over," \
    "$plainCleared ($(forms)) once the box is cleared"
[ "$plainTakenOver" -le "$plainBefore" ] ||
    { echo "the clipboard left $((plainTakenOver - plainBefore)) copies of the plaintext" >&2; exit 1; }
echo "memory: the clipboard left no copy of the plaintext"
