#!/usr/bin/env bash
# The Windows installer under wine, in a wine prefix and an X server of its own: installs
# silently, finds the program and its Start-menu entry, starts the installed program, then
# uninstalls silently and finds nothing left. Also looks into the zip.
# Usage: installer.sh INSTALLER_EXE ZIP
set -euo pipefail
installer=$1 zip=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xServer.sh"
requireTools Xvfb xdotool wine unzip
for file in "$installer" "$zip"; do
    [ -f "$file" ] || { echo "missing $file (cpack in the cross build makes it)" >&2; exit 1; }
done
startXServer
unset QT_QPA_PLATFORM
export WINEPREFIX="$work/prefix"

# The zip holds the one program and the licences.
listing=$(unzip -l "$zip")
for entry in veldramo.exe LICENSE.txt THIRD-PARTY.txt licences/Qt-LGPL-3.txt; do
    [[ "$listing" == *"/$entry"* ]] || { echo "the zip lacks $entry" >&2; echo "$listing" >&2; exit 1; }
done

timeout 180 wine "$installer" /S
wineserver -w
folder="$WINEPREFIX/drive_c/Program Files/Veldramo"
for file in veldramo.exe Uninstall.exe LICENSE.txt THIRD-PARTY.txt licences/Qt-LGPL-3.txt; do
    [ -f "$folder/$file" ] || { echo "not installed: $file" >&2; ls -R "$folder" >&2 || true; exit 1; }
done
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Veldramo.lnk' | head -n1)
[ -n "$shortcut" ] || { echo "no Start-menu entry" >&2; exit 1; }

wine "$folder/veldramo.exe" >"$work/app.log" 2>&1 &
startedPids+=($!)
waitForWindow 120 "$work/app.log" 0.5
wineserver -k
wineserver -w

timeout 120 wine "$folder/Uninstall.exe" /S
wineserver -w
# The uninstaller copies itself away and finishes from there; give it a moment.
for _ in $(seq 50); do [ -e "$folder/veldramo.exe" ] || break; sleep 0.2; done
[ ! -e "$folder/veldramo.exe" ] || { echo "the uninstaller left veldramo.exe" >&2; exit 1; }
[ -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Veldramo.lnk')" ] ||
    { echo "the uninstaller left the Start-menu entry" >&2; exit 1; }
echo "installed, started and uninstalled under wine: $(basename "$installer")"
