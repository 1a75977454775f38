"""Townsfolk and animals, as still drawings. They face right and stand on the origin."""

from lib import *
from rig import *


def _standing(costume, move="0/idle", at=0):
    return shadow(0, 0, 60) + person("folk", costume).still(move, at)


PEDLAR = _standing(Costume(STRAW, WOOD, skin=TAN, hat="straw", beard="moustache", eyes="kind", build="stout"), "0/idle_02", 0.5)
SCHOLAR = _standing(Costume(ICE, CREAM, hat="scholar", eyes="narrow", gown=True, sleeves="wide", weapon="fan"), "0/walk", 0.2)
LADY = _standing(Costume(PINK, ROSE, hair="coiled", hat="flower", eyes="lady", build="slim", gown=True, sleeves="wide"))
MONK = _standing(Costume(ORANGE, WINE, hair="monk", eyes="kind", gown=True, weapon="staff"), "0/walk", 0.7)
CHILD = _standing(Costume(RED, GOLD, hair="buns", eyes="kind", build="small"), "0/walk", 0.25)
GUARD = _standing(Costume(NAVY, RED, hat="helmet", armour=STEEL, beard="stubble", weapon="spear"))


def _eyes(x, y, gap):
    return circle(x - gap, y, 3, INK, flat=True) + circle(x + gap, y, 3, INK, flat=True)


def panda():
    return group(shadow(0, 0, 48), ellipse(0, -36, 38, 36, CREAM), ellipse(28, -9, 15, 12, COAL).both(), ellipse(30, -46, 11, 20, COAL).turn(18, 30, -46).both(),
                 circle(27, -112, 12, COAL).both(), ellipse(0, -86, 38, 31, CREAM), ellipse(15, -88, 8, 11, COAL, flat=True).turn(-24, 15, -88).both(),
                 circle(14, -90, 3, WHITE, flat=True).both(), ellipse(0, -77, 5, 3.5, INK, flat=True), line("M-6-69q6 5 12 0", INK, 2))


def fox():
    return group(shadow(0, 0, 40), leaf(-14, -6, 78, 46, ORANGE, -46).marked(circle(-70, -60, 24, CREAM, flat=True)),
                 ellipse(0, -26, 22, 27, ORANGE).marked(ellipse(6, -24, 11, 18, CREAM, flat=True)), poly([(10, -78), (28, -102), (30, -68)], ORANGE).both(2),
                 sym("M0-86q26 0 33 26Q20-42 0-40", ORANGE).marked(ellipse(18, -46, 18, 12, CREAM, flat=True).both()).at(2, 0), _eyes(2, -64, 12),
                 circle(2, -50, 3.5, INK, flat=True))


def rabbit():
    return group(shadow(0, 0, 30), circle(-25, -14, 8, WHITE), ellipse(-2, -18, 24, 18, WHITE), leaf(10, -44, 42, 16, WHITE, -18), leaf(20, -44, 42, 16, WHITE, 12),
                 circle(16, -36, 16, WHITE), circle(22, -38, 2.6, RED, flat=True))


def horse(coat="#b5683a"):
    legs = lambda colour, *runs: [stick(run, colour, 11) for run in runs]
    return group(shadow(0, 0, 80), path("M-52-96q-34 4-30 62q20-14 30-40z", COAL), legs(dark(coat), "M-26-60l8 30-4 26", "M24-60l-2 56"),
                 legs(coat, "M-42-64l-6 32 2 28", "M38-66l24 18-8 24"), path("M18-104q8-50 44-60l-4 30z", COAL), leaf(58, -148, 26, 12, coat, -8),
                 union(coat, ellipse(-4, -80, 56, 29, None), path("M18-96L48-146l28 12-24 64z", None), ellipse(74, -130, 32, 18, None).turn(30, 74, -130)),
                 rect(-24, -110, 40, 36, RED, 6), line("M-20-82h32", GOLD), line("M88-136l-10 22M80-120Q50-100 16-104", WINE, 3),
                 circle(72, -138, 3.2, INK, flat=True), circle(48, -92, 6, GOLD))
