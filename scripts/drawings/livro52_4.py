"""Our own drawings for the challenges of books 52 and 4: the full room of the clothes unit, the full
box of the animals unit, the covers of the pictures' preview, the apple tree, the beach umbrella,
the tap targets of the moving boxes and the paint pots.
"""

import math


def _rect(x, y, w, h, r, fill, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>' % (x, y, w, h, r, fill, extra)


@draws("full_room")
def _full_room(p, emoji):
    # A bedroom whose wardrobe is full: wall, window, floor, an open wardrobe with clothes on hangers
    # and more clothes on the shelf and the bed.
    w, h = p["width"], p["height"]
    floor = h * 0.8
    room = (_rect(0, 0, w, h, 0, "#fdf1e0") + _rect(0, floor, w, h - floor, 0, "#d9a86c") +
            _rect(w * 0.06, h * 0.12, w * 0.2, h * 0.36, h * 0.02, SKY, ' stroke="%s" stroke-width="%g"' % (WHITE, h * 0.02)) +
            cloud(w * 0.09, h * 0.28, h / 1600))
    # The wardrobe, doors open.
    wx, wy, ww, wh = w * 0.34, h * 0.08, w * 0.36, h * 0.78
    wardrobe = (_rect(wx, wy, ww, wh, h * 0.02, BROWN) + _rect(wx + ww * 0.05, wy + wh * 0.05, ww * 0.9, wh * 0.88, h * 0.01, "#f6e3c6") +
                _rect(wx - ww * 0.16, wy + wh * 0.02, ww * 0.16, wh * 0.94, h * 0.01, "#a8743f") +
                _rect(wx + ww, wy + wh * 0.02, ww * 0.16, wh * 0.94, h * 0.01, "#a8743f") +
                '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g"/>' % (
                    wx + ww * 0.08, wy + wh * 0.16, wx + ww * 0.92, wy + wh * 0.16, INK, h * 0.012))
    hung = ["t-shirt", "dress", "coat", "jeans"]
    step = ww * 0.84 / len(hung)
    clothes = "".join(emoji.placed(e, wx + ww * 0.08 + step * i, wy + wh * 0.17, step * 0.98) for i, e in enumerate(hung))
    shelf = _rect(wx + ww * 0.06, wy + wh * 0.7, ww * 0.88, h * 0.012, 0, BROWN)
    below = "".join(emoji.placed(e, wx + ww * 0.1 + ww * 0.27 * i, wy + wh * 0.72, ww * 0.22)
                    for i, e in enumerate(["socks", "scarf", "running-shoe"]))
    # The bed with a cap on it.
    bx, by = w * 0.76, h * 0.5
    bed = (_rect(bx, by, w * 0.22, h * 0.2, h * 0.02, BLUE) + _rect(bx, by + h * 0.18, w * 0.22, h * 0.1, h * 0.01, BROWN) +
           _rect(bx + w * 0.01, by - h * 0.05, w * 0.07, h * 0.07, h * 0.02, WHITE) +
           emoji.placed("billed-cap", bx + w * 0.11, by - h * 0.08, h * 0.16))
    return svg(w, h, room + wardrobe + clothes + shelf + below + bed)


@draws("full_box")
def _full_box(p, emoji):
    # An open cardboard box full of animals looking out of it.
    w, h = p["width"], p["height"]
    bx, by, bw, bh = w * 0.18, h * 0.42, w * 0.64, h * 0.52
    animals = ["dog-face", "cat-face", "rabbit-face", "frog", "lion", "monkey-face", "pig-face"]
    s = bw / 4.2
    back = "".join(emoji.placed(a, bx + bw * 0.04 + (bw - s) * i / 3.0, by - s * 1.02, s) for i, a in enumerate(animals[:4]))
    front = "".join(emoji.placed(a, bx + bw * 0.16 + (bw - s * 1.3) * i / 2.0, by - s * 0.62, s * 0.95)
                    for i, a in enumerate(animals[4:]))
    flaps = ('<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="#c98f55"/>' % (bx, by, bx - bw * 0.14, by - bh * 0.3, bx + bw * 0.2, by - bh * 0.3, bx + bw * 0.3, by) +
             '<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="#c98f55"/>' % (bx + bw, by, bx + bw * 1.14, by - bh * 0.3, bx + bw * 0.8, by - bh * 0.3, bx + bw * 0.7, by))
    box = (shadowed(_rect(bx, by, bw, bh, h * 0.02, "#dba66b"), dy=h * 0.02) +
           _rect(bx + bw * 0.42, by, bw * 0.16, bh, 0, "#e9c08f", ' opacity="0.8"') +
           '<path d="M%g %g L%g %g" stroke="#a8743f" stroke-width="%g"/>' % (bx, by + bh * 0.08, bx + bw, by + bh * 0.08, h * 0.012))
    stars = "".join(emoji.placed("sparkles", x, y, h * 0.16) for x, y in ((w * 0.04, h * 0.1), (w * 0.84, h * 0.12)))
    return svg(w, h, flaps + back + front + box + stars)


@draws("preview_cover")
def _preview_cover(p, emoji):
    # The back of a card laid over a picture once its preview is over: a pattern and a question mark.
    w, h = p["width"], p["height"]
    s = min(w, h)
    colour = p.get("colour", PURPLE)
    face = _rect(s * 0.04, s * 0.04, w - s * 0.08, h - s * 0.08, s * 0.12, colour)
    dots = "".join('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.22"/>' % (w * x, h * y, s * 0.06, WHITE)
                   for x in (0.22, 0.5, 0.78) for y in (0.22, 0.5, 0.78) if (x, y) != (0.5, 0.5))
    ring = '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w / 2, h / 2, s * 0.28, WHITE)
    mark = ('<text x="%g" y="%g" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="%g" fill="%s">?</text>'
            % (w / 2, h / 2 + s * 0.15, s * 0.42, colour))
    return svg(w, h, shadowed(face, dy=s * 0.02) + dots + ring + mark)


@draws("apple_tree")
def _apple_tree(p, emoji):
    # A wide apple tree with room in its crown for the apples the screen puts on it.
    w, h = p["width"], p["height"]
    trunk = '<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="%s"/>' % (
        w * 0.46, h, w * 0.48, h * 0.5, w * 0.52, h * 0.5, w * 0.54, h, BROWN)
    crown = "".join('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * x, h * y, w * rx, h * ry, c)
                    for x, y, rx, ry, c in ((0.5, 0.4, 0.48, 0.36, HILL), (0.3, 0.34, 0.24, 0.26, GRASS),
                                            (0.68, 0.3, 0.26, 0.26, GRASS), (0.5, 0.22, 0.26, 0.2, "#8fd97e")))
    grass = _rect(0, h * 0.92, w, h * 0.08, h * 0.04, GRASS)
    return svg(w, h, grass + trunk + crown)


@draws("beach_umbrella")
def _beach_umbrella(p, emoji):
    # A striped beach umbrella standing in the sand.
    w, h = p["width"], p["height"]
    stripes = [RED, YELLOW, RED, YELLOW, RED]
    cx, top, r = w / 2, h * 0.12, w * 0.46
    canopy = ""
    for i, c in enumerate(stripes):
        a0, a1 = 180 - 36 * i, 180 - 36 * (i + 1)
        x0, y0 = cx + r * math.cos(math.radians(a0)), top + r * 0.9 - r * math.sin(math.radians(a0)) * 0.9
        x1, y1 = cx + r * math.cos(math.radians(a1)), top + r * 0.9 - r * math.sin(math.radians(a1)) * 0.9
        canopy += '<path d="M%g %g L%g %g A%g %g 0 0 1 %g %g Z" fill="%s"/>' % (cx, top + r * 0.9, x0, y0, r, r * 0.9, x1, y1, c)
    pole = _rect(cx - w * 0.015, top + r * 0.85, w * 0.03, h - top - r * 0.85 - h * 0.06, 0, BROWN)
    sand = '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#f3d9a4"/>' % (cx, h * 0.95, w * 0.3, h * 0.05)
    return svg(w, h, sand + pole + shadowed(canopy, dy=h * 0.01))


@draws("tap_target")
def _tap_target(p, emoji):
    # A round target with a pointing hand: tap here while the box is over it.
    w, h = p["width"], p["height"]
    s = min(w, h)
    rings = "".join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w / 2, h / 2, s * r, c)
                    for r, c in ((0.46, RED), (0.36, WHITE), (0.26, RED), (0.15, WHITE)))
    return svg(w, h, shadowed(rings, dy=s * 0.02) + emoji.placed("backhand-index-pointing-down", w / 2 - s * 0.14, h / 2 - s * 0.16, s * 0.3))


@draws("paint_pot")
def _paint_pot(p, emoji):
    # A pot of paint of one colour, the paint running over its rim.
    w, h = p["width"], p["height"]
    colour = p.get("colour", RED)
    pot = (_rect(w * 0.18, h * 0.3, w * 0.64, h * 0.62, w * 0.08, "#c9d3e0") +
           '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w / 2, h * 0.3, w * 0.32, h * 0.09, colour) +
           '<path d="M%g %g Q%g %g %g %g Q%g %g %g %g Z" fill="%s"/>' % (
               w * 0.3, h * 0.3, w * 0.32, h * 0.55, w * 0.38, h * 0.52, w * 0.42, h * 0.4, w * 0.44, h * 0.3, colour) +
           _rect(w * 0.18, h * 0.55, w * 0.64, h * 0.2, 0, colour, ' opacity="0.85"'))
    return svg(w, h, shadowed(pot, dy=h * 0.02))
