#!/usr/bin/env bash
# The real program on Wayland alone: a headless weston compositor, no X display, Qt's wayland
# platform. The program must stay up and print nothing.
# Usage: wayland.sh VELDRAMO
set -euo pipefail
app=$1
here=$(cd "$(dirname "$0")" && pwd)
# The scratch folder and the clean-up of the X tests; no X server is started.
source "$here/xServer.sh"
requireTools weston
[ -n "$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' -print -quit)" ] ||
    { echo "missing qt6-wayland (scripts/deps.sh test installs it)" >&2; exit 1; }

# The compositor's runtime folder must be the user's alone.
chmod 700 "$work"
export XDG_RUNTIME_DIR=$work
socket=veldramo-test
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 &
startedPids+=($!)
for _ in $(seq 100); do [ -S "$work/$socket" ] && break; sleep 0.1; done
[ -S "$work/$socket" ] || { echo "weston did not start" >&2; cat "$work/weston.log" >&2; exit 1; }

env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" "$app" >"$work/app.log" 2>&1 &
appPid=$!
startedPids+=($appPid)
sleep 3
kill -0 "$appPid" 2>/dev/null || { echo "the program ended:" >&2; cat "$work/app.log" >&2; exit 1; }
[ ! -s "$work/app.log" ] || { echo "the program printed:" >&2; cat "$work/app.log" >&2; exit 1; }
echo "on Wayland alone the program stays up and prints nothing"
