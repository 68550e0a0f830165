#!/usr/bin/env bash
# Whether two builds of the program decrypt alike: the bytes written, what standard error says
# and the exit status, for the same inputs through a pipe and from a file, with -d and with
# --exact, under the right key and a wrong one. The inputs: clean, damaged (symbols lost and
# added, lines joined), quoted by a reply, with typographic quotes and foreign characters, empty,
# with CR LF, sealed and with its seal cut, and a long text.
# Usage: bench/sameDecryption.sh OLD_PROGRAM NEW_PROGRAM [CHARACTERS]
set -euo pipefail
old=$1
new=$2
characters="${3:-10000000}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'the shared key 2026' >"$work/key"
printf 'not the key' >"$work/wrong"
chmod 600 "$work/key" "$work/wrong"

printf 'Meet me at noon by the old bridge, and bring the map.' >"$work/short.plain"
python3 "$(dirname "$0")/letterText.py" 4000 7 >"$work/letter.plain"
python3 "$(dirname "$0")/letterText.py" "$characters" 7 >"$work/long.plain"

"$new" -e -k "$work/key" <"$work/short.plain" >"$work/short" 2>/dev/null
"$new" -e -k "$work/key" <"$work/letter.plain" >"$work/letter" 2>/dev/null
"$new" -e -k "$work/key" <"$work/long.plain" >"$work/long" 2>/dev/null
"$new" -e --seal -k "$work/key" <"$work/letter.plain" >"$work/sealed" 2>/dev/null

python3 - "$work" <<'PYTHON'
import random, sys
work = sys.argv[1]
generator = random.Random(11)
def read(name):
    return open(f"{work}/{name}", encoding="utf-8").read()
def write(name, text, newline=None):
    open(f"{work}/case.{name}", "w", encoding="utf-8", newline=newline).write(text)
letter, short, sealed = read("letter"), read("short"), read("sealed")
write("clean", letter)
write("short", short)
write("empty", "")
write("onlyBreaks", "\n\n\n")
symbols = list(letter)
for place in sorted(generator.sample(range(len(symbols)), 6), reverse=True):
    if symbols[place] != "\n":
        del symbols[place]
write("lost", "".join(symbols))
symbols = list(letter)
for place in sorted(generator.sample(range(len(symbols)), 6), reverse=True):
    symbols.insert(place, generator.choice("abcXYZ.,"))
write("added", "".join(symbols))
lines = letter.split("\n")
write("joined", " ".join(lines[:5]) + "\n" + "\n".join(lines[5:]))
write("quoted", "\n".join("> " + line for line in letter.split("\n")))
write("deepQuoted", "\n".join(">> " + line for line in letter.split("\n")))
write("typographic", letter.replace("'", "\u2019", 3).replace('"', "\u201C", 2).replace("-", "\u2013", 2))
write("foreign", letter[:300] + "\u00e9\u4e2d" + letter[300:900] + "\t" + letter[900:])
write("crlf", letter.replace("\n", "\r\n"), newline="")
write("trailingSpaces", "\n".join(line + " " for line in letter.split("\n")))
write("sealed", sealed)
write("sealCut", "\n".join(sealed.rstrip("\n").split("\n")[:-1]))
write("sealFirstLineLost", "\n".join(sealed.split("\n")[1:]))
write("sealQuoted", "\n".join("> " + line for line in sealed.split("\n")))
symbols = list(sealed)
del symbols[len(symbols) // 2]
write("sealDamaged", "".join(symbols))
write("bom", "\ufeff" + letter)
open(f"{work}/case.utf16", "wb").write("\ufeff".encode("utf-16-le") + letter.encode("utf-16-le"))
PYTHON
cp "$work/long" "$work/case.long"
symbols=$(python3 -c "import sys; t=open(sys.argv[1]).read(); print(len(t))" "$work/long")
python3 - "$work" <<'PYTHON'
import sys
work = sys.argv[1]
text = list(open(f"{work}/long").read())
for place in range(len(text) - 1000, 0, -len(text) // 7):
    del text[place]
open(f"{work}/case.longDamaged", "w").write("".join(text))
PYTHON

differences=0
compared=0
run() {
    local program=$1 input=$2 way=$3 key=$4 options=$5 out=$6
    local status=0
    if [ "$way" = pipe ]; then
        # shellcheck disable=SC2086
        "$program" $options -k "$key" <"$input" >"$out.out" 2>"$out.err" || status=$?
    else
        # shellcheck disable=SC2086
        "$program" $options -k "$key" "$input" >"$out.out" 2>"$out.err" || status=$?
    fi
    # The program's name in its words is the only line that differs by the build's path.
    sed -i "s|^$(basename "$program"):|veldramo:|" "$out.err"
    echo "$status" >"$out.status"
}
for input in "$work"/case.*; do
    for options in "-d" "-d --exact"; do
        for key in key wrong; do
            for way in pipe file; do
                run "$old" "$input" "$way" "$work/$key" "$options" "$work/old"
                run "$new" "$input" "$way" "$work/$key" "$options" "$work/new"
                compared=$((compared + 1))
                for part in out err status; do
                    if ! cmp -s "$work/old.$part" "$work/new.$part"; then
                        echo "differs: ${input##*/case.} $options, $key key, $way: $part"
                        differences=$((differences + 1))
                    fi
                done
            done
        done
    done
done
echo "$compared runs compared ($symbols characters in the long text), $differences differences"
[ "$differences" -eq 0 ]
