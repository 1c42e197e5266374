"""Drawings of book 51's challenges and the dictations: the children of the balloon chain, brother and
sister, the eaten cheese, the line of a found pair and the climbing boy's tree."""

_SKINS = {"light": "#f6d2b4", "medium": "#d9a272", "dark": "#8d5a3b"}


def _child_svg(w, h, skin, hair, shirt, long_hair, extra=""):
    """A smiling child from the shoulders up on a 1 x 1 square: the face, the hair (long or short) and
    the shirt in the given colours; `extra` is drawn on top (a bow, a cap)."""
    s = SKINS_OR(skin)
    back = ('<path d="M0.22 0.42 Q0.2 0.82 0.3 0.86 L0.7 0.86 Q0.8 0.82 0.78 0.42 Z" fill="%s"/>' % hair) if long_hair else ""
    body = '<path d="M0.18 1 Q0.2 0.74 0.5 0.72 Q0.8 0.74 0.82 1 Z" fill="%s"/>' % shirt
    neck = '<rect x="0.44" y="0.62" width="0.12" height="0.12" fill="%s"/>' % s
    face = '<circle cx="0.5" cy="0.44" r="0.22" fill="%s"/>' % s
    top = ('<path d="M0.27 0.42 Q0.26 0.18 0.5 0.18 Q0.74 0.18 0.73 0.42 Q0.64 0.28 0.5 0.3 Q0.34 0.3 0.27 0.42 Z" fill="%s"/>'
           % hair)
    eyes = ('<circle cx="0.42" cy="0.45" r="0.025" fill="%s"/><circle cx="0.58" cy="0.45" r="0.025" fill="%s"/>'
            % (INK, INK))
    smile = '<path d="M0.42 0.53 Q0.5 0.6 0.58 0.53" stroke="%s" stroke-width="0.022" fill="none" stroke-linecap="round"/>' % INK
    cheeks = ('<circle cx="0.36" cy="0.52" r="0.03" fill="#f08a8a" opacity="0.6"/>'
              '<circle cx="0.64" cy="0.52" r="0.03" fill="#f08a8a" opacity="0.6"/>')
    return unit(w, h, back + body + neck + face + top + eyes + smile + cheeks + extra)


def SKINS_OR(skin):
    return _SKINS.get(skin, skin)


def _bow(colour):
    return ('<path d="M0.62 0.2 L0.74 0.13 L0.74 0.27 Z M0.62 0.2 L0.5 0.13 L0.5 0.27 Z" fill="%s"/>'
            '<circle cx="0.62" cy="0.2" r="0.03" fill="%s"/>' % (colour, colour))


def _cap(colour):
    return ('<path d="M0.27 0.3 Q0.5 0.06 0.73 0.3 Z" fill="%s"/><rect x="0.5" y="0.27" width="0.32" height="0.05" rx="0.02" fill="%s"/>'
            % (colour, colour))


@draws("l51_child")
def _child(p, emoji):
    """One child of the balloon chain, so that each name has a face of its own: skin, hair, shirt,
    long or short hair and a bow or a cap."""
    w, h = p["width"], p["height"]
    extra = ""
    if p.get("bow"):
        extra = _bow(p["bow"])
    elif p.get("cap"):
        extra = _cap(p["cap"])
    return _child_svg(w, h, p.get("skin", "light"), p.get("hair", "#5b3a29"), p.get("shirt", BLUE),
                      p.get("long", False), extra)


@draws("l51_siblings")
def _siblings(p, emoji):
    """Brother or sister: the named child in front with a hand on the shoulder of a smaller child
    behind, on a card, so that the word is not the same picture as "boy" or "girl"."""
    w, h = p["width"], p["height"]
    s = min(w, h)
    face = '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s" stroke="#d5dbe8" stroke-width="%g"/>' % (
        s * 0.05, s * 0.04, w - s * 0.1, h - s * 0.11, s * 0.12, WHITE, s * 0.012)
    big, small = p["front"], p["behind"]
    inner = s * 0.5

    return svg(w, h, shadowed(face, dy=s * 0.035) + emoji.placed(small, s * 0.5, s * 0.3, inner * 0.72) +
               emoji.placed(big, s * 0.12, s * 0.2, inner * 1.05))


@draws("l51_eaten_cheese")
def _eaten_cheese(p, emoji):
    """The cheese wedge after the mouse: crumbs, and bites out of its edge."""
    w, h = p["width"], p["height"]
    s = min(w, h)
    bites = "".join('<circle cx="%g" cy="%g" r="%g" fill="black"/>' % (cx * s, cy * s, r * s)
                    for cx, cy, r in ((0.72, 0.38, 0.16), (0.86, 0.6, 0.14), (0.56, 0.26, 0.1)))
    mask = ('<mask id="bites"><rect width="%g" height="%g" fill="white"/>%s</mask>' % (w, h, bites))
    crumbs = "".join('<circle cx="%g" cy="%g" r="%g" fill="#f4b63f"/>' % (cx * s, cy * s, r * s)
                     for cx, cy, r in ((0.2, 0.9, 0.03), (0.35, 0.93, 0.022), (0.8, 0.9, 0.028), (0.62, 0.94, 0.02)))
    body = emoji.placed("cheese-wedge", s * 0.08, s * 0.06, s * 0.84)
    return svg(w, h, '<defs>%s</defs><g mask="url(#bites)">%s</g>%s' % (mask, body, crumbs))


@draws("l51_pair_line")
def _pair_line(p, emoji):
    """The line between a sound and its picture once the pair is found: a thick green stroke with a
    dot at each end."""
    w, h = p["width"], p["height"]
    colour = p.get("colour", "#3cb043")
    t = w * 0.32
    return svg(w, h, '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="%s"/>' % (
        (w - t) / 2, w / 2, t, h - w, t / 2, colour) +
        '<circle cx="%g" cy="%g" r="%g" fill="%s"/><circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (
        w / 2, w / 2, w / 2, colour, w / 2, h - w / 2, w / 2, colour))


@draws("l51_tree")
def _tree(p, emoji):
    """The tall tree the boy climbs: a trunk the height of the picture, branches and a crown, and
    the hut at the top."""
    w, h = p["width"], p["height"]
    trunk = '<path d="M%g %g L%g %g L%g %g L%g %g Z" fill="#8b5a2b"/>' % (
        w * 0.4, h, w * 0.44, h * 0.24, w * 0.56, h * 0.24, w * 0.6, h)
    bark = "".join('<path d="M%g %g q%g %g %g %g" stroke="#6d4420" stroke-width="%g" fill="none"/>' % (
        w * 0.46, h * y, w * 0.04, h * 0.01, w * 0.08, 0, w * 0.012) for y in (0.35, 0.5, 0.65, 0.8, 0.92))
    branches = "".join('<path d="M%g %g L%g %g" stroke="#8b5a2b" stroke-width="%g" stroke-linecap="round"/>' % (
        w * 0.5, h * y, w * x, h * (y - 0.06), w * 0.05) for x, y in ((0.18, 0.42), (0.82, 0.55), (0.2, 0.7)))
    leaves = "".join('<circle cx="%g" cy="%g" r="%g" fill="%s"/>' % (w * cx, h * cy, w * r, c)
                     for cx, cy, r, c in ((0.5, 0.2, 0.34, "#3f9b3a"), (0.24, 0.24, 0.22, "#4fb548"),
                                          (0.76, 0.24, 0.22, "#4fb548"), (0.18, 0.36, 0.1, "#4fb548"),
                                          (0.82, 0.49, 0.1, "#4fb548"), (0.2, 0.64, 0.09, "#4fb548")))
    return svg(w, h, trunk + bark + branches + leaves)


@draws("l51_climber")
def _climber(p, emoji):
    """The boy climbing the tree on his rope: the climbing emoji without its rock face (its first
    three shapes), since he climbs the tree the picture is drawn over."""
    w, h = p["width"], p["height"]
    shapes = re.findall(r"<path[^>]*/>", emoji.body("person-climbing"))
    inner = "".join(shapes[3:])
    return svg(w, h, '<g transform="scale(%g %g)">%s</g>' % (w / emoji.size, h / emoji.size, inner))
