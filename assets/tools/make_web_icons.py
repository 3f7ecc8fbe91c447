#!/usr/bin/env python3
"""Writes the icons of the web page and its home-screen app, byte-for-byte reproducible:
a chain of white circles with its head closing in on a yellow one, on the first theme colour.

  icon-192.png           the manifest's small icon, a rounded square on transparent corners
  icon-512.png           the manifest's large icon and the splash screen
  icon-maskable-512.png  full bleed, the motif inside the central circle that launchers keep
  apple-touch-icon.png   180 px, full bleed (the home screen rounds it itself)
  favicon-32.png         the browser tab

Usage: python3 make_web_icons.py [out_dir]   (default: app/web/icons of the checkout)
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder among the assets
from raster import band, both, disc, everywhere, paint, rounded_rect, union, write_png  # noqa: E402

BACKGROUND = (0x2B, 0x3A, 0x55, 255)  # the first colour of the game's ColorManager
WHITE = (255, 255, 255, 255)
YELLOW = (0xFF, 0xD1, 0x66, 255)  # the most common loose circle

# The motif in units of a 1 x 1 icon: segments tail first, then the head; the loose circle ahead.
CHAIN = [(0.24, 0.74), (0.40, 0.62), (0.33, 0.44), (0.52, 0.36)]
CHAIN_RADIUS = 0.055
HEAD = (0.66, 0.47)
HEAD_RADIUS = 0.095
LINE_HALF_WIDTH = 0.016
LOOSE = (0.76, 0.24)
LOOSE_RADIUS = 0.06


def segment(a, b, half_width):
    """A stroke between two points: the band of their line cut to the span between them."""
    (x0, y0), (x1, y1) = a, b
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    within = lambda x, y: 0 <= (x - x0) * dx + (y - y0) * dy <= length2  # noqa: E731
    return both(band(x0, y0, x1, y1, half_width), within)


def motif_layers(size, scale):
    """The chain, head and loose circle drawn at `scale` of the icon, centred, in pixels."""
    offset = size * (1 - scale) / 2

    def at(point):
        return (offset + point[0] * size * scale, offset + point[1] * size * scale)

    unit = size * scale
    points = [at(p) for p in CHAIN + [HEAD]]
    lines = union(*(segment(points[i], points[i + 1], LINE_HALF_WIDTH * unit) for i in range(len(points) - 1)))
    circles = union(*(disc(x, y, CHAIN_RADIUS * unit) for x, y in points[:-1]),
                    disc(points[-1][0], points[-1][1], HEAD_RADIUS * unit))
    loose = disc(*at(LOOSE), LOOSE_RADIUS * unit)
    return [(WHITE, lines), (WHITE, circles), (YELLOW, loose)]


def icon(size, full_bleed, scale):
    field = everywhere if full_bleed else rounded_rect(0, 0, size, size, size * 0.2)
    return paint(size, size, [(BACKGROUND, field)] + [(c, both(field, s)) for c, s in motif_layers(size, scale)])


# (file, size, full bleed, motif scale): a maskable icon keeps its motif inside the middle 80 %.
ICONS = [
    ("icon-192.png", 192, False, 1.0),
    ("icon-512.png", 512, False, 1.0),
    ("icon-maskable-512.png", 512, True, 0.72),
    ("apple-touch-icon.png", 180, True, 0.9),
    ("favicon-32.png", 32, False, 1.0),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "app", "web", "icons")
    for name, size, full_bleed, scale in ICONS:
        write_png(os.path.join(out, name), icon(size, full_bleed, scale))


if __name__ == "__main__":
    main()
