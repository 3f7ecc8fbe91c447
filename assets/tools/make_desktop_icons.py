#!/usr/bin/env python3
"""Writes the desktop game's icons in the sizes desktops look for, byte-for-byte reproducible:
the web page's rounded-square icon (make_web_icons.py), one PNG per size.

  wibblo-<N>.png   for N in 32, 48, 64, 128, 256, 512; installed as
                   share/icons/hicolor/<N>x<N>/apps/wibblo.png

Usage: python3 make_desktop_icons.py [out_dir]   (default: app/desktop/icons of the checkout)
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder among the assets
from make_web_icons import icon  # noqa: E402
from raster import write_png  # noqa: E402

SIZES = [32, 48, 64, 128, 256, 512]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "app", "desktop", "icons")
    for size in SIZES:
        write_png(os.path.join(out, "wibblo-%d.png" % size), icon(size, False, 1.0))


if __name__ == "__main__":
    main()
