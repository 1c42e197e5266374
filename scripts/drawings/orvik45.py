"""Our own drawings for books 4 and 5: the classroom wall of the dictations, eggs in their nest,
pizza slices, the picture frame, the covers over pictures, drop zones, word cards, and the few
words the emoji set has no picture for (fan, gum, jam, tray).
"""


@draws("wall")
def _wall(p, emoji):
    # A classroom wall: paper-coloured wall with a soft stripe, a window with sky, a wooden floor.
    w, h = p["width"], p["height"]
    colour = p.get("colour", "#fbf3dc")
    floor = h * 0.82
    window = ('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>'
              % (w * 0.72, h * 0.1, w * 0.2, h * 0.32, h * 0.02, SKY, WHITE, h * 0.012) +
              cloud(w * 0.76, h * 0.24, h / 2200) +
              '<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (w * 0.815, h * 0.1, h * 0.012, h * 0.32, WHITE))
    return svg(w, h, '<rect width="%d" height="%d" fill="%s"/>' % (w, h, colour) +
               '<rect y="%g" width="%d" height="%g" fill="%s" opacity="0.35"/>' % (floor - h * 0.2, w, h * 0.05, YELLOW) +
               window +
               '<rect y="%g" width="%d" height="%g" fill="#d9a86c"/>' % (floor, w, h - floor) +
               '<rect y="%g" width="%d" height="%g" fill="%s" opacity="0.5"/>' % (floor, w, h * 0.012, BROWN))


@draws("nest_egg")
def _nest_egg(p, emoji):
    # An egg sitting in its part of the nest.
    w, h = p["width"], p["height"]
    egg = ('<ellipse cx="0.5" cy="0.42" rx="0.26" ry="0.33" fill="#fff8e6" stroke="#e3d3b0" stroke-width="0.02"/>'
           '<circle cx="0.42" cy="0.33" r="0.03" fill="#d8c08e"/><circle cx="0.58" cy="0.45" r="0.025" fill="#d8c08e"/>'
           '<ellipse cx="0.42" cy="0.26" rx="0.06" ry="0.04" fill="%s" opacity="0.8"/>' % WHITE)
    nest = ('<path d="M0.02 0.58 Q0.5 0.5 0.98 0.58 Q0.92 0.98 0.5 0.98 Q0.08 0.98 0.02 0.58 Z" fill="%s"/>' % BROWN +
            "".join('<path d="M%g 0.66 Q0.5 %g %g 0.66" fill="none" stroke="#b07a45" stroke-width="0.025"/>'
                    % (0.08 + k * 0.02, 0.74 + k * 0.06, 0.92 - k * 0.02) for k in range(4)))
    return unit(w, h, egg + nest)


@draws("pizza_slice")
def _pizza_slice(p, emoji):
    w, h = p["width"], p["height"]
    turn = p.get("turn", 0)
    crust = '<path d="M0.5 0.92 L0.12 0.16 Q0.5 0.02 0.88 0.16 Z" fill="#f2c46d"/>'
    cheese = '<path d="M0.5 0.86 L0.18 0.22 Q0.5 0.12 0.82 0.22 Z" fill="%s"/>' % YELLOW
    salami = "".join('<circle cx="%g" cy="%g" r="0.06" fill="%s"/>' % (x, y, RED)
                     for x, y in ((0.42, 0.3), (0.6, 0.34), (0.5, 0.55)))
    return unit(w, h, '<g transform="rotate(%g 0.5 0.5)">%s</g>' % (turn, shadowed(crust, dy=0.03) + cheese + salami))


@draws("strip_frame")
def _frame(p, emoji):
    # A wooden picture frame round a long strip of pictures; the middle stays see-through.
    w, h = p["width"], p["height"]
    colour = p.get("colour", ORANGE)
    b = min(w, h) * 0.07
    outer = '<rect x="2" y="2" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="%g"/>' % (
        w - 4, h - 4, b, colour, 2 * b)
    inner = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" stroke="%s" stroke-width="3" opacity="0.5"/>' % (
        b * 1.1, b * 1.1, w - 2.2 * b, h - 2.2 * b, b * 0.5, BROWN)
    return svg(w, h, outer + inner)


@draws("picture_cover")
def _picture_cover(p, emoji):
    # The card over a picture still to be found: a rounded card with a question mark.
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    s = min(w, h)
    card = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>' % (s * 0.04, s * 0.03, w - s * 0.08, h - s * 0.1, s * 0.14, colour)
    dots = "".join('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.18"/>' % (w * x, h * y, s * r, WHITE)
                   for x, y, r in ((0.2, 0.22, 0.08), (0.8, 0.7, 0.1), (0.75, 0.2, 0.05)))
    mark = ('<text x="%g" y="%g" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="%g" '
            'fill="%s">?</text>' % (w / 2, h * 0.66, s * 0.5, WHITE))
    return svg(w, h, shadowed(card, dy=s * 0.04) + dots + mark)


@draws("drop_zone")
def _drop_zone(p, emoji):
    # Where a piece is dropped: a pale rounded box with a dashed border.
    w, h = p["width"], p["height"]
    colour = p.get("colour", GREEN)
    s = min(w, h)
    return svg(w, h, '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" fill-opacity="0.18" stroke="%s" '
                     'stroke-width="%g" stroke-dasharray="%g %g"/>'
               % (s * 0.04, s * 0.04, w - s * 0.08, h - s * 0.08, s * 0.16, colour, colour, s * 0.035, s * 0.09, s * 0.06))


@draws("word_card")
def _word_card(p, emoji):
    # A card that carries a word and can be picked up.
    w, h = p["width"], p["height"]
    colour = p.get("colour", YELLOW)
    s = min(w, h)
    card = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (
        s * 0.05, s * 0.04, w - s * 0.1, h - s * 0.14, s * 0.2, WHITE, colour, s * 0.06)
    return svg(w, h, shadowed(card, dy=s * 0.06))


@draws("fan")
def _fan(p, emoji):
    w, h = p["width"], p["height"]
    blades = "".join('<ellipse cx="0.5" cy="0.24" rx="0.07" ry="0.14" fill="%s" transform="rotate(%d 0.5 0.4)"/>'
                     % (BLUE, a) for a in (0, 120, 240))
    return unit(w, h, '<rect x="0.46" y="0.55" width="0.08" height="0.3" fill="#9aa3b5"/>' +
                shadowed('<ellipse cx="0.5" cy="0.88" rx="0.22" ry="0.06" fill="#6b7385"/>', dy=0.02) +
                '<circle cx="0.5" cy="0.4" r="0.3" fill="#eef6ff" stroke="#9aa3b5" stroke-width="0.03"/>' + blades +
                '<circle cx="0.5" cy="0.4" r="0.05" fill="%s"/>' % INK)


@draws("gum")
def _gum(p, emoji):
    w, h = p["width"], p["height"]
    return unit(w, h, shadowed('<circle cx="0.5" cy="0.45" r="0.36" fill="%s"/>' % PINK, dy=0.03) +
                '<ellipse cx="0.38" cy="0.32" rx="0.1" ry="0.06" fill="%s" opacity="0.7"/>' % WHITE +
                '<rect x="0.22" y="0.78" width="0.56" height="0.12" rx="0.03" fill="#58c3c9"/>' +
                '<rect x="0.22" y="0.82" width="0.56" height="0.03" fill="%s"/>' % WHITE)


@draws("jam")
def _jam(p, emoji):
    w, h = p["width"], p["height"]
    return unit(w, h, shadowed('<rect x="0.22" y="0.3" width="0.56" height="0.6" rx="0.1" fill="#c7283f"/>', dy=0.03) +
                '<rect x="0.2" y="0.16" width="0.6" height="0.16" rx="0.04" fill="%s"/>' % RED +
                '<rect x="0.3" y="0.46" width="0.4" height="0.3" rx="0.05" fill="%s"/>' % WHITE +
                emoji.placed("strawberry", 0.36, 0.48, 0.28))


@draws("tray")
def _tray(p, emoji):
    w, h = p["width"], p["height"]
    return unit(w, h, shadowed('<rect x="0.06" y="0.56" width="0.88" height="0.16" rx="0.08" fill="%s"/>' % BROWN, dy=0.03) +
                '<rect x="0.1" y="0.56" width="0.8" height="0.05" rx="0.02" fill="#b07a45"/>' +
                emoji.placed("teacup-without-handle", 0.18, 0.26, 0.32) + emoji.placed("red-apple", 0.52, 0.28, 0.3))


@draws("sand")
def _sand(p, emoji):
    # A strip of beach: sand with a few darker grains.
    w, h = p["width"], p["height"]
    grains = "".join('<circle cx="%g" cy="%g" r="%g" fill="#d9b25c"/>' % (w * (k * 0.137 % 1), h * (0.3 + 0.4 * (k % 3) / 2), h * 0.06)
                     for k in range(1, 40))
    return svg(w, h, '<rect width="%d" height="%d" rx="%g" fill="#f4d58d"/>' % (w, h, h / 2) + grains)


@draws("play_sky")
def _play_sky(p, emoji):
    # The calm page of a game: a soft sky, low clouds at the sides and a strip of hills at the
    # bottom, nothing behind the middle of the screen where the game is played.
    w, h = p["width"], p["height"]
    colour = p.get("colour", SKY)
    hills = ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.2, h * 1.08, w * 0.4, h * 0.14, HILL) +
             '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.78, h * 1.1, w * 0.5, h * 0.15, GRASS))
    return svg(w, h, '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
                     '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (colour, WHITE) +
               '<rect width="%d" height="%d" fill="url(#g)"/>' % (w, h) +
               '<g opacity="0.7">' + cloud(-w * 0.02, h * 0.62, h / 1400) + cloud(w * 0.9, h * 0.55, h / 1600) + '</g>' + hills)


@draws("pizza_part")
def _pizza_part(p, emoji):
    # One slice of a round pizza cut in p["parts"] slices, in its place (slice p["part"], the first
    # at the top, clockwise): the pictures of all slices laid on one another make the whole pizza.
    w, h = p["width"], p["height"]
    n, k = p["parts"], p["part"]
    import math

    def point(r, a):
        return 0.5 + r * math.sin(a), 0.5 - r * math.cos(a)
    gap = 0.035
    a0, a1 = 2 * math.pi * k / n + gap, 2 * math.pi * (k + 1) / n - gap

    def wedge(r, fill):
        x0, y0 = point(r, a0)
        x1, y1 = point(r, a1)
        cx, cy = point(gap * 1.5, (a0 + a1) / 2)
        return '<path d="M%g %g L%g %g A%g %g 0 0 1 %g %g Z" fill="%s"/>' % (cx, cy, x0, y0, r, r, x1, y1, fill)
    mid = (a0 + a1) / 2
    salami = "".join('<circle cx="%g" cy="%g" r="0.045" fill="%s"/>' % (point(r, mid + da) + (RED,))
                     for r, da in ((0.32, 0), (0.2, 0.12), (0.2, -0.12)))
    return unit(w, h, shadowed(wedge(0.47, "#f2c46d"), dy=0.015) + wedge(0.41, YELLOW) + salami)


@draws("lakeside")
def _lakeside(p, emoji):
    # The fisherman's lake: sky, a far shore of hills, the water across the lower part with a few
    # ripples, a strip of grass in front.
    w, h = p["width"], p["height"]
    ripples = "".join('<path d="M%g %g q%g %g %g 0" fill="none" stroke="%s" stroke-width="%g" opacity="0.6"/>'
                      % (w * x, h * y, w * 0.02, -h * 0.012, w * 0.04, WHITE, h * 0.004)
                      for x, y in ((0.15, 0.62), (0.42, 0.7), (0.7, 0.64), (0.85, 0.75), (0.3, 0.8), (0.58, 0.84)))
    return svg(w, h, '<rect width="%d" height="%d" fill="%s"/>' % (w, h, SKY) +
               cloud(w * 0.08, h * 0.16, h / 1500) + cloud(w * 0.62, h * 0.1, h / 1800) +
               '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.3, h * 0.56, w * 0.4, h * 0.12, HILL) +
               '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.8, h * 0.57, w * 0.35, h * 0.1, GRASS) +
               '<rect y="%g" width="%d" height="%g" fill="#6fb6e8"/>' % (h * 0.55, w, h * 0.37) + ripples +
               '<rect y="%g" width="%d" height="%g" fill="%s"/>' % (h * 0.92, w, h * 0.08, GRASS))


@draws("brush")
def _brush(p, emoji):
    # A paintbrush standing up, in light greys: the screen tints it with the brush's colour.
    w, h = p["width"], p["height"]
    return unit(w, h, '<rect x="0.4" y="0.42" width="0.2" height="0.54" rx="0.08" fill="#e6e6e6"/>' +
                '<rect x="0.36" y="0.32" width="0.28" height="0.12" rx="0.03" fill="#bdbdbd"/>' +
                '<path d="M0.36 0.33 Q0.34 0.12 0.5 0.03 Q0.66 0.12 0.64 0.33 Z" fill="%s"/>' % WHITE)


@draws("several")
def _several(p, emoji):
    # Two or three of a thing (the pictures of plural words): the emoji p["emoji"], p["count"] times.
    w, h = p["width"], p["height"]
    n = p.get("count", 3)
    spots = {2: ((0.04, 0.22, 0.52), (0.44, 0.26, 0.52)), 3: ((0.02, 0.36, 0.46), (0.52, 0.36, 0.46), (0.27, 0.04, 0.46))}[n]
    return unit(w, h, "".join(emoji.placed(p["emoji"], x, y, s) for x, y, s in spots))


@draws("race_track")
def _race_track(p, emoji):
    # Three lanes of a cycle race, left to right, the chequered finish line at the right end.
    w, h = p["width"], p["height"]
    lane = h / 3
    lines = "".join('<line x1="0" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-dasharray="%g %g"/>'
                    % (lane * k, w, lane * k, WHITE, h * 0.02, w * 0.03, w * 0.02) for k in (1, 2))
    cell = lane / 4
    finish = "".join('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>'
                     % (w * 0.93 + cell * (c % 2), cell * r, cell, cell, INK if (r + c) % 2 else WHITE)
                     for r in range(12) for c in range(2))
    return svg(w, h, '<rect width="%d" height="%d" rx="%g" fill="#8d8f99"/>' % (w, h, h * 0.06) + lines + finish)
