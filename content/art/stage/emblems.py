"""The emblem of each rank of renown."""

from lib import *

RANKS = [(WOOD, fist()), (JADE, gourd()), (BLUE, crossed(sword())), (INDIGO, scroll(RED, "令")), (PURPLE, taiji()), (RED, flame())]

for rank, (colour, sign) in enumerate(RANKS, 1):
    icon(f"stage{rank}", star(0, 0, 66, GOLD if rank > 2 else STONE, 4 + 2 * rank, 0.8), circle(0, 0, 47, gloss(colour)), sign.scale(0.72), size=110)
