#!/usr/bin/env python3
"""Reads every readable mapping of a running process through /proc/PID/mem, as root does
when it takes a core, and counts where a secret lies in it, in UTF-8 and in UTF-16.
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
    counts = {secret: 0 for secret in secrets}
    total = 0
    for region in memory(pid):
        total += len(region)
        for secret in secrets:
            for form in (secret.encode("utf-8"), secret.encode("utf-16-le")):
                counts[secret] += region.count(form)
    for secret in secrets:
        print(f"{counts[secret]} {secret}")
    print(f"bytes {total}", file=sys.stderr)


main()
