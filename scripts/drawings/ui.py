"""Our own drawings for the screens around the activities: the opening and the login, the main menu and
its book screen, the module and activity choosers, the media screens, the Lab and the recorder, and the
adventure map's stages (the bear, its stones, platforms, checkpoint, portal and castle).

Read by make_content.py with its kit in scope (svg, unit, shadowed, cloud, the palette, emoji.placed).
Sizes come from the picture's "width" and "height"; colours from "colour" (and "edge") where a drawing
takes one.
"""


def _rrect(x, y, w, h, r, fill, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>' % (x, y, w, h, r, fill, extra)


def _label(x, y, size, text, fill=INK, weight="bold", extra=""):
    return ('<text x="%g" y="%g" text-anchor="middle" font-family="Andika" font-weight="%s" font-size="%g" '
            'fill="%s"%s>%s</text>' % (x, y, weight, size, fill, extra, text))


def _gradient(name, top, bottom):
    return ('<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (name, top, bottom))


@draws("sky")
def _sky(p, emoji):
    """A soft sky, lighter towards the horizon; a sun and clouds unless told otherwise."""
    w, h = p["width"], p["height"]
    top, bottom = p.get("colour", "#8fd0f7"), p.get("edge", "#dff3ff")
    inner = _gradient("ceu", top, bottom) + '<rect width="%d" height="%d" fill="url(#ceu)"/>' % (w, h)
    if p.get("sun", True):
        inner += ('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.35"/>' % (w * 0.86, h * 0.17, h * 0.13, SUN) +
                  '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w * 0.86, h * 0.17, h * 0.09, SUN))
    if p.get("clouds", True):
        inner += ('<g opacity="0.85">' + cloud(w * 0.1, h * 0.2, h / 1000) + cloud(w * 0.5, h * 0.12, h / 1400) +
                  cloud(w * 0.66, h * 0.36, h / 1800) + '</g>')
    if p.get("hills"):
        inner += ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.25, h * 1.0, w * 0.45, h * 0.2, HILL) +
                  '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.8, h * 1.04, w * 0.5, h * 0.22, GRASS))
    return svg(w, h, inner)


@draws("paper")
def _paper(p, emoji):
    """A calm sheet for full-screen panels: warm paper with faint lines and a rounded border."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", "#fffaf0")
    lines = "".join('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#e9e2cf" stroke-width="%g"/>'
                    % (w * 0.05, y, w * 0.95, y, h / 400) for y in [h * k / 12 for k in range(2, 12)])
    frame = _rrect(w * 0.015, h * 0.025, w * 0.97, h * 0.95, h * 0.04, "none",
                   ' stroke="%s" stroke-width="%g"' % (p.get("edge", "#f2c530"), h / 120))
    return svg(w, h, '<rect width="%d" height="%d" fill="%s"/>' % (w, h, colour) + lines + frame)


@draws("board")
def _board(p, emoji):
    """A dark board in a wooden frame (the Lab and the recorder: their texts are light)."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", "#1f3a3d")
    edge = min(w, h) * 0.035
    smudges = "".join('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.05"/>' % (w * x, h * y, w * rx, h * ry, WHITE)
                      for x, y, rx, ry in ((0.25, 0.3, 0.18, 0.08), (0.7, 0.6, 0.22, 0.1), (0.4, 0.8, 0.15, 0.05)))
    return svg(w, h, '<rect width="%d" height="%d" fill="%s"/>' % (w, h, BROWN) +
               _rrect(edge, edge, w - 2 * edge, h - 2 * edge, edge * 0.6, colour) + smudges)


@draws("ground")
def _ground(p, emoji):
    """A band of ground with a gently rolling top edge (grass tufts when it is green)."""
    w, h = p["width"], p["height"]
    colour, edge = p.get("colour", GRASS), p.get("edge", HILL)
    waves = int(p.get("waves", 5))
    top = h * p.get("top", 0.12)
    amp = h * p.get("amp", 0.06)
    step = w / waves
    d = "M0 %g " % (top + amp)
    for k in range(waves):
        x0 = k * step
        d += "Q%g %g %g %g " % (x0 + step / 2, top - amp, x0 + step, top + amp)
    d += "L%g %g L0 %g Z" % (w, h, h)
    inner = '<path d="%s" fill="%s"/>' % (d, edge)
    inner += '<path d="%s" fill="%s" transform="translate(0 %g)"/>' % (d, colour, h * 0.05)
    if p.get("soil"):
        inner += _rrect(0, h * 0.45, w, h * 0.55, 0, p["soil"])
        inner += "".join('<circle cx="%g" cy="%g" r="%g" fill="#6b4426" opacity="0.5"/>' % (w * x, h * y, h * 0.05)
                         for x, y in ((0.1, 0.7), (0.3, 0.85), (0.55, 0.65), (0.8, 0.8), (0.93, 0.6)))
    if p.get("flowers"):
        inner += "".join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w * x, top + amp + h * 0.12, h * 0.025, c)
                         for x, c in ((0.07, YELLOW), (0.21, PINK), (0.43, WHITE), (0.62, YELLOW), (0.84, PINK)))
    return svg(w, h, inner)


@draws("cloudpic")
def _cloudpic(p, emoji):
    """One cloud (or a bank of them) filling its picture."""
    w, h = p["width"], p["height"]
    n = int(p.get("puffs", 1))
    inner = ""
    if n == 1:
        # The kit's cloud spans x -50..163 and y -80..65 around its point, at scale 1.
        s = min(w / 214, h / 146)
        inner = ('<g transform="translate(%g %g)">' % ((w - 214 * s) / 2 + 50.5 * s, (h - 146 * s) / 2 + 80.5 * s) +
                 cloud(0, 0, s) + '</g>')
        inner = '<g opacity="0.98">%s</g>' % inner
    else:
        for k in range(n):
            x = w * (k + 0.5) / n
            y = h * (0.55 + 0.12 * ((k * 7) % 3 - 1))
            inner += cloud(x - w / n * 0.45, y, w / n / 175)
        # The bank's solid part is edged above and below by rows of puffs that overlap, one more
        # than the width holds, so that it never shows a straight edge as it sweeps over the sky.
        for y in (0.66, 0.86):
            for k in range(n + 1):
                inner += cloud(w * (k - 0.5) / n + w / n * 0.05, h * y, w / n / 175)
        inner += _rrect(0, h * 0.62, w, h * 0.28, 0, CLOUD)
    return svg(w, h, inner)


def _face(p, colour, edge, round_, border, shadow):
    """The rounded face of a panel or a button and the height of its drop shadow (0: none)."""
    w, h = p["width"], p["height"]
    r = min(w, h) * p.get("round", round_)
    bw = max(2.0, min(w, h) * p.get("border", border))
    sh = min(w, h) * shadow if p.get("shadow", True) else 0
    face = _rrect(bw / 2, bw / 2, w - bw, h - bw - sh, r, p.get("colour", colour),
                  ' stroke="%s" stroke-width="%g"' % (p.get("edge", edge), bw))
    return face, sh


@draws("plate")
def _plate(p, emoji):
    """A rounded panel: fill, an edge of another colour, a soft shadow when it lies over a scene."""
    face, sh = _face(p, WHITE, "#d5dbe8", 0.18, 0.03, 0.04)
    return svg(p["width"], p["height"], shadowed(face, dy=sh) if sh else face)


@draws("uibutton")
def _uibutton(p, emoji):
    """A tappable button: a rounded face with a drop shadow and a light rim; an emoji if one is given."""
    w, h = p["width"], p["height"]
    face, sh = _face(p, SUN, "#e0a800", 0.3, 0.04, 0.07)
    shine = _rrect(w * 0.12, h * 0.1, w * 0.76, (h - sh) * 0.22, (h - sh) * 0.11, WHITE, ' opacity="0.35"')
    inner = shadowed(face, dy=sh, opacity=0.3) + shine
    if p.get("emoji"):
        s = (h - sh) * p.get("size", 0.62)
        where = p.get("at", "middle")
        x = (w - s) / 2 if where == "middle" else (h - sh - s) / 2 + w * 0.03
        y = (h - sh - s) / 2 if where != "top" else (h - sh) * 0.08
        inner += emoji.placed(p["emoji"], x, y, s)
    return svg(w, h, inner)


@draws("roundbutton")
def _roundbutton(p, emoji):
    """A round tappable button with an emoji and, if given, a word under it."""
    w, h = p["width"], p["height"]
    s = min(w, h)
    colour, edge = p.get("colour", GREEN), p.get("edge", WHITE)
    face = '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (
        w / 2, h * 0.47, s * 0.43, colour, edge, s * 0.04)
    inner = shadowed(face, dy=s * 0.04, opacity=0.3)
    if p.get("word"):
        inner += emoji.placed(p["emoji"], w / 2 - s * 0.22, h * 0.47 - s * 0.34, s * 0.44)
        inner += _label(w / 2, h * 0.47 + s * 0.29, s * 0.15, p["word"], WHITE)
    else:
        inner += emoji.placed(p["emoji"], w / 2 - s * 0.27, h * 0.47 - s * 0.27, s * 0.54)
    return svg(w, h, inner)


@draws("field")
def _field(p, emoji):
    """A text field: white, rounded, with a quiet edge."""
    w, h = p["width"], p["height"]
    return svg(w, h, _rrect(2, 2, w - 4, h - 4, h * 0.3, WHITE, ' stroke="#9fb3c8" stroke-width="3"'))


@draws("bar")
def _bar(p, emoji):
    """A fill bar (white by default, so that the screen's colour tints it), or its sunken track."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", WHITE)
    if p.get("track"):
        return svg(w, h, _rrect(1, 1, w - 2, h - 2, h / 2 - 1, colour, ' stroke="%s" stroke-width="%g"'
                                % (p.get("edge", "#8a99b0"), max(2, h * 0.08))) +
                   _rrect(h * 0.2, h * 0.2, w - h * 0.4, h * 0.25, h * 0.12, WHITE, ' opacity="0.35"'))
    return svg(w, h, _rrect(0, 0, w, h, h / 2, colour) +
               _rrect(h * 0.3, h * 0.15, w - h * 0.6, h * 0.25, h * 0.12, WHITE, ' opacity="0.45"'))


@draws("flag")
def _flag(p, emoji):
    """Simple flags of the three languages, drawn by us: a rounded card with a drop shadow."""
    w, h = p["width"], p["height"]
    sh = h * 0.08
    fw, fh, r = w - 4, h - sh - 4, h * 0.14
    clip = ('<defs><clipPath id="c"><rect x="2" y="2" width="%g" height="%g" rx="%g"/></clipPath></defs>' % (fw, fh, r))
    kind = p["flag"]
    if kind == "br":
        body = (_rrect(2, 2, fw, fh, 0, "#2e9e4f") +
                '<polygon points="%g,%g %g,%g %g,%g %g,%g" fill="%s"/>' % (
                    2 + fw * 0.08, 2 + fh / 2, 2 + fw / 2, 2 + fh * 0.1, 2 + fw * 0.92, 2 + fh / 2, 2 + fw / 2, 2 + fh * 0.9,
                    "#f7d23e") +
                '<circle cx="%g" cy="%g" r="%g" fill="#2a4aa0"/>' % (2 + fw / 2, 2 + fh / 2, fh * 0.22) +
                '<path d="M%g %g Q%g %g %g %g" stroke="%s" stroke-width="%g" fill="none"/>' % (
                    2 + fw / 2 - fh * 0.21, 2 + fh / 2, 2 + fw / 2, 2 + fh * 0.38, 2 + fw / 2 + fh * 0.21,
                    2 + fh * 0.54, WHITE, fh * 0.05))
    elif kind == "us":
        stripes = "".join(_rrect(2, 2 + fh * k / 7, fw, fh / 14, 0, "#c8313e") for k in range(7))
        canton = _rrect(2, 2, fw * 0.44, fh * 0.54, 0, "#2c3e8f")
        stars = "".join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (
            2 + fw * (0.06 + 0.1 * i + (0.05 if j % 2 else 0)), 2 + fh * (0.1 + 0.11 * j), fh * 0.028, WHITE)
            for j in range(4) for i in range(4 if j % 2 else 4) if fw * (0.06 + 0.1 * i + (0.05 if j % 2 else 0)) < fw * 0.42)
        body = _rrect(2, 2, fw, fh, 0, WHITE) + stripes + canton + stars
    else:
        body = (_rrect(2, 2, fw, fh, 0, "#c8313e") + _rrect(2, 2 + fh * 0.25, fw, fh * 0.5, 0, "#f7c948") +
                _rrect(2 + fw * 0.22, 2 + fh * 0.38, fw * 0.1, fh * 0.24, fh * 0.03, "#c8313e", ' opacity="0.7"'))
    card = '<g clip-path="url(#c)">%s</g>' % body
    rim = _rrect(2, 2, fw, fh, r, "none", ' stroke="%s" stroke-width="3"' % WHITE)
    shadow = _rrect(2, 2 + sh, fw, fh, r, SHADOW, ' opacity="0.25"')
    return svg(w, h, clip + shadow + card + rim)


@draws("logo")
def _logo(p, emoji):
    """The app's name as a sign: a big word on a cloud-white plate with a bear and books beside it."""
    w, h = p["width"], p["height"]
    plate = _rrect(w * 0.04, h * 0.12, w * 0.92, h * 0.72, h * 0.3, WHITE, ' stroke="%s" stroke-width="%g"' % (SUN, h * 0.03))
    word = _label(w * 0.58, h * 0.64, h * 0.42, p.get("title", "Zelto"), BLUE, extra=' letter-spacing="%g"' % (h * 0.01))
    return svg(w, h, shadowed(plate, dy=h * 0.04) + emoji.placed(p.get("emoji", "teddy-bear"), w * 0.08, h * 0.18, h * 0.6) +
               word)


@draws("word")
def _word(p, emoji):
    """A word drawn as a picture (it fades in with the pictures of the opening)."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", ORANGE)
    return svg(w, h, _label(w / 2, h * 0.78, h * 0.85, p["title"], colour,
                            extra=' stroke="%s" stroke-width="%g" paint-order="stroke"' % (WHITE, h * 0.08)))


@draws("balloon")
def _balloon(p, emoji):
    """A round thought balloon, white with a soft blue edge."""
    w, h = p["width"], p["height"]
    face = '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="#bcd9f0" stroke-width="%g"/>' % (
        w / 2, h * 0.47, w * 0.46, h * 0.42, WHITE, min(w, h) * 0.03)
    return svg(w, h, shadowed(face, dy=h * 0.04, opacity=0.15))


@draws("badge")
def _badge(p, emoji):
    w, h = p["width"], p["height"]
    # A rounded square with a thin white rim: dark red all round its white number.
    return unit(w, h, '<rect x="0.02" y="0.02" width="0.96" height="0.96" rx="0.16" fill="%s" stroke="%s" '
                'stroke-width="0.03"/>' % (p.get("colour", RED), WHITE))


@draws("tick")
def _tick(p, emoji):
    w, h = p["width"], p["height"]
    return unit(w, h, '<circle cx="0.5" cy="0.5" r="0.45" fill="%s" stroke="%s" stroke-width="0.07"/>' % (GREEN, WHITE) +
                '<path d="M0.28 0.52 L0.44 0.68 L0.73 0.35" fill="none" stroke="%s" stroke-width="0.11" '
                'stroke-linecap="round" stroke-linejoin="round"/>' % WHITE)


@draws("emojiplate")
def _emojiplate(p, emoji):
    """An emoji on a round or rounded plate (avatars, the sound-off mark, loading, thumbnails)."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", WHITE)
    s = min(w, h)
    if p.get("shape", "round") == "round":
        face = '<circle cx="%g" cy="%g" r="%g" fill="%s" stroke="%s" stroke-width="%g"/>' % (
            w / 2, h / 2, s * 0.46, colour, p.get("edge", SUN), s * 0.04)
    else:
        face = _rrect(s * 0.03, s * 0.03, w - s * 0.06, h - s * 0.06, s * 0.12, colour,
                      ' stroke="%s" stroke-width="%g"' % (p.get("edge", SUN), s * 0.03))
    k = p.get("size", 0.66)
    e = s * k
    return svg(w, h, face + emoji.placed(p["emoji"], (w - e) / 2, (h - e) / 2, e))


# ------------------------------------------------------------------------------- the adventure

@draws("bear")
def _bear(p, emoji):
    """The adventure's walker: a brown bear standing, with a red scarf."""
    w, h = p["width"], p["height"]
    fur, light = "#a0663a", "#e8c39a"
    parts = [
        '<ellipse cx="0.3" cy="0.93" rx="0.14" ry="0.06" fill="#7a4a26"/>',
        '<ellipse cx="0.7" cy="0.93" rx="0.14" ry="0.06" fill="#7a4a26"/>',
        '<ellipse cx="0.5" cy="0.68" rx="0.36" ry="0.26" fill="%s"/>' % fur,
        '<ellipse cx="0.5" cy="0.72" rx="0.22" ry="0.17" fill="%s"/>' % light,
        '<ellipse cx="0.12" cy="0.62" rx="0.09" ry="0.15" fill="%s" transform="rotate(20 0.12 0.62)"/>' % fur,
        '<ellipse cx="0.88" cy="0.62" rx="0.09" ry="0.15" fill="%s" transform="rotate(-20 0.88 0.62)"/>' % fur,
        '<circle cx="0.2" cy="0.1" r="0.1" fill="%s"/><circle cx="0.2" cy="0.1" r="0.05" fill="%s"/>' % (fur, light),
        '<circle cx="0.8" cy="0.1" r="0.1" fill="%s"/><circle cx="0.8" cy="0.1" r="0.05" fill="%s"/>' % (fur, light),
        '<ellipse cx="0.5" cy="0.27" rx="0.38" ry="0.22" fill="%s"/>' % fur,
        '<ellipse cx="0.5" cy="0.34" rx="0.17" ry="0.1" fill="%s"/>' % light,
        '<ellipse cx="0.5" cy="0.3" rx="0.06" ry="0.04" fill="%s"/>' % INK,
        '<circle cx="0.36" cy="0.22" r="0.045" fill="%s"/><circle cx="0.64" cy="0.22" r="0.045" fill="%s"/>' % (INK, INK),
        '<circle cx="0.375" cy="0.21" r="0.015" fill="%s"/><circle cx="0.655" cy="0.21" r="0.015" fill="%s"/>' % (WHITE, WHITE),
        '<path d="M0.44 0.38 Q0.5 0.42 0.56 0.38" stroke="%s" stroke-width="0.02" fill="none"/>' % INK,
        '<path d="M0.2 0.47 Q0.5 0.56 0.8 0.47 L0.78 0.53 Q0.5 0.62 0.22 0.53 Z" fill="%s"/>' % RED,
        '<rect x="0.6" y="0.5" width="0.08" height="0.16" rx="0.03" fill="%s"/>' % RED,
    ]
    # The drawing is on a square of the picture's height, centred across its width.
    return svg(w, h, '<g transform="translate(%g 0) scale(%g %g)">%s</g>' % ((w - h * 0.55) / 2, h * 0.55, h, "".join(parts)))


@draws("stone")
def _stone(p, emoji):
    """A stone to tap for an activity, with its mark; when done it glows green with a tick."""
    w, h = p["width"], p["height"]
    done = p.get("done", False)
    colour = p.get("colour", "#9aa5b1")
    glow = '<ellipse cx="0.5" cy="0.55" rx="0.49" ry="0.44" fill="%s" opacity="0.45"/>' % GREEN if done else ""
    rock = ('<path d="M0.12 0.8 Q0.04 0.5 0.22 0.3 Q0.4 0.08 0.62 0.16 Q0.9 0.24 0.92 0.55 Q0.95 0.82 0.7 0.88 '
            'Q0.4 0.95 0.12 0.8 Z" fill="%s" stroke="#5e6873" stroke-width="0.03"/>' % colour)
    spots = ('<ellipse cx="0.3" cy="0.35" rx="0.08" ry="0.04" fill="%s" opacity="0.35"/>' % WHITE +
             '<circle cx="0.75" cy="0.7" r="0.04" fill="#5e6873" opacity="0.4"/>')
    inner = glow + shadowed(rock, dy=0.03) + spots + emoji.placed(p["emoji"], 0.3, 0.3, 0.4)
    if done:
        inner += ('<circle cx="0.78" cy="0.25" r="0.16" fill="%s" stroke="%s" stroke-width="0.03"/>' % (GREEN, WHITE) +
                  '<path d="M0.71 0.25 L0.76 0.31 L0.86 0.19" fill="none" stroke="%s" stroke-width="0.04" '
                  'stroke-linecap="round"/>' % WHITE)
    return unit(w, h, inner)


@draws("platform")
def _platform(p, emoji):
    """A floating platform: a grassy top on a wooden plank."""
    w, h = p["width"], p["height"]
    return svg(w, h, _rrect(2, h * 0.3, w - 4, h * 0.66, h * 0.25, BROWN) +
               "".join('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#6b4426" stroke-width="2"/>' % (x, h * 0.45, x, h * 0.9)
                       for x in (w * 0.25, w * 0.5, w * 0.75)) +
               _rrect(0, 0, w, h * 0.42, h * 0.2, GRASS) + _rrect(w * 0.05, h * 0.05, w * 0.9, h * 0.1, h * 0.05, WHITE,
                                                                 ' opacity="0.3"'))


@draws("checkpoint")
def _checkpoint(p, emoji):
    """A pole standing on the ground with a flag at its top."""
    w, h = p["width"], p["height"]
    return svg(w, h, _rrect(w * 0.2, h * 0.04, w * 0.1, h * 0.94, w * 0.05, "#6b7280") +
               '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w * 0.25, h * 0.04, w * 0.1, SUN) +
               '<path d="M%g %g L%g %g L%g %g Z" fill="%s"/>' % (w * 0.3, h * 0.06, w * 0.98, h * 0.12, w * 0.3, h * 0.2, ORANGE) +
               _rrect(w * 0.05, h * 0.955, w * 0.4, h * 0.04, h * 0.01, "#4b5563"))


@draws("portal")
def _portal(p, emoji):
    """A glowing ring that leads to the next stage."""
    w, h = p["width"], p["height"]
    rings = "".join('<ellipse cx="0.5" cy="0.5" rx="%g" ry="%g" fill="none" stroke="%s" stroke-width="0.06" opacity="%g"/>'
                    % (0.42 - 0.1 * k, 0.46 - 0.1 * k, c, 1 - 0.2 * k)
                    for k, c in enumerate((PURPLE, PINK, "#b79cf0", WHITE)))
    return unit(w, h, '<ellipse cx="0.5" cy="0.5" rx="0.45" ry="0.48" fill="%s" opacity="0.35"/>' % PURPLE + rings +
                emoji.placed("sparkles", 0.3, 0.3, 0.4))


@draws("castle")
def _castle(p, emoji):
    """The castle at the end of the map: towers, flags and an open door; its foot at three quarters down."""
    w, h = p["width"], p["height"]
    stone, dark = "#c9cfd8", "#9aa3b0"
    base = 0.75
    parts = [
        '<rect x="0.18" y="%g" width="0.64" height="%g" fill="%s"/>' % (base - 0.38, 0.38, stone),
        '<rect x="0.06" y="%g" width="0.2" height="%g" fill="%s"/>' % (base - 0.55, 0.55, stone),
        '<rect x="0.74" y="%g" width="0.2" height="%g" fill="%s"/>' % (base - 0.55, 0.55, stone),
        '<polygon points="0.04,%g 0.16,%g 0.28,%g" fill="%s"/>' % (base - 0.55, base - 0.72, base - 0.55, RED),
        '<polygon points="0.72,%g 0.84,%g 0.96,%g" fill="%s"/>' % (base - 0.55, base - 0.72, base - 0.55, RED),
        '<line x1="0.16" y1="%g" x2="0.16" y2="%g" stroke="%s" stroke-width="0.01"/>' % (base - 0.72, base - 0.8, INK),
        '<polygon points="0.16,%g 0.24,%g 0.16,%g" fill="%s"/>' % (base - 0.8, base - 0.77, base - 0.74, SUN),
        '<line x1="0.84" y1="%g" x2="0.84" y2="%g" stroke="%s" stroke-width="0.01"/>' % (base - 0.72, base - 0.8, INK),
        '<polygon points="0.84,%g 0.92,%g 0.84,%g" fill="%s"/>' % (base - 0.8, base - 0.77, base - 0.74, SUN),
    ]
    parts += ['<rect x="%g" y="%g" width="0.07" height="0.05" fill="%s"/>' % (0.2 + 0.12 * k, base - 0.43, stone)
              for k in range(6)]
    parts += [
        '<path d="M0.41 %g L0.41 %g Q0.5 %g 0.59 %g L0.59 %g Z" fill="%s"/>' % (base, base - 0.16, base - 0.26, base - 0.16, base, BROWN),
        '<rect x="0.12" y="%g" width="0.08" height="0.1" rx="0.04" fill="%s"/>' % (base - 0.42, INK),
        '<rect x="0.8" y="%g" width="0.08" height="0.1" rx="0.04" fill="%s"/>' % (base - 0.42, INK),
        '<line x1="0.18" y1="%g" x2="0.82" y2="%g" stroke="%s" stroke-width="0.01"/>' % (base - 0.2, base - 0.2, dark),
    ]
    # Drawn with its foot at 0.75 and its flags at the top; squeezed so that its foot is at `base`.
    foot = p.get("base", 0.75)
    k = min(1.0, foot / 0.8)
    return unit(w, h, '<g transform="translate(0 %g) scale(1 %g)">%s</g>' % (foot - 0.75 * k, k, "".join(parts)))


@draws("joystick")
def _joystick(p, emoji):
    """The on-screen stick: a see-through base with arrows and a knob."""
    w, h = p["width"], p["height"]
    arrows = "".join('<polygon points="%s" fill="%s" opacity="0.8" transform="rotate(%d 0.5 0.5)"/>'
                     % ("0.5,0.08 0.58,0.18 0.42,0.18", WHITE, a) for a in (0, 90, 180, 270))
    return unit(w, h, '<circle cx="0.5" cy="0.5" r="0.46" fill="%s" opacity="0.35" stroke="%s" stroke-width="0.03"/>'
                % (INK, WHITE) + arrows +
                shadowed('<circle cx="0.5" cy="0.5" r="0.2" fill="%s" stroke="%s" stroke-width="0.03"/>' % (BLUE, WHITE), dy=0.03))


# ------------------------------------------------------------------------------- the Grendo map

def _map_xy(p, x, y):
    """A point of the map's own units on the map's picture (it spans x -15..75, y -7..47)."""
    w, h = p["width"], p["height"]
    return (x + 15) * w / 90.0, (47 - y) * h / 54.0


@draws("grendomap")
def _grendomap(p, emoji):
    """The walking map: meadows, a path through its five places, the stream, the pond, the rocks."""
    w, h = p["width"], p["height"]
    path = [(-8, 0.7), (3, -1), (10, -1), (13.5, 2), (16.5, 3.6), (23, 5), (33, 12), (33, 16), (20, 24),
            (6.5, 28), (6.5, 32), (10, 38), (22.5, 38), (25.5, 38), (38, 38), (48, 38), (75, 37)]
    pts = " ".join("%g,%g" % _map_xy(p, x, y) for x, y in path)
    u = w / 90.0
    inner = '<rect width="%d" height="%d" fill="%s"/>' % (w, h, "#9ad97f")
    inner += "".join('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.5"/>' % (_map_xy(p, x, y) + (r * u, c))
                     for x, y, r, c in ((0, 20, 9, HILL), (30, 28, 7, HILL), (55, 10, 12, HILL), (62, 44, 6, HILL),
                                        (-10, 42, 5, HILL), (45, 25, 5, "#c3e88d")))
    pond = _map_xy(p, 23, 0.5)
    inner += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="#6cc3e8"/>' % (pond[0], pond[1], 5 * u, 2.6 * u)
    sx0, sy0 = _map_xy(p, 10, 8)
    sx1, sy1 = _map_xy(p, 10, -8)
    inner += '<path d="M%g %g Q%g %g %g %g" stroke="#6cc3e8" stroke-width="%g" fill="none"/>' % (
        sx0, sy0, sx0 + 2 * u, (sy0 + sy1) / 2, sx1, sy1, 2.2 * u)
    inner += '<polyline points="%s" fill="none" stroke="#e8d29a" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"/>' % (pts, 2.4 * u)
    inner += '<polyline points="%s" fill="none" stroke="#f5e6bd" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round" stroke-dasharray="%g %g"/>' % (pts, 0.5 * u, u, u)
    for x, y in ((-12, 10), (2, 14), (28, 18), (40, 5), (52, 30), (60, 20), (-5, 36), (30, 46), (68, 30)):
        cx, cy = _map_xy(p, x, y)
        inner += ('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (cx - 0.25 * u, cy, 0.5 * u, 1.6 * u, BROWN) +
                  '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (cx, cy - 0.2 * u, 1.5 * u, GREEN))
    return svg(w, h, inner)


@draws("marker")
def _marker(p, emoji):
    """A numbered place on the map for one activity (blue: a dictation, orange: a challenge)."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", BLUE)
    face = '<circle cx="0.5" cy="0.47" r="0.42" fill="%s" stroke="%s" stroke-width="0.06"/>' % (colour, WHITE)
    return unit(w, h, shadowed(face, dy=0.04) +
                '<text x="0.5" y="0.61" text-anchor="middle" font-family="Andika" font-weight="bold" font-size="0.4" '
                'fill="%s">%s</text>' % (WHITE, p["title"]))


@draws("planks")
def _planks(p, emoji):
    """Planks across the stream: `count` of three laid (a whole bridge with rails at three)."""
    w, h = p["width"], p["height"]
    n = int(p.get("count", 3))
    inner = ""
    for k in range(n):
        inner += _rrect(w * (0.08 + 0.29 * k), h * 0.15, w * 0.26, h * 0.7, h * 0.06, "#b07a45",
                        ' stroke="#6b4426" stroke-width="%g"' % (h * 0.03))
    if n >= 3:
        inner += _rrect(w * 0.04, h * 0.08, w * 0.92, h * 0.08, h * 0.04, BROWN)
        inner += _rrect(w * 0.04, h * 0.84, w * 0.92, h * 0.08, h * 0.04, BROWN)
    return svg(w, h, inner)


@draws("stream")
def _stream(p, emoji):
    w, h = p["width"], p["height"]
    return svg(w, h, _rrect(0, 0, w, h, h * 0.3, "#6cc3e8") +
               "".join('<path d="M%g %g q%g %g %g 0" stroke="%s" stroke-width="%g" fill="none" opacity="0.7"/>'
                       % (w * x, h * y, w * 0.08, -h * 0.12, w * 0.16, WHITE, h * 0.04)
                       for x, y in ((0.15, 0.35), (0.55, 0.3), (0.3, 0.7), (0.7, 0.72))))


@draws("logwall")
def _logwall(p, emoji):
    """A tall wall of logs (a barrier), or an open gate (two halves pushed aside)."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", BROWN)
    if p.get("open"):
        return svg(w, h, _rrect(0, 0, w * 0.18, h, w * 0.08, colour) + _rrect(w * 0.82, 0, w * 0.18, h, w * 0.08, colour))
    logs = int(h / w)
    return svg(w, h, "".join(_rrect(w * 0.05, h * k / logs, w * 0.9, h / logs * 0.92, w * 0.3, colour,
                                    ' stroke="#6b4426" stroke-width="%g"' % (w * 0.05)) for k in range(logs)))


@draws("sign")
def _sign(p, emoji):
    w, h = p["width"], p["height"]
    return unit(w, h, '<rect x="0.45" y="0.45" width="0.1" height="0.5" fill="%s"/>' % BROWN +
                shadowed(_rrect(0.1, 0.1, 0.8, 0.42, 0.06, "#e9b872", ' stroke="%s" stroke-width="0.03"' % BROWN), dy=0.03) +
                emoji.placed(p.get("emoji", "right-arrow"), 0.36, 0.14, 0.32))


@draws("swing")
def _swing(p, emoji):
    w, h = p["width"], p["height"]
    return unit(w, h, '<path d="M0.1 0.95 L0.25 0.05 L0.75 0.05 L0.9 0.95" fill="none" stroke="%s" stroke-width="0.05"/>' % RED +
                '<line x1="0.4" y1="0.05" x2="0.4" y2="0.7" stroke="%s" stroke-width="0.02"/>' % INK +
                '<line x1="0.6" y1="0.05" x2="0.6" y2="0.7" stroke="%s" stroke-width="0.02"/>' % INK +
                _rrect(0.34, 0.68, 0.32, 0.06, 0.02, BROWN))


@draws("fence")
def _fence(p, emoji):
    w, h = p["width"], p["height"]
    posts = "".join(_rrect(w * (0.05 + 0.2 * k), h * 0.1, w * 0.1, h * 0.85, w * 0.04, "#d9b27a",
                           ' stroke="#8a5a32" stroke-width="2"') for k in range(5))
    return svg(w, h, _rrect(0, h * 0.3, w, h * 0.1, 2, "#b07a45") + _rrect(0, h * 0.65, w, h * 0.1, 2, "#b07a45") + posts)
