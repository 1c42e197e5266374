"""Draws the sample pictures and writes the sample clips' lengths into the asset manifest.

Run by scripts/make-samples. Pictures are simple shapes on a transparent ground, drawn with 2x2
supersampling and written as PNG with the standard library only.
"""
import os
import re
import wave

from desenho import box, circle, ellipse, poly, ring, star, thick_line, write_png
from desenho import draw as draw_in

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
PICS = os.path.join(ROOT, "assets", "Imagens", "sample")
SONS = os.path.join(ROOT, "assets", "Sons", "sample")


RED, GREEN, BROWN = (220, 40, 40, 255), (60, 170, 60, 255), (120, 70, 30, 255)
ORANGE, BLUE, WHITE, BLACK = (245, 140, 30, 255), (40, 110, 220, 255), (255, 255, 255, 255), (30, 30, 30, 255)
CREAM, YELLOW, PINK = (250, 235, 200, 255), (250, 205, 40, 255), (240, 150, 160, 255)


def draw(name, size, shapes):
    draw_in(PICS, name, size, shapes)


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
