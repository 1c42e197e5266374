"""Our own drawings for Grendo 1 (book 47): the bonus page's card, on which the sticker just won stands.

Read by make_content.py with its kit in scope (svg, unit, shadowed, the palette).
"""


@draws("grendo47_bonus_card")
def _grendo47_bonus_card(p, emoji):
    """A prize card: sun rays behind a paper card with a gold edge, stars round it; the sticker is laid on it."""
    w, h = p["width"], p["height"]
    cx, cy, r = w / 2, h / 2, max(w, h) * 0.5
    rays = []
    for k in range(16):  # alternate wedges of light
        a0, a1 = 2 * math.pi * k / 16, 2 * math.pi * (k + 0.5) / 16
        rays.append('<polygon points="%g,%g %g,%g %g,%g" fill="%s" opacity="0.35"/>' % (
            cx, cy, cx + r * math.cos(a0), cy + r * math.sin(a0), cx + r * math.cos(a1), cy + r * math.sin(a1), SUN))
    m = min(w, h) * 0.14
    face = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#fff8e8" stroke="%s" stroke-width="%g"/>' % (
        m, m, w - 2 * m, h - 2 * m, min(w, h) * 0.1, p.get("colour", ORANGE), min(w, h) * 0.03)
    stars = "".join(star(x * w, y * h, min(w, h) * 0.05, SUN) for x, y in
                    ((0.1, 0.1), (0.9, 0.1), (0.1, 0.9), (0.9, 0.9), (0.5, 0.06)))
    return svg(w, h, "".join(rays) + shadowed(face, dy=min(w, h) * 0.03) + stars)
