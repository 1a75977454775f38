"""Small things that many icons share. Each is centred on the origin and about 90 across; place it with .at()."""

from .colours import *
from .shapes import *


def coin(colour=GOLD):
    return group(circle(0, 0, 40, colour), ring(0, 0, 29, dark(colour, 0.25), 3), box(0, 0, 22, 22, dark(colour, 0.3), 2),
                 shine("M-29-17a34 34 0 0 1 14-13"))


def ingot(colour=GOLD):
    return group(ellipse(0, -10, 44, 11, dark(colour, 0.25)), ellipse(0, -9, 21, 22, light(colour, 0.35)),
                 sym("M0 2Q26 2 46-14Q42 30 14 31H0", colour), shine("M-32 4q4 12 13 16"))


def gem(colour=ICE):
    facets = (poly([(-15, -8), (0, -32), (15, -8), (0, 38)], light(colour, 0.6), flat=True),
              poly([(15, -8), (43, -8), (0, 40)], dark(colour, 0.15), flat=True),
              line("M-43-8h86M-23-32l8 24L0 38 15-8l8-24M-15-8L0-32 15-8", dark(colour, 0.35), 2))
    return sym("M0-32h23l20 24L0 40", colour, shade=False).marked(facets) + sparkle(-21, -19, 8)


def pouch(colour=JADE, cord=GOLD):
    return group(sym("M0-36q12 0 22-6l-10 22C50 6 42 40 0 40", colour), stick("M-14-19h28", cord, 6, 2),
                 coin().at(0, 12, 0.36))


def scroll(colour=RED, words=None):
    writing = text(0, 0, words, 34 / len(words) ** 0.6, upright=True) if words else line("M-14-13h28M-14 0h28M-14 13h16")
    return group(box(0, 0, 54, 64, PAPER), writing,
                 (box(0, y, 80, 7, GOLD, 3) + box(0, y, 64, 13, colour, 3) for y in (-34, 34)))


def book(colour=INDIGO, words=None):
    title = text(12, -10, words, min(16, 42 / len(words)), upright=True) if words else line("M12-25v30", INK, 2.5)
    return group(rect(-27, -36, 62, 78, PAPER, 4), rect(-33, -41, 62, 78, colour, 4),
                 line("M-21-39v74M-31-22h10M-31-2h10M-31 18h10", PAPER, 2.5), box(12, -10, 20, 46, CREAM, flat=True), title)


def fan(colour=PINK, ribs=RED):
    return path("M0 34L-46-12A64 64 0 0 1 46-12z", colour).marked(line("M0 0v-70", ribs, 2).around(5, 60).at(0, 34)) + \
        circle(0, 31, 5, GOLD)


def sword(blade=STEEL, grip=RED, guard=GOLD):
    """Upright, point at the top."""
    return group(sym("M0-56l8 12v62H0", blade), line("M0-42v56", dark(blade, 0.3), 1.5), box(0, 33, 10, 22, grip),
                 circle(0, 47, 6, guard), sym("M0 13l8 3 11-3q1 11-8 11H0", guard))


def crossed(part, degrees=40):
    return part.turn(degrees).both()


def gourd(colour=ORANGE, cord=RED):
    return group(box(0, -42, 11, 13, WOOD, 3), puffs(colour, (0, -21, 17), (0, 16, 27)), stick("M-11-7h22q14 4 17 20", cord, 3.5, 2),
                 shine("M-18 12q1-8 8-12"))


def vase(colour=STEEL, pattern=INDIGO):
    return sym("M0-44h15q-9 12-3 21C44-6 28 28 17 37l3 6H0", colour).marked(
        line("M-30-14h60M-30 30h60", pattern, 4), blossom(pattern, colour).flat().at(0, 8, 0.36))


def pill(colour=RED):
    return group(circle(0, 0, 32, colour), line("M-14 8a14 14 0 1 1 18 9a8 8 0 1 1 1-15", light(colour, 0.55), 3.5),
                 shine("M-22-12q4-8 12-11"))


def chest(colour=RED, trim=GOLD, opened=False):
    straps = rect(-31, -60, 9, 100, trim, ink=2).both()
    lid = sym("M0-44h36l6 38H0", dark(colour, 0.4)) if opened else sym("M0-34h26q18 2 18 28H0", colour).marked(straps)
    hoard = opened and (glow(0, -12, 46), puffs(GOLD, (-24, -4, 13), (0, -10, 17), (24, -4, 13)), sparkle(14, -26))
    return group(lid, hoard, sym("M0-6h44l-4 42H0", colour).marked(straps), box(0, -5, 92, 8, trim, 3),
                 box(0, 2, 19, 22, trim, 6), line("M0-1v7", INK, 4))


def padlock(colour=GOLD):
    return group(stick("M-19-4v-14a19 19 0 0 1 38 0v14", STONE, 8), box(0, 16, 62, 48, colour, 10),
                 circle(0, 11, 6, INK, flat=True), line("M0 12v15", INK, 5))


def heart(colour=SCARLET):
    return sym("M0-20C12-46 46-34 42-8Q38 16 0 38", colour) + shine("M-32-12q1-11 12-13")


def flame(colour=FLAME, core=GOLD):
    tongue = "M2-46C8-26 24-22 22-4q7-4 7-14C46 10 32 42 0 42S-44 14-27-12q1 9 7 11C-24-22-6-28 2-46z"
    return path(tongue, colour) + path(tongue, core, flat=True).at(0, 16, 0.52)


def blossom(colour=PINK, centre=GOLD):
    return union(colour, circle(0, -23, 17, None).around(5), circle(0, 0, 15, None)) + circle(0, 0, 9, centre)


def fist(skin=SKIN, cuff=RED):
    """Raised, knuckles at the top."""
    return group(box(0, 32, 42, 22, cuff, 4), box(0, -2, 60, 52, skin, 16), box(-22, -21, 15, 32, skin, 7).row(4, 14.6),
                 path("M-31 0q0-9 10-8l24 3q8 9-2 14l-14 1", skin))


def shield(colour=INDIGO, trim=GOLD):
    shape = "M0-44q16 11 37 10Q42 24 0 45"
    return group(sym(shape, trim), sym(shape, colour, ink=2).scale(0.76), circle(0, -2, 9, trim))


def tassel(colour=RED):
    """Hangs from the origin, 40 long."""
    return group(line("M0 0v14"), sym("M0 14h4l4 26H0", colour), circle(0, 14, 4.5, GOLD))


def arrow(colour=JADE):
    """Points up."""
    return sym("M0-40l36 40h-20v38H0", colour)


def tick(colour=JADE):
    return stick("M-28 2l20 22 38-46", colour, 14, 4)


def taiji(a=CREAM, b=COAL):
    return circle(0, 0, 40, a).marked(path("M0-40a40 40 0 0 1 0 80a20 20 0 0 1 0-40a20 20 0 0 0 0-40z", b, flat=True),
                                      circle(0, -20, 6, b, flat=True), circle(0, 20, 6, a, flat=True))


def swirl(colour=GOLD, width=4):
    """A curl of cloud or wind, for ornament."""
    return line("M-44 20H8A22 22 0 1 0-14-2a14 14 0 0 0 26 5a7 7 0 0 0-9-9", colour, width)
