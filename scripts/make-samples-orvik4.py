"""Draws the sample pictures of the book-5 challenge scenes (school objects, the hand and dice of
10, 12 and 8, the jar and its 30 sweets, the bubbles, the backpack, the nouns and activities of the
closing screens) into assets/Imagens/orvik4 and lists them in the asset manifest. Run by
scripts/make-samples-orvik4.
"""
import math
import os
import re

from desenho import box, circle, draw, ellipse, poly, ring, thick_line

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PICS = os.path.join(ROOT, "assets", "Imagens", "orvik4")
os.makedirs(PICS, exist_ok=True)

RED, GREEN, BROWN = (220, 40, 40, 255), (60, 170, 60, 255), (120, 70, 30, 255)
BLUE, WHITE, BLACK = (40, 110, 220, 255), (255, 255, 255, 255), (30, 30, 30, 255)
YELLOW, PINK, GREY, SKIN = (250, 205, 40, 255), (240, 150, 160, 255), (150, 150, 160, 255), (240, 190, 150, 255)
SKY, GLASS = (170, 215, 250, 200), (200, 230, 250, 150)


def rotated(cx, cy, w, h, deg):
    """A w x h box centred on (cx, cy), turned by deg."""
    a = math.radians(deg)
    pts = []
    for dx, dy in ((-w / 2, -h / 2), (w / 2, -h / 2), (w / 2, h / 2), (-w / 2, h / 2)):
        pts.append((cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)))
    return poly(*pts)


PIPS = {4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}


def die(cx, cy, s, n, deg=0):
    """A die of side s showing n pips."""
    a = math.radians(deg)
    shapes = [(rotated(cx, cy, s * 1.08, s * 1.08, deg), BLACK), (rotated(cx, cy, s, s, deg), WHITE)]
    for px, py in PIPS[n]:
        dx, dy = px * s * 0.28, py * s * 0.28
        shapes.append((circle(cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a), s * 0.08),
                       BLACK))
    return shapes


# School objects.
draw(PICS, "notebook", 256, [(box(0.22, 0.12, 0.8, 0.88), BLUE)] +
     [(box(0.3, 0.25 + 0.1 * i, 0.74, 0.265 + 0.1 * i), WHITE) for i in range(6)] +
     [(circle(0.22, 0.18 + 0.1 * i, 0.03), GREY) for i in range(8)])
draw(PICS, "eraser", 256, [(rotated(0.5, 0.5, 0.6, 0.3, -20), PINK), (rotated(0.35, 0.55, 0.2, 0.3, -20), BLUE)])
draw(PICS, "ruler", 256, [(rotated(0.5, 0.5, 0.9, 0.18, -30), YELLOW)] +
     [(thick_line(0.5 + 0.4 * k * math.cos(math.radians(-30)), 0.5 + 0.4 * k * math.sin(math.radians(-30)),
                  0.5 + 0.4 * k * math.cos(math.radians(-30)) + 0.05 * math.sin(math.radians(30)),
                  0.5 + 0.4 * k * math.sin(math.radians(-30)) + 0.05 * math.cos(math.radians(30)), 0.008), BLACK)
      for k in (-0.8, -0.6, -0.4, -0.2, 0, 0.2, 0.4, 0.6, 0.8)])
draw(PICS, "pencil", 256, [(rotated(0.45, 0.55, 0.6, 0.12, -35), YELLOW),
                           (poly((0.68, 0.34), (0.76, 0.46), (0.88, 0.25)), SKIN),
                           (poly((0.84, 0.3), (0.86, 0.33), (0.88, 0.25)), BLACK),
                           (rotated(0.2, 0.72, 0.08, 0.12, -35), PINK)])
draw(PICS, "pencil_case", 256, [(ellipse(0.5, 0.55, 0.42, 0.22), RED), (box(0.12, 0.5, 0.88, 0.52), BLACK),
                                (circle(0.8, 0.51, 0.04), GREY)])
draw(PICS, "pen", 256, [(rotated(0.5, 0.5, 0.75, 0.07, -40), BLUE), (rotated(0.3, 0.66, 0.2, 0.09, -40), BLACK),
                        (poly((0.77, 0.27), (0.8, 0.3), (0.86, 0.2)), GREY)])

# The hand that throws, the falling dice and the three results (10, 12 and 8).
for i, deg in enumerate((0, 15, 30, -10)):
    fingers = [(rotated(0.5 + 0.1 * (k - 1.5), 0.28, 0.07, 0.26, deg), SKIN) for k in range(4)]
    draw(PICS, "mao%d" % i, 256, fingers + [(circle(0.5, 0.55, 0.22), SKIN), (rotated(0.28, 0.55, 0.22, 0.08, 30 + deg), SKIN)])
for i, deg in enumerate((20, 50, 80)):
    draw(PICS, "dado_caindo%d" % i, 128, die(0.35, 0.4, 0.35, 5, deg) + die(0.65, 0.62, 0.35, 6, -deg))
draw(PICS, "dados10", 256, die(0.28, 0.5, 0.38, 5) + die(0.72, 0.5, 0.38, 5))
draw(PICS, "dados12", 256, die(0.28, 0.5, 0.38, 6) + die(0.72, 0.5, 0.38, 6))
draw(PICS, "dados8", 256, die(0.28, 0.5, 0.38, 4) + die(0.72, 0.5, 0.38, 4))

# The jar of 30 sweets, tipping over: fewer sweets inside at each frame.
sweets = [(0.33 + 0.085 * (k % 5), 0.42 + 0.085 * (k // 5)) for k in range(30)]
for i in range(4):
    left = 30 - 10 * i
    shapes = [(box(0.25, 0.3, 0.75, 0.92), GLASS), (box(0.28, 0.2, 0.72, 0.3), BROWN)]
    shapes += [(circle(x, y, 0.03), (RED, GREEN, YELLOW)[k % 3]) for k, (x, y) in enumerate(sweets[30 - left:])]
    draw(PICS, "pote%d" % i, 256, shapes)
# What the jar poured out: the 30 sweets to count.
draw(PICS, "doces", 512, [(circle(0.1 + 0.16 * (k % 6), 0.14 + 0.18 * (k // 6), 0.06), (RED, GREEN, YELLOW)[k % 3])
                          for k in range(30)])
draw(PICS, "circulo", 256, [(ring(0.5, 0.5, 0.4, 0.47, -math.pi, math.pi), GREEN)])

# Bubbles and the backpack.
draw(PICS, "bolha", 128, [(circle(0.5, 0.5, 0.45), SKY), (ellipse(0.36, 0.34, 0.1, 0.06), WHITE)])
draw(PICS, "mochila", 256, [(ellipse(0.5, 0.25, 0.16, 0.1), BROWN), (ellipse(0.5, 0.25, 0.1, 0.05), (0, 0, 0, 0)),
                            (box(0.2, 0.25, 0.8, 0.92), GREEN), (box(0.3, 0.55, 0.7, 0.85), (40, 130, 40, 255)),
                            (box(0.3, 0.55, 0.7, 0.57), YELLOW)])
draw(PICS, "mochila_aberta", 256, [(box(0.1, 0.1, 0.9, 0.9), (250, 240, 220, 255)), (circle(0.3, 0.3, 0.1), YELLOW),
                                   (box(0.55, 0.2, 0.8, 0.4), GREY), (ellipse(0.35, 0.7, 0.15, 0.08), BROWN),
                                   (box(0.6, 0.6, 0.75, 0.85), BLUE)])

# The nouns of the verb-and-noun sentences and the activities to type.
ORANGE, CREAM, SEA = (245, 140, 30, 255), (250, 235, 200, 255), (60, 140, 220, 255)
draw(PICS, "pet", 256, [(ellipse(0.2, 0.5, 0.1, 0.25), BROWN), (ellipse(0.8, 0.5, 0.1, 0.25), BROWN),
                        (circle(0.5, 0.52, 0.32), (200, 150, 90, 255)), (circle(0.39, 0.45, 0.045), BLACK),
                        (circle(0.61, 0.45, 0.045), BLACK), (ellipse(0.5, 0.62, 0.09, 0.06), BLACK)])
draw(PICS, "hat", 256, [(ellipse(0.5, 0.68, 0.45, 0.1), BLUE), (box(0.28, 0.3, 0.72, 0.68), BLUE),
                        (box(0.28, 0.55, 0.72, 0.62), RED)])
draw(PICS, "fries", 256, [(rotated(0.3 + 0.08 * k, 0.35, 0.06, 0.4, 8 * (k - 2.5)), YELLOW) for k in range(6)] +
     [(poly((0.2, 0.45), (0.8, 0.45), (0.72, 0.9), (0.28, 0.9)), RED)])
draw(PICS, "beans", 256, [(ellipse(0.5, 0.62, 0.38, 0.2), WHITE)] +
     [(ellipse(0.3 + 0.1 * (k % 5), 0.55 + 0.08 * (k // 5), 0.045, 0.03), BROWN) for k in range(10)])
draw(PICS, "uniform", 256, [(poly((0.3, 0.15), (0.7, 0.15), (0.95, 0.35), (0.82, 0.48), (0.72, 0.4), (0.72, 0.9),
                                  (0.28, 0.9), (0.28, 0.4), (0.18, 0.48), (0.05, 0.35)), BLUE),
                            (poly((0.42, 0.15), (0.58, 0.15), (0.5, 0.3)), WHITE), (circle(0.62, 0.4, 0.04), YELLOW)])
draw(PICS, "sanduiche", 256, [(ellipse(0.5, 0.35, 0.4, 0.12), (220, 170, 100, 255)), (box(0.12, 0.45, 0.88, 0.5), GREEN),
                              (box(0.12, 0.5, 0.88, 0.56), RED), (box(0.12, 0.56, 0.88, 0.6), YELLOW),
                              (ellipse(0.5, 0.66, 0.4, 0.08), (220, 170, 100, 255))])
draw(PICS, "mergulho", 256, [(box(0, 0.65, 1, 1), SEA), (rotated(0.5, 0.4, 0.1, 0.45, 20), SKIN),
                             (circle(0.58, 0.62, 0.06), SKIN), (thick_line(0.42, 0.2, 0.3, 0.05, 0.02), SKIN)])
draw(PICS, "dirigir", 256, [(box(0.1, 0.45, 0.9, 0.7), RED), (poly((0.28, 0.45), (0.38, 0.28), (0.65, 0.28), (0.75, 0.45)), RED),
                            (box(0.42, 0.32, 0.62, 0.45), SKY), (circle(0.28, 0.72, 0.09), BLACK),
                            (circle(0.72, 0.72, 0.09), BLACK)])
draw(PICS, "skate", 256, [(ellipse(0.5, 0.55, 0.42, 0.06), (140, 60, 160, 255)), (circle(0.25, 0.65, 0.05), BLACK),
                          (circle(0.75, 0.65, 0.05), BLACK)])
draw(PICS, "fotos", 256, [(box(0.12, 0.32, 0.88, 0.78), GREY), (box(0.3, 0.24, 0.5, 0.32), GREY),
                          (circle(0.5, 0.55, 0.16), BLACK), (circle(0.5, 0.55, 0.1), SKY), (box(0.72, 0.38, 0.82, 0.44), WHITE)])
draw(PICS, "bicicleta", 256, [(ring(0.25, 0.65, 0.13, 0.16, -math.pi, math.pi), BLACK),
                              (ring(0.75, 0.65, 0.13, 0.16, -math.pi, math.pi), BLACK),
                              (thick_line(0.25, 0.65, 0.45, 0.4, 0.02), RED), (thick_line(0.45, 0.4, 0.7, 0.4, 0.02), RED),
                              (thick_line(0.7, 0.4, 0.75, 0.65, 0.02), RED), (thick_line(0.45, 0.4, 0.5, 0.65, 0.02), RED),
                              (thick_line(0.5, 0.65, 0.25, 0.65, 0.02), RED), (thick_line(0.7, 0.4, 0.68, 0.28, 0.02), BLACK)])
# The dog's tail, down and up, and the basketball.
draw(PICS, "cauda0", 128, [(thick_line(0.2, 0.8, 0.75, 0.6, 0.07), BROWN)])
draw(PICS, "cauda1", 128, [(thick_line(0.2, 0.8, 0.65, 0.2, 0.07), BROWN)])
draw(PICS, "bola", 128, [(circle(0.5, 0.5, 0.45), ORANGE), (thick_line(0.05, 0.5, 0.95, 0.5, 0.02), BLACK),
                         (thick_line(0.5, 0.05, 0.5, 0.95, 0.02), BLACK)])

# The pictures in the manifest, after its first "pictures" line.
path = os.path.join(ROOT, "assets", "manifest.json")
text = open(path).read()
for f in sorted(os.listdir(PICS), reverse=True):
    if not f.endswith(".png"):
        continue
    with open(os.path.join(PICS, f), "rb") as png:
        head = png.read(24)
    w, h = int.from_bytes(head[16:20], "big"), int.from_bytes(head[20:24], "big")
    name = "Imagens/orvik4/" + f[:-4]
    line = '"%s": {"width": %d, "height": %d}' % (name, w, h)
    pat = re.compile(r'"%s": \{"width": \d+, "height": \d+\}' % re.escape(name))
    if pat.search(text):
        text = pat.sub(line, text)
    else:
        text = text.replace('"pictures": {\n', '"pictures": {\n    ' + line + ',\n', 1)
open(path, "w").write(text)
