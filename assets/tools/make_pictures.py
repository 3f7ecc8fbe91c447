#!/usr/bin/env python3
"""Writes the game's pictures with the standard library only, byte-for-byte reproducible:

  sprites/circle.png     128x128 white disc with a soft edge; the renderers tint it, so one
                         picture serves the head, the segments and every loose circle
  apps/icons/<app>.png   96x96 cross-promotion icons, one per app of apps/applist.tsv: a rounded
                         square in the app's colour with a simple white motif

Usage: python3 make_pictures.py [assets_dir]   (default: the folder above this one)
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the asset folder free of caches
from raster import SUPERSAMPLE, disc, polygon, ring, star, union, write_png  # noqa: E402

SIZE = 96  # icons
CIRCLE_SIZE = 128
CIRCLE_EDGE = 1.5  # anti-aliasing width of the circle sprite, pixels
CORNER = 20


def rounded_square(x, y):
    cx = min(max(x, CORNER), SIZE - CORNER)
    cy = min(max(y, CORNER), SIZE - CORNER)
    return (x - cx) ** 2 + (y - cy) ** 2 <= CORNER * CORNER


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


def circle_alpha(x, y):
    c = CIRCLE_SIZE / 2
    d = ((x + 0.5 - c) ** 2 + (y + 0.5 - c) ** 2) ** 0.5
    return max(0.0, min(1.0, (c - 1 - d) / CIRCLE_EDGE + 0.5))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..")
    circle = [[(255, 255, 255, round(circle_alpha(x, y) * 255)) for x in range(CIRCLE_SIZE)]
              for y in range(CIRCLE_SIZE)]
    write_png(os.path.join(assets, "sprites", "circle.png"), circle)
    for name, background, motifs in ICONS:
        shapes = [MOTIFS[m] for m in motifs]
        rows = [[pixel(x, y, background, shapes) for x in range(SIZE)] for y in range(SIZE)]
        write_png(os.path.join(assets, "apps", "icons", name + ".png"), rows)


if __name__ == "__main__":
    main()
