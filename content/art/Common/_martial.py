"""What the ten kinds of kungfu are done with, and the weather and beasts that their moves are named after."""

from lib import *


def capsule(x, y, length, width, turn=0):
    """A finger for a union, growing upwards from (x, y)."""
    return rect(-width / 2, -length, width, length + width / 2, None, width / 2).at(x, y, 1, turn)


def cuff(colour):
    return box(0, 38, 38, 18, colour, 4)


def palm(sleeve=INDIGO, skin=SKIN):
    return group(cuff(sleeve), union(skin, box(0, 10, 45, 44, None, 17), capsule(-16, 0, 34, 11, -11), capsule(-5, -4, 40, 11, -3),
                                     capsule(6, -4, 37, 11, 5), capsule(16, 0, 28, 10, 16), capsule(-14, 23, 32, 12, -58)),
                 line("M-11-10l-2-14M0-12v-16M11-10l3-13M-12 6q12 4 10 18", dark(skin, 0.4), 2))


def finger(sleeve=JADE, skin=SKIN):
    return group(cuff(sleeve), union(skin, box(0, 12, 42, 40, None, 15), capsule(-13, 0, 50, 13)),
                 box(-1, -2, 12, 23, skin, 6, ink=2.5).row(3, 9.5, 2), rect(-24, 9, 29, 12, skin, 6, ink=2.5))


def talon(sleeve=WINE, skin=SKIN):
    fingers = ((-17, 2, 26, -26), (-6, -3, 32, -8), (7, -3, 31, 10), (17, 3, 24, 30), (-15, 22, 26, -70))
    nail = path("M-5 2Q-6-12 5-19Q2-8 5 2z", STEEL, ink=2)
    return group(cuff(sleeve), (nail.at(0, 2 - length).at(x, y, 1, turn) for x, y, length, turn in fingers),
                 union(skin, box(0, 11, 45, 42, None, 18), (capsule(x, y, length, 11, turn) for x, y, length, turn in fingers)),
                 line("M-13 6q13-8 26 0M-8 14q7 3 6 11", dark(skin, 0.4), 2))


def sitter(robe=CREAM, sash=RED, skin=SKIN):
    """Cross-legged, gathering breath."""
    return group(circle(0, -42, 7, COAL), sym("M0 18Q34 12 38 30Q36 41 0 39", sash), sym("M0-8q20 0 27 26Q20 28 0 28", robe),
                 line("M-8-5L5 10M8-5L0 4", sash, 3), ellipse(0, 20, 9, 6, skin, ink=2),
                 circle(0, -21, 17, skin).marked(path("M-20-22q8-12 20-8q12-4 20 8v-20h-40z", COAL, flat=True)), line("M3-18q4 3 8 0", INK, 2).both())


def staff(wood=WOOD, cap=GOLD):
    return group(box(0, 0, 11, 124, wood, 4, ink=3), box(0, -53, 14, 20, cap, 3).row(2, 0, 106), line("M-4-6l8-3M-4 1l8-3M-4 8l8-3", light(wood, 0.6), 2))


def sabre(blade=STEEL, grip=RED):
    return group(ring(0, 51, 6, GOLD, 3, ink=2), box(0, 34, 10, 24, grip, 2),
                 path("M-7 20Q-4-24-16-60Q8-52 17-32Q14-6 8 20z", blade, ink=3, shade=False).marked(path("M-7 20Q-4-24-16-60L-8-52Q4-20 0 20z", dark(blade, 0.22), flat=True)),
                 box(0, 21, 27, 8, GOLD, 4))


def leg(trousers=INDIGO, shoe=RED):
    """Kicks to the right."""
    slipper = path("M30 13Q35-4 27-14Q26-38 39-43Q48-42 46-22V10Q42 18 30 13z", shoe).marked(rect(41, -50, 10, 70, WHITE, ink=2, shade=False))
    return group(path("M-4-11L22-7Q28-9 30-20L40-10V12L22 8-4 12z", CREAM).marked(line("M6-12l5 24M14-12l5 24", dark(STONE), 2)), slipper,
                 path("M-56 24Q-48-14-26-20Q-10-22 2-13Q6 0 2 13Q-10 17-20 12Q-22 26-28 38Q-46 38-56 24z", trousers).marked(
                     line("M-20 12q0-8-6-12M-10-8l8 3M-10 6l8-2", dark(trousers, 0.45), 2)))


def dart(blade=STEEL, silk=RED):
    return group(path("M0 22q-16 10-10 32l9-8 8 10q8-22-7-34z", silk), box(0, 14, 7, 22, IRON), ring(0, 26, 4, GOLD, 3, ink=1.5),
                 sym("M0-52L15-8 4 8H0", blade, shade=False).marked(rect(0, -60, 20, 80, dark(blade, 0.2), flat=True)))


EMBLEMS = dict(claw=talon().turn(12), fist=fist(), palm=palm(), finger=finger().turn(24), qi=circle(0, 0, 48, "#ffe9a8", edge=AMBER, shade=False) + sitter(),
               staff=staff().turn(40).both(), sabre=sabre().turn(38), kick=leg().turn(-28), sword=sword().turn(42),
               dart=dart().scale(0.85).at(0, -14).around(3, 76))
"""In the order of the kinds' ids."""


def gashes(colour=WHITE):
    """What three claws leave."""
    return path("M10-34Q8 0-14 32Q-4-2 10-34z", colour, ink=2, shade=False).scale(1.15).row(3, 13, 3).at(-13, 0)


def sweep(colour=WHITE):
    """The crescent of a swung blade."""
    return path("M-50-22A54 54 0 0 1 46 30A70 70 0 0 0-50-22z", colour, flat=True)


def burst(colour=GOLD):
    return star(0, 0, 30, colour, 9, 0.55, ink=2, shade=False) + star(0, 0, 16, CREAM, 9, 0.55, flat=True)


def bolt(colour=GOLD):
    return poly([(4, -40), (-18, 4), (-3, 4), (-10, 40), (19, -10), (3, -10), (18, -40)], colour, ink=2.5, shade=False)


def crescent(colour="#fff0b8"):
    return path("M10-36A38 38 0 1 0 34 16A30 30 0 0 1 10-36z", colour, ink=2.5)


def breaker(colour=WATER):
    """A curling wave, with its foot at y = 60."""
    return group(path("M-70 64V20Q-56-30-14-28Q8-24 6-6Q-12-16-20 4Q-18 36 70 34V64z", colour).marked(
        line("M-54 40Q-50-8-22-14M-38 50q-4-14-2-26M-10 46q30 6 60 2", light(colour, 0.6), 3)),
        puffs(WHITE, (-36, -22, 7), (-24, -28, 8), (-10, -28, 8), (2, -20, 8), (7, -9, 6), ink=1.8))


def sea(top, colour=WATER):
    return path(f"M-72 {top}" + "q12 12 24 0" * 6 + "V70H-72z", colour, ink=2.5, shade=False)


def peak(colour=MOSS, snow=CREAM):
    """Stands on the origin, 70 tall."""
    return path("M-44 0L-16-48-8-44 2-70 22-34 28-38 46 0z", colour, ink=2.5).marked(path("M-14-42l8 4 8-8 8 8 8-4L2-74z", snow, flat=True))


def puff(colour=WHITE):
    """A cloud of good omen."""
    return puffs(colour, (-20, 4, 11), (-4, -4, 15), (14, 0, 12), (26, 7, 7), (2, 7, 9), ink=2) + line("M-10 2a7 7 0 1 1 8 3", dark(colour, 0.3), 2)


def feather(colour, eye):
    return group(leaf(0, 0, 84, 26, colour, ink=2.5), ellipse(0, -52, 8, 11, GOLD, ink=1.5, shade=False), circle(0, -51, 4.5, eye, flat=True),
                 stick("M0-36V8", STEEL, 2.5, 1.5))


def snake(colour=LEAF):
    return group(stick("M-26 40Q22 44 16 22Q12 12-8 8Q-26-2-8-22", colour, 11, 2.5), line("M-20 41Q16 42 14 24", light(colour, 0.6), 2.5),
                 line("M14-26l10 2l5-4m-5 4l4 5", RED, 2), blob([(-14, -24), (-4, -36), (16, -28), (2, -17)], colour), circle(1, -29, 2.4, INK, flat=True))


def glare(iris=GOLD):
    """A pair of fierce eyes."""
    return group(path("M6 2L22-6Q22 6 6 2z", iris, ink=2, shade=False), circle(14, 0, 2.2, INK, flat=True)).both()


def feline(fur, ear, stripes):
    return group(ear.both(), blob([(0, -28), (28, -20), (38, 10), (18, 30), (-18, 30), (-38, 10), (-28, -20)], fur).marked(
        line(stripes + "M38 2l-12 4M36 13l-10 0M-38 2l12 4M-36 13l10 0", INK, 3), puffs(CREAM, (-9, 18, 11), (9, 18, 11), flat=True)),
        glare("#d9f07a").at(0, -2), poly([(-5, 9), (5, 9), (0, 15)], ROSE, ink=2), line("M-10 20q7 3 10-5q3 8 10 5", INK, 2))


def dragon(colour=TEAL):
    """A head that faces right."""
    return group(stick("M-8-20q-6-14-20-20M-14-30l2-12", SAND, 5, 2), (leaf(-14, 0, 36, 14, GOLD, turn, ink=2) for turn in (-60, -95, -130)),
                 path("M-8 12L30 20Q26 30 8 28Q-14 26-18 10z", light(colour, 0.4)), poly([(20, 6), (24, 17), (28, 6)], WHITE, ink=1.5),
                 path("M-22 4Q-24-24 2-22Q12-20 16-12L30-14Q42-14 40 0Q38 8 6 10Q-12 22-22 4z", colour),
                 path("M-4-12L10-8Q2 0-4-12z", GOLD, ink=2, shade=False), circle(32, -7, 2, INK, flat=True), line("M34 2q16 4 12 20t8 14", GOLD, 2.5))


def wings(colour, tip):
    """A great bird from the front."""
    wing = group((leaf(6, 6, 56 - 5 * i, 15, tip if i % 2 else colour, 52 + 17 * i, ink=2) for i in (3, 2, 1, 0)))
    return group(wing.both(), ellipse(0, 6, 10, 18, colour), circle(0, -16, 9, light(colour, 0.5)), poly([(6, -20), (19, -14), (6, -11)], GOLD, ink=2),
                 circle(1, -18, 1.8, INK, flat=True))
