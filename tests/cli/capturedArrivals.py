#!/usr/bin/env python3
"""Cyphertexts as they arrived through a mail server and an IRC server with two clients each,
captured once by tests/fixtures/capture.sh, decrypted by veldramo-cli. Each arrival is the
message to the letter (a lost character a mark) with status 0, or the command line exits 3 and
says where it does not read or may be wrong: never another text passed off with status 0.

Usage: capturedArrivals.py --console-program veldramo-cli --fixtures tests/fixtures/arrivals
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

parser = argparse.ArgumentParser()
parser.add_argument("--console-program", required=True)
parser.add_argument("--fixtures", required=True)
arguments = parser.parse_args()

environment = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
notices = ("does not read as text", "may be wrong", "random characters")
cases = sorted(name[:-len(".arrived")] for name in os.listdir(arguments.fixtures)
               if name.endswith(".arrived"))
if not cases:
    sys.exit(f"no arrivals in {arguments.fixtures}")

work = tempfile.mkdtemp(prefix="veldramo-arrivals-")
failures = []
counts = {"exact": 0, "told": 0}
for case in cases:
    def fixture(kind):
        with open(os.path.join(arguments.fixtures, f"{case}.{kind}"), encoding="utf-8") as file:
            return file.read()
    # The key as the program wants a key file: the user's alone.
    keyFile = os.path.join(work, "key.txt")
    with open(keyFile, "w", encoding="utf-8") as key:
        key.write(fixture("key"))
    os.chmod(keyFile, 0o600)
    letter = fixture("plaintext")
    decrypted = subprocess.run(
        [arguments.console_program, "--decrypt", "--key-file", keyFile,
         os.path.join(arguments.fixtures, f"{case}.arrived")],
        capture_output=True, env=environment, timeout=60)
    shown = decrypted.stdout.decode().rstrip("\n")
    said = decrypted.stderr.decode()
    told = any(notice in said for notice in notices)
    same = len(shown) == len(letter) and all(
        got == sent or got == "\ufffd" for got, sent in zip(shown, letter))
    if decrypted.returncode == 0 and same and not told:
        counts["exact"] += 1
        verdict = "exact"
    elif decrypted.returncode == 3 and told:
        counts["told"] += 1
        verdict = "told"
    else:
        verdict = "WRONG"
        failures.append(f"{case}: status {decrypted.returncode}, came back as {shown!r} "
                        f"({said.strip()!r})")
    print(f"{case:28} {verdict}")

print(f"{counts['exact']} exact, {counts['told']} told where they do not read, "
      f"{len(failures)} wrong")
for failure in failures:
    print("FAIL:", failure)
shutil.rmtree(work)
sys.exit(1 if failures else 0)
