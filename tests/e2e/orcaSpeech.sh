#!/usr/bin/env bash
# The window as a blind user meets it: Debian's screen reader, Orca, speaking through Speech
# Dispatcher into a file instead of a sound card (orca/), on an X server with the accessibility
# bus and a window manager, the window driven from the keyboard. orcaSpeech.py reads what was
# spoken and brailled, once in English and once in German.
# Usage: orcaSpeech.sh VELDRAMO
set -euo pipefail
app=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xServer.sh"

requireTools Xvfb xdotool xmodmap dbus-launch openbox xprop orca speech-dispatcher
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] ||
    { echo "missing speech-dispatcher's generic module (scripts/deps.sh test installs it)" >&2; exit 1; }

startXServer
eval "$(dbus-launch --sh-syntax)"
startedPids+=("$DBUS_SESSION_BUS_PID")
openbox --sm-disable >"$work/openbox.log" 2>&1 &
startedPids+=($!)
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# The accented letters typed get keys of their own. Otherwise xdotool lends a spare key to each
# one and takes it back at once, and under load the program or Orca reads the key after it was
# taken back: the letter is lost, and Orca's keyboard handler fails on a key with no name.
spare=($(xmodmap -pke | awk 'NF == 3 { print $2 }' | tail -n 2))
[ "${#spare[@]}" -eq 2 ] || { echo "no spare keys in the keyboard map" >&2; exit 1; }
xmodmap -e "keycode ${spare[0]} = egrave Egrave" -e "keycode ${spare[1]} = eacute Eacute"

# Everything Orca and Speech Dispatcher keep, in the scratch folder.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

status=0
for language in en de; do
    record="$work/$language"
    mkdir -p "$record/speechd/modules" "$record/orca"
    cp "$here/orca/speechd.conf" "$record/speechd/"
    cp "$here/orca/file.conf" "$record/speechd/modules/"
    cp "$here/orca/orca-customizations.py" "$record/orca/"
    : >"$record/spoken.txt"
    if [ "$language" = de ]; then
        locale=(LANGUAGE=de LANG=de_DE.UTF-8)
    else
        locale=(LANGUAGE=en LANG=C.UTF-8)
    fi
    export SPOKEN="$record/spoken.txt" ORCA_RECORD="$record"
    export SPEECHD_ADDRESS="unix_socket:$record/speechd.sock"
    # An Orca that never says it has started (seen once in a run under the sanitizers, with
    # other runs of the test beside it) is started once more, with its first output shown; every
    # other failure, and a second one, fails the test.
    for attempt in 1 2; do
        : >"$record/spoken.txt"
        rm -f "$record/speechd.sock"
        # Speech Dispatcher ends at a locale the C library lacks; Orca tells it each
        # utterance's language anyway.
        speech-dispatcher --run-single --timeout 0 --config-dir "$record/speechd" \
            --communication-method unix_socket --socket-path "$record/speechd.sock" \
            --pid-file "$record/speechd.pid" >"$record/speechd.log" 2>&1 &
        speechd=$!
        startedPids+=($speechd)
        for _ in $(seq 600); do [ -S "$record/speechd.sock" ] && break; sleep 0.05; done
        [ -S "$record/speechd.sock" ] ||
            { echo "Speech Dispatcher never opened its socket" >&2; cat "$record/speechd.log" >&2; exit 1; }
        # Orca through orca/launch.py, so that no other Orca of the same user kills this one.
        env "${locale[@]}" /usr/bin/python3 "$here/orca/launch.py" --user-prefs "$record/orca" \
            >"$record/orca.log" 2>&1 &
        orcaPid=$!
        startedPids+=($orcaPid)
        passStatus=0
        env "${locale[@]}" /usr/bin/python3 "$here/orcaSpeech.py" "$language" "$record" "$app" ||
            passStatus=$?
        [ "$passStatus" -eq 75 ] && [ "$attempt" -eq 1 ] || break
        echo "Orca ($language) never said it had started; its output, then once more:" >&2
        tail -n 20 "$record/orca.log" >&2
        kill "$orcaPid" "$speechd" 2>/dev/null || true
        wait "$orcaPid" "$speechd" 2>/dev/null || true
    done
    [ "$passStatus" -eq 0 ] || status=1
    if [ "$passStatus" -ne 0 ]; then
        echo "--- spoken ($language):" >&2
        cat "$record/spoken.txt" >&2
        echo "--- Orca's output:" >&2
        tail -n 20 "$record/orca.log" >&2
        kill -0 "$orcaPid" 2>/dev/null || echo "--- Orca was no longer running" >&2
    fi
    kill "$orcaPid" "$speechd" 2>/dev/null || true
    wait "$orcaPid" "$speechd" 2>/dev/null || true
done
exit "$status"
