"""Our own drawings for the adventure's thirteen stages, each with a scenery of its own (its sky and far
land, its ground and two props by the stage's theme), the stage's number sign, the closing scene's
pictures (the bear at the castle, the celebration) and the score panel.

Read by make_content.py with its kit in scope (svg, unit, shadowed, cloud, the palette, emoji.placed).
A stage's pictures name their stage with "stage" (1..13); props name their kind with "kind".
"""


def _box(x, y, w, h, r, fill, extra=""):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"%s/>' % (x, y, w, h, r, fill, extra)


def _fade(name, top, bottom):
    return ('<defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient></defs>' % (name, top, bottom))


# The themes of the stages: sky (top, horizon), what lies far off, the ground (grass, its edge, the
# soil under it) and the two props that stand on it.
STAGES = {
    1: dict(name="meadow", sky=("#8fd0f7", "#e2f4ff"), far="hills", farc=("#a6dc8f", "#77c064"),
            ground=("#7ccf6b", "#5cb85c", "#8a5a32"), props=("roundtree", "bush")),
    2: dict(name="forest", sky=("#9fd4c4", "#e6f5ec"), far="pines", farc=("#4f8f5a", "#3b7548"),
            ground=("#5fae5a", "#3f8f46", "#5e4a2e"), props=("pine", "toadstool")),
    3: dict(name="beach", sky=("#5cc0f0", "#e0f6ff"), far="sea", farc=("#3aa0d8", "#7cc8ec"),
            ground=("#f2d58c", "#dcb866", "#d0a85e"), props=("palm", "parasol")),
    4: dict(name="desert", sky=("#f5b870", "#fdebc8"), far="dunes", farc=("#eab56c", "#d69a50"),
            ground=("#e8c07a", "#cf9f55", "#b98548"), props=("cactus", "rock")),
    5: dict(name="snow", sky=("#a9cbea", "#f1f7fd"), far="peaks", farc=("#b5c7dc", "#ffffff"),
            ground=("#f4f8fc", "#c4d6ea", "#8fa7bf"), props=("snowpine", "snowman")),
    6: dict(name="mushroom wood", sky=("#c2b0ea", "#f3ecfd"), far="hills", farc=("#a3d3a0", "#7db987"),
            ground=("#86c66f", "#5fa552", "#6d4c7d"), props=("toadstool", "bluecap")),
    7: dict(name="autumn", sky=("#f3bf94", "#fdeedd"), far="hills", farc=("#e39a4f", "#c9783b"),
            ground=("#c9a04a", "#a8802f", "#9c5a2c"), props=("autumntree", "pumpkin")),
    8: dict(name="mountains", sky=("#8fb9e2", "#e4f0fa"), far="peaks", farc=("#8b98a8", "#ffffff"),
            ground=("#a7a29a", "#85807a", "#6e6a64"), props=("rock", "pine")),
    9: dict(name="night", sky=("#17214d", "#3f4f8f"), far="hills", farc=("#2e3d6e", "#243158"),
            ground=("#3f7a5a", "#2f6048", "#3a2f4a"), props=("lamp", "bush"), night=True),
    10: dict(name="flowers", sky=("#a3dcf8", "#f0fbff"), far="flowerhills", farc=("#b4e197", "#93d07a"),
             ground=("#8fd47a", "#68b85a", "#b0603a"), props=("sunflower", "tulips")),
    11: dict(name="lake", sky=("#93cdef", "#e8f6fd"), far="lake", farc=("#5fb6e0", "#6fbf5f"),
             ground=("#7cc76b", "#57a650", "#4f6b4a"), props=("reeds", "roundtree")),
    12: dict(name="sunset", sky=("#f07a62", "#fcd58a"), far="hills", farc=("#b0607f", "#86476b"),
             ground=("#6fa85a", "#55894a", "#7a3f3a"), props=("windmill", "roundtree"), lowsun=True),
    13: dict(name="castle road", sky=("#ad9cf0", "#fbe7f7"), far="towers", farc=("#b3a6e0", "#9c8fcf"),
             ground=("#cfc8bb", "#a69f93", "#8d8678"), props=("banner", "lamp")),
}


def _stage(p):
    return STAGES[int(p["stage"])]


def _far(kind, w, h, c1, c2, n):
    """The land far off, along the bottom of the sky."""
    if kind in ("hills", "flowerhills"):
        out = ('<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.22, h * 0.98, w * 0.42, h * 0.26, c1) +
               '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.78, h * 1.02, w * 0.48, h * 0.3, c2) +
               '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.5, h * 1.08, w * 0.3, h * 0.2, c1))
        if kind == "flowerhills":
            out += "".join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w * (0.05 + 0.07 * k), h * (0.86 + 0.04 * (k % 3)),
                                                                         h * 0.012, (PINK, YELLOW, WHITE, RED)[k % 4])
                           for k in range(14))
        return out
    if kind == "pines":
        out = ""
        for row, (col, base, size) in enumerate(((c1, 0.9, 0.22), (c2, 1.0, 0.28))):
            for k in range(12):
                x = w * (k / 11.0) + (row * w * 0.04)
                s = h * size * (0.8 + 0.3 * ((k * 7 + row) % 3) / 2)
                out += '<polygon points="%g,%g %g,%g %g,%g" fill="%s"/>' % (x - s * 0.35, h * base, x, h * base - s,
                                                                          x + s * 0.35, h * base, col)
        return out + _box(0, h * 0.9, w, h * 0.1, 0, c2)
    if kind in ("sea", "lake"):
        out = _box(0, h * 0.74, w, h * 0.26, 0, c1)
        out += "".join('<path d="M%g %g q%g %g %g 0" stroke="%s" stroke-width="%g" fill="none" opacity="0.8"/>'
                       % (w * (0.04 + 0.12 * k), h * (0.8 + 0.05 * (k % 3)), w * 0.03, -h * 0.02, w * 0.06, WHITE, h * 0.006)
                       for k in range(8))
        if kind == "lake":
            out += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.2, h * 0.74, w * 0.3, h * 0.06, c2)
            out += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s"/>' % (w * 0.85, h * 0.74, w * 0.25, h * 0.05, c2)
        else:
            out += ('<polygon points="%g,%g %g,%g %g,%g" fill="%s"/>' % (w * 0.705, h * 0.715, w * 0.72, h * 0.64, w * 0.745,
                                                                       h * 0.715, WHITE) +
                    _box(w * 0.69, h * 0.715, w * 0.065, h * 0.02, h * 0.01, RED))
        return out
    if kind == "dunes":
        return ('<path d="M0 %g Q%g %g %g %g T%g %g T%g %g L%g %g L0 %g Z" fill="%s"/>'
                % (h * 0.85, w * 0.15, h * 0.65, w * 0.3, h * 0.82, w * 0.62, h * 0.8, w, h * 0.78, w, h, h, c1) +
                '<path d="M0 %g Q%g %g %g %g T%g %g L%g %g L0 %g Z" fill="%s"/>'
                % (h * 0.95, w * 0.3, h * 0.78, w * 0.55, h * 0.92, w, h * 0.9, w, h, h, c2))
    if kind == "peaks":
        out = ""
        for k, (x, top, half) in enumerate(((0.15, 0.42, 0.22), (0.45, 0.3, 0.26), (0.78, 0.4, 0.24), (1.0, 0.5, 0.18))):
            out += '<polygon points="%g,%g %g,%g %g,%g" fill="%s"/>' % (w * (x - half), h, w * x, h * top, w * (x + half), h, c1)
            cap = 0.12
            out += '<polygon points="%g,%g %g,%g %g,%g %g,%g %g,%g" fill="%s"/>' % (
                w * (x - half * cap * 2.2), h * (top + (1 - top) * cap * 1.1), w * x, h * top,
                w * (x + half * cap * 2.2), h * (top + (1 - top) * cap * 1.1), w * (x + half * 0.1), h * (top + (1 - top) * 0.09),
                w * (x - half * 0.1), h * (top + (1 - top) * 0.14), c2)
        return out
    if kind == "towers":
        out = ""
        for x, tw, th in ((0.1, 0.05, 0.3), (0.2, 0.08, 0.22), (0.34, 0.05, 0.34), (0.62, 0.06, 0.28), (0.76, 0.09, 0.2),
                          (0.9, 0.05, 0.32)):
            out += _box(w * (x - tw / 2), h * (1 - th), w * tw, h * th, 0, c1)
            out += '<polygon points="%g,%g %g,%g %g,%g" fill="%s"/>' % (w * (x - tw * 0.65), h * (1 - th), w * x,
                                                                      h * (1 - th - 0.1), w * (x + tw * 0.65), h * (1 - th), c2)
        return out + _box(0, h * 0.9, w, h * 0.1, 0, c1)
    raise SystemExit("instr.py: no far land %r" % kind)


@draws("stagesky")
def _stagesky(p, emoji):
    """A stage's sky with what lies far off, by the stage's theme; it travels with the camera."""
    w, h = p["width"], p["height"]
    t = _stage(p)
    n = int(p["stage"])
    inner = _fade("ceu%d" % n, *t["sky"]) + '<rect width="%d" height="%d" fill="url(#ceu%d)"/>' % (w, h, n)
    if t.get("night"):
        inner += "".join('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="%g"/>' % (
            w * ((k * 37) % 100) / 100.0, h * ((k * 53) % 60) / 100.0, h * (0.004 + 0.003 * (k % 3)), WHITE, 0.6 + 0.1 * (k % 4))
            for k in range(40))
        inner += ('<circle cx="%g" cy="%g" r="%g" fill="#fff4c4"/>' % (w * 0.82, h * 0.2, h * 0.08) +
                  '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w * 0.85, h * 0.18, h * 0.07, t["sky"][0]))
    elif t.get("lowsun"):
        inner += ('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.4"/>' % (w * 0.7, h * 0.62, h * 0.2, SUN) +
                  '<circle cx="%g" cy="%g" r="%g" fill="#ffe08a"/>' % (w * 0.7, h * 0.62, h * 0.13))
    else:
        inner += ('<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="0.35"/>' % (w * (0.1 + 0.06 * n), h * 0.16, h * 0.12, SUN) +
                  '<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w * (0.1 + 0.06 * n), h * 0.16, h * 0.08, SUN))
        inner += '<g opacity="0.85">' + cloud(w * (0.05 + 0.03 * (n % 4)), h * 0.24, h / 1100) + \
                 cloud(w * (0.55 + 0.02 * (n % 5)), h * 0.12, h / 1500) + '</g>'
    # The far land stands on the stage's horizon, just under the ground's top (at 0.6 of the
    # height); below it only the far land's own colour, which the ground covers.
    horizonte = 0.64
    inner += '<g transform="translate(0 %g)">%s</g>' % (-h * (1 - horizonte), _far(t["far"], w, h, t["farc"][0], t["farc"][1], n))
    inner += _box(0, h * horizonte - 1, w, h * (1 - horizonte) + 1, 0, t["farc"][0 if t["far"] == "peaks" else 1])
    return svg(w, h, inner)


@draws("stageground")
def _stageground(p, emoji):
    """A stage's band of ground: a rolling top of the theme's colour over its soil."""
    w, h = p["width"], p["height"]
    top_c, edge, soil = _stage(p)["ground"]
    if p.get("soil_only"):
        # The earth under the ground: darker bands going down, pebbles and roots in them.
        inner = _box(0, 0, w, h, 0, soil)
        for k, y in enumerate((0.3, 0.55, 0.8)):
            inner += ('<path d="M0 %g Q%g %g %g %g T%g %g L%g %g L0 %g Z" fill="#000000" opacity="%g"/>'
                      % (h * y, w * 0.25, h * (y - 0.05), w * 0.5, h * y, w, h * y, w, h, h, 0.08 + 0.02 * k))
        for k in range(36):
            x, y = ((k * 37) % 100) / 100.0, 0.08 + ((k * 61) % 88) / 100.0
            r = h * (0.015 + 0.01 * (k % 3))
            inner += '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" opacity="0.6"/>' % (
                w * x, h * y, r * 1.4, r, ("#ffffff", "#000000", top_c, edge)[k % 4])
        inner += "".join('<path d="M%g 0 q%g %g %g %g" stroke="#000000" stroke-width="%g" fill="none" opacity="0.2"/>'
                         % (w * x, w * 0.01, h * 0.06, -w * 0.005, h * 0.14, h * 0.008) for x in (0.12, 0.41, 0.63, 0.88))
        return svg(w, h, inner)
    waves, top, amp = 10, h * 0.08, h * 0.05
    step = w / waves
    d = "M0 %g " % (top + amp)
    for k in range(waves):
        d += "Q%g %g %g %g " % (k * step + step / 2, top - amp, (k + 1) * step, top + amp)
    d += "L%g %g L0 %g Z" % (w, h, h)
    inner = '<path d="%s" fill="%s"/>' % (d, edge)
    inner += '<path d="%s" fill="%s" transform="translate(0 %g)"/>' % (d, top_c, h * 0.05)
    inner += _box(0, h * 0.45, w, h * 0.55, 0, soil)
    inner += "".join('<circle cx="%g" cy="%g" r="%g" fill="#000000" opacity="0.15"/>' % (w * x, h * y, h * 0.05)
                     for x, y in ((0.1, 0.7), (0.3, 0.85), (0.55, 0.65), (0.8, 0.8), (0.93, 0.6)))
    return svg(w, h, inner)


def _prop(kind):
    """A prop on a 1 x 1 square, its foot at the bottom centre."""
    if kind == "roundtree":
        return (_box(0.45, 0.55, 0.1, 0.45, 0.03, BROWN) + '<circle cx="0.5" cy="0.38" r="0.3" fill="%s"/>' % HILL +
                '<circle cx="0.38" cy="0.32" r="0.16" fill="%s"/>' % GRASS + '<circle cx="0.62" cy="0.44" r="0.12" fill="%s"/>' % GRASS)
    if kind == "bush":
        return ('<ellipse cx="0.5" cy="0.86" rx="0.42" ry="0.16" fill="%s"/>' % HILL +
                '<circle cx="0.34" cy="0.8" r="0.14" fill="%s"/><circle cx="0.58" cy="0.76" r="0.16" fill="%s"/>' % (GRASS, GRASS) +
                "".join('<circle cx="%g" cy="%g" r="0.025" fill="%s"/>' % (x, y, RED) for x, y in ((0.3, 0.78), (0.55, 0.7), (0.7, 0.84))))
    if kind in ("pine", "snowpine"):
        out = _box(0.46, 0.8, 0.08, 0.2, 0.02, BROWN)
        for k, (y, half) in enumerate(((0.82, 0.34), (0.6, 0.28), (0.4, 0.2))):
            out += '<polygon points="%g,%g 0.5,%g %g,%g" fill="%s"/>' % (0.5 - half, y, y - 0.32, 0.5 + half, y, "#3d7a4a")
            if kind == "snowpine":
                out += '<polygon points="%g,%g 0.5,%g %g,%g" fill="%s"/>' % (0.5 - half * 0.4, y - 0.19, y - 0.32, 0.5 + half * 0.4,
                                                                           y - 0.19, WHITE)
        return out
    if kind in ("toadstool", "bluecap"):
        cap = RED if kind == "toadstool" else BLUE
        return (_box(0.4, 0.55, 0.2, 0.45, 0.06, "#f7ecd6") + '<path d="M0.1 0.6 Q0.5 0.05 0.9 0.6 Z" fill="%s"/>' % cap +
                "".join('<circle cx="%g" cy="%g" r="0.05" fill="%s"/>' % (x, y, WHITE) for x, y in ((0.32, 0.48), (0.52, 0.32), (0.7, 0.5))))
    if kind == "palm":
        out = '<path d="M0.5 1 Q0.42 0.6 0.55 0.3" stroke="%s" stroke-width="0.07" fill="none"/>' % BROWN
        for a in (-60, -20, 20, 60, 100):
            out += '<ellipse cx="0.55" cy="0.18" rx="0.25" ry="0.06" fill="%s" transform="rotate(%d 0.55 0.3)"/>' % (GREEN, a)
        return out + '<circle cx="0.53" cy="0.33" r="0.04" fill="#6b4426"/><circle cx="0.6" cy="0.34" r="0.04" fill="#6b4426"/>'
    if kind == "parasol":
        return ('<line x1="0.5" y1="0.25" x2="0.5" y2="1" stroke="%s" stroke-width="0.03"/>' % INK +
                '<path d="M0.08 0.4 Q0.5 0.0 0.92 0.4 Z" fill="%s"/>' % RED +
                '<path d="M0.36 0.4 Q0.5 0.02 0.64 0.4 Z" fill="%s"/>' % WHITE +
                '<ellipse cx="0.5" cy="0.95" rx="0.3" ry="0.04" fill="%s" opacity="0.25"/>' % INK)
    if kind == "cactus":
        return (_box(0.42, 0.25, 0.16, 0.75, 0.08, GREEN) + _box(0.2, 0.45, 0.1, 0.3, 0.05, GREEN) +
                _box(0.2, 0.67, 0.25, 0.08, 0.04, GREEN) + _box(0.7, 0.35, 0.1, 0.28, 0.05, GREEN) +
                _box(0.55, 0.56, 0.25, 0.08, 0.04, GREEN) + '<circle cx="0.5" cy="0.25" r="0.05" fill="%s"/>' % PINK)
    if kind == "rock":
        return ('<path d="M0.08 1 Q0.1 0.6 0.35 0.5 Q0.55 0.35 0.75 0.55 Q0.95 0.7 0.92 1 Z" fill="#9aa5b1"/>' +
                '<path d="M0.3 0.62 Q0.42 0.55 0.5 0.6" stroke="%s" stroke-width="0.03" fill="none" opacity="0.7"/>' % WHITE)
    if kind == "snowman":
        return ('<circle cx="0.5" cy="0.78" r="0.22" fill="%s" stroke="#c4d6ea" stroke-width="0.02"/>' % WHITE +
                '<circle cx="0.5" cy="0.44" r="0.15" fill="%s" stroke="#c4d6ea" stroke-width="0.02"/>' % WHITE +
                '<polygon points="0.5,0.44 0.66,0.47 0.5,0.49" fill="%s"/>' % ORANGE +
                '<circle cx="0.45" cy="0.4" r="0.02" fill="%s"/><circle cx="0.55" cy="0.4" r="0.02" fill="%s"/>' % (INK, INK) +
                _box(0.38, 0.22, 0.24, 0.1, 0.01, INK) + _box(0.33, 0.3, 0.34, 0.03, 0.01, INK) +
                _box(0.36, 0.56, 0.28, 0.05, 0.02, RED))
    if kind == "autumntree":
        return (_box(0.45, 0.55, 0.1, 0.45, 0.03, BROWN) + '<circle cx="0.5" cy="0.38" r="0.3" fill="%s"/>' % ORANGE +
                '<circle cx="0.36" cy="0.3" r="0.15" fill="%s"/>' % YELLOW + '<circle cx="0.64" cy="0.46" r="0.13" fill="%s"/>' % RED)
    if kind == "pumpkin":
        return ('<ellipse cx="0.5" cy="0.75" rx="0.38" ry="0.24" fill="%s"/>' % ORANGE +
                '<ellipse cx="0.5" cy="0.75" rx="0.14" ry="0.24" fill="#e0801a"/>' + _box(0.46, 0.44, 0.08, 0.1, 0.02, HILL))
    if kind == "lamp":
        return ('<circle cx="0.5" cy="0.22" r="0.2" fill="%s" opacity="0.35"/>' % SUN + _box(0.46, 0.3, 0.08, 0.7, 0.02, INK) +
                _box(0.36, 0.12, 0.28, 0.2, 0.04, INK) + _box(0.4, 0.15, 0.2, 0.14, 0.03, SUN) + _box(0.34, 0.94, 0.32, 0.06, 0.02, INK))
    if kind == "sunflower":
        out = _box(0.47, 0.35, 0.06, 0.65, 0.02, HILL) + '<ellipse cx="0.35" cy="0.7" rx="0.12" ry="0.05" fill="%s"/>' % GRASS
        out += "".join('<ellipse cx="0.5" cy="0.16" rx="0.06" ry="0.14" fill="%s" transform="rotate(%d 0.5 0.3)"/>' % (YELLOW, a)
                       for a in range(0, 360, 40))
        return out + '<circle cx="0.5" cy="0.3" r="0.09" fill="%s"/>' % BROWN
    if kind == "tulips":
        out = ""
        for x, c in ((0.25, RED), (0.5, PINK), (0.75, PURPLE)):
            out += _box(x - 0.02, 0.5, 0.04, 0.5, 0.02, HILL)
            out += '<path d="M%g 0.5 L%g 0.32 L%g 0.4 L%g 0.3 L%g 0.4 L%g 0.32 L%g 0.5 Z" fill="%s"/>' % (
                x - 0.09, x - 0.09, x - 0.045, x, x + 0.045, x + 0.09, x + 0.09, c)
        return out
    if kind == "reeds":
        out = ""
        for k, x in enumerate((0.2, 0.35, 0.5, 0.65, 0.8)):
            top = 0.2 + 0.1 * (k % 3)
            out += '<line x1="%g" y1="1" x2="%g" y2="%g" stroke="%s" stroke-width="0.03"/>' % (x, x + 0.03, top, HILL)
            out += _box(x + 0.005, top, 0.05, 0.14, 0.025, BROWN)
        return out
    if kind == "windmill":
        out = '<polygon points="0.38,1 0.44,0.35 0.56,0.35 0.62,1" fill="#f4e6c8" stroke="%s" stroke-width="0.015"/>' % BROWN
        out += _box(0.46, 0.78, 0.08, 0.22, 0.03, BROWN)
        out += "".join('<rect x="0.47" y="0.05" width="0.06" height="0.3" fill="%s" transform="rotate(%d 0.5 0.35)"/>' % (WHITE, a)
                       for a in (20, 110, 200, 290))
        return out + '<circle cx="0.5" cy="0.35" r="0.04" fill="%s"/>' % INK
    if kind == "banner":
        return (_box(0.3, 0.05, 0.05, 0.95, 0.02, "#6b7280") + '<circle cx="0.325" cy="0.05" r="0.04" fill="%s"/>' % SUN +
                '<path d="M0.35 0.1 L0.85 0.1 L0.85 0.5 L0.6 0.42 L0.35 0.5 Z" fill="%s"/>' % PURPLE +
                '<circle cx="0.6" cy="0.26" r="0.07" fill="%s"/>' % YELLOW)
    raise SystemExit("instr.py: no prop %r" % kind)


@draws("stageprop")
def _stageprop(p, emoji):
    """One of a stage's two props (p["which"] 0 or 1), standing on the ground."""
    w, h = p["width"], p["height"]
    return unit(w, h, _prop(_stage(p)["props"][int(p["which"])]))


@draws("stagesign")
def _stagesign(p, emoji):
    """The wooden sign the stage's number is written on: dark wood with a light rim."""
    w, h = p["width"], p["height"]
    return svg(w, h, shadowed(_box(4, 4, w - 8, h - 12, h * 0.3, "#5b3a1e", ' stroke="#f4e1c1" stroke-width="4"'), dy=4))


@draws("scorecard")
def _scorecard(p, emoji):
    """The score panel's card: a light rounded card with a coloured rim and a few stars round it."""
    w, h = p["width"], p["height"]
    r = min(w, h) * 0.08
    card = _box(6, 6, w - 12, h - 18, r, "#fffaf0", ' stroke="%s" stroke-width="8"' % p.get("colour", BLUE))
    stars = "".join(emoji.placed("glowing-star", x, y, s) for x, y, s in
                    ((w * 0.035, h * 0.83, h * 0.08), (w * 0.885, h * 0.83, h * 0.08)))
    return svg(w, h, shadowed(card, dy=8) + stars)


@draws("scorebutton")
def _scorebutton(p, emoji):
    """A rounded button (or banner) of the score panel, in its colour, with a light rim and a soft shadow."""
    w, h = p["width"], p["height"]
    face = _box(1, 1, w - 2, h - 7, (h - 7) / 2, p.get("colour", BLUE))
    rim = _box(5, 5, w - 10, h - 15, (h - 15) / 2, "none", ' stroke="%s" stroke-width="3" opacity="0.5"' % WHITE)
    return svg(w, h, shadowed(face, dy=5) + (rim if p.get("rim", True) else ""))


@draws("finalscene")
def _finalscene(p, emoji):
    """The closing scene's backdrop: an evening sky over the meadow, the road to the castle."""
    w, h = p["width"], p["height"]
    inner = _fade("fim", "#7f6fd8", "#ffd9b0") + '<rect width="%d" height="%d" fill="url(#fim)"/>' % (w, h)
    inner += '<circle cx="%g" cy="%g" r="%g" fill="#ffe08a" opacity="0.8"/>' % (w * 0.15, h * 0.2, h * 0.08)
    inner += _far("hills", w, h * 0.85, "#9fd38c", "#7cc26a", 1)
    inner += _box(0, h * 0.8, w, h * 0.2, 0, GRASS)
    inner += '<path d="M%g %g Q%g %g %g %g L%g %g Q%g %g %g %g Z" fill="#e9d8a6"/>' % (
        w * 0.05, h, w * 0.35, h * 0.86, w * 0.62, h * 0.8, w * 0.68, h * 0.8, w * 0.45, h * 0.9, w * 0.3, h)
    return svg(w, h, inner)


@draws("confetti")
def _confetti(p, emoji):
    """A burst of confetti and streamers for the celebration."""
    w, h = p["width"], p["height"]
    colours = (RED, YELLOW, BLUE, GREEN, PINK, PURPLE, ORANGE)
    bits = "".join('<rect x="%g" y="%g" width="0.035" height="0.07" rx="0.01" fill="%s" transform="rotate(%d %g %g)"/>' % (
        0.05 + ((k * 41) % 90) / 100.0, 0.05 + ((k * 67) % 90) / 100.0, colours[k % 7], (k * 47) % 180,
        0.07 + ((k * 41) % 90) / 100.0, 0.09 + ((k * 67) % 90) / 100.0) for k in range(40))
    streamers = "".join('<path d="M%g 0.1 q0.05 0.1 0 0.2 t0 0.2" stroke="%s" stroke-width="0.015" fill="none"/>' % (x, c)
                        for x, c in ((0.15, RED), (0.4, BLUE), (0.65, GREEN), (0.88, PURPLE)))
    return unit(w, h, bits + streamers)
