#!/usr/bin/env bash
# The real program as a screen reader meets it: an X server, a D-Bus session with the
# accessibility bus, a window manager to hand out the focus, and an AT-SPI client
# (screenReader.py) that records what the masked key box tells the bus while a key is typed.
# Usage: screenReader.sh VELDRAMO ENGINE_ENCRYPT
set -euo pipefail
app=$1 engineEncrypt=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xServer.sh"

requireTools Xvfb xdotool xclip dbus-launch openbox xprop
[ -x /usr/libexec/at-spi-bus-launcher ] ||
    { echo "missing at-spi2-core (scripts/deps.sh test installs it)" >&2; exit 1; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    { echo "missing python3-pyatspi (scripts/deps.sh test installs it)" >&2; exit 1; }

startXServer
eval "$(dbus-launch --sh-syntax)"
startedPids+=("$DBUS_SESSION_BUS_PID")
openbox --sm-disable >"$work/openbox.log" 2>&1 &
startedPids+=($!)
# A window mapped while the window manager is still starting can be lost to it: wait until
# it announces itself on the root window.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
    { echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; }

# Qt speaks to the accessibility bus when a screen reader asks for it; here nobody asks,
# so it is told to.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$app" >"$work/app.log" 2>&1 &
appPid=$!
startedPids+=($appPid)
waitForWindow 20 "$work/app.log"
timeout 10 xdotool windowactivate --sync "$window"

status=0
timeout 60 /usr/bin/python3 "$here/screenReader.py" "$engineEncrypt" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- the program's output:" >&2
    cat "$work/app.log" >&2
    exit 1
fi
kill -0 "$appPid" || { echo "the program ended during the test" >&2; exit 1; }
