"""The wardrobe, to look at: content/art/sheet content/skeletons/_catalogue.py. Not part of the game."""

from itertools import cycle

from rig import *

robes = cycle([(INDIGO, PAPER), (PLUM, GOLD), (JADE, GOLD), (COAL, RED), (WINE, SAND), (CREAM, TEAL), (WOOD, STRAW)])
beards, weapons = cycle([None, *BEARDS]), cycle(WEAPONS)
builds, eyes = cycle(["normal", "burly", "slim", "stout", "normal", "giant"]), cycle(["keen", "fierce", "narrow", "kind"])
extras = cycle([{}, dict(armour=IRON, cape=WINE), dict(gown=True, sleeves="wide"), dict(vest=BARK, sleeves="bare", mark="scar"), dict(mark="patch")])

for hat in HATS:
    beard, weapon = next(beards), next(weapons)
    costume = Costume(*next(robes), hat=hat, beard=beard, weapon=weapon, build=next(builds), eyes=next(eyes), **next(extras))
    fighter(f"{hat},{weapon},{beard}", costume)
for hair in HAIR:
    lady = hair in ("long", "loose", "buns", "coiled")
    costume = Costume(*next(robes), hair=hair, **dict(eyes="lady", build="slim", gown=True, sleeves="wide") if lady else {})
    person(hair, costume)
    icon(hair, costume.portrait())

creature("fox", bone("tail", (-40, -50), leaf(-36, -44, 110, 56, ORANGE, -40), motion=sway(9)),
         rect(-44, -30, 16, 30, BARK, 7).row(2, 22).row(2, 48), ellipse(0, -50, 56, 34, ORANGE),
         bone("head", (36, -70), leaf(26, -112, 46, 22, ORANGE, -14).both(50), ellipse(50, -94, 42, 34, ORANGE), circle(90, -88, 6, COAL), motion=bob(2)),
         bone("eyes", (60, -98), ellipse(50, -98, 4, 7, INK, flat=True).row(2, 24), parent="head", motion=blink()))
furniture("censer", censer(smoke=False), bone("smoke", (0, -96), line("M0-98q-20-20 0-36t-4-36", WHITE, 7), motion=drift(0, -16)))
