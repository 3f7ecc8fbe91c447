#!/usr/bin/env python3
"""Draws the 64x40 language flags into ../flags/<language>_flag.png.

Each language gets a simplified drawing of a flag of a country (or, for Catalan
and Welsh, the region) where it is spoken. File names are the lower-cased
language names, matching how the store builds its resource path.

Usage: python3 make_flags.py [output_dir]
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # keep the asset folder free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))

from raster import (band, both, darken_border, disc, everywhere, minus,  # noqa: E402
                    polygon, rect, rotated, star, union, write_png, paint)

W, H = 64, 40

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def horizontal(*colours, weights=None):
    """Horizontal stripes top to bottom, optionally with relative heights."""
    weights = weights or [1] * len(colours)
    total, top, layers = sum(weights), 0.0, []
    for colour, weight in zip(colours, weights):
        bottom = top + H * weight / total
        layers.append((colour, rect(0, top, W, bottom)))
        top = bottom
    return layers


def vertical(*colours):
    step = W / len(colours)
    return [(c, rect(i * step, 0, (i + 1) * step, H)) for i, c in enumerate(colours)]


def nordic_cross(field, cross, x0, x1, y0, y1, inner=None):
    layers = [(field, everywhere), (cross, union(rect(x0, 0, x1, H), rect(0, y0, W, y1)))]
    if inner:
        colour, inset = inner
        layers.append((colour, union(rect(x0 + inset, 0, x1 - inset, H),
                                     rect(0, y0 + inset, W, y1 - inset))))
    return layers


def shield(x0, x1, y0, y_mid, y1):
    """Flat-topped shield whose lower part is half an ellipse."""
    cx, rx, ry = (x0 + x1) / 2, (x1 - x0) / 2, y1 - y_mid
    lower = lambda x, y: y >= y_mid and ((x - cx) / rx) ** 2 + ((y - y_mid) / ry) ** 2 < 1
    return union(rect(x0, y0, x1, y_mid), lower)


# ---- one function per language ------------------------------------------

def english():
    blue, red = (1, 33, 105), (200, 16, 46)
    return [
        (blue, everywhere),
        (WHITE, union(band(0, 0, W, H, 4.2), band(0, H, W, 0, 4.2))),
        (red, union(band(0, 0, W, H, 1.4), band(0, H, W, 0, 1.4))),
        (WHITE, union(rect(25.3, 0, 38.7, H), rect(0, 13.3, W, 26.7))),
        (red, union(rect(28, 0, 36, H), rect(0, 16, W, 24))),
    ]


def french():
    return vertical((0, 35, 149), WHITE, (237, 41, 57))


def spanish():
    return horizontal((170, 21, 27), (241, 191, 0), (170, 21, 27), weights=[1, 2, 1])


def italian():
    return vertical((0, 146, 70), WHITE, (206, 43, 55))


def german():
    return horizontal(BLACK, (221, 0, 0), (255, 206, 0))


def korean():
    red, blue = (205, 46, 58), (0, 71, 160)
    cx, cy, r = W / 2, H / 2, 10
    axis = math.degrees(math.atan2(H, W))  # the emblem leans along the flag's diagonal

    def taeguk_red(u, v):
        small = r / 2
        in_left = (u + small) ** 2 + v * v < small * small
        in_right = (u - small) ** 2 + v * v < small * small
        return in_left or (v < 0 and not in_right)

    layers = [(WHITE, everywhere),
              (blue, disc(cx, cy, r)),
              (red, both(disc(cx, cy, r), rotated(taeguk_red, cx, cy, axis)))]

    def trigram(pattern):
        # pattern: three bars from the emblem outward, True = solid, False = broken
        bar, gap, half_len = 1.7, 0.9, 5.0

        def inside(u, v):
            for i, solid in enumerate(pattern):
                u0 = -((3 * bar + 2 * gap) / 2) + i * (bar + gap)
                if u0 <= u < u0 + bar and abs(v) < half_len and (solid or abs(v) > 0.8):
                    return True
            return False

        return inside

    distance = 17.0
    corners = [  # (direction of the group from the centre, bars from inside out)
        (axis + 180, (True, True, True)),      # upper left: heaven
        (axis, (False, False, False)),         # lower right: earth
        (-axis, (False, True, False)),         # upper right: water
        (180 - axis, (True, False, True)),     # lower left: fire
    ]
    for angle, pattern in corners:
        gx = cx + distance * math.cos(math.radians(angle))
        gy = cy + distance * math.sin(math.radians(angle))
        layers.append((BLACK, rotated(trigram(pattern), gx, gy, angle)))
    return layers


def chinese():
    red, yellow = (238, 28, 37), (255, 222, 0)
    layers = [(red, everywhere), (yellow, star(10, 10, 6))]
    for sx, sy in ((20, 4), (24, 8), (24, 14), (20, 18)):
        towards_big = math.degrees(math.atan2(10 - sy, 10 - sx))
        layers.append((yellow, star(sx, sy, 2.1, angle_deg=towards_big)))
    return layers


def japanese():
    return [(WHITE, everywhere), (( 188, 0, 45), disc(W / 2, H / 2, 12))]


def russian():
    return horizontal(WHITE, (0, 57, 166), (213, 43, 30))


def portuguese():
    green, red, yellow, blue = (0, 102, 0), (255, 0, 0), (255, 215, 0), (0, 40, 160)
    cx, cy = W * 2 / 5, H / 2
    return [
        (red, everywhere),
        (green, rect(0, 0, cx, H)),
        (yellow, disc(cx, cy, 8.5)),
        (red, disc(cx, cy, 6.8)),  # closes the ring behind the shield
        (yellow, minus(disc(cx, cy, 6.8), disc(cx, cy, 6.0))),
        (red, shield(cx - 4, cx + 4, cy - 5, cy + 1, cy + 5)),
        (WHITE, shield(cx - 2.8, cx + 2.8, cy - 3.8, cy + 1, cy + 3.8)),
        (blue, union(rect(cx - 0.9, cy - 2.6, cx + 0.9, cy - 0.8),
                     rect(cx - 0.9, cy + 0.8, cx + 0.9, cy + 2.6),
                     rect(cx - 2.4, cy - 0.9, cx - 0.6, cy + 0.9),
                     rect(cx + 0.6, cy - 0.9, cx + 2.4, cy + 0.9))),
    ]


def polish():
    return horizontal(WHITE, (220, 20, 60))


def bengali():
    return [((0, 106, 78), everywhere), ((244, 42, 65), disc(W * 0.45, H / 2, 12.5))]


def bosnian():
    blue, yellow = (0, 35, 149), (254, 203, 0)
    layers = [(blue, everywhere), (yellow, polygon([(18, 0), (46, 0), (46, H)]))]
    # stars run parallel to the triangle's long side, cut at the top and bottom edges
    length = math.hypot(28, H)
    nx, ny = -H / length, 28 / length
    for k in range(9):
        y = k * 5.0
        x = 18 + 28 * (y - 5 * ny) / H + 5 * nx
        layers.append((WHITE, star(x, y, 2.3)))
    return layers


def catalan():
    stripe = H / 9
    layers = [((252, 221, 9), everywhere)]
    for i in (1, 3, 5, 7):
        layers.append(((218, 18, 26), rect(0, i * stripe, W, (i + 1) * stripe)))
    return layers


def czech():
    return horizontal(WHITE, (215, 20, 26)) + [((17, 69, 126), polygon([(0, 0), (W / 2, H / 2), (0, H)]))]


def welsh():
    # the cross of the patron saint: simpler to draw than the dragon at 64 px
    return [(BLACK, everywhere), ((255, 205, 0), union(rect(28, 0, 36, H), rect(0, 16, W, 24)))]


def danish():
    return nordic_cross((200, 16, 46), WHITE, 20.8, 27.7, 17.1, 22.9)


def finnish():
    return nordic_cross(WHITE, (0, 47, 108), 17.8, 28.4, 14.5, 25.5)


def hindi():
    navy = (0, 0, 128)
    cx, cy = W / 2, H / 2
    layers = horizontal((255, 153, 51), WHITE, (19, 136, 8))
    layers.append((navy, minus(disc(cx, cy, 6), disc(cx, cy, 5.1))))
    for k in range(12):
        a = math.radians(k * 15)
        spoke = band(cx, cy, cx + math.cos(a), cy + math.sin(a), 0.35)
        layers.append((navy, both(spoke, disc(cx, cy, 5.2))))
    layers.append((navy, disc(cx, cy, 1.3)))
    return layers


def croatian():
    red, blue = (255, 0, 0), (23, 23, 150)
    layers = horizontal(red, WHITE, blue)
    x0, y0, cell = 26.0, 11.0, 2.4
    outline = shield(x0 - 0.8, x0 + 5 * cell + 0.8, y0 - 0.8, y0 + 3 * cell, y0 + 5 * cell + 2.6)
    inner = shield(x0, x0 + 5 * cell, y0, y0 + 3 * cell, y0 + 5 * cell + 1.8)

    def checker(x, y):
        i, j = math.floor((x - x0) / cell), math.floor((y - y0) / cell)
        return (i + j) % 2 == 0

    layers += [(red, outline), (WHITE, inner), (red, both(inner, checker))]
    return layers


def hungarian():
    return horizontal((205, 42, 62), WHITE, (67, 111, 77))


def indonesian():
    return horizontal((255, 0, 0), WHITE)


def dutch():
    return horizontal((174, 28, 40), WHITE, (33, 70, 139))


def slovak():
    blue, red = (11, 78, 162), (238, 28, 37)
    layers = horizontal(WHITE, blue, red)
    outer = shield(11, 29, 7, 22, 33)
    inner = shield(12.2, 27.8, 8.2, 22, 31.6)
    cross = union(rect(19.1, 10.5, 20.9, 27),
                  rect(16.5, 13.2, 23.5, 14.9),
                  rect(15, 17.4, 25, 19.1))
    hills = both(inner, union(disc(20, 31.5, 4.4), disc(15.2, 33.5, 4.2), disc(24.8, 33.5, 4.2)))
    layers += [(WHITE, outer), (red, inner), (WHITE, cross), (blue, minus(hills, rect(0, 0, W, 26.5)))]
    return layers


def albanian():
    half = [(1.5, 10), (2.5, 7), (4.5, 6), (7.5, 6.5), (6, 8), (4, 9), (3.5, 12),
            (7, 10.5), (11, 9), (15, 8.5), (14.5, 11), (17, 11.5), (15.5, 14),
            (17.5, 15), (15.5, 17.5), (16.5, 19), (13, 20.5), (10, 21), (6, 21.5),
            (5, 25), (7, 28), (5, 29), (6, 32), (3, 31), (1.5, 33)]
    cx = W / 2
    outline = [(cx, 13)] + [(cx + x, y) for x, y in half] + [(cx, 32)]
    outline += [(cx - x, y) for x, y in reversed(half)]
    return [((228, 30, 32), everywhere), (BLACK, polygon(outline))]


def serbian():
    return horizontal((198, 54, 60), (12, 64, 118), WHITE)


def swedish():
    return nordic_cross((0, 106, 167), (254, 204, 0), 20, 28, 16, 24)


def swahili():
    green, blue, yellow = (30, 181, 58), (0, 163, 221), (252, 209, 22)
    upper_left = lambda x, y: x * H + y * W < W * H
    return [
        (blue, everywhere),
        (green, upper_left),
        (yellow, band(0, H, W, 0, 6.6)),
        (BLACK, band(0, H, W, 0, 5.0)),
    ]


def tamil():
    red = (238, 37, 54)
    layers = horizontal(red, WHITE)
    layers.append((WHITE, minus(disc(12.5, 10, 6.8), disc(15.2, 10, 6.3))))
    for k in range(5):
        a = math.radians(-90 + k * 72)
        layers.append((WHITE, star(19.5 + 3.4 * math.cos(a), 10 + 3.4 * math.sin(a), 1.4)))
    return layers


def thai():
    red, blue = (165, 25, 49), (45, 42, 74)
    return horizontal(red, WHITE, blue, WHITE, red, weights=[1, 1, 2, 1, 1])


def turkish():
    return [
        ((227, 10, 23), everywhere),
        (WHITE, minus(disc(22, 20, 10), disc(24.6, 20, 8))),
        (WHITE, star(33.8, 20, 5, angle_deg=180)),
    ]


def vietnamese():
    return [((218, 37, 29), everywhere), ((255, 255, 0), star(W / 2, H / 2, 12))]


def arabic():
    return horizontal((0, 115, 47), WHITE, BLACK) + [((255, 0, 0), rect(0, 0, 16, H))]


def chinesetw():
    red, blue = (254, 0, 0), (0, 0, 149)
    cx, cy = 16, 10
    return [
        (red, everywhere),
        (blue, rect(0, 0, W / 2, H / 2)),
        (WHITE, star(cx, cy, 7.5, 4.6, points=12)),
        (blue, disc(cx, cy, 4.3)),
        (WHITE, disc(cx, cy, 3.6)),
    ]


# Same names and order as the Language enumeration.
FLAGS = [
    ("English", english), ("French", french), ("Spanish", spanish), ("Italian", italian),
    ("German", german), ("Korean", korean), ("Chinese", chinese), ("Japanese", japanese),
    ("Russian", russian), ("Portuguese", portuguese), ("Polish", polish), ("Bengali", bengali),
    ("Bosnian", bosnian), ("Catalan", catalan), ("Czech", czech), ("Welsh", welsh),
    ("Danish", danish), ("Finnish", finnish), ("Hindi", hindi), ("Croatian", croatian),
    ("Hungarian", hungarian), ("Indonesian", indonesian), ("Dutch", dutch), ("Slovak", slovak),
    ("Albanian", albanian), ("Serbian", serbian), ("Swedish", swedish), ("Swahili", swahili),
    ("Tamil", tamil), ("Thai", thai), ("Turkish", turkish), ("Vietnamese", vietnamese),
    ("Arabic", arabic), ("ChineseTW", chinesetw),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "flags")
    os.makedirs(out_dir, exist_ok=True)
    for name, draw in FLAGS:
        layers = [(colour + (255,), shape) for colour, shape in draw()]
        rows = darken_border(paint(W, H, layers))
        write_png(os.path.join(out_dir, f"{name.lower()}_flag.png"), rows, with_alpha=False)


if __name__ == "__main__":
    main()
