# Sourced by the end-to-end tests: a scratch folder and an Xvfb of their own, both gone when
# the test ends, and a place for the test to list the processes it starts.
# After startXServer, DISPLAY names the new server and $work is the scratch folder.

requireTools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null ||
            { echo "missing $tool (scripts/deps.sh test installs it)" >&2; exit 1; }
    done
}

work=$(mktemp -d)
startedPids=()
cleanUp() {
    local pid
    for pid in "${startedPids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanUp EXIT

startXServer() {
    # Xvfb picks a free display itself and writes its number.
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    startedPids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    export DISPLAY=":$(head -n1 "$work/display")"
    export QT_QPA_PLATFORM=xcb
}
