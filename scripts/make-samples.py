"""Draws the sample pictures and writes the sample clips' lengths into the asset manifest.

Run by scripts/make-samples. Pictures are simple shapes on a transparent ground, drawn with 2x2
supersampling and written as PNG with the standard library only.
"""
import math
import os
import re
import struct
import wave
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PICS = os.path.join(ROOT, "assets", "Imagens", "sample")
SONS = os.path.join(ROOT, "assets", "Sons", "sample")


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


def draw(name, size, shapes):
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
    write_png(os.path.join(PICS, name + ".png"), size, size, rows)


RED, GREEN, BROWN = (220, 40, 40, 255), (60, 170, 60, 255), (120, 70, 30, 255)
ORANGE, BLUE, WHITE, BLACK = (245, 140, 30, 255), (40, 110, 220, 255), (255, 255, 255, 255), (30, 30, 30, 255)
CREAM, YELLOW, PINK = (250, 235, 200, 255), (250, 205, 40, 255), (240, 150, 160, 255)

draw("apple", 256, [(circle(0.37, 0.58, 0.3), RED), (circle(0.63, 0.58, 0.3), RED),
                    (box(0.48, 0.12, 0.53, 0.32), BROWN), (ellipse(0.64, 0.2, 0.12, 0.06), GREEN)])
draw("ball", 256, [(circle(0.5, 0.5, 0.42), BLUE), (box(0.08, 0.44, 0.92, 0.56), WHITE),
                   (circle(0.5, 0.5, 0.1), YELLOW)])
draw("cat", 256, [(poly((0.18, 0.45), (0.25, 0.08), (0.45, 0.3)), ORANGE),
                  (poly((0.82, 0.45), (0.75, 0.08), (0.55, 0.3)), ORANGE),
                  (circle(0.5, 0.56, 0.34), ORANGE), (circle(0.38, 0.5, 0.05), BLACK),
                  (circle(0.62, 0.5, 0.05), BLACK), (poly((0.45, 0.62), (0.55, 0.62), (0.5, 0.68)), PINK),
                  (box(0.1, 0.66, 0.35, 0.675), BLACK), (box(0.65, 0.66, 0.9, 0.675), BLACK)])
draw("dog", 256, [(ellipse(0.2, 0.5, 0.1, 0.25), BROWN), (ellipse(0.8, 0.5, 0.1, 0.25), BROWN),
                  (circle(0.5, 0.52, 0.32), (200, 150, 90, 255)), (circle(0.39, 0.45, 0.045), BLACK),
                  (circle(0.61, 0.45, 0.045), BLACK), (ellipse(0.5, 0.62, 0.09, 0.06), BLACK),
                  (ellipse(0.5, 0.75, 0.06, 0.05), PINK)])
draw("egg", 256, [(ellipse(0.5, 0.55, 0.3, 0.4), CREAM), (ellipse(0.42, 0.42, 0.06, 0.1), WHITE)])
draw("fish", 256, [(poly((0.68, 0.5), (0.95, 0.25), (0.95, 0.75)), ORANGE),
                   (ellipse(0.45, 0.5, 0.35, 0.22), ORANGE), (circle(0.27, 0.45, 0.04), BLACK)])
draw("ouvir", 128, [(circle(0.5, 0.5, 0.48), (70, 130, 200, 255)), (box(0.22, 0.4, 0.36, 0.6), WHITE),
                    (poly((0.3, 0.5), (0.55, 0.22), (0.55, 0.78)), WHITE),
                    (ring(0.55, 0.5, 0.13, 0.18, -0.9, 0.9), WHITE), (ring(0.55, 0.5, 0.24, 0.29, -0.9, 0.9), WHITE)])
draw("certo", 64, [(thick_line(0.15, 0.55, 0.4, 0.8, 0.09), GREEN), (thick_line(0.4, 0.8, 0.85, 0.2, 0.09), GREEN)])
draw("errado", 64, [(thick_line(0.2, 0.2, 0.8, 0.8, 0.09), RED), (thick_line(0.8, 0.2, 0.2, 0.8, 0.09), RED)])
draw("estrela", 256, [(star(0.5, 0.53, 0.2, 0.46), YELLOW)])
draw("ponto", 56, [(circle(0.5, 0.5, 0.42), (60, 60, 70, 255)), (circle(0.5, 0.5, 0.3), WHITE)])

# The activity's background: a sky that lightens toward the ground line, and grass.
W, H = 1920, 1080
rows = []
for y in range(H):
    if y < 860:
        k = y / 860
        c = (int(150 + 80 * k), int(200 + 40 * k), 250, 255)
    else:
        c = (120, 190, 90, 255)
    rows.append(bytes(c) * W)
write_png(os.path.join(PICS, "fundo.png"), W, H, rows)

# The clips' lengths, in place in the manifest.
path = os.path.join(ROOT, "assets", "manifest.json")
text = open(path).read()
for f in sorted(os.listdir(SONS)):
    if not f.endswith(".wav"):
        continue
    with wave.open(os.path.join(SONS, f)) as w:
        seconds = round(w.getnframes() / w.getframerate(), 3)
    name = "Sons/sample/" + f[:-4]
    text, n = re.subn(r'("%s": \{"length": )[0-9.]+' % re.escape(name), r"\g<1>%s" % seconds, text)
    if n == 0:
        raise SystemExit("manifest has no clip " + name)
open(path, "w").write(text)
