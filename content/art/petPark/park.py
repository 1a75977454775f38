"""The pet park, with a haunt for each of its ten guests, and their boxes."""

from lib import *

LAWN = "#a5c972"


def pond(x, y, rx, ry):
    outline = [(x + dx * rx, y + dy * ry) for dx, dy in ((-1, 0), (-0.7, -0.8), (0.1, -1), (0.8, -0.7), (1, 0.2), (0.5, 0.95), (-0.5, 0.9))]
    return group(blob(outline, WATER, shade=False).marked(scatter(line("M-18 0q9 5 18 0t18 0", alpha(WHITE, 0.6), 3), 7, x - rx, y - ry * 0.7, rx * 2, ry * 1.5)),
                 (ellipse(px, py, 17, 10, STONE) for px, py in outline))


def kennel():
    return group(shadow(0, 0, 64), rect(-46, -70, 92, 70, WOOD), sym("M0-52q22 0 22 24V0H0", NIGHT), thatch(130, 44).at(0, -64))


def carrots():
    return ellipse(30, 0, 58, 17, "#8a6238") + group(leaf(0, -8, 26, 8, LEAF).around(3, 60), ellipse(0, -4, 9, 8, ORANGE)).row(3, 30)


CLIFF = group(path("M230 560l14-130 40-70 60-18h64l56 22 44 76 14 120z", "#93a39c").marked(line("M280 400l14 60-22 60M466 400l-12 70 26 50", "#74857f", 4)),
              rect(338, 342, 76, 220, down("#cdeef2", WHITE), ink=3).marked(line("M356 350v90M378 400v120M398 360v110", WATER, 3)),
              bush(JADE).at(290, 384, 0.7), pine().at(462, 392, 0.34))
PEACHES = group(tree(LEAF), (circle(x, y, 12, "#ff9f9a") for x, y in ((-70, -190), (10, -250), (60, -180), (90, -200), (-24, -230))))
TRAIL = "M375 1640C380 1400 370 1240 360 1130S120 1040 190 950S400 880 375 780S180 700 130 640M360 1130C420 1050 620 1060 570 950S380 860 375 780S580 700 640 640"
FLOWER = blossom(CREAM).inked(1.2).scale(0.17)

picture("park", (750, 1624), sky(DAY, 560), sun(620, 300, 44), mountains(470, 240, seed=6), cloud().at(120, 330), birds().at(520, 340),
        (tree(LEAF, seed=x).far(MIST, 0.4).at(x, 530, 0.45) for x in range(20, 750, 90)), hills(520, 26, down(LAWN, "#7fae5c"), 3),
        pavilion().at(70, 530, 0.55), tree(ORANGE, seed=4).at(700, 550, 0.75), CLIFF, line(TRAIL, "#c9b47e", 50), line(TRAIL, "#e8d7a8", 42),
        pond(384, 580, 128, 48), puffs(WHITE, (346, 548, 15), (376, 544, 19), (406, 548, 15), flat=True),
        scatter(grass(), 46, 0, 600, 750, 900, 3), scatter(FLOWER, 44, 0, 600, 750, 900, 8), scatter(FLOWER.tint(ROSE), 26, 0, 620, 750, 900, 5),
        (bamboo(height).at(x, y, 0.6) for x, y, height in ((14, 800, 300), (46, 820, 300), (76, 796, 230))), rock().at(706, 790, 1.1), rock().at(664, 812, 0.55),
        pond(408, 984, 104, 42), lotus().at(478, 1004, 0.45), PEACHES.at(6, 960, 0.5), bush(FLAME, GOLD).at(736, 960, 0.8),
        kennel().at(58, 1170, 0.9), carrots().at(694, 1140), carrots().at(684, 1186),
        fence(280, 62).at(130, 1430).both(375), bush(flowers=PINK).at(40, 1350, 1.2).both(375))

picture("locked_sign", (92, 100), shadow(46, 92, 28), stick("M46 50v40", BARK, 8), rect(4, 6, 84, 62, "#d9b98a", 8), padlock().inked(2).at(46, 24, 0.28),
        text(46, 51, "待化形", 22))

CREEL = group(leaf(-6, -22, 34, 12, LEAF, -24), circle(14, -26, 13, SCARLET), circle(-14, -24, 11, ORANGE),
              sym("M0-20h34Q48 10 32 40H0", STRAW).marked(line("M-70-20l60 60", BRONZE, 2.5).row(7, 16).both()), box(0, -19, 78, 11, LEAF, 5))
CRATE = group(rect(-42, -24, 84, 62, WOOD, 4).marked(line("M-42 4h84M-42 21h84", BARK, 2.5)), rect(-46, -34, 92, 20, light(WOOD, 0.15), 4), stick("M0-34v72", STRAW, 6, 2),
              ring(-10, -38, 8, STRAW, 4, ink=2).both())
for name, drawing in dict(bamboo=CREEL, wood=CRATE, bronze=chest(BRONZE, JADE), silver=chest(STEEL, BLUE) + sparkle(36, -30, 12),
                          gold=chest(GOLD, RED) + gem(SCARLET).at(0, -22, 0.3) + sparkle(38, -32, 14) + sparkle(-42, 20, 10)).items():
    icon(f"box_{name}", drawing)
