#!/usr/bin/env python3
"""Writes the shell's button icons: a white motif on a clear 96x96 picture, byte-for-byte
reproducible. The button under it draws the rounded fill every control shares (docs/style.md), so
icon and text buttons are one family.

  sprites/shell/share.png        the share button: three linked dots
  sprites/shell/website.png      the maker's web page: a globe
  sprites/shell/leaderboard.png  the leaderboard: a podium
  sprites/shell/sound_on.png     the menu's sound switch while sounds play: a speaker and its waves
  sprites/shell/sound_off.png    the same switch while muted: the speaker crossed out
  sprites/shell/pause.png        a watched replay's pause: two bars
  sprites/shell/play.png         and its play, while paused: a triangle
  sprites/shell/faster.png       its twice-the-speed: two triangles
  sprites/shell/leave.png        leaving it: a cross

Usage: python3 make_shell_icons.py [assets_dir]   (default: the folder above this one)
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder among the assets
from make_pictures import SIZE  # noqa: E402
from raster import SUPERSAMPLE, both, disc, polygon, rect, ring, union, write_png  # noqa: E402


def motif_pixel(x, y, motif):
    """White, with the share of the pixel's samples inside the motif as its alpha."""
    n = SUPERSAMPLE
    hits = sum(motif(x + (sx + 0.5) / n, y + (sy + 0.5) / n) for sy in range(n) for sx in range(n))
    return (255, 255, 255, round(hits / (n * n) * 255))


def bar(x0, y0, x1, y1, width):
    """A straight stroke of the given width between two points."""
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])


SPEAKER = union(rect(20, 38, 34, 58), polygon([(30, 38), (50, 22), (50, 74), (30, 58)]))
RIGHT_OF_SPEAKER = lambda x, y: x > 56 and abs(y - 48) < (x - 48) * 1.1

ICONS = [
    ("share",
     union(disc(66, 26, 11), disc(30, 48, 11), disc(66, 70, 11), bar(30, 48, 66, 26, 6), bar(30, 48, 66, 70, 6))),
    ("website",
     union(ring(48, 48, 32, 26), rect(18, 45, 78, 51), rect(45, 18, 51, 78),
           lambda x, y: 0.72 <= ((x - 48) / 15) ** 2 + ((y - 48) / 30) ** 2 < 1.0)),
    ("leaderboard",
     union(rect(18, 50, 38, 78), rect(38, 26, 58, 78), rect(58, 58, 78, 78))),
    ("sound_on",
     union(SPEAKER, both(union(ring(48, 48, 20, 15), ring(48, 48, 32, 27)), RIGHT_OF_SPEAKER))),
    ("sound_off",
     union(SPEAKER, bar(58, 36, 78, 60, 6), bar(58, 60, 78, 36, 6))),
    ("pause", union(rect(30, 24, 42, 72), rect(54, 24, 66, 72))),
    ("play", polygon([(32, 22), (74, 48), (32, 74)])),
    ("faster", union(polygon([(18, 26), (48, 48), (18, 70)]), polygon([(48, 26), (78, 48), (48, 70)]))),
    ("leave", union(bar(28, 28, 68, 68, 9), bar(28, 68, 68, 28, 9))),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..")
    for name, motif in ICONS:
        rows = [[motif_pixel(x, y, motif) for x in range(SIZE)] for y in range(SIZE)]
        write_png(os.path.join(assets, "sprites", "shell", name + ".png"), rows)


if __name__ == "__main__":
    main()
