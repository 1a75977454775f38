"""The courtyard's gate, standing ajar: the visitor waits in the light beyond it, and speaks through it."""

from lib import *

# The gate stands in the wall at the left, low enough that the one in its gap shows below the speech bubble, whose
# tail points there (at about 155, 237); the wall runs from 190 to 290.
GATE_X, SILL, HEIGHT, LEAF = 118, 290, 100, 40


def caller(x):
    """Whoever waits outside, seen against the light: a traveller's hat and cloak, and no more."""
    shade = alpha("#3e4c5a", 0.7)
    return group(path(f"M{x - 20} {SILL}C{x - 19} {SILL - 30} {x - 15} {SILL - 48} {x} {SILL - 52}"
                      f"C{x + 15} {SILL - 48} {x + 19} {SILL - 30} {x + 20} {SILL}z", shade, flat=True),
                 circle(x, SILL - 59, 8, shade, flat=True),
                 path(f"M{x - 23} {SILL - 60}L{x} {SILL - 74}L{x + 23} {SILL - 60}z", shade, flat=True))


def gatehouse():
    x, top = GATE_X, SILL - HEIGHT
    opening = rect(x - LEAF, top, LEAF * 2, HEIGHT, down("#fff6d8", "#f6dfa4"), flat=True).marked(
        mountains(top + 70, 50, "#b7cfc4", 2, seed=3, width=580).at(x - 290, 0), caller(x + LEAF / 2))
    left = rect(x - LEAF, top, LEAF, HEIGHT, RED).marked(
        line(f"M{x - LEAF + 10} {top + 12}v{HEIGHT - 24}M{x - 12} {top + 12}v{HEIGHT - 24}", WINE, 3),
        circle(x - 10, top + HEIGHT * 0.5, 5, GOLD, ink=2))
    posts = (rect(px - 9, top - 6, 18, HEIGHT + 6, BARK) for px in (x - LEAF - 9, x + LEAF + 9))
    # The other leaf has swung in towards the yard, so it shows narrow, in front of its post.
    right = poly([(x + LEAF, top - 2), (x + LEAF + 22, top + 8), (x + LEAF + 22, SILL + 12), (x + LEAF, SILL)], WINE).marked(
        circle(x + LEAF + 8, top + HEIGHT * 0.5, 4, GOLD, ink=2))
    eaves = roof(LEAF * 2 + 96, 46, NAVY).at(x, top - 4)
    staff = stick(f"M{x + LEAF + 44} {SILL}L{x + LEAF + 60} {top + 10}", WOOD, 6) + gourd().at(x + LEAF + 56, top + 40, 0.36)
    return group(shadow(x, SILL + 2, LEAF + 40), opening, left, posts, right, eaves,
                 lantern().at(x - LEAF - 24, top + 2, 0.42), staff)


picture("gateway", (580, 320), rect(2, 2, 576, 316, DAY, 18, flat=True).marked(
    mountains(190, 130, width=580), cloud().at(480, 40, 0.6), wall(190, 100, width=580), paving(280, 330, width=580),
    glow(GATE_X, 230, 110), gatehouse(), tree().at(520, 290, 0.8), bush(flowers=PINK).at(420, 306, 0.8)))
picture("gateway_frame", (580, 320), rect(2, 2, 576, 316, None, 18, ink=4).marked(rect(-4, 304, 590, 20, RED)))
