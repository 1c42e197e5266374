"""Our own drawings for book 5's challenges: the machine whose window shows what it makes, the dice
of the board in their colours (a face of pips each) and the board's coloured cards.
"""


@draws("machine")
def _machine(p, emoji):
    # A machine on feet: a funnel on top, two lights, a crank, and a round window showing what it
    # makes (the emoji named by the picture).
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    body = '<rect x="0.12" y="0.22" width="0.76" height="0.62" rx="0.08" fill="%s" stroke="%s" stroke-width="0.02"/>' % (
        colour, INK)
    funnel = '<path d="M0.3 0.06 L0.5 0.06 L0.45 0.22 L0.35 0.22 Z" fill="#c9ced8" stroke="%s" stroke-width="0.015"/>' % INK
    feet = ''.join('<rect x="%g" y="0.84" width="0.12" height="0.08" rx="0.02" fill="%s"/>' % (x, INK) for x in (0.18, 0.7))
    lights = ('<circle cx="0.72" cy="0.3" r="0.035" fill="%s" stroke="%s" stroke-width="0.01"/>' % (RED, INK) +
              '<circle cx="0.8" cy="0.3" r="0.035" fill="%s" stroke="%s" stroke-width="0.01"/>' % (GREEN, INK))
    crank = ('<rect x="0.88" y="0.48" width="0.08" height="0.03" fill="%s"/>' % INK +
             '<circle cx="0.955" cy="0.5" r="0.035" fill="%s" stroke="%s" stroke-width="0.01"/>' % (YELLOW, INK))
    window = '<circle cx="0.47" cy="0.55" r="0.23" fill="#eef7ff" stroke="%s" stroke-width="0.025"/>' % INK
    thing = emoji.placed(p["emoji"], 0.3, 0.38, 0.34)
    glare = '<path d="M0.33 0.46 Q0.37 0.38 0.45 0.35" fill="none" stroke="%s" stroke-width="0.02" opacity="0.7"/>' % WHITE
    bolts = ''.join('<circle cx="%g" cy="%g" r="0.012" fill="%s"/>' % (x, y, INK)
                    for x, y in ((0.16, 0.26), (0.84, 0.8), (0.16, 0.8), (0.84, 0.4)))
    return unit(w, h, shadowed(body, dy=0.02) + funnel + feet + lights + crank + window + thing + glare + bolts)


def _pips(n, cx, cy, s, colour):
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
             6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[n]
    return "".join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx + x * s * 0.28, cy + y * s * 0.28, s * 0.09, colour)
                   for x, y in spots)


@draws("colour_die")
def _colour_die(p, emoji):
    # A die seen from a little above: its front face (the pips of "pips"), its top and its side,
    # all in the die's colour, the top lighter and the side darker.
    w, h = p["width"], p["height"]
    colour = p["colour"]
    front = '<rect x="0.1" y="0.28" width="0.6" height="0.6" rx="0.1" fill="%s" stroke="%s" stroke-width="0.02"/>' % (
        colour, INK)
    top = ('<path d="M0.18 0.28 L0.36 0.1 L0.88 0.1 L0.7 0.28 Z" fill="%s" stroke="%s" stroke-width="0.02" '
           'stroke-linejoin="round"/>' % (colour, INK) +
           '<path d="M0.18 0.28 L0.36 0.1 L0.88 0.1 L0.7 0.28 Z" fill="%s" opacity="0.4"/>' % WHITE)
    side = ('<path d="M0.7 0.28 L0.88 0.1 L0.88 0.7 L0.7 0.88 Z" fill="%s" stroke="%s" stroke-width="0.02" '
            'stroke-linejoin="round"/>' % (colour, INK) +
            '<path d="M0.7 0.28 L0.88 0.1 L0.88 0.7 L0.7 0.88 Z" fill="%s" opacity="0.3"/>' % SHADOW)
    return unit(w, h, shadowed(front, dy=0.03) + top + side + _pips(p["pips"], 0.4, 0.58, 0.6, WHITE) +
                '<ellipse cx="0.6" cy="0.17" rx="0.05" ry="0.025" fill="%s"/>' % WHITE +
                '<ellipse cx="0.79" cy="0.45" rx="0.02" ry="0.045" fill="%s"/>' % WHITE)


@draws("colour_card")
def _colour_card(p, emoji):
    # A card of the board: a white card with a coloured face, a star in the middle and a small
    # star in two corners.
    w, h = p["width"], p["height"]
    colour = p["colour"]

    card = '<rect x="0.12" y="0.04" width="0.76" height="0.92" rx="0.08" fill="%s" stroke="%s" stroke-width="0.015"/>' % (
        WHITE, "#c9ced8")
    face = '<rect x="0.18" y="0.1" width="0.64" height="0.8" rx="0.05" fill="%s"/>' % colour
    rim = '<rect x="0.23" y="0.16" width="0.54" height="0.68" rx="0.04" fill="none" stroke="%s" stroke-width="0.015" ' \
          'opacity="0.7"/>' % WHITE
    return unit(w, h, shadowed(card, dy=0.02) + face + rim + star(0.5, 0.5, 0.2, WHITE) +
                star(0.3, 0.24, 0.05, WHITE) + star(0.7, 0.76, 0.05, WHITE))


@draws("party_balloon")
def _party_balloon(p, emoji):
    # A party balloon of the picture's colour on its string, with a shine.
    w, h = p["width"], p["height"]
    colour = p["colour"]
    body = '<ellipse cx="0.5" cy="0.38" rx="0.3" ry="0.34" fill="%s" stroke="%s" stroke-width="0.015"/>' % (colour, INK)
    knot = '<path d="M0.46 0.74 L0.54 0.74 L0.5 0.7 Z" fill="%s" stroke="%s" stroke-width="0.01"/>' % (colour, INK)
    string = '<path d="M0.5 0.74 Q0.42 0.84 0.52 0.9 Q0.6 0.95 0.5 0.99" fill="none" stroke="%s" stroke-width="0.012"/>' % INK
    shine = '<ellipse cx="0.39" cy="0.24" rx="0.06" ry="0.1" fill="%s" opacity="0.6" transform="rotate(-20 0.39 0.24)"/>' % WHITE
    return unit(w, h, shadowed(body, dy=0.02) + knot + string + shine)


@draws("ribbon")
def _ribbon(p, emoji):
    # A curled ribbon, the end of a balloon's string.
    w, h = p["width"], p["height"]
    colour = p.get("colour", PINK)
    return unit(w, h, '<path d="M0.5 0.02 Q0.1 0.25 0.5 0.5 Q0.9 0.75 0.5 0.98" fill="none" stroke="%s" '
                      'stroke-width="0.14" stroke-linecap="round"/>' % colour)


@draws("pencils_in_case")
def _pencils_in_case(p, emoji):
    # A pencil case seen from above, its lid swung up: "pencils" pencils lie in it in two rows
    # (none while "opening": only the lid, half up, shows).
    w, h = p["width"], p["height"]
    n = p.get("pencils", 0)
    colours = [RED, BLUE, GREEN, YELLOW, ORANGE, PURPLE, PINK]
    case = '<rect x="0.04" y="0.42" width="0.92" height="0.5" rx="0.08" fill="%s" stroke="%s" stroke-width="0.015"/>' % (
        RED, INK)
    inside = '<rect x="0.08" y="0.46" width="0.84" height="0.42" rx="0.05" fill="#f6ecd8"/>'
    lid_y = 0.3 if p.get("opening") else 0.06
    lid = '<rect x="0.04" y="%g" width="0.92" height="%g" rx="0.08" fill="%s" stroke="%s" stroke-width="0.015"/>' % (
        lid_y, 0.4 - lid_y, RED, INK)
    pencils = ""
    per_row = (n + 1) // 2
    for k in range(n):
        row, col = divmod(k, per_row)
        x = 0.11 + col * (0.78 / max(per_row, 1))
        y = 0.49 + row * 0.2
        c = colours[k % len(colours)]
        pencils += ('<rect x="%g" y="%g" width="0.05" height="0.15" fill="%s"/>' % (x, y + 0.03, c) +
                    '<path d="M%g %g L%g %g L%g %g Z" fill="#f2c46d"/>' % (x, y + 0.03, x + 0.05, y + 0.03, x + 0.025, y) +
                    '<circle cx="%g" cy="%g" r="0.008" fill="%s"/>' % (x + 0.025, y + 0.006, INK))
    return unit(w, h, lid + shadowed(case, dy=0.02) + inside + pencils)
