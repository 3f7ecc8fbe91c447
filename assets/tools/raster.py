"""Tiny dependency-free painter: shapes as point tests, supersampled, written as PNG.

Shared by every picture script under assets/ so all PNGs are written the same way.

A picture is a list of layers (colour, shape); later layers paint over earlier ones.
A shape is a function (x, y) -> bool in pixel units, so shapes combine with
plain boolean logic (union, difference) and stay readable.
"""

import math
import os
import struct
import zlib

SUPERSAMPLE = 4  # 4x4 samples per pixel keeps discs and stars smooth at 64 px


# ---- shapes -------------------------------------------------------------

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 < r * r


def ring(cx, cy, r_outer, r_inner):
    outer, inner = disc(cx, cy, r_outer), disc(cx, cy, r_inner)
    return lambda x, y: outer(x, y) and not inner(x, y)


def polygon(points):
    """Even-odd point-in-polygon test."""
    pts = list(points)

    def inside(x, y):
        hit = False
        j = len(pts) - 1
        for i, (xi, yi) in enumerate(pts):
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                hit = not hit
            j = i
        return hit

    return inside


def star_points(cx, cy, r_outer, r_inner=None, points=5, angle_deg=-90.0):
    """Outline of a regular star; the first tip points along angle_deg (-90 is up)."""
    if r_inner is None:
        r_inner = r_outer * 0.382  # the classic five-pointed star
    out = []
    for k in range(points * 2):
        r = r_outer if k % 2 == 0 else r_inner
        a = math.radians(angle_deg) + k * math.pi / points
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def star(cx, cy, r_outer, r_inner=None, points=5, angle_deg=-90.0):
    return polygon(star_points(cx, cy, r_outer, r_inner, points, angle_deg))


def band(x0, y0, x1, y1, half_width):
    """Points closer than half_width to the infinite line through two points."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    return lambda x, y: abs((x - x0) * dy - (y - y0) * dx) / length < half_width


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 < radius * radius

    return inside


def rotated(local_shape, cx, cy, angle_deg):
    """local_shape is drawn around the origin and then turned by angle_deg about (cx, cy)."""
    c, s = math.cos(math.radians(angle_deg)), math.sin(math.radians(angle_deg))

    def inside(x, y):
        dx, dy = x - cx, y - cy
        return local_shape(dx * c + dy * s, -dx * s + dy * c)

    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def minus(shape, cut):
    return lambda x, y: shape(x, y) and not cut(x, y)


def everywhere(x, y):
    return True


# ---- painting -----------------------------------------------------------

def paint(width, height, layers, background=(0, 0, 0, 0)):
    """Render layers into rows of RGBA tuples, averaging SUPERSAMPLE^2 samples per pixel."""
    n = SUPERSAMPLE
    offsets = [(i + 0.5) / n for i in range(n)]
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            acc = [0.0, 0.0, 0.0, 0.0]
            for oy in offsets:
                for ox in offsets:
                    colour = background
                    x, y = px + ox, py + oy
                    for layer_colour, shape in layers:
                        if shape(x, y):
                            colour = layer_colour
                    alpha = colour[3] if len(colour) == 4 else 255
                    # premultiplied sums so transparent samples do not darken edges
                    acc[0] += colour[0] * alpha
                    acc[1] += colour[1] * alpha
                    acc[2] += colour[2] * alpha
                    acc[3] += alpha
            total_alpha = acc[3]
            if total_alpha == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((
                    round(acc[0] / total_alpha),
                    round(acc[1] / total_alpha),
                    round(acc[2] / total_alpha),
                    round(total_alpha / (n * n)),
                ))
        rows.append(row)
    return rows


def darken_border(rows, amount=0.25):
    """A faint one-pixel edge so white flags still show on a white panel."""
    height, width = len(rows), len(rows[0])
    for y in range(height):
        for x in range(width):
            if x in (0, width - 1) or y in (0, height - 1):
                r, g, b, a = rows[y][x]
                k = 1.0 - amount
                rows[y][x] = (round(r * k), round(g * k), round(b * k), a)
    return rows


# ---- PNG ----------------------------------------------------------------

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, rows, with_alpha=True):
    """8-bit RGB or RGBA PNG; filter type 0 on every row keeps the output byte-stable."""
    height, width = len(rows), len(rows[0])
    colour_type = 6 if with_alpha else 2
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a)) if with_alpha else bytes((r, g, b))
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_chunk(b"IHDR", header))
        f.write(_chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(_chunk(b"IEND", b""))
