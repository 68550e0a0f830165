#!/usr/bin/env python3
"""Reads every readable mapping of a running process through /proc/PID/mem, as root does
when it takes a core, and counts where a secret lies in it, in UTF-8 and in UTF-16: one line
per secret, "COPIES utf-8 N utf-16 M SECRET".
Usage: memoryDump.py PID SECRET..."""
import sys


def memory(pid):
    with open(f"/proc/{pid}/maps") as maps, open(f"/proc/{pid}/mem", "rb", 0) as mem:
        for line in maps:
            fields = line.split()
            start, end = (int(part, 16) for part in fields[0].split("-"))
            if "r" not in fields[1] or (len(fields) > 5 and fields[5] == "[vvar]"):
                continue
            try:
                mem.seek(start)
                yield mem.read(end - start)
            except (OSError, ValueError, OverflowError):
                continue


def main():
    pid = int(sys.argv[1])
    secrets = sys.argv[2:]
    encodings = ("utf-8", "utf-16-le")
    counts = {(secret, encoding): 0 for secret in secrets for encoding in encodings}
    total = 0
    for region in memory(pid):
        total += len(region)
        for secret in secrets:
            for encoding in encodings:
                counts[secret, encoding] += region.count(secret.encode(encoding))
    for secret in secrets:
        utf8, utf16 = (counts[secret, encoding] for encoding in encodings)
        print(f"{utf8 + utf16} utf-8 {utf8} utf-16 {utf16} {secret}")
    print(f"bytes {total}", file=sys.stderr)


main()
