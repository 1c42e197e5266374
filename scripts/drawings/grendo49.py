"""Our own drawings for Grendo 3 (book 49): the pictures of the number words (so many things on a
card, counted at a glance).

Read by make_content.py with its kit in scope (svg, unit, shadowed, the palette, emoji.placed).
"""

PAPER = "#fff8e8"

# Where the things of each number stand on the card, in the card's own 1 x 1 square (dice order).
PLACES = {
    1: [(0.5, 0.5)],
    2: [(0.3, 0.5), (0.7, 0.5)],
    3: [(0.25, 0.3), (0.5, 0.5), (0.75, 0.7)],
    4: [(0.3, 0.3), (0.7, 0.3), (0.3, 0.7), (0.7, 0.7)],
    5: [(0.27, 0.27), (0.73, 0.27), (0.5, 0.5), (0.27, 0.73), (0.73, 0.73)],
    6: [(0.3, 0.22), (0.7, 0.22), (0.3, 0.5), (0.7, 0.5), (0.3, 0.78), (0.7, 0.78)],
}


@draws("grendo49_count")
def _grendo49_count(p, emoji):
    """A light card with "count" things of one kind ("emoji") on it, in the colour of "colour"'s rim."""
    w, h = p["width"], p["height"]
    n = p["count"]
    rim = p.get("colour", BLUE)
    size = 0.3 if n <= 4 else 0.24
    card = ('<rect x="0.05" y="0.05" width="0.9" height="0.9" rx="0.12" fill="%s" stroke="%s" stroke-width="0.035"/>'
            % (PAPER, rim))
    things = "".join(emoji.placed(p["emoji"], x - size / 2, y - size / 2, size) for x, y in PLACES[n])
    return unit(w, h, shadowed(card, dy=0.025) + things)
