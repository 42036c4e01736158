"""The pictures the warning notice shows of a creature (content/sprites/<name>.png), drawn here from
shapes so nothing is a stored drawing: run `python3 tools/art/warning_sprites.py` and commit what it
writes once it is final. Each is a silhouette on a transparent ground, 100 x 200, fitted into the
notice's 50 x 100 box.

  juan    the black cat of the alley, sitting, its red eyes lit"""

import math
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 100, 200
SAMPLES = 4  # per side, for smooth edges
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "sprites")


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def triangle(a, b, c):
    def inside(x, y):
        def side(p, q):
            return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
        d1, d2, d3 = side(a, b), side(b, c), side(c, a)
        return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))
    return inside


def tail(x, y):
    # A curling band beside the body.
    t = (y - 120) / 70.0
    if not 0.0 <= t <= 1.0:
        return False
    centre = 82 - 16 * math.sin(t * math.pi)
    return abs(x - centre) <= 5


CAT = [ellipse(50, 140, 34, 52), ellipse(50, 72, 27, 24), triangle((26, 62), (30, 30), (44, 52)),
       triangle((74, 62), (70, 30), (56, 52)), tail, ellipse(38, 188, 12, 8), ellipse(62, 188, 12, 8)]
EYES = [ellipse(39, 70, 6, 4), ellipse(61, 70, 6, 4)]
FUR = (22, 20, 26)
EYE = (255, 58, 42)


def pixel(x, y):
    """The colour and coverage of one pixel, averaged over its samples."""
    fur = eye = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            px, py = x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES
            if any(shape(px, py) for shape in EYES):
                eye += 1
            elif any(shape(px, py) for shape in CAT):
                fur += 1
    total = SAMPLES * SAMPLES
    alpha = (fur + eye) / total
    if alpha == 0:
        return (0, 0, 0, 0)
    colour = [(FUR[i] * fur + EYE[i] * eye) / (fur + eye) for i in range(3)]
    return tuple(int(round(v)) for v in colour) + (int(round(alpha * 255)),)


def write_png(path, rows):
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for rgba in row:
            raw += bytes(rgba)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        out.write(chunk(b"IEND", b""))


def main():
    os.makedirs(ROOT, exist_ok=True)
    rows = [[pixel(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]
    path = os.path.join(ROOT, "juan.png")
    write_png(path, rows)
    print("wrote %s (%d bytes)" % (os.path.relpath(path), os.path.getsize(path)))


if __name__ == "__main__":
    sys.exit(main())
