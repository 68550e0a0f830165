#!/usr/bin/env python3
"""Laid-out cyphertexts through the cheap real tools that mail, chat and the web put text through,
as Debian ships them, each decrypted by veldramo-cli. What comes back is the message to the
letter (a lost character a mark), or the command line says where it does not read or may be
wrong: never another text passed off as the message.

Usage: realTools.py --console-program veldramo-cli
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

parser = argparse.ArgumentParser()
parser.add_argument("--console-program", required=True)
arguments = parser.parse_args()
program = arguments.console_program

environment = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
work = tempfile.mkdtemp(prefix="veldramo-tools-")
keyFile = os.path.join(work, "key.txt")
with open(keyFile, "w") as key:
    key.write("a key for the tools")
os.chmod(keyFile, 0o600)

# Written for this test, in four languages; one reads like prose, one like a note with figures.
letters = [
    "Meet me by the clock at the station on Friday at 6:40, and bring the board game you "
    "promised. If the train is late I will wait in the cafe next to platform 3.",
    "Chere Marie, nous partirons demain matin vers huit heures, avant que la route ne soit "
    "encombree. N'oublie pas les billets du train et un pull chaud. Je t'embrasse, Louise",
    "Lieber Thomas, wir treffen uns am Samstag um neun Uhr vor dem Bahnhof. Bitte bring den "
    "Schluessel fuer die Wohnung mit, sonst kommen wir nicht hinein. Viele Gruesse, Jana",
    "Querido Pablo, el paquete llegara el lunes por la tarde. Dentro van los documentos del "
    "notario y las llaves nuevas del garaje; guardalas bien. Un abrazo, Elena",
]


def run(command, text):
    return subprocess.run(command, input=text.encode(), capture_output=True, env=environment,
                          timeout=60)


def tool(command):
    return lambda text: run(command, text).stdout.decode()


def piped(*steps):
    def through(text):
        for step in steps:
            text = step(text)
        return text
    return through


quote = tool(["sed", "s/^/> /"])
paths = {
    "sed 's/^/> /'": quote,
    "sed twice": piped(quote, quote),
    "fmt -w 72": tool(["fmt", "-w", "72"]),
    "fmt -w 40": tool(["fmt", "-w", "40"]),
    "fmt, then quoted": piped(tool(["fmt", "-w", "72"]), quote),
}
if shutil.which("par"):
    paths["par 72"] = tool(["par", "72"])
    paths["par 40"] = tool(["par", "40"])
if shutil.which("pandoc"):
    toHtml = tool(["pandoc", "-f", "markdown", "-t", "html"])
    if shutil.which("w3m"):
        paths["pandoc, w3m -dump"] = piped(toHtml, tool(["w3m", "-dump", "-T", "text/html"]))
    if shutil.which("html2text"):
        paths["pandoc, html2text"] = piped(toHtml, tool(["html2text", "-utf8"]))
    paths["pandoc to markdown"] = tool(["pandoc", "-f", "markdown", "-t", "markdown"])

failures = []
counts = {"exact": 0, "marked": 0}
for name, path in paths.items():
    for number, letter in enumerate(letters):
        encrypted = run([program, "--encrypt", "--key-file", keyFile], letter)
        assert encrypted.returncode == 0, encrypted.stderr
        arrived = path(encrypted.stdout.decode())
        decrypted = run([program, "--decrypt", "--key-file", keyFile], arrived)
        shown = decrypted.stdout.decode().rstrip("\n")
        said = decrypted.stderr.decode()
        told = "does not read as text" in said or "may be wrong" in said or \
            "random characters" in said
        same = len(shown) == len(letter) and all(
            got == sent or got == "\ufffd" for got, sent in zip(shown, letter))
        if same and not told:
            counts["exact"] += 1
        elif told:
            counts["marked"] += 1
        else:
            failures.append(f"{name}, letter {number + 1}: came back as {shown!r} with no "
                            f"word that it does not read ({said.strip()!r})")
        print(f"{name:22} letter {number + 1}: "
              f"{'exact' if same and not told else 'told' if told else 'WRONG, untold'}")

print(f"{counts['exact']} exact, {counts['marked']} told where they do not read, "
      f"{len(failures)} wrong and untold")
for failure in failures:
    print("FAIL:", failure)
shutil.rmtree(work)
sys.exit(1 if failures else 0)
