#!/usr/bin/env python3
"""Draws the 64x64 "LocalizedSprite" picture (a speech bubble) into ../sprites/.

Usage: python3 make_sprite.py [output_dir]
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the asset folder free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from raster import disc, paint, polygon, rounded_rect, union, write_png  # noqa: E402

SIZE = 64
OUTLINE = (40, 50, 80, 255)
FILL = (255, 255, 255, 255)
DOTS = (255, 77, 38, 255)  # same warm orange as the reminder icon


def layers():
    outer = union(rounded_rect(4, 6, 60, 46, 12), polygon([(13, 40), (27, 40), (9, 59)]))
    inner = union(rounded_rect(7, 9, 57, 43, 9.5), polygon([(16, 38), (24, 38), (13.5, 52)]))
    dots = union(disc(20, 26, 4), disc(32, 26, 4), disc(44, 26, 4))
    return [(OUTLINE, outer), (FILL, inner), (DOTS, dots)]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "sprites")
    os.makedirs(out_dir, exist_ok=True)
    write_png(os.path.join(out_dir, "localized_sprite.png"), paint(SIZE, SIZE, layers()))


if __name__ == "__main__":
    main()
