#!/usr/bin/env bash
# veldramo.exe started from a folder that also holds planted copies of every DLL it
# delay-loads (plantedDll.cpp): none may be bound to its imports, and none may be loaded at
# all beyond what wine's own start loads for any program, measured with a baseline program
# in the same folder. As a control, a program that imports version.dll and uxtheme.dll the
# ordinary way must load the planted copies, so that the test can fail.
# Usage: plantedDll.sh VELDRAMO_EXE CONTROL_EXE BASELINE_EXE PLANTED_DLL...
set -euo pipefail
app=$1 control=$2 baseline=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xServer.sh"
requireTools Xvfb xdotool wine
startXServer
unset QT_QPA_PLATFORM

# A folder such as Downloads, where the zip's program may be run from.
folder="$work/Downloads"
mkdir -p "$folder"
cp "$app" "$control" "$baseline" "$@" "$folder/"
names=()
for dll in "$@"; do
    name=$(basename "$dll")
    names+=("$(printf '%s' "${name%.*}" | tr '[:upper:]' '[:lower:]')")
done
# Windows takes a DLL from the program's folder before System32 unless it is a KnownDLL;
# wine prefers its own builtin copies, so it is told to look in the folder first for these.
WINEDLLOVERRIDES="$(IFS=,; echo "${names[*]}")=n,b"
export WINEDLLOVERRIDES

# The markers the planted DLLs left, as lower-case names, one a line.
markers() {
    find "$folder" -maxdepth 1 \( -name '*.loaded' -o -name '*.imported' -o -name '*.called' \) \
        -printf '%f\n' | tr '[:upper:]' '[:lower:]' | sort
}
clearMarkers() {
    find "$folder" -maxdepth 1 \( -name '*.loaded' -o -name '*.imported' -o -name '*.called' \) \
        -delete
}

(cd "$folder" && timeout 120 wine "$(basename "$baseline")") >"$work/baseline.log" 2>&1 || true
wineserver -w
wineLoads=$(markers | sed -n 's/\.loaded$//p')
clearMarkers

(cd "$folder" && timeout 60 wine "$(basename "$control")") >"$work/control.log" 2>&1 || true
wineserver -w
controlMarkers=$(markers)
for expected in version.dll.imported uxtheme.dll.imported; do
    grep -qx "$expected" <<<"$controlMarkers" || {
        echo "control: the planted DLLs were not bound to an ordinary import ($expected missing)" >&2
        echo "markers: $controlMarkers" >&2
        exit 1
    }
done
clearMarkers

(cd "$folder" && exec wine "$(basename "$app")") >"$work/app.log" 2>&1 &
startedPids+=($!)
waitForWindow 120 "$work/app.log" 0.5
# Long enough for the window to be drawn in its style and its fonts, which is when Qt first
# reaches for uxtheme, dwrite and the like.
sleep 2
appMarkers=$(markers)
wineserver -k 2>/dev/null || true
wineserver -w

failed=0
if grep '\.imported$' <<<"$appMarkers" >&2; then
    echo "the program's own imports were bound to the planted DLLs above" >&2
    failed=1
fi
for loaded in $(sed -n 's/\.loaded$//p' <<<"$appMarkers"); do
    if ! grep -qx "$loaded" <<<"$wineLoads"; then
        echo "the program loaded the planted $loaded from its folder" >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ] || exit 1
echo "none of ${#names[@]} planted DLLs reached the program; the control loaded" \
    "$(grep -c '\.loaded$' <<<"$controlMarkers") of them; wine's own start loads:" \
    "$(echo $wineLoads)"
