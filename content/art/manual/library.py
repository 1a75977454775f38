"""The library in which the catalogue lies open."""

from random import Random

from lib import *


def shelf(y, seed):
    dice, x, books = Random(seed), 10, []
    while x < 750:
        width, height = dice.randint(22, 36), dice.randint(84, 124)
        books.append(rect(x, y - height, width, height, dice.choice((INDIGO, WINE, PINE, AMBER, PLUM, SAND)), 3, ink=3) + box(x + width / 2, y - height + 34, width * 0.4, 40, CREAM, flat=True))
        x += width + dice.choice((0, 0, 0, 0, 26))
    return group(books, rect(-6, y, 762, 20, WOOD))


picture("library", (750, 1624), rect(0, 0, 750, 1624, NIGHT, flat=True), group(shelf(y, y) for y in range(150, 1700, 164)).tint(NIGHT, 0.5))
picture("open_book", (240, 240), rect(2, 2, 236, 236, INDIGO, 14), rect(36, 18, 192, 210, SAND, 6, ink=2.5), rect(36, 12, 186, 210, CREAM, 6, ink=2.5, shade=False),
        rect(48, 22, 164, 190, None, ink=2, edge=alpha(RED, 0.5)), line("M24 6v228M5 40h19M5 200h19", PAPER, 3), slice=60)
picture("blank_leaf", 132, rect(3, 3, 126, 126, alpha(SAND, 0.35), 16, ink=2.5, edge=SAND), swirl(SAND, 5).at(70, 62, 0.8))
