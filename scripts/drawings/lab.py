"""Our own drawings for the Lab's activity pictures.

Read by make_content.py with its kit in scope (svg, the palette, shadowed).
"""


def _box(x, y, w, h, fill, rx=0, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" %s/>' % (x, y, w, h, rx, fill, extra)


def _desk(x, y, w, h):
    """A pupil's desk seen from the front, its chair behind it: top, legs and the chair's back."""
    out = [_box(x + w * 0.2, y - h * 0.55, w * 0.6, h * 0.5, "#3c7dc4", 4)]  # the chair's back
    out.append(_box(x + w * 0.26, y - h * 0.05, w * 0.06, h * 0.75, "#2f5f96"))  # its legs
    out.append(_box(x + w * 0.68, y - h * 0.05, w * 0.06, h * 0.75, "#2f5f96"))
    out.append(_box(x, y, w, h * 0.16, "#c98b4f", 3))  # the desk's top
    out.append(_box(x + w * 0.06, y + h * 0.16, w * 0.06, h * 0.84, "#8d5a2b"))  # its legs
    out.append(_box(x + w * 0.88, y + h * 0.16, w * 0.06, h * 0.84, "#8d5a2b"))
    out.append(_box(x + w * 0.12, y + h * 0.16, w * 0.76, h * 0.18, "#b07741"))  # the drawer board
    return "".join(out)


@draws("lab_classroom")
def _lab_classroom(p, emoji):
    """A classroom seen from the back: a green board with chalk words on the front wall, the
    teacher's desk under it, a window with the sky, a clock, and two rows of desks with their
    chairs on a wooden floor."""
    w, h = p["width"], p["height"]
    out = [_box(0, 0, w, h, "#f4e7c8")]  # the wall
    out.append(_box(0, h * 0.62, w, h * 0.38, "#d9a86c"))  # the floor
    out.append(_box(0, h * 0.6, w, h * 0.025, "#b5834a"))  # the skirting
    for k in range(1, 6):  # the floor's boards
        out.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#c08f57" stroke-width="2"/>'
                   % (w * k / 6, h * 0.625, w * k / 6 + (k - 3) * w * 0.06, h))
    # The board, its frame and chalk marks: a word, a line and a small sum.
    bx, by, bw, bh = w * 0.24, h * 0.1, w * 0.5, h * 0.3
    out.append(_box(bx - 5, by - 5, bw + 10, bh + 10, "#8d5a2b", 4))
    out.append(_box(bx, by, bw, bh, "#2f6b4f", 2))
    chalk = 'fill="none" stroke="#f5f5f0" stroke-width="2.5" stroke-linecap="round"'
    out.append('<path d="M%g %g h%g M%g %g h%g M%g %g h%g" %s/>'
               % (bx + bw * 0.1, by + bh * 0.3, bw * 0.45, bx + bw * 0.1, by + bh * 0.55, bw * 0.3,
                  bx + bw * 0.1, by + bh * 0.8, bw * 0.55, chalk))
    out.append('<path d="M%g %g l%g %g l%g %g" %s/>' % (bx + bw * 0.72, by + bh * 0.55, bw * 0.06, bh * 0.2,
                                                      bw * 0.1, -bh * 0.4, chalk))
    out.append(_box(bx + bw * 0.7, by + bh + 4, bw * 0.14, 4, "#e8e8e8", 2))  # the chalk ledge
    # The window at the left, the clock at the right.
    wx, wy, ww, wh = w * 0.04, h * 0.1, w * 0.15, h * 0.34
    out.append(_box(wx - 4, wy - 4, ww + 8, wh + 8, "#ffffff", 3))
    out.append(_box(wx, wy, ww, wh, "#9fd6f5"))
    out.append('<path d="M%g %g v%g M%g %g h%g" stroke="#ffffff" stroke-width="4"/>'
               % (wx + ww / 2, wy, wh, wx, wy + wh / 2, ww))
    cx, cy, r = w * 0.87, h * 0.19, h * 0.075
    out.append('<circle cx="%g" cy="%g" r="%g" fill="#ffffff" stroke="%s" stroke-width="3"/>' % (cx, cy, r, INK))
    out.append('<path d="M%g %g v%g M%g %g h%g" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>'
               % (cx, cy, -r * 0.7, cx, cy, r * 0.5, INK))
    # The teacher's desk under the board, then the pupils' desks, the front row smaller.
    out.append(_box(w * 0.38, h * 0.5, w * 0.24, h * 0.05, "#a0652f", 3))
    out.append(_box(w * 0.39, h * 0.55, w * 0.22, h * 0.1, "#8d5a2b"))
    for i in range(4):
        out.append(_desk(w * (0.08 + 0.23 * i), h * 0.66, w * 0.14, h * 0.1))
    for i in range(3):
        out.append(_desk(w * (0.1 + 0.3 * i), h * 0.83, w * 0.2, h * 0.14))
    return svg(w, h, "".join(out))
