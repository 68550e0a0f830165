#!/usr/bin/env python3
"""The command line as scripts and terminals use it, compared with the engine alone.

Runs with no DISPLAY and no WAYLAND_DISPLAY, as over SSH. Every run of the program is checked
for its exit status, and a refusal for an empty standard output and no output file.

Usage: commandLine.py --program veldramo --console-program veldramo-cli --engine engineCipher
       [--wine]   (the Windows programs under wine: no terminal or permission cases)
"""

import argparse
import fcntl
import os
import pty
import random
import re
import select
import signal
import shutil
import subprocess
import sys
import tempfile
import termios
import time

parser = argparse.ArgumentParser()
parser.add_argument("--program", required=True)
parser.add_argument("--console-program")
parser.add_argument("--console-only", action="store_true",
                    help="--program is the console program: a build without the window")
parser.add_argument("--engine", required=True)
parser.add_argument("--wine", action="store_true")
parser.add_argument("--objdump", help="with --known-dlls: the program may import no other DLL")
parser.add_argument("--known-dlls", help="Windows' KnownDLLs, comma-separated")
parser.add_argument("--estimate", action="store_true",
                    help="the program is built with the key estimate (zxcvbn)")
arguments = parser.parse_args()

environment = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
environment["LANG"] = environment["LC_ALL"] = "C.UTF-8"
work = tempfile.mkdtemp(prefix="veldramo-cli-")
if arguments.wine:
    # One wine server for all the runs: started afresh for each, it takes most of a second, and
    # it and wine's services would hold each run's output open until they go. Started here with
    # no output to hold, by a first run whose output nobody reads.
    quiet = {"stdin": subprocess.DEVNULL, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
    subprocess.run(["wineserver", "-p"], env=environment, **quiet)
    # The prefix made ready (its services started) before any run is judged: under load, a
    # run that comes while wine is still starting them may fail to start at all.
    subprocess.run(["wineboot", "--init"], env=environment, timeout=300, **quiet)
    subprocess.run(["wine", arguments.program, "--version"], env=environment, timeout=120, **quiet)
failures = []

seed = int(os.environ.get("VELDRAMO_SEED", time.time_ns() % 1_000_000))
print(f"random seed {seed} (VELDRAMO_SEED={seed} replays it)")
generator = random.Random(seed)


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def path(name):
    return os.path.join(work, name)


def write(name, data):
    with open(path(name), "wb") as file:
        file.write(data if isinstance(data, bytes) else data.encode())
    os.chmod(path(name), 0o600)
    return path(name)


def command(program, *options):
    return (["wine", program] if arguments.wine else [program]) + list(options)


def run(program, *options, stdin=b"", new_session=True):
    """Runs a program with no controlling terminal (a new session), as cron or a pipe would."""
    for attempt in range(3):
        done = subprocess.run(command(program, *options), input=stdin, capture_output=True,
                              env=environment, start_new_session=new_session, timeout=60)
        # The program says why on every failure; a failure with nothing said and nothing
        # written is wine's, which could not start it. Run again, a few times at most.
        if not (arguments.wine and done.returncode != 0 and not done.stdout and not done.stderr):
            break
        print(f"wine did not start {os.path.basename(program)} (status {done.returncode}); again")
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


def engine(mode, key, data):
    key_file = write("engine.key", key)
    status, out, err = run(arguments.engine, mode, key_file, stdin=data)
    assert status == 0, err
    return out


def symbols(text):
    """What the engine takes of a UTF-8 text: the bytes space to 'z'."""
    return bytes(b for b in text.encode() if 32 <= b <= 122)


def lines_of(cyphertext):
    return cyphertext.decode().rstrip("\n").split("\n") if cyphertext else []


def random_text(length):
    return "".join(chr(generator.randint(32, 122)) for _ in range(length))


english = ("The tide was out, so we walked along the wet sand to the rocks where the old boat "
           "lies, and we talked about the summer and the friends who had gone away. ") * 3

# Keys and texts both ways; where each text comes from is said beside it.
keys = ["river bend 42", "a", "clé secrète", "Ångström~{}|" + "x" * 300]
texts = [
    ("one word", "abc"),
    ("a sentence", "Meet me at the old mill, nine sharp!"),
    ("accents, line breaks and quotes left out", "Café “déjà vu”\r\nsecond line\n\tthird"),
    ("a byte-order mark skipped", "\ufeffbom first"),
    ("long enough for many lines", english),
    ("random symbols, spaces at the edges", " " + random_text(5000) + " "),
    ("empty", ""),
]

if arguments.wine:
    # Each start under wine takes a good part of a second: the table's corners only.
    keys = keys[::3]
    texts = texts[1::2]

programs = [arguments.program] + ([arguments.console_program] if arguments.console_program else [])

for key in keys:
    key_file = write("key", key)
    for name, text in texts:
        label = f"{name!r} under {key!r}"
        data = text.encode()
        expected = engine("encrypt", key.encode(), data)
        write("plain.txt", data)
        for program in programs:
            for source in ("file", "pipe"):
                options = ["--encrypt", "--key-file", key_file]
                status, out, err = (run(program, *options, path("plain.txt")) if source == "file"
                                    else run(program, *options, stdin=data))
                check(status == 0, f"{label}: encrypt from a {source} exits 0 ({err})")
                check(out.replace(b"\n", b"") == expected,
                      f"{label}: encrypt from a {source} gives the engine's cyphertext")
                check(out.endswith(b"\n") == bool(expected), f"{label}: one final line break")
        # The layout shelters every symbol from mail and chat: short lines, no space at a line's
        # edge but at the whole text's.
        status, cyphertext, err = run(arguments.program, "-e", "-k", key_file, stdin=data)
        lines = lines_of(cyphertext)
        check(all(len(line) <= 64 for line in lines), f"{label}: lines of 64 at most")
        check(all(not line.endswith(" ") for line in lines[:-1]) and
              all(not line.startswith(" ") for line in lines[1:]),
              f"{label}: no space at an inner line edge")
        unused = sum(1 for character in key if not " " <= character <= "z")
        check((f"{unused} of the key's characters" in err) == (unused > 0),
              f"{label}: the count of unused key characters, and only when there are some")
        secret_only = {c for c in key if not " " <= c <= "z"} - set(text)
        check(not any(character in err for character in secret_only),
              f"{label}: the key's unused characters are never named")
        # Back again, from a file with mending and through a pipe without: a clean cyphertext
        # gives the engine's plaintext either way.
        write("cypher.txt", cyphertext)
        for options, stdin in (([path("cypher.txt")], b""), (["--exact"], cyphertext)):
            status, out, err = run(arguments.program, "-d", "-k", key_file, *options, stdin=stdin)
            # A message of random symbols reads as noise even under its own key: the status
            # says what the notice says, and the plaintext is written either way.
            noise = "random characters" in err
            check(status == (3 if noise else 0),
                  f"{label}: decrypt {options} exits {3 if noise else 0}, not {status} ({err})")
            check(out.rstrip(b"\n") == symbols(text),
                  f"{label}: decrypt {options} gives the plaintext's symbols back")
            check(out.rstrip(b"\n") == engine("decrypt", key.encode(), cyphertext),
                  f"{label}: decrypt {options} gives the engine's plaintext")

# --replace writes what has a plain form in plain letters; without it the left-out notice hints
# at it.
key_file = write("key", "river bend 42")
status, out, err = run(arguments.program, "-e", "--replace", "-k", key_file,
                       stdin="Chère Hélène, Привет!".encode())
check(status == 0 and out.rstrip(b"\n") == engine("encrypt", b"river bend 42", b"Chere Helene, Privet!"),
      f"--replace encrypts the plain forms ({err})")
check("9 characters written in the cipher's plain letters" in err and "left out" not in err,
      f"--replace counts what it replaced ({err})")
status, out, err = run(arguments.program, "-e", "-k", key_file, stdin="Chère".encode())
check(status == 0 and "--replace" in err, f"without --replace, a hint at it ({err})")
status, out, err = run(arguments.program, "-e", "-k", key_file, stdin="emoji 🙂".encode())
check(status == 0 and "--replace" not in err, f"no hint where nothing has a plain form ({err})")

# The plain forms follow the language of the locale, as the window's and the page's do.
for locale, words, plain in [
        ("de_DE.UTF-8", "Müller aus Göteborg", b"Mueller aus Goeteborg"),
        ("tr_TR.UTF-8", "Gökhan Müller", b"Gokhan Muller"),
        ("da_DK.UTF-8", "Ærøskøbing og Ålborg", b"Aeroeskoebing og Aalborg"),
        ("C.UTF-8", "Гнат Голуб з Києва, Ευαγγελία", b"Hnat Holub z Kyyeva, Evangelia")]:
    writer = dict(environment, LANG=locale, LC_ALL=locale, LANGUAGE="")
    done = subprocess.run(command(arguments.program, "-e", "--replace", "-k", key_file),
                          input=words.encode(), capture_output=True, env=writer,
                          start_new_session=True, timeout=60)
    check(done.returncode == 0 and
          done.stdout.rstrip(b"\n") == engine("encrypt", b"river bend 42", plain),
          f"--replace under {locale} writes {plain!r} ({done.stderr!r})")

# Counts are written as the language writes numbers.
# French groups thousands with a narrow no-break space in Qt's own data and with a no-break space
# in Windows' (which Qt takes from the system there): either is French.
for locale, counts in [("de_DE.UTF-8", ["12.345 Zeichen"]),
                       ("fr_FR.UTF-8", ["12\u202f345 caractères", "12\xa0345 caractères"]),
                       ("en_US.UTF-8", ["12,345 characters"])]:
    writer = dict(environment, LANG=locale, LC_ALL=locale, LANGUAGE="")
    done = subprocess.run(command(arguments.program, "-e", "-k", key_file),
                          input=("é" * 12345).encode(), capture_output=True, env=writer,
                          start_new_session=True, timeout=60)
    said = done.stderr.decode()
    if arguments.wine:
        # Under wine Qt takes its separators from wine's own locale settings, which do not
        # always follow LANG: the words are the language's, the digits grouped somehow.
        counts = [re.sub(r"12.345", "12", count) for count in counts]
        said = re.sub(r"12\D?345", "12", said)
    check(done.returncode == 0 and any(count in said for count in counts),
          f"under {locale} the count reads {counts[0]!r} ({done.stderr.decode()!r})")

# The line break that ends a file's last line is no part of the message; others are.
key_file = write("key", "river bend 42")
for data, notes in ((b"hello\n", False), (b"hello\r\n", False), (b"hello\n\n", True), (b"hel\nlo", True)):
    status, out, err = run(arguments.program, "-e", "-k", key_file, stdin=data)
    check(status == 0 and ("1 line break" in err) == notes,
          f"{data!r}: {'a' if notes else 'no'} line break left out ({err})")

# Inputs and key files as the rules read a text file: UTF-16 with its byte-order mark too.
key_file = write("key", "\ufeffriver bend 42\r\n".encode("utf-16-le"))
status, out, err = run(arguments.program, "-e", "-k", key_file,
                       stdin="\ufeffMeet me at noon".encode("utf-16-be"))
check(status == 0 and out.rstrip(b"\n") == engine("encrypt", b"river bend 42", b"Meet me at noon"),
      f"UTF-16 key file and input ({err})")
# Guessable keys are warned of on encrypt, where the rules' estimator is built in, with the
# same verdict on every system: the words below are what Debian's libzxcvbn gives on Linux
# (ZxcvbnMatch: "summer2024" 14.25 bits, "river bend 42" 47.47, the last two above 85).
if arguments.estimate:
    for key, said in (("password", "could be guessed in an instant"),
                      ("summer2024", "could be guessed in an instant"),
                      ("river bend 42", "could be guessed in about 5 hours"),
                      ("amber heron quarry 1987 tide", None), ("Gq7#vX2!pL9@wR4$zK8", None)):
        status, out, err = run(arguments.program, "-e", "-k", write("key", key), stdin=b"hello")
        check(status == 0 and (said in err if said else "could be guessed" not in err),
              f"the key {key!r}: {said or 'no warning'} ({err})")

# The engine's known answer: with an empty key "abc" encrypts to "e_m". Decrypting is still
# allowed, with a warning, since someone may have sent such a cyphertext.
empty_key = write("empty.key", "")
status, out, err = run(arguments.program, "-d", "-k", empty_key, stdin=b"e_m")
check((status, out) == (0, b"abc\n"), "an empty key decrypts e_m to abc")
check("key is empty" in err, f"an empty key on decrypt is warned of ({err})")

# Key files: one trailing line break is no part of the key, a second one is, and so is nothing
# of a byte-order mark.
for key_bytes, unused in ((b"abc\n", 0), (b"abc\r\n", 0), (b"abc\n\n", 1), (b"\xef\xbb\xbfabc", 0)):
    key_file = write("key", key_bytes)
    status, out, err = run(arguments.program, "-e", "-k", key_file, stdin=b"hello")
    check(out.rstrip(b"\n") == engine("encrypt", b"abc", b"hello"), f"key file {key_bytes!r} keys as abc")
    check(("of the key's characters" in err) == (unused > 0), f"key file {key_bytes!r}: {unused} unused")

if not arguments.wine:
    key_file = write("key", "abc")
    for mode, warned in ((0o600, False), (0o400, False), (0o640, True), (0o604, True)):
        os.chmod(key_file, mode)
        status, out, err = run(arguments.program, "-e", "-k", key_file, stdin=b"hello")
        check(status == 0 and ("chmod 600" in err) == warned,
              f"a key file with permissions {mode:o} is {'' if warned else 'not '}warned of ({err})")
    os.chmod(key_file, 0o600)

# Mail's damage mended, and --exact leaves it as it stands: reply marks at every line's start.
key_file = write("key", "river bend 42")
status, cyphertext, err = run(arguments.program, "-e", "-k", key_file, stdin=english.encode())
quoted = b"".join(b"> " + line + b"\n" for line in cyphertext.splitlines())
status, out, err = run(arguments.program, "-d", "-k", key_file, stdin=quoted)
check(status == 0 and out.rstrip(b"\n") == symbols(english), "reply marks are mended away")
check("mended" in err and "reply quote mark" in err, f"the mending is told ({err})")
status, out, err = run(arguments.program, "-d", "--exact", "-k", key_file, stdin=quoted)
check(status == 3 and out.rstrip(b"\n") != symbols(english), "--exact mends nothing")
check("random characters" in err and "mended in" not in err,
      f"--exact tells that the plaintext reads as noise ({err})")
# The wrong key reads as noise.
status, out, err = run(arguments.program, "-d", "-k", write("other.key", "another key"), stdin=cyphertext)
check(status == 3 and "not the key" in err, f"a wrong key is told ({err})")

# What a script can tell by the status alone: 0 only where what was written is the message, 3
# where some or all of it does not read as text (written all the same, the notice on standard
# error), 1 and 2 as the refusals below have them.
other_key = write("other.key", "another key")
with_accent = cyphertext[:40] + "é".encode() + cyphertext[40:]
short = engine("encrypt", b"river bend 42", b"Ok.")
# A character lost between two that read as text either way: "board" without its 'r' comes back
# as "bo?ld", which reads as well as "boa?d", and the command line says so.
slip_letter = ("Meet me by the clock at the station on Friday at 6:40, and bring the board game you "
               "promised. If the train is late I will wait in the cafe next to platform 3.")
slip_key = write("slip.key", "slip 1")
status, slip_cyphertext, err = run(arguments.program, "-e", "-k", slip_key, stdin=slip_letter.encode())
slip_symbol = slip_letter.index("board") + 3
slipped = bytearray()
for byte in slip_cyphertext:
    if byte != ord("\n"):
        slip_symbol -= 1
        if slip_symbol == -1:
            continue
    slipped.append(byte)
statuses = [
    # name, options, input, status, words on standard error, standard output (None: any)
    ("a clean cyphertext", ["-k", key_file], cyphertext, 0, "", symbols(english)),
    ("a clean one, --exact", ["--exact", "-k", key_file], cyphertext, 0, "", symbols(english)),
    ("reply marks mended", ["-k", key_file], quoted, 0, "reply quote mark", symbols(english)),
    ("reply marks, --exact", ["--exact", "-k", key_file], quoted, 3, "random characters", None),
    ("another key", ["-k", other_key], cyphertext, 3, "not the key", None),
    ("another key, --exact", ["--exact", "-k", other_key], cyphertext, 3, "not the key", None),
    ("a letter no cyphertext holds, the rest text", ["-k", key_file], with_accent, 0,
     "the rest reads as text", symbols(english)),
    ("a letter no cyphertext holds in a short one", ["-k", key_file], short[:1] + "é".encode() + short[1:],
     3, "probably garbled", None),
    ("a short one, too short to judge", ["-k", key_file], short, 0, "", b"Ok."),
    ("a lost character whose place is not certain", ["-k", slip_key], bytes(slipped), 3,
     "may be wrong", None),
    ("nothing to decrypt", ["-k", key_file], b"", 0, "nothing to decrypt", b""),
    ("an empty key", ["-k", empty_key], b"e_m", 0, "key is empty", b"abc"),
]
if arguments.wine:
    # Each start under wine takes a good part of a second: every other row.
    statuses = statuses[::2]
for name, options, data, expected_status, words, expected_out in statuses:
    status, out, err = run(arguments.program, "-d", *options, stdin=data)
    check(status == expected_status, f"{name}: status {expected_status}, not {status} ({err})")
    check(words in err, f"{name}: says {words!r} ({err})")
    check(expected_out is None and out.strip() != b"" or out.rstrip(b"\n") == expected_out,
          f"{name}: writes {expected_out!r}, not {out[:80]!r}")
    check(expected_status == 0 or "garbled" in err or "random characters" in err or
          "does not read as text" in err or "may be wrong" in err,
          f"{name}: a status 3 comes with its notice ({err})")
# Told in the order the window and the page tell it: that there was nothing to decrypt, then
# what the input held that no cyphertext holds.
status, out, err = run(arguments.program, "-d", "-k", key_file, stdin="é€".encode())
check(status == 3 and "nothing to decrypt" in err and "no cyphertext holds" in err and
      err.index("nothing to decrypt") < err.index("no cyphertext holds"),
      f"nothing to decrypt is said before the characters no cyphertext holds ({err})")
# So does a wrong key on ten characters.
status, short_cyphertext, err = run(arguments.program, "-e", "-k", key_file, stdin=b"See you at")
status, out, err = run(arguments.program, "-d", "-k", other_key, stdin=short_cyphertext)
check(status == 3 and "not the key" in err, f"a wrong key on ten characters is told ({err})")
# What no mend reads again is named, with the line to ask for again from, never passed off.
lines = cyphertext.splitlines()
changed = b"\n".join(lines[:1] + [lines[1][:10] + b"x" * 16 + lines[1][26:]] + lines[2:])
status, out, err = run(arguments.program, "-d", "-k", key_file, stdin=changed)
check(status == 3 and "does not read as text" in err and "line 2 on" in err,
      f"a stretch that does not read is told, with its line and status 3 ({err})")
# Written to the output file too, which a script then reads knowing what it holds.
status, out, err = run(arguments.program, "-d", "-k", other_key, "-o", path("noise.out"), stdin=cyphertext)
with open(path("noise.out"), "rb") as file:
    check(status == 3 and out == b"" and len(file.read()) == len(symbols(english)) + 1,
          f"status 3 still writes the output file ({err})")
# Encrypting nothing says so, and its status stays 0.
for name, data, told in (("nothing to encrypt", b"", True), ("a letter to encrypt", english.encode(), False)):
    status, out, err = run(arguments.program, "-e", "-k", key_file, stdin=data)
    check(status == 0 and ("nothing to encrypt" in err) == told,
          f"{name}: status 0, {'' if told else 'not '}said to be nothing ({err})")

# Sealed: a fresh indicator every time, the body the plain cipher's under the key followed by
# the indicator, and a check that --decrypt holds it to by itself; status 3 where it fails,
# with the plaintext written all the same.
key_file = write("key", "river bend 42")
seals = [run(arguments.program, "-e", "--seal", "-k", key_file, stdin=english.encode()) for _ in range(2)]
check(all(status == 0 for status, _, _ in seals), f"--seal encrypts ({seals[0][2]})")
first_lines = [lines_of(out)[0] for _, out, _ in seals]
check(first_lines[0] != first_lines[1] and all(line.startswith("Veldramo sealed message ") for line in first_lines),
      f"each seal has an indicator of its own: {first_lines}")
sealed = seals[0][1]
sealed_lines = lines_of(sealed)
indicator = sealed_lines[0].split(" ")[-1]
body = "\n".join(sealed_lines[1:-1]).encode()
check(engine("decrypt", b"river bend 42" + indicator.encode(), body) == symbols(english),
      "by hand: the key followed by the indicator decrypts the lines between the first and the last")
for options in ([], ["--exact"]):
    status, out, err = run(arguments.program, "-d", "-k", key_file, *options, stdin=sealed)
    check(status == 0 and out.rstrip(b"\n") == symbols(english) and "check holds" in err,
          f"a sealed message {options} decrypts whole ({status}, {err})")
changed = bytearray(sealed)
changed[len(sealed_lines[0]) + 10] ^= 1
damages = [
    ("a changed symbol", bytes(changed), "does not hold"),
    ("a lost check line", "\n".join(sealed_lines[:-1]).encode(), "is missing"),
    ("a wrong key", sealed, "does not hold"),
]
for name, data, words in damages:
    key_used = write("other.key", "another key") if name == "a wrong key" else key_file
    status, out, err = run(arguments.program, "-d", "-k", key_used, stdin=data)
    check(status == 3 and out != b"" and words in err, f"{name}: status 3, the text written, told ({status}, {err})")
status, out, err = run(arguments.program, "-d", "-k", key_file, stdin=b"".join(b"> " + line + b"\n" for line in sealed.splitlines()))
check(status == 0 and out.rstrip(b"\n") == symbols(english) and "check holds for the mended" in err,
      f"a quoted sealed message is mended exactly ({status}, {err})")

# Refusals: the status, nothing on standard output, and an output file left as it was.
write("plain.txt", "hello")
write("not-utf8.txt", b"caf\xe9")
write("binary.txt", b"PK\x03\x04\x00\x00")
write("large.txt", b"a" * (16 * 1024 * 1024 + 1))
write("existing.out", "what was there")
unusable_key = write("unusable.key", "ééé")
refusals = [
    ("an empty key on encrypt", ["-e", "-k", empty_key], 2, "key is empty"),
    ("a key of no symbol on encrypt", ["-e", "-k", unusable_key], 2, "none of the key's characters"),
    ("a key file that is missing", ["-e", "-k", path("missing.key")], 2, "cannot read the key file"),
    ("no key file and no terminal", ["-e"], 2, "no terminal"),
    ("no key file and no terminal on decrypt", ["-d"], 2, "no terminal"),
    ("both ways at once", ["-e", "-d", "-k", key_file], 2, "exclude each other"),
    ("neither way", ["-k", key_file], 2, "--encrypt or --decrypt"),
    ("an unknown option", ["-e", "--key", "abc"], 2, "'key'"),
    ("--exact on encrypt", ["-e", "--exact", "-k", key_file], 2, "--exact"),
    ("--replace on decrypt", ["-d", "--replace", "-k", key_file], 2, "--replace"),
    ("--seal on decrypt", ["-d", "--seal", "-k", key_file], 2, "--seal"),
    ("two inputs", ["-e", "-k", key_file, path("plain.txt"), path("plain.txt")], 2, "INPUT"),
    ("an input that is not UTF-8", ["-e", "-k", key_file, path("not-utf8.txt")], 1, "UTF-8"),
    ("an input that is binary", ["-e", "-k", key_file, path("binary.txt")], 1, "NUL"),
    ("an input too large", ["-e", "-k", key_file, path("large.txt")], 1, "larger than 16 MiB"),
    ("a key file that is not text", ["-e", "-k", path("binary.txt")], 2, "the key file"),
    ("an input that is missing", ["-e", "-k", key_file, path("missing.txt")], 1, "cannot read"),
    ("an output that cannot be written",
     ["-e", "-k", key_file, "-o", path("no/such/folder/out"), path("plain.txt")], 1, "cannot write"),
]
for name, options, expected_status, words in refusals:
    for output in ([], ["-o", path("existing.out")]):
        if "-o" in options and output:
            continue
        status, out, err = run(arguments.program, *options, *output, stdin=b"hello")
        check(status == expected_status, f"{name}: status {expected_status}, not {status} ({err})")
        check(out == b"", f"{name}: nothing on standard output")
        check(words in err, f"{name}: says {words!r} ({err})")
        with open(path("existing.out"), "rb") as file:
            check(file.read() == b"what was there", f"{name}: the output file untouched")

# --output replaces the file whole.
status, out, err = run(arguments.program, "-e", "-k", key_file, "-o", path("existing.out"),
                       path("plain.txt"))
with open(path("existing.out"), "rb") as file:
    check(status == 0 and out == b"" and file.read() == engine("encrypt", b"river bend 42", b"hello") + b"\n",
          "--output holds the cyphertext, and standard output nothing")

# A new file of a decrypted plaintext is its owner's alone; a cyphertext's keeps the umask's.
if not arguments.wine:
    cyphertext_file = path("sent.txt")
    run(arguments.program, "-e", "-k", key_file, "-o", cyphertext_file, path("plain.txt"))
    plaintext_file = path("read.txt")
    status, out, err = run(arguments.program, "-d", "-k", key_file, "-o", plaintext_file,
                           cyphertext_file)
    check(status == 0 and os.stat(plaintext_file).st_mode & 0o777 == 0o600,
          f"a new decrypted file is the owner's alone: {oct(os.stat(plaintext_file).st_mode & 0o777)}")
    umask = os.umask(0)
    os.umask(umask)
    check(os.stat(cyphertext_file).st_mode & 0o777 == 0o666 & ~umask,
          f"a cyphertext file is written as any file: {oct(os.stat(cyphertext_file).st_mode & 0o777)}")

for program in programs:
    status, out, err = run(program, "--help")
    help_text = out.decode()
    check(status == 0 and all(option in help_text for option in
                              ("--encrypt", "--decrypt", "--key-file", "--output", "--exact", "--replace",
                               "--seal", "INPUT")),
          f"{program} --help names every option")
    check(status == 0 and "veldramo" in help_text and work not in help_text, "--help names the program")
    check(all(f"{n} " in help_text.split("Exit status:")[-1] for n in "0123"),
          "--help names the exit statuses 0 to 3")
    status, out, err = run(program, "--version")
    check(status == 0 and out.decode().split()[-1].count(".") == 2, "--version gives the version")

# The table of arguments (arguments.txt): each program's outcome for each row.
key_file = write("arguments.key", "river bend 42")
hello_cyphertext = engine("encrypt", b"river bend 42", b"hello")
write("arguments-plain.txt", "hello")
write("arguments-cypher.txt", hello_cyphertext + b"\n")
placeholders = {"KEY": key_file, "PLAIN": path("arguments-plain.txt"),
                "CYPHER": path("arguments-cypher.txt")}
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "arguments.txt")) as table:
    rows = [line.rstrip("\n") for line in table if line.strip() and not line.startswith("#")]
main_column = 2 if arguments.console_only else 1
columns = [(arguments.program, 1)] if arguments.wine else [(arguments.program, main_column)] + (
    [(arguments.console_program, 2)] if arguments.console_program else [])
for row in rows:
    cells = [cell.strip() for cell in row.split("|")]
    options = []
    for word in cells[0].split():
        for name, value in placeholders.items():
            word = word.replace(name, value)
        options.append(word)
    says = cells[3]
    for program, column in columns:
        expected = cells[2] if arguments.wine else cells[column]
        label = f"{os.path.basename(program)} {cells[0]!r}"
        status, out, err = run(program, *options, stdin=b"hello")
        if expected == "window":
            # Only the window asks Qt for a platform, which fails here with no display.
            check(status != 0 and status != 2 and "display" in err,
                  f"{label}: opens the window ({status}, {err!r})")
            continue
        wanted_out = {"cyphertext": hello_cyphertext + b"\n", "plaintext": b"hello\n"}.get(expected)
        if wanted_out is not None:
            check(status == 0 and out == wanted_out, f"{label}: {expected} ({status}, {out!r}, {err!r})")
        elif expected == "version":
            check(status == 0 and out.decode().split()[-1].count(".") == 2, f"{label}: the version ({out!r})")
        elif expected == "help":
            check(status == 0 and "--key-file" in out.decode(), f"{label}: the help ({status})")
        else:
            check(status == int(expected) and out == b"",
                  f"{label}: status {expected} and nothing written, not {status} ({out!r}, {err!r})")
        if says and expected.isdigit():
            check(says in err, f"{label}: says {says!r} ({err!r})")

# Translated as the window is, with the window's compiled translations: Qt's own words among them.
for program in programs:
    german = dict(environment, LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8", LANGUAGE="")
    done = subprocess.run(command(program, "-e", "--bogus"), capture_output=True, env=german,
                          start_new_session=True, timeout=60)
    check(done.returncode == 2 and "Unbekannte Option" in done.stderr.decode(),
          f"{program} speaks German under LANG=de_DE.UTF-8 ({done.stderr!r})")
    # Qt's Turkish heads the arguments "Değişkenler" (variables); the program carries its own.
    turkish = dict(environment, LANG="tr_TR.UTF-8", LC_ALL="tr_TR.UTF-8", LANGUAGE="")
    done = subprocess.run(command(program, "--help"), capture_output=True, env=turkish,
                          start_new_session=True, timeout=60)
    # Windows ends its lines with CR LF.
    shown = done.stdout.decode().replace("\r\n", "\n")
    check(done.returncode == 0 and "\nBağımsız değişkenler:\n" in shown,
          f"{program} heads its arguments in Turkish as Turkish does ({done.stdout!r})")
    # Counts as German writes numbers.
    done = subprocess.run(command(program, "-e", "-k", write("key", "river bend 42")),
                          input=b"\t" * 12345, capture_output=True, env=german,
                          start_new_session=True, timeout=60)
    check(done.returncode == 0 and "12.345" in done.stderr.decode(),
          f"{program} writes 12.345 under LANG=de_DE.UTF-8 ({done.stderr!r})")

if arguments.console_program and not arguments.wine and shutil.which("readelf"):
    needed = subprocess.run(["readelf", "-d", arguments.console_program], capture_output=True,
                            text=True).stdout
    check("libQt6Core" in needed and "libQt6Gui" not in needed,
          "the console program needs Qt Core and nothing of Qt Gui")

if arguments.objdump and arguments.known_dlls:
    # A DLL imported the ordinary way is looked for beside the program first, so one planted
    # in a Downloads folder would run; only those Windows always takes from System32 may be.
    known = set(arguments.known_dlls.split(","))
    headers = subprocess.run([arguments.objdump, "-p", arguments.program], capture_output=True,
                             text=True, check=True).stdout
    imported = {line.split(":", 1)[1].strip().lower().removesuffix(".dll")
                for line in headers.splitlines() if "DLL Name:" in line}
    stray = {name for name in imported if name not in known and not name.startswith("api-ms-win-")}
    check(imported and not stray, f"imports only known DLLs, not {sorted(stray)}")


def prompted(options, answers, stdin=b""):
    """Runs the program with a pseudo-terminal as its controlling terminal and standard input,
    output and error as pipes, types each answer at each prompt, and gives the status, the
    output, what the terminal showed and whether echo was back on at the end."""
    master, slave = os.openpty()
    slave_name = os.ttyname(slave)

    def take_terminal():
        os.setsid()
        os.close(os.open(slave_name, os.O_RDWR))

    process = subprocess.Popen(command(arguments.program, *options), stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=environment,
                               preexec_fn=take_terminal)
    shown = b""
    for answer in answers:
        deadline = time.monotonic() + 20
        asked = len(shown)
        while b":" not in shown[asked:] and time.monotonic() < deadline:
            if select.select([master], [], [], 0.2)[0]:
                shown += os.read(master, 1024)
        # No echo until the program has switched it off: wait for the mode to say so.
        while termios.tcgetattr(slave)[3] & termios.ECHO and time.monotonic() < deadline:
            time.sleep(0.01)
        # Ctrl+C goes as it is, with no Enter after it.
        os.write(master, answer if answer == b"\x03" else answer + b"\n")
    out, err = process.communicate(stdin, timeout=30)
    while select.select([master], [], [], 0.1)[0]:
        shown += os.read(master, 1024)
    echo_back = bool(termios.tcgetattr(slave)[3] & termios.ECHO)
    os.close(master)
    os.close(slave)
    return process.returncode, out, err.decode(), shown.decode("utf-8", "replace"), echo_back


if not arguments.wine:
    secret = b"tide pool 7"
    status, out, err, shown, echo_back = prompted(["-e"], [secret, secret], stdin=b"hello there")
    check(status == 0 and out.rstrip(b"\n") == engine("encrypt", secret, b"hello there"),
          f"a prompted key encrypts standard input ({err})")
    check(shown.count("Key") == 2, f"encrypt asks twice ({shown!r})")
    check(secret.decode() not in shown, f"the key is not echoed ({shown!r})")
    check(echo_back, "the terminal echoes again afterwards")
    status, out, err, shown, echo_back = prompted(["-e"], [secret, b"tide pool 8"], stdin=b"hello")
    check(status == 2 and out == b"" and "differ" in err, f"two different keys are refused ({err})")
    check(echo_back, "the terminal echoes again after a refusal")
    status, out, err, shown, echo_back = prompted(["-d", path("cypher.txt")], [secret])
    check(status == 0 and shown.count("Key") == 1, f"decrypt asks once ({shown!r})")
    # Interrupted at the prompt, the program ends as Ctrl+C ends it, and the terminal echoes
    # again for the shell after it.
    status, out, err, shown, echo_back = prompted(["-e"], [b"\x03"])
    check(status == -signal.SIGINT and out == b"", f"Ctrl+C at the prompt ends the program ({status})")
    check(echo_back, "the terminal echoes again after Ctrl+C at the prompt")



def on_terminal_stderr(options):
    """Runs the program with standard error on a pseudo-terminal (standard input and output
    pipes) and gives the status, the output and what the terminal showed."""
    master, slave = os.openpty()
    process = subprocess.Popen(command(arguments.program, *options), stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=slave, env=environment)
    os.close(slave)
    shown = b""
    out = b""
    streams = [master, process.stdout]
    while streams:
        for stream in select.select(streams, [], [], 30)[0]:
            try:
                data = os.read(stream if stream == master else stream.fileno(), 1 << 16)
            except OSError:  # the terminal's other side closed
                data = b""
            if not data:
                streams.remove(stream)
            elif stream == master:
                shown += data
            else:
                out += data
    process.wait(timeout=60)
    os.close(master)
    return process.returncode, out, shown.decode("utf-8", "replace")


def first_line_as_shown(shown):
    """What a terminal leaves on the first line of what was shown: each carriage return goes
    back to the line's start and writes over it."""
    line = []
    cursor = 0
    for character in shown.split("\n")[0].rstrip("\r"):
        if character == "\r":
            cursor = 0
            continue
        line[cursor:cursor + 1] = [character]
        cursor += 1
    return "".join(line)


if not arguments.wine:
    # A long input shows a progress line on a terminal, erased before the notices and never in
    # what a script reads from standard error; the result is the engine's.
    long_key = write("long.key", "a long key for a long text, 2026")
    long_plain = (english * (5_000_000 // len(english) + 1))[:5_000_000]
    long_file = write("long.txt", long_plain)
    long_cypher = engine("encrypt", b"a long key for a long text, 2026", long_plain.encode())
    long_cypher_file = write("long.cyphertext", long_cypher)
    for what, options, words, expected in [
            ("encrypt", ["-e", "-k", long_key, long_file], "encrypting", long_cypher),
            ("decrypt", ["-d", "-k", long_key, long_cypher_file], "decrypting",
             long_plain.encode())]:
        status, out, shown = on_terminal_stderr(options)
        check(status == 0 and symbols(out.decode()) == expected,
              f"{what}: a long input on a terminal gives the engine's result")
        check(words in shown and "50%" in shown,
              f"{what}: a long input shows its progress on a terminal ({shown[:80]!r})")
        check(first_line_as_shown(shown).strip() == "",
              f"{what}: the progress line is erased at the end "
              f"({first_line_as_shown(shown)!r})")
        status, out, err = run(arguments.program, *options)
        check(status == 0 and words not in err and "%" not in err,
              f"{what}: no progress line when standard error is not a terminal ({err[:80]!r})")
    status, out, shown = on_terminal_stderr(["-e", "-k", long_key, path("plain.txt")])
    check(status == 0 and "encrypting" not in shown,
          f"a short input shows no progress line ({shown[:80]!r})")


def typed_message(options, answers, message):
    """Runs the program with the terminal as its standard input and error too, as a person at
    the shell does; types each answer at each prompt, then the message and one Ctrl+D. Gives
    the status, the output and what the terminal showed."""
    master, slave = os.openpty()
    process = subprocess.Popen(command(arguments.program, *options), stdin=slave,
                               stdout=subprocess.PIPE, stderr=slave, env=environment,
                               start_new_session=True,
                               preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
    os.close(slave)
    shown = b""

    def wait_for(words, times=1):
        nonlocal shown
        deadline = time.monotonic() + 20
        while shown.count(words) < times and time.monotonic() < deadline:
            if select.select([master], [], [], 0.2)[0]:
                shown += os.read(master, 1024)

    for asked, answer in enumerate(answers, 1):
        wait_for(b"Key", asked)
        time.sleep(0.2)
        os.write(master, answer + b"\n")
    wait_for(b"Ctrl+D")
    os.write(master, message + b"\n")
    time.sleep(0.2)
    os.write(master, b"\x04")
    try:
        out, _ = process.communicate(timeout=10)
        status = process.returncode
    except subprocess.TimeoutExpired:
        process.kill()
        out, _ = process.communicate()
        status = None
    os.close(master)
    return status, out, shown.decode("utf-8", "replace")


if not arguments.wine:
    # A message typed at the terminal: a line says how to end it, and one Ctrl+D does, as cat's.
    key_file = write("key", "river bend 42")
    status, out, shown = typed_message(["-e", "-k", key_file], [], b"hello there")
    check(status == 0 and out.rstrip(b"\n") == engine("encrypt", b"river bend 42", b"hello there"),
          f"a message typed at the terminal ends at one Ctrl+D ({status}, {shown!r})")
    check("type the message" in shown, f"a line says how to end the message ({shown!r})")
    secret = b"tide pool 7"
    status, out, shown = typed_message(["-e"], [secret, secret], b"hello there")
    check(status == 0 and out.rstrip(b"\n") == engine("encrypt", secret, b"hello there"),
          f"after the key prompts, the message typed ends at one Ctrl+D ({status}, {shown!r})")
    check(shown.find("Key again") < shown.find("Ctrl+D"),
          f"the line on ending the message comes after the prompts ({shown!r})")

if arguments.wine:
    subprocess.run(["wineserver", "-k"], env=environment)
shutil.rmtree(work)
print(f"{len(failures)} failure(s)")
sys.exit(1 if failures else 0)
