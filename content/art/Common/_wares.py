"""The furnishings of shops and storerooms. Each stands on the origin."""

from lib import *


def jar(colour=BARK, word="酒"):
    return group(sym("M0-72h16C52-58 44-12 24 0H0", colour).marked(box(0, -34, 28, 28, RED, ink=2).turn(45, 0, -34), text(0, -34, word, 20, CREAM)),
                 blob([(-22, -68), (0, -86), (22, -68), (0, -70)], RED), shine("M-30-42q2-10 10-16"))


def sack(colour=STRAW, word="米"):
    return group(sym("M0-84q12 0 22-6l-9 22C52-44 48 0 26 0H0", colour), stick("M-14-67h28", WOOD, 5, 2), word and text(0, -32, word, 28, BARK))


def crate(width=100, height=76, colour=WOOD):
    w = width / 2
    return rect(-w, -height, width, height, colour, 3).marked(line(f"M{8 - w} -8h{width - 16}v{16 - height}h{16 - width}zl{width - 16} {16 - height}", dark(colour, 0.35), 3))


def shelf(width, *wares):
    """With the wares spread evenly along it."""
    step = width / len(wares)
    return group((ware.at(step * (i + 0.5) - width / 2, 0) for i, ware in enumerate(wares)),
                 poly([(width / 2 - 40, 10), (width / 2 - 20, 10), (width / 2 - 20, 34)], BARK).both(), box(0, 6, width, 13, WOOD, 3))


def standing(thing, scale=0.6):
    """One of the library's small things, put on its foot."""
    return thing.at(0, -thing.bounds()[3] * scale, scale)


def room(colour, beams, height=500):
    """A back wall between posts, under a beam that the top bar half hides."""
    return group(rect(0, 0, 750, height, down(dark(colour, 0.35), colour, colour), flat=True), rect(-6, 120, 762, 40, beams), rect(-8, 0, 30, height, beams).both(375))
