"""Our own drawings for Grendo 2 (book 48): two more lesson backgrounds, a classroom and a town street,
as soft as the other lessons' so that the game's pictures stand out.

Read by make_content.py with its kit in scope (svg, cloud, the palette, emoji.placed).
"""


def _r(x, y, w, h, fill, rx=0, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>' % (x, y, w, h, rx, fill, extra)


def _wash(w, h, p):
    return _r(0, 0, w, h, WHITE, 0, 'opacity="%g"' % p.get("wash", 0.18))


@draws("grendo48_classroom")
def _grendo48_classroom(p, emoji):
    """A classroom wall: a green board with chalk marks low on the wall, a wooden floor; the top and
    the middle left free for the game."""
    w, h = p["width"], p["height"]
    out = [_r(0, 0, w, h, "#e9f1f7")]
    out.append(_r(0, h * 0.64, w, h * 0.02, "#c8d6e2"))  # the dado rail
    bx, by, bw, bh = w * 0.18, h * 0.5, w * 0.64, h * 0.26
    out.append(_r(bx - 10, by - 10, bw + 20, bh + 20, "#e9f1f7", 10))  # the rail stops at the board
    out.append('<g opacity="0.55">')
    out.append(_r(bx - 10, by - 10, bw + 20, bh + 20, "#b98a57", 10))
    out.append(_r(bx, by, bw, bh, "#3f6f5a", 6))
    chalk = 'fill="none" stroke="%s" stroke-width="%g" stroke-linecap="round" opacity="0.7"' % (WHITE, h * 0.008)
    out.append('<path d="M%g %g l%g %g l%g %g M%g %g l%g 0" %s/>' % (bx + bw * 0.08, by + bh * 0.7, bw * 0.04, -bh * 0.45,
                                                                    bw * 0.04, bh * 0.45, bx + bw * 0.1, by + bh * 0.5,
                                                                    bw * 0.04, chalk))
    out.append('<path d="M%g %g q%g %g 0 %g q%g %g 0 %g z" %s/>' % (bx + bw * 0.22, by + bh * 0.25, bw * 0.06, bh * 0.1,
                                                                 bh * 0.22, bw * 0.07, bh * 0.1, bh * 0.23, chalk))
    out.append('<path d="M%g %g l%g 0" %s/>' % (bx + bw * 0.6, by + bh * 0.5, bw * 0.3, chalk))
    out.append(_r(bx + bw * 0.7, by + bh + 4, bw * 0.12, h * 0.015, "#e8e8e8", 3))  # the chalk ledge
    out.append('</g>')
    out.append(_r(0, h * 0.8, w, h * 0.2, "#d9b98c"))
    out.append(_r(0, h * 0.795, w, h * 0.015, "#c49a66"))
    out.append(_wash(w, h, p))
    return svg(w, h, "".join(out))


@draws("grendo48_town")
def _grendo48_town(p, emoji):
    """A town street: sky, a row of small houses and shops low on the horizon, a pavement and a road."""
    w, h = p["width"], p["height"]
    out = [_r(0, 0, w, h, "#d3ecff")]
    out.append('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w * 0.88, h * 0.15, h * 0.08, SUN))
    out.append(cloud(w * 0.12, h * 0.15, h / 1000) + cloud(w * 0.52, h * 0.09, h / 1300))
    colours = ["#f6c9a8", "#cfe3b5", "#f7e2a0", "#c9d7f2", "#f2bfcf", "#d8c8ee"]
    x, k = 0.0, 0
    out.append('<g opacity="0.5">')  # far off, pale: the game's pictures stand in front
    while x < w:
        bw = w * (0.08 + 0.02 * (k % 3))
        bh = h * (0.1 + 0.03 * ((k * 7) % 3))
        top = h * 0.8 - bh
        out.append(_r(x + 4, top, bw - 8, bh, colours[k % len(colours)], 6))
        out.append('<path d="M%g %g L%g %g L%g %g Z" fill="%s"/>' % (x, top + 2, x + bw / 2, top - h * 0.07, x + bw, top + 2,
                                                                  "#d9826b" if k % 2 else "#b9a0c9"))
        for wx in (0.2, 0.6):
            out.append(_r(x + bw * wx, top + bh * 0.2, bw * 0.2, bh * 0.22, WHITE, 3, 'opacity="0.85"'))
        out.append(_r(x + bw * 0.4, top + bh * 0.6, bw * 0.2, bh * 0.4, "#8a6a4f", 3))
        x += bw
        k += 1
    out.append('</g>')
    out.append(_r(0, h * 0.8, w, h * 0.05, "#e4e0d8"))  # the pavement
    out.append(_r(0, h * 0.85, w, h * 0.15, "#b4bcc4"))  # the road
    out.append("".join(_r(sx, h * 0.92, w * 0.06, h * 0.012, WHITE, 3) for sx in [w * i / 8 for i in range(8)]))
    out.append(_wash(w, h, p))
    return svg(w, h, "".join(out))
