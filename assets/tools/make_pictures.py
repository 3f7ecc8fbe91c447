#!/usr/bin/env python3
"""Writes the game's pictures with the standard library only, byte-for-byte reproducible:

  sprites/circle.png     128x128 white disc with a soft edge; the renderers tint it, so one
                         picture serves the head, the segments and every loose circle
  apps/icons/<app>.png   96x96 cross-promotion icons, one per app of apps/applist.tsv: a rounded
                         square in the app's colour with a simple white motif

Usage: python3 make_pictures.py [assets_dir]   (default: the folder above this one)
"""

import math
import os
import struct
import sys
import zlib

SIZE = 96  # icons
SUPERSAMPLE = 4
CIRCLE_SIZE = 128
CIRCLE_EDGE = 1.5  # anti-aliasing width of the circle sprite, pixels
CORNER = 20


def rounded_square(x, y):
    cx = min(max(x, CORNER), SIZE - CORNER)
    cy = min(max(y, CORNER), SIZE - CORNER)
    return (x - cx) ** 2 + (y - cy) ** 2 <= CORNER * CORNER


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 < r * r


def ring(cx, cy, outer, inner):
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 < outer * outer


def polygon(points):
    def inside(x, y):
        hit, j = False, len(points) - 1
        for i, (xi, yi) in enumerate(points):
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit
    return inside


def star(cx, cy, r_outer, r_inner, tips):
    pts = []
    for k in range(tips * 2):
        r = r_outer if k % 2 == 0 else r_inner
        a = -math.pi / 2 + k * math.pi / tips
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


# Motifs, in pixels of the 96 px icon.
MOTIFS = {
    "drop": polygon([(48, 16), (70, 52), (26, 52)]),
    "drop_disc": disc(48, 58, 22),
    "tower": union(*(polygon([(30 + k * 4, 78 - k * 18), (66 - k * 4, 78 - k * 18),
                              (66 - k * 4, 64 - k * 18), (30 + k * 4, 64 - k * 18)]) for k in range(3))),
    "orbit": union(ring(48, 48, 34, 28), disc(48, 48, 12), disc(78, 40, 7)),
    "pebbles": union(disc(32, 62, 12), disc(58, 64, 14), disc(45, 38, 11)),
    "lantern": union(polygon([(36, 30), (60, 30), (66, 70), (30, 70)]), disc(48, 22, 6)),
    "garden": union(*(disc(28 + 20 * (k % 3), 30 + 20 * (k // 3), 7) for k in range(9))),
    "fizz": union(disc(40, 64, 14), disc(60, 44, 10), disc(44, 30, 6), disc(66, 22, 4)),
    "fox": star(48, 50, 32, 14, 5),
}

# (icon file, background colour, motifs): one entry per app of the list.
ICONS = [
    ("blipple", (0.25, 0.55, 0.95), ["drop", "drop_disc"]),
    ("tumbly", (0.95, 0.55, 0.25), ["tower"]),
    ("orbitknots", (0.35, 0.3, 0.75), ["orbit"]),
    ("pebblesort", (0.4, 0.7, 0.5), ["pebbles"]),
    ("lanterns", (0.85, 0.3, 0.4), ["lantern"]),
    ("dotgarden", (0.3, 0.65, 0.7), ["garden"]),
    ("fizzpop", (0.95, 0.75, 0.2), ["fizz"]),
    ("hopfox", (0.9, 0.45, 0.6), ["fox"]),
]


def pixel(x, y, background, shapes):
    r = g = b = a = 0.0
    n = SUPERSAMPLE
    for sy in range(n):
        for sx in range(n):
            px, py = x + (sx + 0.5) / n, y + (sy + 0.5) / n
            if not rounded_square(px, py):
                continue
            white = any(s(px, py) for s in shapes)
            c = (1.0, 1.0, 1.0) if white else background
            r, g, b, a = r + c[0], g + c[1], b + c[2], a + 1
    if a == 0:
        return (0, 0, 0, 0)
    return tuple(round(v / a * 255) for v in (r, g, b)) + (round(a / (n * n) * 255),)


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def circle_alpha(x, y):
    c = CIRCLE_SIZE / 2
    d = ((x + 0.5 - c) ** 2 + (y + 0.5 - c) ** 2) ** 0.5
    return max(0.0, min(1.0, (c - 1 - d) / CIRCLE_EDGE + 0.5))


def write(path, width, height, rows):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png(width, height, rows))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..")
    circle = [[(255, 255, 255, round(circle_alpha(x, y) * 255)) for x in range(CIRCLE_SIZE)]
              for y in range(CIRCLE_SIZE)]
    write(os.path.join(assets, "sprites", "circle.png"), CIRCLE_SIZE, CIRCLE_SIZE, circle)
    for name, background, motifs in ICONS:
        shapes = [MOTIFS[m] for m in motifs]
        rows = [[pixel(x, y, background, shapes) for x in range(SIZE)] for y in range(SIZE)]
        write(os.path.join(assets, "apps", "icons", name + ".png"), SIZE, SIZE, rows)


if __name__ == "__main__":
    main()
