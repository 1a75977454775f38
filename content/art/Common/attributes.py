"""The marks of the nine attributes."""

from lib import *
from Common._martial import burst

MARKS = dict(
    attack=sword().turn(45),
    defence=sym("M0-26Q10-28 12-38L44-30 48-4 28-2 32 40H0", BLUE).marked(line("M-30 14h60", GOLD, 8)),
    hp=heart(),
    critical=burst(FLAME),
    resistance=circle(0, 0, 40, TEAL) + burst(CREAM),
    hit=group(circle(0, 0, 40, RED), circle(0, 0, 26, CREAM, flat=True), circle(0, 0, 12, RED, flat=True)),
    dodge=stick("M-40-8H14a14 14 0 1 0-14-16M-34 14H26a12 12 0 1 1-12 14", ICE, 9, 2),
    block=shield(),
)
MARKS["break"] = shield(WINE, STONE) + line("M8-44L-8-12 10 4-4 44", INK, 9)

for name, mark in MARKS.items():
    icon(f"attribute_{name}", mark.inked(2.5), size=40, margin=3)
