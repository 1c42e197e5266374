"""Our own drawings for the on-screen keyboard: its keys' face and the small form's key, a keyboard
seen from above (the small form shows it until it is tapped; no letter of the typeface is needed).

Read by make_content.py with its kit in scope (svg, shadowed, the palette). Sizes come from the
picture's "width" and "height"; colours from "colour" and "edge".
"""


def _kb_rrect(x, y, w, h, r, fill, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>' % (x, y, w, h, r, fill, extra)


@draws("keyface")
def _keyface(p, emoji):
    """One key: a light rounded face on a darker lip, as a key seen from above."""
    w, h = p["width"], p["height"]
    colour, edge = p.get("colour", "#ffffff"), p.get("edge", "#aab2c0")
    r = min(w, h) * 0.18
    lip = _kb_rrect(1, 1, w - 2, h - 2, r, edge)
    face = _kb_rrect(w * 0.04, h * 0.04, w * 0.92, h * 0.84, r * 0.9, colour, ' stroke="#d5dbe8" stroke-width="1"')
    return svg(w, h, lip + face)


@draws("keyboardicon")
def _keyboardicon(p, emoji):
    """A keyboard from above: a dark body, three rows of light keys and a space bar."""
    w, h = p["width"], p["height"]
    body, key = p.get("colour", "#3b4a63"), p.get("edge", "#f4f6fa")
    inner = _kb_rrect(w * 0.04, h * 0.1, w * 0.92, h * 0.8, min(w, h) * 0.12, body)
    cols, rows = 9, 3
    kw, kh = w * 0.84 / cols, h * 0.6 / (rows + 1)
    for row in range(rows):
        n = cols - row
        x0 = (w - n * kw) / 2
        for c in range(n):
            inner += _kb_rrect(x0 + c * kw + kw * 0.12, h * 0.17 + row * kh + kh * 0.12, kw * 0.76, kh * 0.72, kw * 0.15, key)
    inner += _kb_rrect(w * 0.3, h * 0.17 + rows * kh + kh * 0.12, w * 0.4, kh * 0.72, kw * 0.15, key)
    return svg(w, h, shadowed(inner, dy=h * 0.03) if p.get("shadow", True) else inner)


@draws("spacemark")
def _spacemark(p, emoji):
    """The mark of a space key: a wide open bracket, its ends turned up."""
    w, h = p["width"], p["height"]
    ink = p.get("colour", "#1a1f29")
    t = h * 0.16
    return svg(w, h, '<path d="M %g %g V %g H %g V %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" '
               'stroke-linejoin="round"/>' % (t, h * 0.2, h - t, w - t, h * 0.2, ink, t))
