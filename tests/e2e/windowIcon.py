#!/usr/bin/env python3
"""Checks the program's icon from outside: its resource names compiled into the binary, and the
images that _NET_WM_ICON of the running window holds (as `xprop -f _NET_WM_ICON 32c '=$0+'`
prints it), each against the PNG of the same size in the icons folder, pixel for pixel.

Usage: windowIcon.py --binary PROGRAM --icons ICON_DIR [--xprop DUMP] [--sizes 16,32,48,256]
(--sizes: the images the window must carry; the binary must hold all four.)
"""
import argparse
import pathlib
import re
import subprocess
import sys


def resourceNames(sizes):
    # rcc stores each name in UTF-16, big-endian, in its tree of names.
    return [f"veldramo-{size}.png".encode("utf-16-be") for size in sizes]


def windowImages(dump):
    """The images of a _NET_WM_ICON value: width, height, then width * height ARGB pixels."""
    match = re.search(r"_NET_WM_ICON\S*\s*=\s*(.*)", dump, re.S)
    if not match:
        return None
    values = [int(value) for value in re.findall(r"\d+", match.group(1))]
    images = {}
    while len(values) >= 2:
        width, height = values[0], values[1]
        pixels = values[2:2 + width * height]
        if width <= 0 or height <= 0 or len(pixels) != width * height:
            raise ValueError(f"a truncated {width}x{height} image in _NET_WM_ICON")
        images[(width, height)] = pixels
        values = values[2 + width * height:]
    return images


def pngPixels(path, size):
    """The PNG as non-premultiplied ARGB values, as _NET_WM_ICON holds them."""
    raw = subprocess.run(["convert", str(path), "-depth", "8", "rgba:-"], check=True,
                         capture_output=True).stdout
    if len(raw) != size * size * 4:
        raise ValueError(f"{path} is not {size}x{size}")
    return [(raw[i + 3] << 24) | (raw[i] << 16) | (raw[i + 1] << 8) | raw[i + 2]
            for i in range(0, len(raw), 4)]


def differing(shown, expected):
    """How many pixels differ. Qt keeps an icon premultiplied by its alpha and hands it on
    unpremultiplied, so a partly transparent pixel may come back with a colour one step off;
    the pixels are compared premultiplied, one step apart at most, and the alpha exactly."""
    def premultiplied(pixel):
        alpha = pixel >> 24
        return [((pixel >> shift) & 0xFF) * alpha / 255 for shift in (16, 8, 0)]

    count = 0
    for a, b in zip(shown, expected):
        if a >> 24 != b >> 24 or any(
                abs(x - y) > 1 for x, y in zip(premultiplied(a), premultiplied(b))):
            count += 1
    return count


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--icons", required=True)
    parser.add_argument("--xprop")
    parser.add_argument("--sizes", default="16,32,48,256")
    arguments = parser.parse_args()
    sizes = [int(size) for size in arguments.sizes.split(",")]
    failures = []

    binary = pathlib.Path(arguments.binary).read_bytes()
    everySize = (16, 32, 48, 256)
    for size, name in zip(everySize, resourceNames(everySize)):
        if name not in binary:
            failures.append(f"{arguments.binary} holds no resource veldramo-{size}.png")

    if arguments.xprop:
        dump = pathlib.Path(arguments.xprop).read_text()
        images = windowImages(dump)
        if images is None:
            failures.append(f"the window has no _NET_WM_ICON: {dump.strip()}")
        else:
            for size in sizes:
                shown = images.get((size, size))
                if shown is None:
                    failures.append(f"_NET_WM_ICON has no {size}x{size} image "
                                    f"(it has {sorted(images)})")
                    continue
                expected = pngPixels(pathlib.Path(arguments.icons) / f"veldramo-{size}.png", size)
                count = differing(shown, expected)
                if count:
                    failures.append(f"the {size}x{size} image of _NET_WM_ICON differs from "
                                    f"veldramo-{size}.png in {count} of {size * size} pixels")
            print("_NET_WM_ICON: " + ", ".join(f"{w}x{h}" for w, h in sorted(images)))

    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
