"""What Orca speaks and brailles of the real window, driven from the keyboard.

Run by orcaSpeech.sh, with Orca and Speech Dispatcher already started, once for each language.
Speech Dispatcher writes each utterance to RECORD/spoken.txt; Orca's own record of what it sent
to the braille display is RECORD/braille.log. Checks that every notice is heard once, in the
window's language, that Encrypt, Decrypt, F8, Alt+R and Ctrl+H are heard, that the key box says
how much it holds, and that no word of the masked key is ever spoken or brailled.
Usage: orcaSpeech.py LANGUAGE RECORD VELDRAMO
"""

import os
import re
import subprocess
import sys
import time

KEY = "Wq4 stone 83 bridge"
KEY_WORDS = KEY.split()
# The one step at which the shown key may be heard: the user asks for it.
ON_REQUEST = "Home in the shown key"
CAPTION = {"en": "Veldramo Solitaire Encryption Program",
           "de": "Veldramo – Solitaire-Verschlüsselungsprogramm"}

failures = []



# The status for an Orca that never started, which the caller may try once more.
NOT_STARTED = 75

def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)


class Record:
    """A file that grows as Orca speaks, read from where the last step left it."""

    def __init__(self, path):
        self.path = path
        self.seen = 0

    def text(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as file:
                return file.read()
        except FileNotFoundError:
            return ""

    def fresh(self):
        text = self.text()
        new, self.seen = text[self.seen:], len(text)
        return new


def spokenWords(text):
    """The utterances as one line: Speech Dispatcher hands a long one on in sentences."""
    return re.sub(r"\s+", " ", text).strip()


def settle(record, least=0.4, quiet=0.8, most=8.0):
    """Waits until Orca has said what it has to say: nothing new for quiet seconds."""
    start = time.monotonic()
    time.sleep(least)
    size, since = len(record.text()), time.monotonic()
    while time.monotonic() - start < most:
        time.sleep(0.1)
        now = len(record.text())
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            break


def waitFor(record, words, seconds, since=0):
    """Waits up to seconds for words to be spoken after the record's first since characters."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if words in spokenWords(record.text()[since:]):
            return True
        time.sleep(0.1)
    return False


# How long a step waits for its answer: a wait, generous for a loaded machine, not a measure.
ANSWER = 15


def activeWindowIsOurs(pid, seconds=ANSWER):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        active = subprocess.run(["xdotool", "getactivewindow", "getwindowpid"],
                                capture_output=True, text=True).stdout.strip()
        if active == str(pid):
            return True
        time.sleep(0.1)
    return False


class Session:
    def __init__(self, spoken, braille):
        self.spoken = spoken
        self.braille = braille
        # Each step's name, what was spoken and what was brailled.
        self.heard = []

    def step(self, name, *keys, typed=None, expect=None):
        """Presses keys, then types text, and gives what Orca said in answer, as one line. With
        expect, waits first for those words to be spoken, then in any case for Orca to fall
        quiet, so that a slow answer is not cut off."""
        self.spoken.fresh()
        self.braille.fresh()
        start = self.spoken.seen
        if keys:
            subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)
        if typed is not None:
            subprocess.run(["xdotool", "type", "--delay", "40", typed], check=True)
        if expect is not None:
            waitFor(self.spoken, expect, ANSWER, start)
        settle(self.spoken, quiet=1.5, most=ANSWER)
        said = spokenWords(self.spoken.fresh())
        self.heard.append((name, said, self.braille.fresh()))
        print(f"{name}: {said!r}")
        return said

    def once(self, said, words, step):
        check(said.count(words) == 1, f"{step}: {words!r} heard {said.count(words)} times in {said!r}")


def english(session):
    said = session.step("Encrypt with an empty key", "alt+e", expect="Nothing was encrypted: the key is empty.")
    session.once(said, "Nothing was encrypted: the key is empty.", "empty key")
    session.step("typing the key", typed=KEY, expect="star")
    session.step("the plaintext", "Tab", typed="Chère Hélène")
    said = session.step("Encrypt", "alt+e", expect="3 characters left out, which will not come back at the other end")
    session.once(said, "3 characters left out, which will not come back at the other end", "Encrypt")
    said = session.step("F8", "F8", expect="First character left out: 1 accented or special letter (\u2068è\u2069)")
    session.once(said, "First character left out: 1 accented or special letter (\u2068è\u2069)", "F8")
    said = session.step("Alt+R", "alt+r", expect="3 characters replaced by plain forms: è (e), é (e).")
    session.once(said, "3 characters replaced by plain forms: è (e), é (e).", "Alt+R")
    said = session.step("Decrypt", "alt+d", expect="Decrypted, 12 characters")
    session.once(said, "Decrypted, 12 characters", "Decrypt")
    said = session.step("into the key box", "alt+k", expect="Key, 19 characters")
    session.once(said, "Key, 19 characters", "the masked key box")
    check("blank" not in said, f"the masked key box sounds empty: {said!r}")
    check(said.find("selected") < 0 or said.find("selected") > said.find("Key, 19"),
          f"'selected' before the key box's name: {said!r}")
    said = session.step("Ctrl+H", "ctrl+h", expect="Key shown")
    session.once(said, "Key shown", "Ctrl+H")
    # Shown, the key is read on request: Home puts it on the braille line.
    session.step(ON_REQUEST, "Home")
    _, _, brailled = session.heard[-1]
    check(KEY in brailled, f"the shown key, asked for, is not brailled: {brailled!r}")
    said = session.step("Ctrl+H again", "ctrl+h", expect="Key hidden")
    session.once(said, "Key hidden", "Ctrl+H again")
    # Masked again, the braille line holds the box's mask in place of the key.
    _, _, brailled = session.heard[-1]
    check("*" * len(KEY) in brailled, f"masked again, the braille line is {brailled!r}")


def german(session):
    said = session.step("Verschlüsseln ohne Schlüssel", "Tab", "Tab", "space", typed=None, expect="Nichts wurde verschlüsselt: Der Schlüssel ist leer.")
    session.once(said, "Nichts wurde verschlüsselt: Der Schlüssel ist leer.", "leerer Schlüssel")
    session.step("der Schlüssel", typed=KEY, expect="Stern")
    session.step("der Klartext", "Tab", typed="Chère")
    said = session.step("Verschlüsseln", "Tab", "space", expect="1 Zeichen weggelassen, das am anderen Ende nicht wieder ankommt")
    session.once(said, "1 Zeichen weggelassen, das am anderen Ende nicht wieder ankommt", "Verschlüsseln")
    said = session.step("F8", "F8", expect="Erstes weggelassenes Zeichen: 1 Buchstabe mit Akzent oder Sonderbuchstabe (\u2068è\u2069)")
    session.once(said, "Erstes weggelassenes Zeichen: 1 Buchstabe mit Akzent oder Sonderbuchstabe (\u2068è\u2069)", "F8")
    said = session.step("Strg+H", "ctrl+h", expect="Schlüssel sichtbar")
    session.once(said, "Schlüssel sichtbar", "Strg+H")
    said = session.step("Strg+H wieder", "ctrl+h", expect="Schlüssel verborgen")
    session.once(said, "Schlüssel verborgen", "Strg+H wieder")


def main():
    language, record, app = sys.argv[1:4]
    spoken = Record(os.path.join(record, "spoken.txt"))
    braille = Record(os.path.join(record, "braille.log"))
    # Generous waits: on a loaded machine Orca and the program can each take tens of seconds.
    if not waitFor(spoken, "Screen reader on" if language == "en" else "Bildschirmleser", 120):
        print("Orca never said it had started", file=sys.stderr)
        # Not a finding about the program: orcaSpeech.sh starts Orca once more.
        return NOT_STARTED
    with open(os.path.join(record, "app.log"), "w") as log:
        program = subprocess.Popen([app], stdout=log, stderr=subprocess.STDOUT)
    try:
        if not waitFor(spoken, CAPTION[language], 120):
            print("Orca never named the window", file=sys.stderr)
            return 1
        # The keys go to the window only once it has the focus and Orca has said where it is.
        if not activeWindowIsOurs(program.pid):
            print("the window never got the focus", file=sys.stderr)
            return 1
        settle(spoken, quiet=1.5, most=ANSWER)
        session = Session(spoken, braille)
        (english if language == "en" else german)(session)
        # Masked, nothing of the key was ever said or brailled, and shown, nothing unasked.
        for name, said, brailled in session.heard:
            if name == ON_REQUEST:
                continue
            for word in KEY_WORDS:
                check(word not in said, f"{name}: {word!r} of the key was spoken")
                check(word not in brailled, f"{name}: {word!r} of the key was brailled")
        lines = [line for line in braille.text().splitlines() if line.startswith("BRAILLE LINE:")]
        check(any("*" * len(KEY) in line for line in lines),
              "the braille line never showed the masked key box")
        check(program.poll() is None, "the program ended during the test")
    finally:
        program.terminate()
        program.wait(timeout=10)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
