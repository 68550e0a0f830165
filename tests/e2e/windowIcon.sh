#!/usr/bin/env bash
# The window's icon as the window manager reads it: the program started in an X server of its
# own, and _NET_WM_ICON of its window compared with the icon's PNGs (windowIcon.py), with the
# icon's resource names looked for in the binary itself. With "wine", the same for
# veldramo.exe under wine, whose X11 driver hands on the two images that Windows gives a
# window (16 and 32 pixels).
# Usage: windowIcon.sh PROGRAM ICON_DIR [wine]
set -euo pipefail
app=$1 icons=$2 launcher=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xServer.sh"
requireTools Xvfb xdotool xprop convert python3
startXServer
run=("$app")
sizes=16,32,48,256
if [ "$launcher" = wine ]; then
    requireTools wine
    unset QT_QPA_PLATFORM
    run=(wine "$app")
    sizes=16,32
fi

"${run[@]}" >"$work/app.log" 2>&1 &
startedPids+=($!)
waitForWindow 120 "$work/app.log" 0.2
# The icon is set before the window is shown; a moment for the property to reach the server.
for _ in $(seq 50); do
    xprop -id "$window" -len 1000000 -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON >"$work/icon.txt" 2>&1 || true
    grep -q '^_NET_WM_ICON.*= *[0-9]' "$work/icon.txt" && break
    sleep 0.2
done
python3 "$here/windowIcon.py" --binary "$app" --icons "$icons" --xprop "$work/icon.txt" \
    --sizes "$sizes"
[ "$launcher" != wine ] || wineserver -k 2>/dev/null || true
