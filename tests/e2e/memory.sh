#!/usr/bin/env bash
# The program's memory as another program of the same user, and root, would meet it: core
# files are off and /proc/PID/mem cannot be opened by the user; and a copy of the memory taken
# as root after a press and a cleared key box holds the key nowhere.
# Usage: memory.sh VELDRAMO
set -euo pipefail
app=$1

here=$(cd "$(dirname "$0")" && pwd)
source "$here/xServer.sh"
requireTools Xvfb xdotool setpriv
# The system's Python, which the second user can run wherever root's own lies.
python=/usr/bin/python3
startXServer

# The program runs as a user other than root, who is then the attacker of the same user.
[ "$(id -u)" -eq 0 ] || { echo "SKIP: needs root to run the program as a second user"; exit 0; }
probe=veldramo-probe
id "$probe" >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin "$probe"
asProbe() { setpriv --reuid="$probe" --regid="$probe" --clear-groups -- "$@"; }

chmod 755 "$work"
# Not through asProbe: a function in the background is a subshell, whose PID is not the program's.
setpriv --reuid="$probe" --regid="$probe" --clear-groups -- env HOME="$work" "$app" \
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
