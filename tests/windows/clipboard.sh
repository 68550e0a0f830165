#!/usr/bin/env bash
# What veldramo.exe puts on the Windows clipboard, as clipboard managers and Windows' clipboard
# history and cloud clipboard see it (EnumClipboardFormats, under wine): a copied plaintext as
# plain text with the three formats that keep it out of them, and nothing rendered beside it;
# a copied cyphertext, which is meant to travel, without them.
# Usage: clipboard.sh VELDRAMO_EXE CLIPBOARD_FORMATS_EXE
set -euo pipefail
app=$1 formats=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xServer.sh"
requireTools Xvfb xdotool wine
startXServer
unset QT_QPA_PLATFORM

wine "$app" >"$work/app.log" 2>&1 &
startedPids+=($!)
waitForWindow 120 "$work/app.log" 0.5
timeout 10 xdotool windowfocus --sync "$window" || true
sleep 1

exclusions=(ExcludeClipboardContentFromMonitorProcessing CanIncludeInClipboardHistory
    CanUploadToCloudClipboard)
# copiedFormats: what the clipboard offers once the box with the focus is copied whole.
copiedFormats() {
    xdotool key ctrl+a ctrl+c
    sleep 1
    timeout 60 wine "$formats" | tr -d '\r'
}

xdotool key Tab
xdotool type --delay 40 'meet at the mill'
plain=$(copiedFormats)
echo "a copied plaintext offers: $(echo "$plain" | paste -sd' ')"
for name in "${exclusions[@]}"; do
    grep -qx "$name" <<<"$plain" || { echo "the copied plaintext lacks $name" >&2; exit 1; }
done
grep -qx '#13' <<<"$plain" || { echo "the copied plaintext is not offered as text" >&2; exit 1; }
if grep -qx -e 'HTML Format' -e 'text/html' -e 'text/markdown' -e 'Rich Text Format' <<<"$plain"; then
    echo "the copied plaintext is offered in renderings beside plain text" >&2
    exit 1
fi

# From the plaintext box, Tab passes both buttons to the cyphertext box.
xdotool key Tab Tab Tab
xdotool type --delay 40 'Xq4rT'
cypher=$(copiedFormats)
echo "a copied cyphertext offers: $(echo "$cypher" | paste -sd' ')"
grep -qx '#13' <<<"$cypher" || { echo "the copied cyphertext is not offered as text" >&2; exit 1; }
for name in "${exclusions[@]}"; do
    if grep -qx "$name" <<<"$cypher"; then
        echo "the copied cyphertext is marked $name" >&2
        exit 1
    fi
done
wineserver -k 2>/dev/null || true
echo "under wine: the plaintext is kept out of clipboard history and monitors, the cyphertext is not"
