"""Our own drawings: backgrounds, panels, buttons, covers and the small things of the first books.

Each file of this folder is read by make_content.py with its kit (svg, unit, shadowed, the palette) in
scope and registers its drawings with @draws("kind"); a picture of the table names one by "svg".
"""


def die(cx, cy, s, n, turn):
    pips = {4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
            6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[n]
    dots = "".join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (px * s * 0.28, py * s * 0.28, s * 0.085, INK)
                   for px, py in pips)
    face = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (
        -s / 2, -s / 2, s, s, s * 0.18, WHITE, INK, s * 0.04)
    return '<g transform="translate(%g %g) rotate(%g)">%s%s</g>' % (cx, cy, turn, shadowed(face), dots)


def sweets(count, x0, y0, step, per_row, r):
    colours = [RED, GREEN, YELLOW, BLUE, PINK, ORANGE]
    return "".join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x0 + step * (k % per_row), y0 - step * (k // per_row), r,
                                                                  colours[k % len(colours)]) for k in range(count))



@draws("background")
def _background(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    hills = ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.25, h * 0.98, w * 0.45, h * 0.3, HILL) +
             '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.8, h * 1.02, w * 0.5, h * 0.32, GRASS))
    return svg(w, h, '<rect width="%d" height="%d" fill="%s"/>' % (w, h, colour) +
               '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w * 0.87, h * 0.16, h * 0.09, SUN) +
               cloud(w * 0.12, h * 0.18, h / 900) + cloud(w * 0.55, h * 0.12, h / 1100) + hills)


@draws("panel")
def _panel(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    r = min(w, h) * 0.2
    return svg(w, h, '<rect x="1" y="1" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="2"/>'
               % (w - 2, h - 2, r, WHITE, "#d5dbe8"))


@draws("button")
def _button(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    s = min(w, h)
    face = '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (s / 2, s * 0.47, s * 0.44, colour)
    return svg(w, h, shadowed(face, dy=s * 0.04) + emoji.placed(p["emoji"], s * 0.22, s * 0.19, s * 0.56))


@draws("cover")
def _cover(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    title = p["title"]
    face = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>' % (8, 6, w - 16, h - 20, 24, colour)
    band = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" opacity="0.92"/>' % (
        28, h - 116, w - 56, 76, 18, WHITE)
    text = ('<text x="%g" y="%g" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="40" '
            'fill="%s">%s</text>' % (w / 2, h - 64, INK, title))
    spots = "".join('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.18"/>' % (x, y, r, WHITE)
                    for x, y, r in ((50, 50, 30), (250, 90, 46), (70, 220, 22), (240, 230, 16)))
    return svg(w, h, shadowed(face, dy=8) + spots + emoji.placed(p["emoji"], w / 2 - 85, 40, 170) + band + text)


@draws("dot")
def _dot(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    return unit(w, h, '<circle cx="0.5" cy="0.5" r="0.42" fill="%s" stroke="%s" stroke-width="0.08"/>' % (colour, WHITE))


@draws("ring")
def _ring(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    return unit(w, h, '<circle cx="0.5" cy="0.5" r="0.43" fill="none" stroke="%s" stroke-width="0.07"/>' % colour)


@draws("dashed")
def _dashed(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    return unit(w, h, '<rect x="0.05" y="0.05" width="0.9" height="0.9" rx="0.1" fill="none" stroke="%s" '
                      'stroke-width="0.05" stroke-dasharray="0.11 0.07" stroke-linecap="round"/>' % colour)


@draws("bubble")
def _bubble(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    return unit(w, h, '<circle cx="0.5" cy="0.5" r="0.45" fill="#aad8f7" fill-opacity="0.75" stroke="#6fb6e8" '
                      'stroke-width="0.03"/><ellipse cx="0.36" cy="0.33" rx="0.1" ry="0.06" fill="%s"/>' % WHITE)


@draws("dice")
def _dice(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    a, b = p["pips"]
    turn = p.get("turn", 0)
    if turn:
        return unit(w, h, die(0.33, 0.38, 0.34, a, turn) + die(0.66, 0.63, 0.34, b, -turn))
    return unit(w, h, die(0.27, 0.5, 0.38, a, 0) + die(0.73, 0.5, 0.38, b, 0))


@draws("jar")
def _jar(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    glass = ('<rect x="0.24" y="0.28" width="0.52" height="0.64" rx="0.08" fill="#d9eefc" stroke="#8cc4ea" '
             'stroke-width="0.02"/><rect x="0.27" y="0.18" width="0.46" height="0.1" rx="0.03" fill="%s"/>' % BROWN)
    return unit(w, h, glass + sweets(p["sweets"], 0.32, 0.86, 0.088, 5, 0.036))


@draws("sweets")
def _sweets(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    return unit(w, h, sweets(p["sweets"], 0.1, 0.88, 0.16, 6, 0.06))


@draws("tail")
def _tail(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    path = "M0.2 0.8 Q0.5 0.78 0.78 0.58" if p.get("turn") == 0 else "M0.2 0.8 Q0.4 0.5 0.66 0.18"
    return unit(w, h, '<path d="%s" fill="none" stroke="%s" stroke-width="0.1" stroke-linecap="round"/>' % (path, BROWN))


@draws("eraser")
def _eraser(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    return unit(w, h, '<g transform="rotate(-20 0.5 0.5)">' + shadowed(
        '<rect x="0.2" y="0.35" width="0.6" height="0.3" rx="0.05" fill="%s"/>' % PINK, dy=0.03) +
        '<rect x="0.2" y="0.35" width="0.22" height="0.3" rx="0.05" fill="%s"/></g>' % BLUE)


@draws("pencil_case")
def _pencil_case(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    return unit(w, h, shadowed('<rect x="0.08" y="0.34" width="0.84" height="0.42" rx="0.2" fill="%s"/>' % RED, dy=0.03) +
                '<rect x="0.14" y="0.5" width="0.72" height="0.03" fill="%s"/>' % INK +
                '<circle cx="0.8" cy="0.515" r="0.045" fill="#c9ced8"/>')


@draws("open_backpack")
def _open_backpack(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    return unit(w, h, '<rect x="0.1" y="0.1" width="0.8" height="0.8" rx="0.1" fill="#f6ecd8"/>' +
                emoji.placed("key", 0.16, 0.16, 0.3) + emoji.placed("peanuts", 0.54, 0.16, 0.3) +
                emoji.placed("kite", 0.16, 0.54, 0.3) + emoji.placed("light-bulb", 0.54, 0.54, 0.3))
