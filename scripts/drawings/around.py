"""Our own drawings around the activities: the messages' icons and the video lessons' thumbnails."""


def _envelope(w, h, colour, flap_open):
    """An envelope filling most of w × h: its body, and its flap closed (a V) or open (turned up)."""
    x0, y0, x1, y1 = w * 0.12, h * 0.3, w * 0.88, h * 0.82
    body = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (
        x0, y0, x1 - x0, y1 - y0, w * 0.04, colour, INK, w * 0.025)
    mid = (x0 + x1) / 2
    if flap_open:
        flap = '<path d="M%g %g L%g %g L%g %g Z" fill="%s" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
            x0, y0, mid, h * 0.08, x1, y0, WHITE, INK, w * 0.025)
        letter = '<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="#c9ced9" stroke-width="%g"/>' % (
            w * 0.22, h * 0.18, w * 0.56, h * 0.4, WHITE, w * 0.012)
        lines = "".join('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#9aa5b1"/>' % (
            w * 0.28, h * (0.25 + 0.08 * k), w * 0.44, h * 0.03, h * 0.015) for k in range(3))
        fold = '<path d="M%g %g L%g %g L%g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
            x0, y0, mid, h * 0.6, x1, y0, INK, w * 0.025)
        return flap + letter + lines + body + fold
    fold = '<path d="M%g %g L%g %g L%g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linejoin="round"/>' % (
        x0, y0, mid, h * 0.6, x1, y0, INK, w * 0.025)
    return body + fold


def _arrow(cx, cy, s, colour, pointing):
    """A round badge with an arrow pointing "down" (coming in) or "up" (going out)."""
    k = 1 if pointing == "down" else -1
    badge = '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (cx, cy, s, colour, WHITE, s * 0.16)
    shaft = '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (cx - s * 0.14, cy - s * 0.55 * k if k > 0 else cy - s * 0.1,
                                                                         s * 0.28, s * 0.65, WHITE)
    head = '<path d="M%g %g L%g %g L%g %g Z" fill="%s"/>' % (cx - s * 0.45, cy + s * 0.05 * k, cx + s * 0.45, cy + s * 0.05 * k,
                                                             cx, cy + s * 0.6 * k, WHITE)
    return badge + shaft + head


def _check(cx, cy, s, colour):
    badge = '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (cx, cy, s, colour, WHITE, s * 0.16)
    tick = '<path d="M%g %g L%g %g L%g %g" fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round"/>' % (
        cx - s * 0.45, cy + s * 0.02, cx - s * 0.1, cy + s * 0.38, cx + s * 0.5, cy - s * 0.35, WHITE, s * 0.24)
    return badge + tick


@draws("mailicon")
def _mailicon(p, emoji):
    """A message's icon: "received" (a closed envelope, an arrow coming in), "sent" (an arrow going
    out) or "read" (the envelope open, its letter showing, a tick)."""
    w, h = p["width"], p["height"]
    state = p["state"]
    s = min(w, h) * 0.2
    if state == "read":
        return svg(w, h, _envelope(w, h, "#e6e9f0", True) + _check(w * 0.78, h * 0.74, s, "#3aa655"))
    colour = "#ffd34d" if state == "received" else "#8fd0ff"
    arrow = _arrow(w * 0.78, h * 0.74, s, "#e8553f" if state == "received" else "#2f6fd6",
                   "down" if state == "received" else "up")
    return svg(w, h, _envelope(w, h, colour, False) + arrow)


@draws("videothumb")
def _videothumb(p, emoji):
    """A video lesson's thumbnail: a coloured scene with its emoji, a film strip at the top and the
    bottom, and a play button."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", "#4f8fe8")
    back = '<rect width="%d" height="%d" fill="%s"/>' % (w, h, colour)
    ground = '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#ffffff" opacity="0.25"/>' % (w * 0.5, h * 1.05, w * 0.6, h * 0.35)
    band = h * 0.12
    holes = ""
    for y in (0, h - band):
        holes += '<rect x="0" y="%g" width="%d" height="%g" fill="%s"/>' % (y, w, band, INK)
        holes += "".join('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#ffffff" opacity="0.85"/>' % (
            w * (0.03 + 0.1 * k), y + band * 0.28, w * 0.05, band * 0.44, band * 0.1) for k in range(10))
    e = h * 0.5
    picture = emoji.placed(p["emoji"], w * 0.3 - e / 2, (h - e) / 2, e)
    r = h * 0.16
    cx, cy = w * 0.72, h * 0.5
    play = ('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.9"/>' % (cx, cy, r, WHITE) +
            '<path d="M%g %g L%g %g L%g %g Z" fill="%s"/>' % (cx - r * 0.35, cy - r * 0.5, cx - r * 0.35, cy + r * 0.5,
                                                              cx + r * 0.55, cy, "#e8553f"))
    return svg(w, h, back + ground + picture + play + holes)
