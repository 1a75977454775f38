"""The courtyard's gate, standing ajar: the visitor waits in the light beyond it, and speaks through it."""

from lib import *

# The speech bubble covers the middle of the picture down to 222, with its tail pointing at about (155, 237). The gate
# stands in the wall at the left with its open leaf on the left, so the one in the gap stands clear of the bubble, below
# and beside its tail; the wall runs from 190 to 290.
GATE_X, SILL, HEIGHT, LEAF = 138, 290, 100, 40


def caller(x):
    """Whoever waits outside, dark against the light: a traveller's cloak under a wide straw hat."""
    cloak = "#4b5570"
    return group(path(f"M{x - 19} {SILL}C{x - 18} {SILL - 30} {x - 14} {SILL - 46} {x} {SILL - 50}"
                      f"C{x + 14} {SILL - 46} {x + 18} {SILL - 30} {x + 19} {SILL}z", cloak, ink=3),
                 circle(x, SILL - 57, 8, dark(cloak, 0.15), ink=3),
                 path(f"M{x - 21} {SILL - 60}L{x} {SILL - 74}L{x + 21} {SILL - 60}z", STRAW, ink=3))


def gatehouse():
    x, top = GATE_X, SILL - HEIGHT
    gap = x - LEAF
    opening = rect(gap, top, LEAF * 2, HEIGHT, down("#fffbe8", "#f8d98c"), flat=True).marked(
        mountains(top + 70, 50, "#b7cfc4", 2, seed=3, width=580).at(gap - 250, 0), caller(gap + LEAF / 2))
    # The right leaf is shut; the left one has swung in towards the yard, so it shows narrow, in front of its post.
    shut = rect(x, top, LEAF, HEIGHT, RED).marked(
        line(f"M{x + 12} {top + 12}v{HEIGHT - 24}M{x + LEAF - 10} {top + 12}v{HEIGHT - 24}", WINE, 3),
        circle(x + 10, top + HEIGHT * 0.5, 5, GOLD, ink=2))
    posts = (rect(px - 9, top - 6, 18, HEIGHT + 6, BARK) for px in (gap - 9, x + LEAF + 9))
    swung = poly([(gap, top - 2), (gap - 22, top + 8), (gap - 22, SILL + 12), (gap, SILL)], WINE).marked(
        circle(gap - 8, top + HEIGHT * 0.5, 4, GOLD, ink=2))
    eaves = roof(LEAF * 2 + 96, 46, NAVY).at(x, top - 4)
    # The traveller's staff leans on the wall beside the gate, its gourd hung low enough to show below the bubble.
    staff = stick(f"M{x + LEAF + 40} {SILL}L{x + LEAF + 54} {top + 14}", WOOD, 6) + gourd().at(x + LEAF + 58, SILL - 26, 0.36)
    return group(shadow(x, SILL + 2, LEAF + 40), opening, shut, posts, swung, eaves,
                 lantern().at(gap - 42, top + 2, 0.42), staff)


picture("gateway", (580, 320), rect(2, 2, 576, 316, DAY, 18, flat=True).marked(
    mountains(190, 130, width=580), cloud().at(480, 40, 0.6), wall(190, 100, width=580), paving(280, 330, width=580),
    glow(GATE_X - LEAF / 2, 240, 110), gatehouse(), tree().at(520, 290, 0.8), bush(flowers=PINK).at(420, 306, 0.8)))
picture("gateway_frame", (580, 320), rect(2, 2, 576, 316, None, 18, ink=4).marked(rect(-4, 304, 590, 20, RED)))
