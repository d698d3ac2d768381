#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Vestrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes how a screenshot looks in grayscale and to eyes with red-green
colour blindness (deuteranopia, protanopia), beside the picture, so the
pieces and the coded names can be checked to read without colour.

    simulate_colour_vision.py SHOT.png [MORE.png ...]

writes SHOT-gray.png, SHOT-deutan.png and SHOT-protan.png. Reads and
writes the pictures through netpbm (pngtopnm, pnmtopng)."""
import subprocess
import sys

# Linear-RGB matrices of full dichromacy, as commonly used to simulate it.
MATRICES = {
    "deutan": ((0.29275, 0.70725, 0.0), (0.29275, 0.70725, 0.0), (-0.02234, 0.02234, 1.0)),
    "protan": ((0.11238, 0.88762, 0.0), (0.11238, 0.88762, 0.0), (0.00401, -0.00401, 1.0)),
}


def to_linear(c):
    c /= 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(c):
    c = min(1.0, max(0.0, c))
    c = c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055
    return round(c * 255)


def read_png(name):
    data = subprocess.run(["pngtopnm", name], check=True, capture_output=True).stdout
    fields, at = [], 0
    while len(fields) < 4:  # magic, width, height, maximum
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit(name + ": not an 8-bit colour picture")
    return int(fields[1]), int(fields[2]), data[at + 1:]


def write_png(name, width, height, pixels):
    header = b"P6\n%d %d\n255\n" % (width, height)
    png = subprocess.run(["pnmtopng"], input=header + bytes(pixels), check=True, capture_output=True).stdout
    with open(name, "wb") as out:
        out.write(png)


def transform(pixels, colour):
    table, out = {}, bytearray(len(pixels))
    for i in range(0, len(pixels), 3):
        rgb = bytes(pixels[i:i + 3])
        if rgb not in table:
            table[rgb] = colour(rgb)
        out[i:i + 3] = table[rgb]
    return out


def gray(rgb):
    lin = [to_linear(float(v)) for v in rgb]
    v = to_srgb(0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2])
    return bytes((v, v, v))


def dichromat(matrix):
    def colour(rgb):
        lin = [to_linear(float(v)) for v in rgb]
        return bytes(to_srgb(sum(m * v for m, v in zip(row, lin))) for row in matrix)
    return colour


def main(files):
    for name in files:
        width, height, pixels = read_png(name)
        stem = name[:-4] if name.lower().endswith(".png") else name
        write_png(stem + "-gray.png", width, height, transform(pixels, gray))
        for kind, matrix in MATRICES.items():
            write_png(stem + "-" + kind + ".png", width, height, transform(pixels, dichromat(matrix)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]) if len(sys.argv) > 1 else (print(__doc__) or 2))
