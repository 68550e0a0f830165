#!/usr/bin/env python3
"""Words of a message in lines, as a long letter is: LENGTH characters of common words with a
comma or a full stop now and then, a line break every 70 or so, the same for the same SEED.
Usage: bench/letterText.py LENGTH [SEED]"""
import random
import sys

WORDS = ("the of and to in is was for on that with as at by from his her they this had not "
         "but are were which one all their there been has when who will more no if out so "
         "said what up its about into than them can only other new some could time these two "
         "may then do first any my now such like our over man me even most made after also").split()


def letter(length, seed):
    generator = random.Random(seed)
    out, line = [], []
    total = 0
    while total < length:
        word = generator.choice(WORDS) + generator.choice(["", "", "", ",", "."])
        line.append(word)
        total += len(word) + 1
        if sum(len(w) + 1 for w in line) > 70:
            out.append(" ".join(line))
            line = []
    out.append(" ".join(line))
    return "\n".join(out)[:length]


if __name__ == "__main__":
    sys.stdout.write(letter(int(sys.argv[1]), int(sys.argv[2]) if len(sys.argv) > 2 else 2026))
