"""More of our own drawings for the Grendo books: the numbered frames that show the outline of what goes
in them, the arrow of the opening panels (what moves where) and the painter's board of the palette.

Read by make_content.py with its kit in scope (svg, unit, shadowed, the palette, emoji.placed).
"""

PAPER = "#fff8e8"
EDGE = "#e6d9bd"
OUTLINE = "#6b7086"


def rect(x, y, w, h, fill, rx=0, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>' % (x, y, w, h, rx, fill, extra)


def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, r, fill, extra)


def silhouette(emoji, name, x, y, size, colour, opacity):
    """The emoji's outline filled with one colour: what goes in a place, to be matched by its shape."""
    body = emoji.placed(name, x, y, size).replace('fill="', 'data-fill="').replace('stroke="', 'data-stroke="')
    return '<g fill="%s" opacity="%g">%s</g>' % (colour, opacity, body)


def number_badge(cx, cy, r, n, colour):
    return (circle(cx, cy, r, colour, 'stroke="%s" stroke-width="%g"' % (WHITE, r * 0.14)) +
            '<text x="%g" y="%g" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="%g" '
            'fill="%s">%d</text>' % (cx, cy + r * 0.42, r * 1.25, WHITE, n))


@draws("grendo_numbered_frame")
def _grendo_numbered_frame(p, emoji):
    """A picture frame with its number at the top left and the outline of the thing that goes in it."""
    w, h = p["width"], p["height"]
    s = min(w, h)
    colour = p.get("colour", ORANGE)
    frame = rect(0.05 * w, 0.05 * h, 0.9 * w, 0.9 * h, colour, 0.1 * s)
    hole = rect(0.15 * w, 0.15 * h, 0.7 * w, 0.7 * h, PAPER, 0.06 * s,
                'stroke="%s" stroke-width="%g" stroke-dasharray="%g %g"' % (EDGE, 0.02 * s, 0.05 * s, 0.035 * s))
    shape = silhouette(emoji, p["emoji"], 0.22 * w, 0.22 * h, 0.56 * s, OUTLINE, 0.55)
    return svg(w, h, shadowed(frame, dy=0.03 * s) + hole + shape +
               number_badge(0.17 * w, 0.17 * h, 0.13 * s, p["number"], INK))


@draws("grendo_arrow")
def _grendo_arrow(p, emoji):
    """A bold arrow to the right, for what moves where (a thing into its place)."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", RED)
    shaft = rect(0.06 * w, 0.4 * h, 0.56 * w, 0.2 * h, colour, 0.1 * h)
    head = '<polygon points="%g,%g %g,%g %g,%g" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
        0.56 * w, 0.16 * h, 0.94 * w, 0.5 * h, 0.56 * w, 0.84 * h, colour, colour, 0.04 * h)
    return svg(w, h, shadowed(shaft + head, dy=0.04 * h))


@draws("grendo_palette_board")
def _grendo_palette_board(p, emoji):
    """An upright painter's board of light wood, its thumb hole at the bottom: the palette's colours stand on it."""
    w, h = p["width"], p["height"]
    s = min(w, h)
    board = rect(0.04 * w, 0.02 * h, 0.92 * w, 0.96 * h, "#e9c896", 0.3 * s, 'stroke="#b98b52" stroke-width="%g"' % (0.03 * s))
    grain = "".join(rect(0.2 * w, y * h, 0.6 * w, 0.006 * h, "#d9b27a", 0.003 * h) for y in (0.2, 0.45, 0.7))
    return svg(w, h, shadowed(board, dy=0.02 * s) + grain)


# ------------------------------------------------------------------ family members

SKIN = "#f4c7a1"
PEOPLE = {
    # height (of the picture), build, hair (style, colour), clothes (kind, colour), extra
    "grandfather": (0.92, 0.30, ("bald", "#d9d9d9"), ("trousers", "#6b4f3a", "#8fa3b8"), "cane"),
    "grandmother": (0.80, 0.36, ("bun", "#dcdcdc"), ("dress", "#8e5bb5"), "glasses bag"),
    "father": (0.98, 0.32, ("short", "#3b2a1e"), ("trousers", "#2f5fa8", "#3a3f4f"), "beard"),
    "mother": (0.93, 0.28, ("long", "#a0522d"), ("dress", "#e0457b"), ""),
    "brother": (0.70, 0.25, ("spiky", "#e0a526"), ("shorts", "#3cb043", "#2f5fa8"), "ball"),
    "sister": (0.66, 0.24, ("pigtails", "#d9541e"), ("dress", "#f2c530"), "bow"),
    "baby": (0.42, 0.26, ("curl", "#e0a526"), ("onesie", "#7fc8f8"), "bottle"),
}


def _hair(style, colour, cx, hy, r):
    c = lambda x, y, rr: circle(x, y, rr, colour)
    if style == "bald":
        return ('<path d="M%g %g q %g %g %g 0" fill="none" stroke="%s" stroke-width="%g"/>' %
                (cx - r * 1.02, hy + r * 0.1, r * 0.1, -r * 0.9, 0, colour, r * 0.28) +
                '<path d="M%g %g q %g %g %g 0" fill="none" stroke="%s" stroke-width="%g"/>' %
                (cx + r * 1.02, hy + r * 0.1, -r * 0.1, -r * 0.9, 0, colour, r * 0.28))
    if style == "bun":
        return c(cx, hy - r * 1.15, r * 0.45) + '<path d="M%g %g a %g %g 0 0 1 %g 0 z" fill="%s"/>' % (
            cx - r * 1.05, hy - r * 0.1, r * 1.05, r * 1.0, r * 2.1, colour)
    if style == "short":
        return '<path d="M%g %g a %g %g 0 0 1 %g 0 l %g %g q %g %g %g 0 z" fill="%s"/>' % (
            cx - r * 1.05, hy, r * 1.05, r * 1.05, r * 2.1, -r * 0.2, -r * 0.25, -r * 0.85, -r * 0.45, -r * 1.7, colour)
    if style == "long":
        return (rect(cx - r * 1.15, hy - r * 0.4, r * 2.3, r * 2.4, colour, r * 0.6) +
                '<path d="M%g %g a %g %g 0 0 1 %g 0 z" fill="%s"/>' % (cx - r * 1.1, hy, r * 1.1, r * 1.15, r * 2.2, colour))
    if style == "spiky":
        pts = " ".join("%g,%g" % (cx + r * x, hy + r * y) for x, y in
                       [(-1.05, 0.1), (-0.9, -0.9), (-0.5, -0.7), (-0.3, -1.3), (0.05, -0.85), (0.35, -1.35),
                        (0.55, -0.8), (0.95, -1.0), (1.05, 0.1)])
        return '<polygon points="%s" fill="%s"/>' % (pts, colour)
    if style == "pigtails":
        return (c(cx - r * 1.3, hy + r * 0.3, r * 0.45) + c(cx + r * 1.3, hy + r * 0.3, r * 0.45) +
                '<path d="M%g %g a %g %g 0 0 1 %g 0 z" fill="%s"/>' % (cx - r * 1.08, hy + r * 0.05, r * 1.08, r * 1.1, r * 2.16, colour))
    if style == "curl":
        return '<path d="M%g %g q %g %g %g %g q %g %g %g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (
            cx, hy - r * 0.95, r * 0.5, -r * 0.5, r * 0.1, -r * 0.65, -r * 0.3, -r * 0.2, -r * 0.35, r * 0.05, colour, r * 0.2)
    return ""


@draws("grendo_person")
def _grendo_person(p, emoji):
    """A family member standing, drawn whole so that one tells them apart: grandparents grey-haired (a
    cane, glasses), the parents tall, the brother and sister child-sized (a ball, a bow), the baby small
    in a romper with a bottle. "who" names one of PEOPLE."""
    w, h = p["width"], p["height"]
    tall, build, (style, hair), clothes, extra = PEOPLE[p["who"]]
    s = min(w, h)
    top = h * (1 - tall) + h * 0.03
    body_h = h * tall - h * 0.06
    cx = w / 2
    r = body_h * (0.16 if p["who"] != "baby" else 0.24)  # head
    hy = top + r
    bw = s * build
    chest = hy + r * 1.05
    feet = top + body_h
    out = []
    if style == "long":
        out.append(_hair(style, hair, cx, hy, r))
    kind, colour = clothes[0], clothes[1]
    legs = clothes[2] if len(clothes) > 2 else SKIN
    hip = chest + (feet - chest) * (0.55 if kind != "onesie" else 0.6)
    arm = bw * 0.22
    # legs and shoes
    for side in (-1, 1):
        lx = cx + side * bw * 0.22 - bw * 0.11
        out.append(rect(lx, hip - arm, bw * 0.22, feet - hip + arm - s * 0.02, legs if kind in ("trousers", "onesie") else SKIN, bw * 0.08))
        if kind == "shorts":
            out.append(rect(lx, hip - arm, bw * 0.22, (feet - hip) * 0.45, legs, bw * 0.05))
        out.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (lx + bw * 0.11 + side * bw * 0.04, feet - s * 0.015,
                                                                             bw * 0.16, s * 0.025, INK))
    # arms
    for side in (-1, 1):
        ax = cx + side * (bw * 0.5 + arm * 0.3)
        out.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (
            cx + side * bw * 0.4, chest + arm * 0.6, ax, hip - arm * 0.3, colour, arm))
        out.append(circle(ax, hip - arm * 0.2, arm * 0.55, SKIN))
    # body
    if kind == "dress":
        out.append('<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="%s"/>' % (
            cx - bw * 0.38, chest, cx + bw * 0.38, chest, cx + bw * 0.62, hip + (feet - hip) * 0.35,
            cx - bw * 0.62, hip + (feet - hip) * 0.35, colour))
    else:
        out.append(rect(cx - bw * 0.45, chest, bw * 0.9, hip - chest, colour, bw * 0.2))
    # head
    out.append(rect(cx - r * 0.3, hy + r * 0.7, r * 0.6, r * 0.5, SKIN))
    out.append(circle(cx, hy, r, SKIN))
    if style != "long":
        out.append(_hair(style, hair, cx, hy, r))
    else:
        out.append('<path d="M%g %g a %g %g 0 0 1 %g 0 q %g %g %g 0 z" fill="%s"/>' % (
            cx - r, hy - r * 0.1, r, r * 0.95, r * 2, -r * 0.6, -r * 0.5, -r * 2, hair))
    eye = r * 0.12
    out.append(circle(cx - r * 0.38, hy + r * 0.05, eye, INK) + circle(cx + r * 0.38, hy + r * 0.05, eye, INK))
    out.append('<path d="M%g %g q %g %g %g 0" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (
        cx - r * 0.35, hy + r * 0.45, r * 0.35, r * 0.3, r * 0.7, "#b33a3a", r * 0.1))
    out.append(circle(cx - r * 0.62, hy + r * 0.35, r * 0.14, "#f29a9a", 'opacity="0.6"') +
               circle(cx + r * 0.62, hy + r * 0.35, r * 0.14, "#f29a9a", 'opacity="0.6"'))
    if "bag" in extra.split():  # a handbag on her arm
        bx = cx - bw * 0.95
        out.append('<path d="M%g %g q %g %g %g 0" fill="none" stroke="%s" stroke-width="%g"/>' % (
            bx + s * 0.02, hip - arm * 0.1, s * 0.05, -s * 0.09, s * 0.1, BROWN, s * 0.012) +
            rect(bx, hip - arm * 0.1, s * 0.14, s * 0.11, "#c0392b", s * 0.02))
    if "glasses" in extra.split():
        out.append(''.join(circle(cx + side * r * 0.38, hy + r * 0.05, r * 0.26, "none",
                                  'stroke="%s" stroke-width="%g"' % (INK, r * 0.07)) for side in (-1, 1)))
    if extra == "beard":
        out.append('<path d="M%g %g q %g %g %g 0 q %g %g %g 0 z" fill="%s"/>' % (
            cx - r * 0.7, hy + r * 0.55, r * 0.15, r * 0.6, r * 0.7, r * 0.55, r * 0.6, r * 0.7, hair))
        out.append('<path d="M%g %g q %g %g %g 0" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (
            cx - r * 0.3, hy + r * 0.45, r * 0.3, r * 0.2, r * 0.6, "#b33a3a", r * 0.1))
    if extra == "cane":
        x = cx + bw * 0.75
        out.append('<path d="M%g %g L%g %g q 0 %g %g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (
            x, feet, x, hip - arm * 0.2, -s * 0.07, -s * 0.06, -s * 0.05, BROWN, s * 0.025))
    if extra == "bow":
        out.append('<path d="M%g %g l %g %g l 0 %g z M%g %g l %g %g l 0 %g z" fill="%s"/>' % (
            cx, hy - r * 0.95, -r * 0.5, -r * 0.3, r * 0.6, cx, hy - r * 0.95, r * 0.5, -r * 0.3, r * 0.6, RED))
    if extra == "ball":
        out.append(circle(cx + bw * 0.85, feet - s * 0.07, s * 0.07, RED) +
                   '<path d="M%g %g h %g" stroke="%s" stroke-width="%g"/>' % (cx + bw * 0.78, feet - s * 0.07, s * 0.14, WHITE, s * 0.015))
    if extra == "bottle":
        out.append(rect(cx + bw * 0.62, hip - arm * 1.8, s * 0.06, s * 0.13, WHITE, s * 0.015,
                        'stroke="%s" stroke-width="%g"' % ("#9bb8d3", s * 0.01)) +
                   rect(cx + bw * 0.635, hip - arm * 1.8 - s * 0.03, s * 0.03, s * 0.035, ORANGE, s * 0.01))
    return svg(w, h, "".join(out))


# ------------------------------------------------------------------ word boxes

@draws("grendo_word_box")
def _grendo_word_box(p, emoji):
    """An open cardboard box with its number at the top left and a loudspeaker on its front: a tap on it
    says the word it takes, and a picture dropped into it stands on the paper inside."""
    w, h = p["width"], p["height"]
    s = min(w, h)
    back = '<polygon points="%g,%g %g,%g %g,%g %g,%g" fill="#c98f55"/>' % (
        0.14 * w, 0.34 * h, 0.86 * w, 0.34 * h, 0.94 * w, 0.22 * h, 0.06 * w, 0.22 * h)
    inside = rect(0.12 * w, 0.26 * h, 0.76 * w, 0.2 * h, PAPER, 0.02 * s)
    front = rect(0.1 * w, 0.42 * h, 0.8 * w, 0.52 * h, "#e0a868", 0.04 * s, 'stroke="#b07840" stroke-width="%g"' % (0.015 * s))
    flaps = ('<polygon points="%g,%g %g,%g %g,%g" fill="#d39a5c"/>' % (0.1 * w, 0.42 * h, 0.02 * w, 0.3 * h, 0.3 * w, 0.42 * h) +
             '<polygon points="%g,%g %g,%g %g,%g" fill="#d39a5c"/>' % (0.9 * w, 0.42 * h, 0.98 * w, 0.3 * h, 0.7 * w, 0.42 * h))
    speaker = circle(0.62 * w, 0.7 * h, 0.17 * s, SUN, 'stroke="%s" stroke-width="%g"' % (WHITE, 0.02 * s)) + \
        emoji.placed("speaker-high-volume", 0.62 * w - 0.11 * s, 0.7 * h - 0.11 * s, 0.22 * s)
    return svg(w, h, shadowed(back + inside + front + flaps, dy=0.02 * s) + speaker +
               number_badge(0.27 * w, 0.68 * h, 0.13 * s, p["number"], INK))
