"""The hero, in the costume of each rank of renown."""

from rig import *

_SHEATH = group(box(0, 0, 15, 130, BARK, 5), box(0, -84, 10, 36, RED, 3), box(0, -64, 32, 9, GOLD, 4)).at(-40, -62, 1, -38)
_PENDANT = group(line("M0 0v14"), circle(0, 22, 9, JADE), tassel(RED).at(0, 26, 0.7)).at(-26, -6)
_HALO = group(glow(0, 0, 124, GOLD, 0.7), ring(0, 0, 92, GOLD, 5, ink=2), flame(GOLD, CREAM).at(0, -104, 0.26).around(9, 240)).at(-8, -126)

NOVICE = Costume(hat="band")
WANDERER = Costume(TEAL, CREAM, hair="ponytail", hat="band", hat_colour=NAVY, on_back=_SHEATH, on_chest=stick("M-26-72L28-20", BARK, 6, 2))
KNIGHT = Costume(CREAM, GOLD, WINE, hair="ponytail", hat="circlet", vest=RED, cape=WINE, on_back=_SHEATH)
MASTER = Costume(NAVY, GOLD, COAL, hat="crown", armour=STEEL, cape=INDIGO, on_chest=_PENDANT)
GRANDMASTER = Costume(CREAM, PLUM, PLUM, hat="crown", hat_colour=JADE, hair="swept", beard="goatee", vest=PURPLE, gown=True, sleeves="wide",
                      on_chest=taiji().at(6, -44, 0.32))
LEGEND = Costume(WHITE, RED, WINE, GOLD, hat="crown", hair="ponytail", hair_colour="#f1eee8", beard="long", armour=GOLD, cape=RED, gown=True, on_back=_HALO)

RANKS = [NOVICE, WANDERER, KNIGHT, MASTER, GRANDMASTER, LEGEND]

for rank, (costume, aura) in enumerate(zip(RANKS, (GOLD, "#7fe0c8", ORANGE, ICE, "#c9a0f5", GOLD)), 1):
    hero(100 + rank, costume, aura)

# What a fighter looks like until its first set-up.
fighter(1, NOVICE)
