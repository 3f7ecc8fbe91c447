#!/usr/bin/env python3
"""Writes the shell's button icons, in the style of the cross-promotion icons (make_pictures.py):
96x96 rounded squares in a colour with a white motif, byte-for-byte reproducible.

  sprites/shell/share.png        the share button: three linked dots
  sprites/shell/website.png      the maker's web page: a globe
  sprites/shell/leaderboard.png  the leaderboard: a podium
  sprites/shell/sound_on.png     the menu's sound switch while sounds play: a speaker and its waves
  sprites/shell/sound_off.png    the same switch while muted: the speaker crossed out

Usage: python3 make_shell_icons.py [assets_dir]   (default: the folder above this one)
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder among the assets
from make_pictures import SIZE, pixel  # noqa: E402
from raster import both, disc, polygon, rect, ring, union, write_png  # noqa: E402


def bar(x0, y0, x1, y1, width):
    """A straight stroke of the given width between two points."""
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])


SPEAKER = union(rect(20, 38, 34, 58), polygon([(30, 38), (50, 22), (50, 74), (30, 58)]))
RIGHT_OF_SPEAKER = lambda x, y: x > 56 and abs(y - 48) < (x - 48) * 1.1

ICONS = [
    ("share", (0.3, 0.6, 0.9),
     union(disc(66, 26, 11), disc(30, 48, 11), disc(66, 70, 11), bar(30, 48, 66, 26, 6), bar(30, 48, 66, 70, 6))),
    ("website", (0.35, 0.7, 0.5),
     union(ring(48, 48, 32, 26), rect(18, 45, 78, 51), rect(45, 18, 51, 78),
           lambda x, y: 0.72 <= ((x - 48) / 15) ** 2 + ((y - 48) / 30) ** 2 < 1.0)),
    ("leaderboard", (0.95, 0.65, 0.2),
     union(rect(18, 50, 38, 78), rect(38, 26, 58, 78), rect(58, 58, 78, 78))),
    ("sound_on", (0.55, 0.45, 0.85),
     union(SPEAKER, both(union(ring(48, 48, 20, 15), ring(48, 48, 32, 27)), RIGHT_OF_SPEAKER))),
    ("sound_off", (0.5, 0.5, 0.58),
     union(SPEAKER, bar(58, 36, 78, 60, 6), bar(58, 60, 78, 36, 6))),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..")
    for name, background, motif in ICONS:
        rows = [[pixel(x, y, background, [motif]) for x in range(SIZE)] for y in range(SIZE)]
        write_png(os.path.join(assets, "sprites", "shell", name + ".png"), rows)


if __name__ == "__main__":
    main()
