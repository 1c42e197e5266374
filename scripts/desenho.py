"""Drawing helpers of the sample pictures: simple shapes on a transparent ground, drawn with 2x2
supersampling and written as PNG with the standard library only. Used by scripts/make-samples.py
and scripts/make-samples-orvik4.py.
"""
import math
import os
import struct
import zlib


def write_png(path, w, h, rows):
    """rows: list of bytes objects, RGBA, w*4 bytes each."""
    raw = bytearray()
    prev = bytes(w * 4)
    for row in rows:
        # "Up" filter: rows that repeat the one above compress to almost nothing.
        raw.append(2)
        raw.extend(bytes((a - b) & 0xFF for a, b in zip(row, prev)))
        prev = row

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# Shapes in a unit square (x right, y down, 0..1); each is (test(x, y), (r, g, b, a)).
def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def poly(*pts):
    def inside(x, y):
        c = False
        n = len(pts)
        for i in range(n):
            (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                c = not c
        return c
    return inside


def ring(cx, cy, r0, r1, a0, a1):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        a = math.atan2(y - cy, x - cx)
        return r0 <= d <= r1 and a0 <= a <= a1
    return inside


def star(cx, cy, r0, r1):
    pts = []
    for i in range(10):
        r = r1 if i % 2 == 0 else r0
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(*pts)


def thick_line(ax, ay, bx, by, t):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        k = max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - (ax + k * dx), y - (ay + k * dy)) <= t
    return inside


def draw(folder, name, size, shapes):
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in (0.25, 0.75):
                for sx in (0.25, 0.75):
                    x, y = (px + sx) / size, (py + sy) / size
                    col = None
                    for test, c in shapes:
                        if test(x, y):
                            col = c
                    if col:
                        a = col[3] / 255
                        for i in range(3):
                            acc[i] += col[i] * a
                        acc[3] += a
            if acc[3] > 0:
                row.extend(int(acc[i] / acc[3]) for i in range(3))
                row.append(int(255 * acc[3] / 4))
            else:
                row.extend((0, 0, 0, 0))
        rows.append(bytes(row))
    write_png(os.path.join(folder, name + ".png"), size, size, rows)
