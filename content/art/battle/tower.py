"""The renown tower, a storey at a time, the sky that it rises through, and what honours a won floor."""

from battle.hud import SUN, brush, lettering
from lib import *

SKY, TILES = "#b5d8dc", "#3f6f8f"


def hall_of(wall, lit):
    """A storey's open hall, 580 by 290."""
    return group(
        rect(20, 0, 540, 290, down(dark(wall, 0.3), (0.3, wall), wall), ink=4).marked(
            circle(448, 140, 96, down(*(("#ffe9a8", "#ffb85c") if lit else ("#9cc2cc", "#d7e6dc"))), ink=9, edge=BARK).marked(
                mountains(205, 110, "#d98a4a" if lit else "#6f9ea6", 3, 4, 220).at(340, 0), cloud().at(420, 96, 0.5)),
            lit and glow(448, 170, 170, strength=0.6), rect(0, 246, 580, 50, down(dark(WOOD, 0.15), WOOD), ink=3)),
        rect(4, -4, 28, 300, RED if lit else dark(RED, 0.12)).both(290), rect(0, 264, 36, 20, STONE, 4).both(290))


picture("tower_hall", (580, 290), hall_of("#c9b493", False))
picture("tower_hall_lit", (580, 290), hall_of("#ffe2a6", True))
picture("tower_eaves", (750, 210), rect(84, 84, 582, 26, JADE).marked(box(112, 97, 26, 10, GOLD, 3, ink=2).row(12, 48)),
        lantern().at(52, 76, 0.9).both(375), roof(690, 66, TILES).at(375, 86))
picture("tower_plaque", (330, 56), box(0, 0, 324, 50, NIGHT, 8, ink=4), box(0, 0, 312, 38, None, 5, ink=2, edge=GOLD), centred=True)
picture("tower_terrace", (660, 84), fence(60, 50, RED).at(44, 54).both(330), rect(4, 48, 652, 24, "#cfc8b8", 4), rect(70, 70, 520, 20, dark(STONE)))
picture("tower_foot", (750, 130), rect(-6, 84, 762, 60, MOSS, shade=False), steps(620, 3).at(375, 92), bush(LEAF, PINK).at(20, 128, 1.1).both(375))
picture("tower_top", (750, 300), glow(375, 80, 80), sym("M0-120l9 40q20 10 0 26q26 12 4 32l14 26H0", GOLD).at(375, 130),
        sym("M0-150Q60-30 300-24Q286 16 230 18H0", TILES).marked(line("M0 0v340", dark(TILES, 0.28), 5).around(15, 128).at(0, -170)).at(375, 270),
        circle(375, 128, 20, GOLD))
# Flat, as it bobs: white, with one shade of the sky along its underside.
CLOUD_PUFFS = ((70, 112, 44), (140, 86, 58), (226, 76, 62), (300, 100, 50), (366, 108, 42), (426, 124, 28), (180, 120, 42), (260, 122, 40))
picture("tower_cloud", (500, 170), group(
    puffs("#dcebf0", *CLOUD_PUFFS, flat=True).marked(puffs(WHITE, *((x - 4, y - 12, r) for x, y, r in CLOUD_PUFFS), flat=True)),
    swirl("#bfd6df", 5).at(150, 96, 0.9), swirl("#bfd6df", 5).flip().at(300, 104, 0.7)))
picture("stamp_cleared", (150, 110), group(box(0, 0, 124, 56, alpha(CREAM, 0.9), 8, edge=RED), text(0, 0, "已击败", 34, RED)).turn(-14), centred=True)


def high_sky(fill):
    return group(sky(fill, 1200), (cloud().at(x, y, scale) for x, y, scale in ((40, 130, 1.5), (720, 330, 1.7), (10, 560, 1.1), (740, 760, 1.2), (50, 980, 1.8))),
                 birds().at(670, 120), birds().at(20, 380, 0.8))


# Both are shown at twice their size: they are soft and lie far behind.
picture("tower_sky", (375, 600), high_sky(down(SKY, "#cfe6e2", SKY)).magnified(0.5))
picture("tower_land", (375, 600), group(high_sky(down(SKY, MIST, "#fbeccb")), mountains(900, 330, peaks=5, seed=3), mountains(1080, 260, "#5f9388", 5, 8),
                                        hills(1160, 50, MOSS).flat()).magnified(0.5))

# The settlement

picture("renown_medal", 120, star(0, 0, 57, GOLD, 12, 0.84), circle(0, 0, 41, gloss(RED)), ring(0, 0, 35, SUN, 2), centred=True)
picture("renown_wings", (520, 170), group(
    (leaf(50, 40, length, 44, colour, turn) for length, turn, colour in ((150, 104, AMBER), (190, 88, GOLD), (205, 73, GOLD), (180, 58, SUN))),
    cloud(opacity=1).at(130, 58, 0.8)).both(), centred=True)
picture("tower_watermark", (520, 150), group(mountains(130, 90, SAND, 5, 2, 520), pagoda(3).at(70, 150, 0.5), cloud().at(430, 50, 0.7)).far("#dfcc9f", 1))
picture("rank_night", (188, 334), sky(down("#171a33", "#3a2f5c", "#1d1830"), 334, 188), glow(94, 160, 110, "#b47a4a", 0.5))
picture("rank_dais", (560, 170), ellipse(0, 16, 190, 44, WINE), ellipse(0, -30, 200, 46, RED), ring(0, -30, 170, GOLD, 4, 35),
        cloud(opacity=1).at(-180, 36, 1.15), cloud(opacity=1).flip().at(180, 40, 1.15), centred=True)
picture("word_rank", (600, 170), brush(580, 130, alpha(WINE, 0.9)), lettering("名动江湖", 100), centred=True)
