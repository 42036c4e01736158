#!/usr/bin/env python3
"""Makes a screenshot small enough for the docs: halves it (averaging each 2 x 2 block) and writes
it with a palette of 252 colours, dithered, which keeps a dark game view readable at a fraction
of the size of a full-colour picture.

  python3 tools/art/shrink_png.py IN.png OUT.png [--halve N]   (N halvings, 1 by default)

Reads the 8-bit RGB or RGBA PNGs the game's --screenshot and tools/kit_sheet write.
"""

import struct
import sys
import zlib

LEVELS = (6, 7, 6)  # red, green, blue steps: 252 colours
BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s: not a PNG" % path)
    at, idat, width, height, channels = 8, b"", 0, 0, 0
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError("%s: only 8-bit RGB or RGBA" % path)
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    pixels = [[tuple(row[x * channels:x * channels + 3]) for x in range(width)] for row in rows]
    return width, height, pixels


def halve(width, height, pixels):
    w, h = width // 2, height // 2
    out = []
    for y in range(h):
        a, b = pixels[2 * y], pixels[2 * y + 1]
        out.append([tuple((a[2 * x][c] + a[2 * x + 1][c] + b[2 * x][c] + b[2 * x + 1][c] + 2) // 4 for c in range(3))
                    for x in range(w)])
    return w, h, out


def write_png8(path, width, height, pixels):
    palette = bytearray()
    for r in range(LEVELS[0]):
        for g in range(LEVELS[1]):
            for b in range(LEVELS[2]):
                palette += bytes(round(v * 255 / (n - 1)) for v, n in zip((r, g, b), LEVELS))
    raw = bytearray()
    for y, row in enumerate(pixels):
        raw.append(0)
        for x, pixel in enumerate(row):
            threshold = (BAYER[y % 4][x % 4] + 0.5) / 16.0
            steps = [min(n - 1, int(v * (n - 1) / 255.0 + threshold)) for v, n in zip(pixel, LEVELS)]
            raw.append((steps[0] * LEVELS[1] + steps[1]) * LEVELS[2] + steps[2])

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)))
        out.write(chunk(b"PLTE", bytes(palette)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        out.write(chunk(b"IEND", b""))


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    halvings = int(argv[argv.index("--halve") + 1]) if "--halve" in argv else 1
    if "--halve" in argv:
        args.remove(str(halvings))
    if len(args) != 2:
        print(__doc__)
        return 2
    width, height, pixels = read_png(args[0])
    for _ in range(halvings):
        width, height, pixels = halve(width, height, pixels)
    write_png8(args[1], width, height, pixels)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
