"""Our own drawings for book 5's challenges, second set: the open backpack of challenge 3 standing
up, so that it fits the pocket the backpack's contents slide out of.
"""


@draws("backpack_open")
def _backpack_open(p, emoji):
    # The open backpack seen from the front, taller than wide: its straps over the top, its lining,
    # and the things it holds (the emoji of "things") two to a row, a lone last one in the middle.
    w, h = p["width"], p["height"]
    things = p["things"]
    per_row = 2
    rows = (len(things) + per_row - 1) // per_row
    straps = ''.join('<path d="M%g %g Q%g %g %g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (
        x0, h * 0.14, (x0 + x1) / 2, h * 0.01, x1, h * 0.14, INK, w * 0.05) for x0, x1 in ((w * 0.24, w * 0.44), (w * 0.56, w * 0.76)))
    bag = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (
        w * 0.04, h * 0.1, w * 0.92, h * 0.88, w * 0.14, ORANGE, INK, w * 0.02)
    lining = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#f6ecd8"/>' % (
        w * 0.1, h * 0.15, w * 0.8, h * 0.79, w * 0.1)
    top = h * 0.17
    cell = min(w * 0.8 / per_row, h * 0.77 / rows)
    size = cell * 0.84
    inner = ""
    for k, name in enumerate(things):
        row, col = divmod(k, per_row)
        in_row = min(per_row, len(things) - row * per_row)
        cx = w / 2 + (col - (in_row - 1) / 2) * cell
        cy = top + (row + 0.5) * (h * 0.77 / rows)
        inner += emoji.placed(name, cx - size / 2, cy - size / 2, size)
    return svg(w, h, straps + shadowed(bag, dy=h * 0.01) + lining + inner)
