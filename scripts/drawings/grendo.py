"""Our own drawings for the Grendo books (47, 48, 49): each lesson's background, the opening panel and
its buttons, the waiting veil, card backs, frames, chests, jigsaw pieces, the sticker albums and their
stickers, and the few words the emoji set has no picture for.

Read by make_content.py with its kit in scope (svg, unit, shadowed, cloud, the palette, emoji.placed).
"""

PAPER = "#fff8e8"
EDGE = "#e6d9bd"
NIGHT, NIGHT_LOW = "#23305e", "#3b4a86"
WALLS = {"cream": "#fbefd5", "mint": "#dff3e4", "peach": "#fde2d2", "lilac": "#ebe2f7", "sky": "#dcefff",
         "lemon": "#fdf3c4"}


def rect(x, y, w, h, fill, rx=0, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>' % (x, y, w, h, rx, fill, extra)


def circle(cx, cy, r, fill, extra=""):
    return '<circle cx="%g" cy="%g" r="%g" fill="%s" %s/>' % (cx, cy, r, fill, extra)


def props(p, emoji, w, h):
    """Emoji placed by the table: [[name, x, y, size], ...] in fractions of the picture (size of its height)."""
    return "".join(emoji.placed(n, x * w - s * h / 2, y * h - s * h / 2, s * h) for n, x, y, s in p.get("props", []))


def tree(x, y, s):
    return (rect(x - 0.06 * s, y, 0.12 * s, 0.5 * s, BROWN, 0.03 * s) +
            circle(x, y - 0.05 * s, 0.32 * s, GREEN) + circle(x - 0.2 * s, y + 0.08 * s, 0.22 * s, HILL) +
            circle(x + 0.22 * s, y + 0.06 * s, 0.24 * s, HILL))


# ------------------------------------------------------------------ backgrounds

@draws("grendo_scene")
def _grendo_scene(p, emoji):
    """A lesson's background: "park", "farm", "garden", "sea", "night" outdoors, "room" indoors (its wall
    colour by "wall"), with the table's props over it. Soft and low in contrast, so the game stands out."""
    w, h = p["width"], p["height"]
    kind = p.get("scene", "park")
    out = []
    if kind == "night":
        out.append('<defs><linearGradient id="n" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                   '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (NIGHT, NIGHT_LOW))
        out.append(rect(0, 0, w, h, "url(#n)"))
        rnd = random.Random(7)
        for _ in range(40):
            out.append(star(rnd.uniform(0, w), rnd.uniform(0, h * 0.7), rnd.uniform(0.006, 0.014) * h, "#fff5c0",
                            'opacity="%.2f"' % rnd.uniform(0.5, 1)))
        out.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#2f6b4f"/>' % (w * 0.3, h * 1.02, w * 0.5, h * 0.2))
        out.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#285c44"/>' % (w * 0.8, h * 1.05, w * 0.45, h * 0.22))
    elif kind == "room":
        wall = WALLS.get(p.get("wall", "cream"), p.get("wall", "cream"))
        out.append(rect(0, 0, w, h, wall))
        out.append("".join(rect(x, 0, w * 0.02, h * 0.78, WHITE, 0, 'opacity="0.35"') for x in
                           [w * k / 12 for k in range(1, 12)]))
        out.append(rect(0, h * 0.78, w, h * 0.22, "#d9b98c"))
        out.append(rect(0, h * 0.775, w, h * 0.02, "#c49a66"))
        if p.get("window"):  # a window with sky and a cloud, where the game leaves the wall free
            wx, wy, ww, wh = w * 0.7, h * 0.12, w * 0.2, h * 0.3
            out.append(rect(wx - 8, wy - 8, ww + 16, wh + 16, WHITE, 12))
            out.append(rect(wx, wy, ww, wh, SKY, 6))
            out.append(cloud(wx + ww * 0.2, wy + wh * 0.45, h / 2200))
            out.append(rect(wx + ww / 2 - 4, wy, 8, wh, WHITE) + rect(wx, wy + wh / 2 - 4, ww, 8, WHITE))
    else:
        sky = {"sea": "#c4ecff", "farm": "#cfeeff", "garden": "#d6f1ff"}.get(kind, SKY)
        out.append(rect(0, 0, w, h, sky))
        out.append(circle(w * 0.88, h * 0.15, h * 0.08, SUN))
        out.append(cloud(w * 0.1, h * 0.16, h / 1000) + cloud(w * 0.5, h * 0.1, h / 1300))
        if kind == "sea":
            out.append(rect(0, h * 0.62, w, h * 0.38, "#7fc8ef"))
            out.append("".join('<path d="M%g %g q%g %g %g 0" fill="none" stroke="%s" stroke-width="%g" opacity="0.6"/>'
                               % (x, h * 0.7 + (x % 3) * 20, w * 0.03, -h * 0.03, w * 0.06, WHITE, h * 0.006)
                               for x in range(0, w, max(1, w // 9))))
            out.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#f3dfa6"/>' % (w * 0.5, h * 1.05, w * 0.7, h * 0.16))
        else:
            out.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.25, h * 0.98, w * 0.5, h * 0.3, HILL))
            out.append('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.78, h * 1.02, w * 0.55, h * 0.33, GRASS))
            if kind == "park":
                out.append(tree(w * 0.07, h * 0.62, h * 0.35) + tree(w * 0.94, h * 0.66, h * 0.3))
            if kind == "farm":
                fence = "".join(rect(x, h * 0.7, w * 0.012, h * 0.12, "#f4e3c8", 4) for x in range(0, w, max(1, w // 24)))
                out.append(fence + rect(0, h * 0.73, w, h * 0.015, "#f4e3c8") + rect(0, h * 0.78, w, h * 0.015, "#f4e3c8"))
            if kind == "garden":
                rnd = random.Random(3)
                for _ in range(30):
                    x, y = rnd.uniform(0, w), rnd.uniform(h * 0.8, h)
                    out.append(circle(x, y, h * 0.008, rnd.choice([PINK, YELLOW, WHITE, RED])))
    out.append(props(p, emoji, w, h))
    # a soft paper wash keeps the game's pictures in front
    out.append(rect(0, 0, w, h, WHITE, 0, 'opacity="%g"' % p.get("wash", 0.18)))
    return svg(w, h, "".join(out))


# ------------------------------------------------------------------ opening panel, buttons, veil

def card(x, y, w, h, colour):
    face = rect(x, y, w, h, PAPER, min(w, h) * 0.12, 'stroke="%s" stroke-width="%g"' % (colour, min(w, h) * 0.03))
    corners = "".join(star(cx, cy, min(w, h) * 0.06, colour, 'opacity="0.85"') for cx, cy in
                      ((x + w * 0.06, y + h * 0.1), (x + w * 0.94, y + h * 0.1), (x + w * 0.06, y + h * 0.9),
                       (x + w * 0.94, y + h * 0.9)))
    return shadowed(face, dy=min(w, h) * 0.035) + corners


def pill(x, y, w, h, colour):
    face = rect(x, y, w, h * 0.9, colour, h * 0.45)
    shine = rect(x + w * 0.08, y + h * 0.1, w * 0.84, h * 0.22, WHITE, h * 0.11, 'opacity="0.35"')
    return shadowed(face, dy=h * 0.08, opacity=0.3) + shine


@draws("grendo_start_panel")
def _grendo_start_panel(p, emoji):
    """The full-screen opening panel: the game seen through a paper wash, a picture-book card in the middle
    (the start button stands on it)."""
    w, h = p["width"], p["height"]
    cw, ch = w * 0.42, h * 0.46
    return svg(w, h, rect(0, 0, w, h, PAPER, 0, 'opacity="0.55"') +
               card((w - cw) / 2, (h - ch) / 2, cw, ch, p.get("colour", ORANGE)) + props(p, emoji, w, h))


@draws("grendo_start_card")
def _grendo_start_card(p, emoji):
    """The opening card of a game whose start button is the card itself: a card with the button drawn on it."""
    w, h = p["width"], p["height"]
    m = min(w, h) * 0.05
    bw, bh = w * 0.56, h * 0.36
    return svg(w, h, card(m, m, w - 2 * m, h - 2 * m, p.get("colour", ORANGE)) +
               pill((w - bw) / 2, (h - bh) / 2, bw, bh, YELLOW) + props(p, emoji, w, h))


@draws("grendo_button")
def _grendo_button(p, emoji):
    w, h = p["width"], p["height"]
    return svg(w, h, pill(w * 0.03, h * 0.04, w * 0.94, h * 0.88, p.get("colour", YELLOW)))


@draws("grendo_veil")
def _grendo_veil(p, emoji):
    """The see-through veil over a game while it speaks (it takes the taps, the game shows through)."""
    w, h = p["width"], p["height"]
    return svg(w, h, '<defs><radialGradient id="v" cx="0.5" cy="0.5" r="0.7"><stop offset="0.5" stop-color="%s" '
               'stop-opacity="0.12"/><stop offset="1" stop-color="%s" stop-opacity="0.3"/></radialGradient></defs>'
               % (INK, INK) + rect(0, 0, w, h, "url(#v)"))


@draws("grendo_mark")
def _grendo_mark(p, emoji):
    """The ring over a picture that was right (a tick) or wrong (a cross)."""
    w, h = p["width"], p["height"]
    right = p.get("right", True)
    colour = GREEN if right else RED
    ring = '<circle cx="0.5" cy="0.5" r="0.44" fill="none" stroke="%s" stroke-width="0.05"/>' % colour
    badge = circle(0.82, 0.18, 0.13, colour, 'stroke="%s" stroke-width="0.02"' % WHITE)
    sign = ('<path d="M0.76 0.18 l0.045 0.05 l0.08 -0.09" fill="none" stroke="%s" stroke-width="0.035" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % WHITE if right else
            '<path d="M0.77 0.13 l0.1 0.1 M0.87 0.13 l-0.1 0.1" stroke="%s" stroke-width="0.035" '
            'stroke-linecap="round"/>' % WHITE)
    return unit(w, h, ring + badge + sign)


@draws("grendo_dot")
def _grendo_dot(p, emoji):
    """A dot to join, white so that the game's tint colours it; a chosen one has a ring."""
    w, h = p["width"], p["height"]
    chosen = p.get("chosen", False)
    inner = circle(0.5, 0.5, 0.3, WHITE, 'stroke="%s" stroke-width="0.06"' % "#9aa3b5")
    ring = '<circle cx="0.5" cy="0.5" r="0.44" fill="none" stroke="%s" stroke-width="0.08"/>' % WHITE if chosen else ""
    return unit(w, h, inner + ring)


# ------------------------------------------------------------------ cards, frames, boxes

@draws("grendo_card_back")
def _grendo_card_back(p, emoji):
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    face = rect(0.06, 0.06, 0.88, 0.88, colour, 0.12)
    inner = rect(0.13, 0.13, 0.74, 0.74, "none", 0.08, 'stroke="%s" stroke-width="0.025" opacity="0.7"' % WHITE)
    return unit(w, h, shadowed(face, dy=0.03) + inner + star(0.5, 0.5, 0.2, YELLOW) +
                "".join(circle(x, y, 0.03, WHITE, 'opacity="0.6"') for x, y in ((0.25, 0.25), (0.75, 0.25), (0.25, 0.75), (0.75, 0.75))))


@draws("grendo_frame")
def _grendo_frame(p, emoji):
    """An empty picture frame where a picture goes; with "emoji", a pale hint of what goes there."""
    w, h = p["width"], p["height"]
    frame = rect(0.05, 0.05, 0.9, 0.9, p.get("colour", ORANGE), 0.1)
    hole = rect(0.15, 0.15, 0.7, 0.7, PAPER, 0.06, 'stroke="%s" stroke-width="0.02" stroke-dasharray="0.05 0.035"' % EDGE)
    hint = ('<g opacity="0.25">%s</g>' % emoji.placed(p["emoji"], 0.25, 0.25, 0.5)) if p.get("emoji") else ""
    return unit(w, h, shadowed(frame, dy=0.03) + hole + hint)


@draws("grendo_slot")
def _grendo_slot(p, emoji):
    """An empty place for a thing: a dashed rounded square."""
    w, h = p["width"], p["height"]
    return unit(w, h, rect(0.08, 0.08, 0.84, 0.84, WHITE, 0.14, 'fill-opacity="0.6" stroke="%s" stroke-width="0.025" '
                                                             'stroke-dasharray="0.06 0.04"' % "#9aa3b5"))


@draws("grendo_chest")
def _grendo_chest(p, emoji):
    """A toy chest in its child's colour, the child's face on its lid."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    body = rect(w * 0.06, h * 0.34, w * 0.88, h * 0.6, colour, h * 0.08)
    lid = rect(w * 0.03, h * 0.2, w * 0.94, h * 0.2, colour, h * 0.06, 'stroke="%s" stroke-width="%g" stroke-opacity="0.25"' % (INK, h * 0.01))
    bands = rect(w * 0.2, h * 0.34, w * 0.06, h * 0.6, WHITE, 0, 'opacity="0.35"') + rect(w * 0.74, h * 0.34, w * 0.06, h * 0.6, WHITE, 0, 'opacity="0.35"')
    lock = rect(w * 0.45, h * 0.36, w * 0.1, h * 0.12, SUN, h * 0.02)
    s = h * 0.42
    return svg(w, h, shadowed(body + lid, dy=h * 0.03) + bands + lock + emoji.placed(p["emoji"], (w - s) / 2, h * 0.5, s))


@draws("grendo_badge")
def _grendo_badge(p, emoji):
    """A round badge of a colour with a picture on it (a thing in its colour, a found pair)."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    return unit(w, h, shadowed(circle(0.5, 0.5, 0.46, colour, 'stroke="%s" stroke-width="0.04"' % WHITE), dy=0.03) +
                emoji.placed(p["emoji"], 0.2, 0.2, 0.6))


@draws("grendo_splash")
def _grendo_splash(p, emoji):
    """A splash of paint: the picture of a colour word."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", RED)
    edge = "#9aa3b5" if colour.lower() in ("#ffffff", WHITE) else colour
    blob = ('<path d="M0.5 0.1 C0.62 0.1 0.66 0.2 0.76 0.18 C0.9 0.16 0.92 0.34 0.86 0.44 C0.82 0.52 0.94 0.6 0.88 0.72 '
            'C0.82 0.86 0.66 0.8 0.58 0.88 C0.48 0.96 0.34 0.9 0.3 0.82 C0.24 0.72 0.08 0.76 0.1 0.6 C0.12 0.5 0.04 0.42 '
            '0.12 0.3 C0.2 0.18 0.34 0.26 0.4 0.16 C0.43 0.12 0.46 0.1 0.5 0.1 Z" fill="%s" stroke="%s" stroke-width="0.02"/>'
            % (colour, edge))
    drops = circle(0.92, 0.9, 0.04, colour, 'stroke="%s" stroke-width="0.01"' % edge) + circle(0.08, 0.12, 0.03, colour, 'stroke="%s" stroke-width="0.01"' % edge)
    shine = '<ellipse cx="0.38" cy="0.34" rx="0.1" ry="0.06" fill="%s" opacity="0.35"/>' % WHITE
    return unit(w, h, blob + drops + shine)


@draws("grendo_bucket")
def _grendo_bucket(p, emoji):
    """A paint bucket drawn light (the game tints it with its colour); with "paint", only the paint in it."""
    w, h = p["width"], p["height"]
    if p.get("paint"):
        return unit(w, h, '<ellipse cx="0.5" cy="0.33" rx="0.3" ry="0.07" fill="%s"/>' % WHITE +
                    '<path d="M0.62 0.34 q0.02 0.18 0.06 0.2 q0.05 -0.02 0.03 -0.2 Z" fill="%s"/>' % WHITE)
    body = ('<path d="M0.18 0.32 L0.26 0.88 Q0.5 0.96 0.74 0.88 L0.82 0.32 Z" fill="#f4f4f4" stroke="%s" stroke-width="0.025"/>' % INK)
    rim = '<ellipse cx="0.5" cy="0.32" rx="0.32" ry="0.08" fill="#dcdcdc" stroke="%s" stroke-width="0.025"/>' % INK
    handle = '<path d="M0.2 0.34 Q0.5 -0.08 0.8 0.34" fill="none" stroke="%s" stroke-width="0.025"/>' % INK
    label = ""
    if p.get("label"):  # the tin as it stands before it is chosen: its colour on a band and a drip
        label = ('<path d="M0.215 0.52 L0.785 0.52 L0.765 0.68 L0.235 0.68 Z" fill="%s"/>' % p["label"] +
                 '<ellipse cx="0.5" cy="0.32" rx="0.26" ry="0.055" fill="%s"/>' % p["label"])
    return unit(w, h, handle + body + rim + label)


SHAPES = {
    "star": lambda: star(0.5, 0.52, 0.42, WHITE, 'stroke="%s" stroke-width="0.03" stroke-linejoin="round"' % INK),
    "heart": lambda: '<path d="M0.5 0.86 C0.1 0.6 0.06 0.3 0.28 0.2 C0.4 0.15 0.48 0.24 0.5 0.3 C0.52 0.24 0.6 0.15 0.72 0.2 '
                     'C0.94 0.3 0.9 0.6 0.5 0.86 Z" fill="%s" stroke="%s" stroke-width="0.03"/>' % (WHITE, INK),
    "circle": lambda: circle(0.5, 0.5, 0.4, WHITE, 'stroke="%s" stroke-width="0.03"' % INK),
    "square": lambda: rect(0.12, 0.12, 0.76, 0.76, WHITE, 0.08, 'stroke="%s" stroke-width="0.03"' % INK),
    "triangle": lambda: '<path d="M0.5 0.1 L0.9 0.86 L0.1 0.86 Z" fill="%s" stroke="%s" stroke-width="0.03" stroke-linejoin="round"/>' % (WHITE, INK),
    "balloon": lambda: '<ellipse cx="0.5" cy="0.42" rx="0.3" ry="0.36" fill="%s" stroke="%s" stroke-width="0.03"/>'
                       '<path d="M0.5 0.78 q-0.06 0.1 0 0.18" fill="none" stroke="%s" stroke-width="0.02"/>' % (WHITE, INK, INK),
}


@draws("grendo_shape")
def _grendo_shape(p, emoji):
    """A white shape with an ink outline, to be painted by the colouring game."""
    return unit(p["width"], p["height"], SHAPES[p["shape"]]())


@draws("grendo_plate")
def _grendo_plate(p, emoji):
    """A plate seen from the side on a place mat, where food is put."""
    w, h = p["width"], p["height"]
    mat = rect(w * 0.03, h * 0.3, w * 0.94, h * 0.62, "#f7d6a8", h * 0.1, 'stroke="%s" stroke-width="%g"' % (ORANGE, h * 0.02))
    plate = ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (w / 2, h * 0.6, w * 0.4, h * 0.24, WHITE, "#c9ced8", h * 0.015) +
             '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="none" stroke="%s" stroke-width="%g"/>' % (w / 2, h * 0.6, w * 0.28, h * 0.15, "#dfe3ea", h * 0.012))
    return svg(w, h, shadowed(mat, dy=h * 0.02) + plate)


@draws("grendo_spinning_top")
def _grendo_spinning_top(p, emoji):
    w, h = p["width"], p["height"]
    body = '<path d="M0.14 0.42 Q0.5 0.2 0.86 0.42 L0.52 0.9 Q0.5 0.93 0.48 0.9 Z" fill="%s"/>' % RED
    band = '<path d="M0.2 0.47 Q0.5 0.36 0.8 0.47 L0.74 0.55 Q0.5 0.46 0.26 0.55 Z" fill="%s"/>' % YELLOW
    stem = rect(0.46, 0.14, 0.08, 0.2, BROWN, 0.03)
    return unit(w, h, stem + shadowed(body, dy=0.02) + band)


@draws("grendo_table")
def _grendo_table(p, emoji):
    w, h = p["width"], p["height"]
    top = rect(0.08, 0.34, 0.84, 0.1, BROWN, 0.03)
    legs = rect(0.14, 0.42, 0.07, 0.44, "#6e4626", 0.02) + rect(0.79, 0.42, 0.07, 0.44, "#6e4626", 0.02)
    cloth = '<path d="M0.1 0.34 L0.9 0.34 L0.84 0.5 L0.16 0.5 Z" fill="%s" opacity="0.85"/>' % RED
    return unit(w, h, legs + top + cloth + emoji.placed("red-apple", 0.4, 0.16, 0.2))


# ------------------------------------------------------------------ pictures made of parts

def placed_thing(name, x, y, size, emoji):
    """An emoji, or one of our family members ("person:mother"), filling the square at (x, y) of side size."""
    if not name.startswith("person:"):
        return emoji.placed(name, x, y, size)
    body = re.sub(r"^<svg[^>]*>|</svg>$", "", DRAWINGS["grendo_person"]({"who": name[7:], "width": 256, "height": 256}, emoji))
    return '<g transform="translate(%g %g) scale(%g)">%s</g>' % (x, y, size / 256, body)


@draws("grendo_row")
def _grendo_row(p, emoji):
    """A scene of people or things side by side in a row (the parts a child touches, left to right); a
    family member is named "person:" and who ("person:sister")."""
    w, h = p["width"], p["height"]
    names = p["row"]
    n = len(names)
    slot = w / n
    s = min(slot * 0.86, h * 0.62)
    if all(name.startswith("person:") for name in names):  # people stand narrower than their square
        s = min(slot * 1.15, h * 0.78)
    ground = ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.8"/>' % (w / 2, h * 0.92, w * 0.52, h * 0.14, GRASS))
    back = rect(w * 0.01, h * 0.02, w * 0.98, h * 0.96, p.get("paper", PAPER), h * 0.06, 'stroke="%s" stroke-width="4"' % EDGE)
    people = "".join(placed_thing(name, slot * (k + 0.5) - s / 2, h * 0.84 - s, s, emoji) for k, name in enumerate(names))
    return svg(w, h, back + ground + people)


def portrait(kind, w, h, emoji):
    """The whole picture that a jigsaw is cut from."""
    if kind == "family":
        sky = rect(0, 0, w, h, SKY) + circle(w * 0.85, h * 0.14, h * 0.08, SUN) + cloud(w * 0.08, h * 0.16, h / 1400)
        house = (rect(w * 0.22, h * 0.28, w * 0.56, h * 0.4, "#f6d7a7") +
                 '<path d="M%g %g L%g %g L%g %g Z" fill="%s"/>' % (w * 0.16, h * 0.3, w * 0.5, h * 0.06, w * 0.84, h * 0.3, RED) +
                 rect(w * 0.44, h * 0.46, w * 0.12, h * 0.22, BROWN, 6))
        grass = rect(0, h * 0.66, w, h * 0.34, GRASS)
        s = w * 0.2
        people = "".join(emoji.placed(n, w * x - s / 2, h * 0.9 - s, s) for n, x in
                         (("man", 0.14), ("woman", 0.34), ("boy", 0.56), ("girl", 0.74), ("baby", 0.9)))
        return sky + grass + house + people
    # "house": the rooms of a house, one floor above the other
    out = [rect(0, 0, w, h, SKY), '<path d="M%g %g L%g %g L%g %g Z" fill="%s"/>' % (0, h * 0.2, w / 2, 0, w, h * 0.2, RED)]
    rows = [("couch-and-lamp", "bed"), ("bathtub", "fork-and-knife-with-plate"), ("sunflower", "automobile")]
    colours = ["#fbefd5", "#dff3e4", "#fde2d2"]
    fh = h * 0.8 / 3
    for r, pair in enumerate(rows):
        y = h * 0.2 + r * fh
        out.append(rect(w * 0.04, y, w * 0.92, fh - 6, colours[r], 8))
        out.append(rect(w * 0.5 - 3, y, 6, fh - 6, WHITE))
        s = fh * 0.7
        for c, name in enumerate(pair):
            out.append(emoji.placed(name, w * (0.27 + 0.46 * c) - s / 2, y + fh * 0.12, s))
    return "".join(out)


@draws("grendo_portrait")
def _grendo_portrait(p, emoji):
    w, h = p["width"], p["height"]
    return svg(w, h, '<clipPath id="c"><rect width="%g" height="%g" rx="%g"/></clipPath><g clip-path="url(#c)">%s</g>'
               % (w, h, min(w, h) * 0.04, portrait(p["portrait"], w, h, emoji)))


@draws("grendo_piece")
def _grendo_piece(p, emoji):
    """One piece of a jigsaw: the part of the whole picture in column/row of cols x rows, with an edge."""
    w, h = p["width"], p["height"]
    cols, rows, k = p["cols"], p["rows"], p["index"]
    cw, ch = p["whole"]
    pw, ph = cw / cols, ch / rows
    x, y = (k % cols) * pw, (k // cols) * ph
    whole = portrait(p["portrait"], cw, ch, emoji)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%g %g %g %g">%s%s</svg>'
            % (w, h, x, y, pw, ph, whole,
               rect(x + 1.5, y + 1.5, pw - 3, ph - 3, "none", 6, 'stroke="%s" stroke-width="3"' % WHITE)))


@draws("grendo_game1")
def _grendo_game1(p, emoji):
    """Game1's pictures: the scene with the places of its parts ("empty"), or the whole one ("whole").
    The parts stand where the game puts them: "places" [[x, y, size], ...] in pixels of this picture."""
    w, h = p["width"], p["height"]
    whole = p.get("whole", False)
    out = []
    if p["picture"] == "house":
        hx, hy, hw, hh = w * 0.12, h * 0.2, w * 0.76, h * 0.72
        out.append('<path d="M%g %g L%g %g L%g %g Z" fill="%s"/>' % (hx - w * 0.04, hy + h * 0.04, w / 2, h * 0.02,
                                                                      hx + hw + w * 0.04, hy + h * 0.04, RED))
        out.append(rect(hx, hy, hw, hh, "#f6d7a7", 10))
        out.append(rect(w * 0.7, h * 0.02, w * 0.06, h * 0.14, BROWN))
    # "field": the lesson's park is the background itself; only the places show
    for (x, y, s), name in zip(p["places"], p["parts"]):
        if whole:
            out.append(emoji.placed(name, x - s / 2, y - s / 2, s))
        else:
            out.append(rect(x - s / 2, y - s / 2, s, s, WHITE, s * 0.12,
                            'fill-opacity="0.7" stroke="%s" stroke-width="6" stroke-dasharray="22 14"' % "#9aa3b5"))
    return svg(w, h, "".join(out))


@draws("grendo_help")
def _grendo_help(p, emoji):
    """How to play a listen-and-drag game: the sound button, an arrow, the picture."""
    w, h = p["width"], p["height"]
    s = h * 0.36
    arrow = ('<path d="M%g %g L%g %g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
             '<path d="M%g %g l%g %g l%g %g Z" fill="%s"/>' % (w * 0.36, h * 0.5, w * 0.6, h * 0.5, ORANGE, h * 0.03,
                                                             w * 0.62, h * 0.5, -h * 0.07, -h * 0.06, 0, h * 0.12, ORANGE))
    return svg(w, h, card(w * 0.02, h * 0.03, w * 0.96, h * 0.92, BLUE) +
               shadowed(circle(w * 0.24, h * 0.5, s * 0.62, SUN), dy=h * 0.015) +
               emoji.placed("speaker-high-volume", w * 0.24 - s * 0.4, h * 0.5 - s * 0.4, s * 0.8) + arrow +
               emoji.placed(p["emoji"], w * 0.76 - s / 2, h * 0.5 - s / 2, s) +
               emoji.placed("backhand-index-pointing-right", w * 0.42, h * 0.6, h * 0.18))


# ------------------------------------------------------------------ albums and stickers

@draws("grendo_album")
def _grendo_album(p, emoji):
    """A sticker album open on two pages, twelve places (6 x 2) where the stickers go."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    out = [rect(0, 0, w, h, p.get("back", "#dcefff"))]
    # the album lies below the back button (top right) and round the stickers' places
    out.append(shadowed(rect(w * 0.012, h * 0.11, w * 0.976, h * 0.75, colour, 40), dy=12))
    out.append(rect(w * 0.026, h * 0.128, w * 0.4665, h * 0.714, PAPER, 24) + rect(w * 0.5075, h * 0.128, w * 0.4665, h * 0.714, PAPER, 24))
    out.append(rect(w * 0.4925, h * 0.128, w * 0.015, h * 0.714, EDGE))
    out.append("".join(star(w * x, h * 0.93, h * 0.035, SUN, 'opacity="0.9"') for x in (0.4, 0.45, 0.5, 0.55, 0.6)))
    for i in range(12):
        cx = w / 2 - 750 * w / 1920 + 300 * w / 1920 * (i % 6)
        cy = h / 2 - (250 - 330 * (i // 6)) * h / 1080
        sw, sh = 220 * w / 1920, 260 * h / 1080
        out.append(rect(cx - sw / 2, cy - sh / 2, sw, sh, WHITE, 18,
                        'stroke="%s" stroke-width="4" stroke-dasharray="18 12"' % EDGE))
        out.append('<text x="%g" y="%g" text-anchor="middle" font-family="Andika" font-size="%g" fill="%s">%d</text>'
                   % (cx, cy + sh * 0.1, sh * 0.3, EDGE, i + 1))
    out.append(props(p, emoji, w, h))
    return svg(w, h, "".join(out))


@draws("grendo_sticker")
def _grendo_sticker(p, emoji):
    """A sticker: a white card with a coloured edge and its picture; a bonus one has a gold edge and a star."""
    w, h = p["width"], p["height"]
    colour = SUN if p.get("bonus") else p.get("colour", BLUE)
    face = rect(w * 0.05, h * 0.04, w * 0.9, h * 0.9, WHITE, min(w, h) * 0.12,
                'stroke="%s" stroke-width="%g"' % (colour, min(w, h) * 0.05))
    s = min(w, h) * 0.64
    extra = star(w * 0.8, h * 0.15, min(w, h) * 0.1, colour, 'stroke="%s" stroke-width="2"' % WHITE) if p.get("bonus") else ""
    return svg(w, h, shadowed(face, dy=min(w, h) * 0.03) + emoji.placed(p["emoji"], (w - s) / 2, (h - s) / 2 - h * 0.02, s) + extra)


@draws("grendo_claw")
def _grendo_claw(p, emoji):
    """The fair's claw machine behind the bonus sticker."""
    w, h = p["width"], p["height"]
    out = [rect(0, 0, w, h, "#ffe9f2")]
    out += [rect(x, 0, w / 16, h, WHITE, 0, 'opacity="0.45"') for x in [w * k / 8 for k in range(8)]]
    out.append(shadowed(rect(w * 0.25, h * 0.05, w * 0.5, h * 0.9, PURPLE, 40), dy=14))
    out.append(rect(w * 0.29, h * 0.12, w * 0.42, h * 0.58, "#d9f1ff", 20))
    out.append(rect(w * 0.29, h * 0.12, w * 0.42, h * 0.04, "#9aa3b5", 6))
    rnd = random.Random(5)
    toys = ["teddy-bear", "soccer-ball", "rubber-duck" if False else "duck", "wrapped-gift", "star", "balloon", "kite"]
    for k in range(9):
        s = h * 0.11
        out.append(emoji.placed(toys[k % len(toys)], w * 0.3 + (k % 5) * w * 0.08 + rnd.uniform(-8, 8),
                                h * (0.58 - 0.08 * (k // 5)), s))
    out.append(rect(w * 0.33, h * 0.76, w * 0.34, h * 0.12, "#5a3fb0", 18))  # the prize door: nothing to press
    out.append(rect(w * 0.43, h * 0.79, w * 0.14, h * 0.06, "#3e2a85", 10))
    return svg(w, h, "".join(out))


@draws("grendo_claw_arm")
def _grendo_claw_arm(p, emoji):
    """The claw on its cable, its prongs open round the sticker it holds (the sticker hangs in the
    picture's lower third)."""
    w, h = p["width"], p["height"]
    metal, dark = "#c9ced8", "#8a93a6"
    cable = rect(w * 0.47, 0, w * 0.06, h * 0.6, dark)
    hub = rect(w * 0.3, h * 0.58, w * 0.4, h * 0.08, metal, h * 0.02, 'stroke="%s" stroke-width="%g"' % (dark, h * 0.006))
    prongs = "".join('<path d="M%g %g Q%g %g %g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>'
                     % (w * (0.5 + s * 0.16), h * 0.65, w * (0.5 + s * 0.48), h * 0.7, w * (0.5 + s * 0.4), h * 0.8,
                        dark, w * 0.05) for s in (-1, 1))
    return svg(w, h, cable + prongs + hub)
