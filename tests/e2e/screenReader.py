"""What a screen reader gets from the real window over AT-SPI while a key is typed.

Run by screenReader.sh inside an X server, a D-Bus session with the accessibility bus and a
window manager, with the program already started. It types into the masked key box with
xdotool, records every text event of the box, and checks that none of them, nor the box's
text, nor a cut through AT-SPI, nor the X selection after masking, gives out a character of
the key; then it reads the notice that a changed cyphertext brings. Usage: screenReader.py
ENGINE_ENCRYPT
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

import pyatspi  # noqa: E402

CAPTION = "Veldramo Solitaire Encryption Program"
KEY = "river bend 42"
PLAINTEXT = "Meet at noon"

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def selection(which):
    result = subprocess.run(["xclip", "-o", "-selection", which], capture_output=True,
                            text=True, timeout=5)
    return result.stdout if result.returncode == 0 else ""


def pump(seconds):
    """Lets the events that reached the bus arrive at the listener."""
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def find(root, predicate):
    for child in root:
        if child is None:
            continue
        if predicate(child):
            return child
        found = find(child, predicate)
        if found is not None:
            return found
    return None


def findApplication():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for application in desktop:
            if application is not None and application.name == "veldramo":
                return application
        time.sleep(0.1)
    return None


def main():
    engineEncrypt = sys.argv[1]
    application = findApplication()
    if application is None:
        print("the program does not show on the accessibility bus", file=sys.stderr)
        return 1

    window = find(application, lambda node: node.name == CAPTION)
    check(window is not None, f"no accessible named {CAPTION!r}")
    if window is None:
        return 1
    check(window.getRoleName() == "frame", f"the window's role is {window.getRoleName()!r}")
    def findKeyBox(role):
        return find(window, lambda node: node.name.startswith("Key") and node.getRoleName() == role)

    keyBox = findKeyBox("password text")
    check(keyBox is not None, "no password text named 'Key' in the window")
    if keyBox is None:
        return 1

    events = []

    def record(event):
        if event.source == keyBox:
            events.append((event.type, event.detail1, event.detail2, event.any_data))

    pyatspi.Registry.registerEventListener(record, "object:text-changed")

    # The focus starts in the key box: type the key, wipe it whole, type it again.
    xdotool("type", "--delay", "20", KEY)
    xdotool("key", "ctrl+a", "BackSpace")
    xdotool("type", "--delay", "20", KEY)
    pump(1.5)

    inserts = [event for event in events if event[0].endswith(":insert")]
    deletes = [event for event in events if event[0].endswith(":delete")]
    check(len(inserts) >= 2 * len(KEY), f"{len(inserts)} insert events for {2 * len(KEY)} typed characters")
    check(deletes and any(event[2] == len(KEY) for event in deletes),
          f"no delete event of the whole key among {deletes}")
    for event in events:
        leaked = set(str(event[3])) & set(KEY)
        check(not leaked, f"event {event} carries {sorted(leaked)}")

    text = keyBox.queryText()
    check(text.characterCount == len(KEY), f"the box counts {text.characterCount} characters")
    contents = text.getText(0, -1)
    check(contents == "*" * len(KEY), f"the text interface gives {contents!r}")
    check(keyBox.name == f"Key, {len(KEY)} characters", f"the masked box is named {keyBox.name!r}")

    # A cut through AT-SPI: the masked box offers no editing at all. Asked directly over
    # D-Bus all the same, it keeps the key; Qt's bridge then writes what the box's text gives,
    # which is nothing, to the clipboard itself, so the clipboard holds no character of the key.
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input="QQQ", text=True, check=True)
    try:
        keyBox.queryEditableText()
        check(False, "the masked box offers an editable-text interface")
    except NotImplementedError:
        pass
    Atspi.EditableText.cut_text(keyBox, 0, len(KEY))
    Atspi.EditableText.copy_text(keyBox, 0, len(KEY))
    pump(0.5)
    check(keyBox.queryText().characterCount == len(KEY), "a cut through AT-SPI shortened the key")
    clipboard = selection("clipboard")
    check(not set(clipboard) & set(KEY), f"the clipboard holds {clipboard!r} after an AT-SPI cut")

    # Alt with a letter that is no shortcut types nothing into the masked key.
    xdotool("key", "alt+q", "alt+z")
    pump(0.3)
    check(keyBox.queryText().characterCount == len(KEY), "Alt+letter changed the masked key")

    # Shown with Ctrl+H the box says so, as a new object whose role is text; selected, the key
    # is in PRIMARY; masked again, it's not.
    xdotool("key", "ctrl+h")
    pump(0.3)
    keyBox = findKeyBox("text")
    check(keyBox is not None and keyBox.name == "Key, shown",
          f"shown, the key box is {keyBox and (keyBox.name, keyBox.getRoleName())!r}")
    xdotool("key", "ctrl+a")
    pump(0.3)
    check(selection("primary") == KEY, f"the shown, selected key is not in PRIMARY: {selection('primary')!r}")
    xdotool("key", "ctrl+h")
    pump(0.3)
    keyBox = findKeyBox("password text")
    check(keyBox is not None and keyBox.name == f"Key, {len(KEY)} characters",
          f"masked again, the key box is {keyBox and keyBox.name!r}")
    primary = selection("primary")
    check(primary == "", f"masked again, PRIMARY still holds {primary!r}")

    # After all that the key is the one typed: the window's cyphertext is the engine's.
    xdotool("key", "Tab")
    xdotool("type", "--delay", "20", PLAINTEXT)
    xdotool("key", "alt+e")
    pump(0.5)
    expected = subprocess.run([engineEncrypt, KEY, PLAINTEXT], capture_output=True, text=True,
                              check=True).stdout
    cypherBox = find(window, lambda node: node.name == "Cyphertext")
    check(cypherBox is not None, "no accessible named 'Cyphertext'")
    if cypherBox is not None:
        cyphertext = cypherBox.queryText().getText(0, -1)
        check(cyphertext == expected, f"cyphertext {cyphertext!r}, the engine's {expected!r}")

    # A cyphertext that a mail program changed on the way: Decrypt says so, in a notice that
    # a screen reader finds as a label named by its text.
    changed = "It\u2019s" + expected[4:]
    subprocess.run(["xclip", "-i", "-selection", "clipboard"], input=changed, text=True, check=True)
    xdotool("key", "alt+c", "ctrl+a", "ctrl+v", "alt+d")
    pump(0.5)
    # Mended, or warned of where it cannot be mended.
    wanted = ("The cyphertext was changed on the way", "1 character that no cyphertext holds",
              "1 stretch of the plaintext does not read as text",
              "In 1 place a character was lost or added", "The result does not read as text")
    notice = find(window, lambda node: node.getRoleName() == "label" and node.name.startswith(wanted))
    check(notice is not None, f"no notice starting {wanted!r}")
    if notice is not None:
        check(notice.getState().contains(pyatspi.STATE_SHOWING), "the notice is not showing")
        # Inside the window, in a notification, never a frame of its own.
        roles = []
        parent = notice.parent
        while parent is not None and parent != application:
            roles.append(parent.getRoleName())
            parent = parent.parent
        check("notification" in roles and roles.count("frame") == 1,
              f"the notice's ancestors are {roles}")
        print(f"notice heard: {notice.name!r}")

    print(f"{len(events)} text events of the key box, e.g. {events[:2]}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
