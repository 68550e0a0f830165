# Sourced by everything that drives the real program (the end-to-end tests, the Wayland
# test, the tests under wine, the start-up timer): a scratch folder $work and a list
# startedPids of the processes the script starts, both cleaned up when it ends; an Xvfb of
# its own (startXServer, after which DISPLAY names it); and the wait for the window.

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
    # A display number of its own, named outright: a server told its number takes the lock
    # file before it makes its sockets, and gives up when another holds it, where one that
    # looks for a free number itself (-displayfd) makes each candidate's sockets first and so
    # can take the socket file of a server already running there from under its clients.
    # Numbers from 100 on stay clear of the desktop's own. -noreset: the first client to leave
    # (the probe below) would otherwise reset the server while the next one connects.
    local number pid
    for _ in $(seq 50); do
        number=$((100 + RANDOM % 5000))
        [ ! -e "/tmp/.X$number-lock" ] || continue
        Xvfb ":$number" -screen 0 800x600x24 -nolisten tcp -noreset 2>"$work/xvfb.log" &
        pid=$!
        export DISPLAY=":$number"
        # Wait until a client gets through, so that the window manager started next does not
        # find it closed; a server that found the number taken has ended by then.
        for _ in $(seq 100); do
            kill -0 "$pid" 2>/dev/null || break
            if xdotool getdisplaygeometry >/dev/null 2>&1; then
                startedPids+=($pid)
                export QT_QPA_PLATFORM=xcb
                return 0
            fi
            sleep 0.1
        done
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    echo "Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
}

# Waits up to SECONDS for the program's window to be shown and sets window to its id,
# looking every PAUSE seconds (0.05 unless given; xdotool's own --sync looks every half
# second, too coarse for timing a start). Fails, with the program's output when LOG names a
# file, if no window appears.
# Usage: waitForWindow SECONDS LOG [PAUSE]
waitForWindow() {
    local seconds=$1 log=$2 pause=${3:-0.05}
    local deadline=$((SECONDS + seconds))
    window=
    while :; do
        window=$(xdotool search --onlyvisible --name '^Veldramo Solitaire Encryption Program$' \
            2>/dev/null | head -n1 || true)
        [ -n "$window" ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep "$pause"
    done
    echo "no window appeared within $seconds s" >&2
    [ -z "$log" ] || cat "$log" >&2
    # A program that found no display: say whether the server went, and what it said.
    xdotool getdisplaygeometry >/dev/null 2>&1 ||
        { echo "the X server on $DISPLAY no longer answers; it said:" >&2; cat "$work/xvfb.log" >&2; }
    exit 1
}

# From the plaintext box, Tab passes both buttons to the cyphertext box: copies its text
# until it reads as expected (the window may still be working), and sets copied to what it
# read last. Fails the test when it never matches.
readCyphertextBack() {
    local expected=$1 pause=${2:-0.2}
    copied=
    for _ in $(seq 50); do
        sleep "$pause"
        xdotool key Tab Tab Tab ctrl+a ctrl+c
        sleep 0.1
        copied=$(timeout 5 xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true)
        [ "$copied" = "$expected" ] && return 0
        xdotool key shift+Tab shift+Tab shift+Tab
    done
    echo "cyphertext read back: '$copied'" >&2
    echo "engine's cyphertext:  '$expected'" >&2
    exit 1
}
