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
