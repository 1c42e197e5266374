"""Drawings of books 51 and 52 (Orvik 1 and 2): word cards, word buttons, drop slots, speech
balloons, signs, boxes and chests, the classroom wall and the dictation's paper."""


def _rounded(x, y, w, h, r, fill, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>' % (x, y, w, h, r, fill, extra)


@draws("card")
def _card(p, emoji):
    """A white card with a soft shadow and a picture on it: an emoji, one of our drawings, or none."""
    w, h = p["width"], p["height"]
    s = min(w, h)
    face = _rounded(s * 0.05, s * 0.04, w - s * 0.1, h - s * 0.11, s * 0.12, WHITE, ' stroke="#d5dbe8" stroke-width="%g"' % (s * 0.012))
    inner = s * 0.66
    x, y = (w - inner) / 2, (h - inner) / 2 - s * 0.02
    if "drawing" in p:
        body = drawing(p["drawing"], {"width": inner, "height": inner}, emoji).replace(
            "<svg ", '<svg x="%g" y="%g" ' % (x, y), 1)
    elif "emoji" in p:
        body = emoji.placed(p["emoji"], x, y, inner)
    else:
        body = ""
    return svg(w, h, shadowed(face, dy=s * 0.035) + body)


@draws("pill")
def _pill(p, emoji):
    """A word button: a rounded bar in a bright colour with a light top edge."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", YELLOW)
    face = _rounded(4, 4, w - 8, h - 14, (h - 14) / 2, colour)
    shine = _rounded(w * 0.08, h * 0.12, w * 0.84, h * 0.18, h * 0.09, WHITE, ' opacity="0.45"')
    return svg(w, h, shadowed(face, dy=h * 0.06) + shine)


@draws("slot")
def _slot(p, emoji):
    """Where a piece is dropped: a pale rounded field with a dashed edge."""
    w, h = p["width"], p["height"]
    return svg(w, h, _rounded(6, 6, w - 12, h - 12, min(w, h) * 0.16, "#fffbe8",
                              ' stroke="%s" stroke-width="6" stroke-dasharray="18 12"' % ORANGE))


@draws("frame")
def _frame(p, emoji):
    """A picture frame: a pale square inside a wooden edge."""
    w, h = p["width"], p["height"]
    s = min(w, h)
    return svg(w, h, shadowed(_rounded(s * 0.04, s * 0.04, w - s * 0.08, h - s * 0.1, s * 0.08, BROWN), dy=s * 0.03) +
               _rounded(s * 0.12, s * 0.12, w - s * 0.24, h - s * 0.26, s * 0.04, "#fffdf6"))


@draws("speech")
def _speech(p, emoji):
    """A speech balloon with its tail at the lower left."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", WHITE)
    body = (_rounded(4, 4, w - 8, h * 0.78, h * 0.3, colour, ' stroke="%s" stroke-width="4"' % INK) +
            '<path d="M%g %g L%g %g L%g %g Z" fill="%s" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
            % (w * 0.12, h * 0.78, w * 0.08, h - 4, w * 0.26, h * 0.78, colour, INK) +
            '<rect x="%g" y="%g" width="%g" height="8" fill="%s"/>' % (w * 0.12 + 3, h * 0.78 - 6, w * 0.14 - 6, colour))
    return svg(w, h, shadowed(body, dy=h * 0.05, opacity=0.18))


@draws("line_card")
def _line_card(p, emoji):
    """A white strip with a writing line: where a sentence goes."""
    w, h = p["width"], p["height"]
    return svg(w, h, _rounded(3, 3, w - 6, h - 6, min(w, h) * 0.22, WHITE, ' stroke="#9fb4d6" stroke-width="4"') +
               '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#d5dbe8" stroke-width="4" stroke-linecap="round"/>'
               % (w * 0.06, h * 0.8, w * 0.94, h * 0.8))


@draws("word_sign")
def _sign(p, emoji):
    """A wooden name plate with two nails."""
    w, h = p["width"], p["height"]
    board = _rounded(4, 4, w - 8, h - 14, h * 0.2, "#e9b872", ' stroke="%s" stroke-width="5"' % BROWN)
    grain = "".join('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="2" opacity="0.25"/>'
                    % (w * 0.1, h * y, w * 0.9, h * y, BROWN) for y in (0.3, 0.62))
    nails = "".join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (x, h * 0.45, h * 0.05, BROWN) for x in (w * 0.05 + 8, w * 0.95 - 8))
    return svg(w, h, shadowed(board, dy=h * 0.05) + grain + nails)


@draws("box")
def _box(p, emoji):
    """A cardboard box, open (flaps up) or closed (taped)."""
    w, h = p["width"], p["height"]
    body = _rounded(w * 0.1, h * 0.35, w * 0.8, h * 0.6, 10, "#d9a066", ' stroke="%s" stroke-width="4"' % BROWN)
    if p.get("open"):
        top = ('<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="#c48a52" stroke="%s" stroke-width="4"/>'
               % (w * 0.1, h * 0.35, w * 0.02, h * 0.12, w * 0.42, h * 0.12, w * 0.5, h * 0.35, BROWN) +
               '<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="#c48a52" stroke="%s" stroke-width="4"/>'
               % (w * 0.5, h * 0.35, w * 0.58, h * 0.12, w * 0.98, h * 0.12, w * 0.9, h * 0.35, BROWN))
    else:
        top = ('<rect x="%g" y="%g" width="%g" height="%g" fill="#c48a52" stroke="%s" stroke-width="4"/>'
               % (w * 0.06, h * 0.25, w * 0.88, h * 0.14, BROWN) +
               '<rect x="%g" y="%g" width="%g" height="%g" fill="%s" opacity="0.8"/>' % (w * 0.44, h * 0.25, w * 0.12, h * 0.7, YELLOW))
    return svg(w, h, shadowed(body, dy=h * 0.03) + top)


@draws("chest")
def _chest(p, emoji):
    """A treasure chest; `gems` of them (0 to 7) already lost, shown as dark spots on the lid."""
    w, h = p["width"], p["height"]
    body = _rounded(w * 0.1, h * 0.42, w * 0.8, h * 0.48, 12, "#b5703a", ' stroke="%s" stroke-width="5"' % INK)
    lid = '<path d="M%g %g Q%g %g %g %g Z" fill="#cc8448" stroke="%s" stroke-width="5"/>' % (
        w * 0.1, h * 0.44, w * 0.5, h * 0.02, w * 0.9, h * 0.44, INK)
    lock = _rounded(w * 0.44, h * 0.4, w * 0.12, h * 0.16, 4, SUN, ' stroke="%s" stroke-width="3"' % INK)
    gems = "".join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w * (0.2 + 0.1 * k), h * 0.75, w * 0.035,
                                                                  INK if k < p.get("gems", 0) else SUN) for k in range(7))
    return svg(w, h, shadowed(body + lid, dy=h * 0.03) + lock + gems)


@draws("wings")
def _wings(p, emoji):
    """A butterfly's wings in one colour."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", PINK)
    return unit(w, h, '<ellipse cx="0.3" cy="0.36" rx="0.24" ry="0.26" fill="%s"/><ellipse cx="0.7" cy="0.36" rx="0.24" ry="0.26" fill="%s"/>'
                      '<ellipse cx="0.33" cy="0.72" rx="0.16" ry="0.18" fill="%s"/><ellipse cx="0.67" cy="0.72" rx="0.16" ry="0.18" fill="%s"/>'
                      '<rect x="0.47" y="0.2" width="0.06" height="0.66" rx="0.03" fill="%s"/>' % (colour, colour, colour, colour, INK))


@draws("classroom")
def _classroom(p, emoji):
    """A classroom wall: warm paint, paper flags along the top and a wooden floor."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", "#fdf1d8")
    flags = "".join('<path d="M%g 0 L%g 0 L%g %g Z" fill="%s"/>' % (x, x + 80, x + 40, h * 0.028, c)
                    for x, c in zip(range(0, w, 96), [RED, YELLOW, BLUE, GREEN, ORANGE, PURPLE] * 4))
    floor = '<rect x="0" y="%g" width="%d" height="%g" fill="#e3b77e"/>' % (h * 0.9, w, h * 0.1)
    planks = "".join('<line x1="%g" y1="%g" x2="%g" y2="%d" stroke="%s" stroke-width="3" opacity="0.35"/>'
                     % (x, h * 0.9, x - 40, h, BROWN) for x in range(120, w, 240))
    dots = "".join('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.08"/>' % (x, y, r, ORANGE)
                   for x, y, r in ((160, 700, 90), (1760, 640, 120), (980, 820, 70), (420, 380, 50), (1500, 360, 60)))
    return svg(w, h, '<rect width="%d" height="%d" fill="%s"/>' % (w, h, colour) + dots + flags + floor + planks)


@draws("lined_paper")
def _paper(p, emoji):
    """A sheet of lined exercise paper on a soft blue desk."""
    w, h = p["width"], p["height"]
    sheet = _rounded(w * 0.04, h * 0.04, w * 0.92, h * 0.92, 28, "#fffdf6")
    lines = "".join('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#bcd3f0" stroke-width="3"/>'
                    % (w * 0.06, y, w * 0.94, y) for y in range(int(h * 0.16), int(h * 0.94), 64))
    margin = '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="4" opacity="0.6"/>' % (
        w * 0.1, h * 0.04, w * 0.1, h * 0.96, RED)
    return svg(w, h, '<rect width="%d" height="%d" fill="%s"/>' % (w, h, SKY) + shadowed(sheet, dy=10, opacity=0.15) + lines + margin)


@draws("key")
def _key(p, emoji):
    """A key of a keypad or a letter tile: a light rounded square with a coloured edge."""
    w, h = p["width"], p["height"]
    face = _rounded(4, 4, w - 8, h - 14, min(w, h) * 0.2, "#fffaf0", ' stroke="%s" stroke-width="5"' % BLUE)
    return svg(w, h, shadowed(face, dy=h * 0.05))


@draws("word_field")
def _field(p, emoji):
    """A writing field: white, rounded, its edge in the colour of its state."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    return svg(w, h, _rounded(3, 3, w - 6, h - 6, min(w, h) * 0.25, WHITE, ' stroke="%s" stroke-width="6"' % colour))


@draws("opening")
def _opening(p, emoji):
    """The opening panel of a sample game: the sky and hills with a big white card in the middle."""
    w, h = p["width"], p["height"]
    card = _rounded(w * 0.12, h * 0.12, w * 0.76, h * 0.76, h * 0.06, WHITE, ' stroke="#d5dbe8" stroke-width="4"')
    return drawing("background", p, emoji).replace("</svg>", shadowed(card, dy=12, opacity=0.18) + "</svg>")


@draws("tree_trunk")
def _tree_trunk(p, emoji):
    """A tall palm trunk for the monkey to climb, with leaves at the top."""
    w, h = p["width"], p["height"]
    trunk = _rounded(w * 0.35, h * 0.08, w * 0.3, h * 0.92, w * 0.1, BROWN)
    rings = "".join('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#6d4424" stroke-width="4"/>' % (w * 0.36, y, w * 0.64, y)
                    for y in range(int(h * 0.14), h, 60))
    leaves = "".join('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" transform="rotate(%g %g %g)"/>'
                     % (w * 0.5 + dx, h * 0.07, w * 0.45, w * 0.12, GREEN, a, w * 0.5 + dx, h * 0.07)
                     for dx, a in ((-40, -25), (40, 25), (0, 0)))
    return svg(w, h, trunk + rings + leaves)


@draws("flower")
def _flower(p, emoji):
    """A white flower with a dark outline: the colour of the image it is drawn on paints it."""
    w, h = p["width"], p["height"]
    petals = "".join('<ellipse cx="0.5" cy="0.27" rx="0.13" ry="0.22" fill="%s" stroke="%s" stroke-width="0.025" '
                     'transform="rotate(%d 0.5 0.5)"/>' % (WHITE, INK, a) for a in range(0, 360, 60))
    return unit(w, h, petals + '<circle cx="0.5" cy="0.5" r="0.12" fill="%s" stroke="%s" stroke-width="0.025"/>' % (WHITE, INK))


@draws("paint_can")
def _paint_can(p, emoji):
    """A white paint pot with a handle, tinted by the image's colour."""
    w, h = p["width"], p["height"]
    return unit(w, h, '<path d="M0.22 0.3 Q0.5 0.02 0.78 0.3" fill="none" stroke="%s" stroke-width="0.04"/>' % INK +
                shadowed('<rect x="0.16" y="0.3" width="0.68" height="0.62" rx="0.08" fill="%s" stroke="%s" stroke-width="0.03"/>'
                         % (WHITE, INK), dy=0.03) +
                '<ellipse cx="0.5" cy="0.31" rx="0.34" ry="0.06" fill="%s" stroke="%s" stroke-width="0.03"/>' % (WHITE, INK))


@draws("veil")
def _veil(p, emoji):
    """A light see-through veil with rounded corners, laid over what takes no taps for a while."""
    w, h = p["width"], p["height"]
    return svg(w, h, _rounded(0, 0, w, h, min(w, h) * 0.12, WHITE, ' opacity="0.4"'))
