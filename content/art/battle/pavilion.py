"""The martial-arts pavilion: its practice hall, the ten halls with their masters, and the emblems of the difficulties."""

from battle.hud import SUN, demon_mask
from battle.maps import SNOW, fir
from enemies import FIGURES
from lib import *

SPEAR = group(stick("M0 0V-190", WOOD, 6), tassel().at(0, -196, 0.9), leaf(0, -188, 48, 16, STEEL))
GLAIVE = group(stick("M0 0V-150", WINE, 6), path("M-5-150V-232Q34-200 20-150z", STEEL))
STAFF = group(stick("M0 0V-200", BARK, 8), box(0, -190, 13, 26, GOLD, 3))
SABRE = group(stick("M0 0v-26", WINE, 8), path("M-7-30V-112Q8-124 22-132Q20-70 9-30z", STEEL), box(0, -28, 34, 8, GOLD, 3))
DART = star(0, 0, 18, STEEL, 4, 0.35) + circle(0, 0, 3, INK, flat=True)


def rack(*weapons):
    width = 20 * len(weapons)
    return group(shadow(0, 0, width + 24), (weapon.at(40 * i + 20 - width, -8) for i, weapon in enumerate(weapons)), box(0, -96, 2 * width + 20, 12, RED, 3),
                 rect(width, -112, 12, 112, RED, 3).both(), box(0, -8, 2 * width + 40, 16, WINE, 4))


def drum():
    return group(shadow(0, 0, 70), stick("M-46 0L30-90", BARK, 10).both(), circle(0, -104, 62, RED), circle(0, -104, 47, SAND), circle(0, -55, 3.5, GOLD, ink=1.5).around(14).at(0, -104),
                 text(0, -104, "武", 56, WINE))


picture("pavilion_court", (750, 1624), sky("#5c3a26", 1400), lattice(150, 230, BARK, "#e9c98c").at(75, 170).row(5, 150).row(6, 0, 240).tint("#3a2418", 0.3),
        rect(-6, 0, 762, 232, NAVY).marked(swirl(GOLD).at(60, 196, 0.7).row(7, 105), line("M0 160h750M0 222h750", JADE, 8)), rect(-8, 0, 36, 1400, RED).both(375), lantern().at(660, 230),
        paving(1390, 1624, "#b9834e"), ellipse(375, 1476, 220, 52, WINE), taiji(SAND, BARK).flat().scale(4.4, 0.98).at(375, 1476),
        rack(SPEAR, GLAIVE, STAFF).at(110, 1460, 0.82), drum().at(640, 1464, 0.95))

# The halls


def eagle():
    wing = group(leaf(8, -6, length, 26, colour, turn) for length, turn, colour in ((62, 104, BARK), (78, 84, BARK), (92, 64, WOOD), (96, 44, WOOD)))
    return group(wing.both(), leaf(0, 14, 40, 16, CREAM, 180).around(3, 44), ellipse(0, 4, 19, 28, BARK), circle(2, -28, 15, CREAM), path("M13-35q20 2 14 18l-14-6z", GOLD), circle(7, -31, 2.6, INK, flat=True))


def bell():
    return group(glow(0, -84, 96), rect(56, -160, 12, 160, RED).both(), box(0, -158, 160, 14, RED, 4), line("M0-152v16", INK, 5),
                 sym("M0-138q34 0 36 44q0 30 12 46H0", GOLD).marked(line("M-50-64h100M-50-112h100", AMBER, 4), circle(0, -88, 11, AMBER)))


def poles():
    return group(group(rect(x - 13, -height, 26, height, WOOD), ellipse(x, -height, 13, 5, STRAW)) for x, height in ((-44, 110), (24, 140), (-76, 60), (-10, 80), (56, 92)))


def target():
    return group(stick("M-34 0L0-110", BARK, 8).both(), (circle(0, -96, radius, colour) for radius, colour in ((56, STRAW), (38, RED), (24, CREAM), (10, RED))),
                 DART.at(-22, -112), DART.at(8, -92, 1, 20), DART.at(34, -66, 0.9, 50))


def acupoints():
    figure = union(SAND, circle(0, -124, 15, None), box(0, -84, 36, 52, None, 10), box(26, -84, 11, 50, None, 5).both(), box(10, -44, 14, 40, None, 5).both(), ink=1.5)
    return group(rect(48, -160, 9, 160, WOOD).both(), box(0, -86, 96, 136, CREAM), box(0, -156, 124, 10, WOOD, 4), figure, line("M0-130V-62M-26-70L0-100 26-70", RED, 1.5),
                 (circle(x, y, 4, RED, flat=True) for x, y in ((0, -130), (0, -100), (0, -80), (0, -62), (-26, -70), (26, -70), (-10, -36), (10, -36))))


BOULDER = group(rock().scale(1.5, 2), star(-8, -62, 48, dark(STONE, 0.3), 9, 0.62, ink=2), fist(STONE, dark(STONE)).at(-8, -62, 0.62))
WHIRL = group([ring(i * 4 - 10, -16 - i * 24, 20 + i * 12, WHITE, 7, 7 + i * 2, 1.5) for i in range(6)], scatter(leaf(0, 0, 20, 10, ICE), 8, -80, -150, 160, 120, 2, turn=180))
CLEFT = group(path("M-90 0l14-90 40-60 22 10L-4 0z", "#a8886a"), path("M14 0L8-128l34 18 30 50L88 0z", "#a8886a"), SABRE.at(12, -166, 1.15, 184))
SWORDS = group(glow(0, -90, 90, ICE), sword(STEEL, INDIGO).at(0, -78, 1.1).around(5, 96).at(0, -34), rock().scale(1.1, 0.7))

# Sky, roof, ground, what grows there, what the hall is known for, and its master.
HALLS = (
    (DAY, BARK, "#c9b07a", pine(), group(rock().scale(1.3, 1), eagle().at(0, -104, 0.9)), "poacher"),
    (DAWN, WINE, "#c9a87a", tree(ORANGE), BOULDER, "bouncer"),
    (down("#6f8fc4", "#eef4fa"), "#e6eff8", SNOW, fir(), WHIRL, "frost_granny"),
    (down("#7fc0c0", "#f2f6d8"), JADE, "#b9c48a", willow(), acupoints(), "squire"),
    (down("#e8a04c", "#fff0c4"), GOLD, "#d9c39a", pagoda(3, GOLD), bell(), "bronze_man"),
    (down("#8fc4a4", "#fdf0bf"), MOSS, "#c9b07a", bamboo(300).row(3, 30), rack(STAFF, STAFF, STAFF).scale(0.78), "mad_monk"),
    (DUSK, IRON, "#c58f5a", tree(SCARLET), CLEFT, "straw_cape"),
    (MIDNIGHT, NAVY, "#7f86a4", pine(), poles(), "burglar"),
    (down("#6fa9d6", "#f7efd6"), INDIGO, "#cfc8c8", tree(), SWORDS, "old_swordsman"),
    (down("#4a3a72", "#d99ab0"), PLUM, "#9a8a8a", tree(PURPLE), target(), "snake_lady"),
)
for kind, (heavens, tiles, earth, plant, landmark, master) in enumerate(HALLS, 1):
    picture(f"hall{kind}", (710, 250), rect(4, 4, 702, 242, heavens, 18, ink=6).marked(
        heavens is MIDNIGHT and (stars(130), sun(520, 48, 24)), mountains(170, 130, mix(tiles, "#86b0ab", 0.7), 5, kind), cloud().at(590, 44, 0.7),
        plant.at(196, 200, 0.5), plant.flip().at(690, 204, 0.6), paving(196, 260, earth, 710), hall(300, 108, tiles).at(355, 212),
        landmark.at(102, 226), FIGURES[master].still().flip().at(604, 230, 0.52)))

# The difficulties

SHIELD = "M0-44q16 11 37 10Q42 24 0 45"
icon("icon_lv1", sword(STRAW, WOOD, WOOD).turn(40), circle(0, 0, 30, WOOD), leaf(0, 18, 34, 16, LEAF, 26), leaf(0, 18, 30, 14, LEAF, -32))
icon("icon_lv2", crossed(sword()), shield(JADE, BRONZE).scale(0.82))
icon("icon_lv3", crossed(sword()), sym(SHIELD, STEEL), sym(SHIELD, INDIGO, ink=2).scale(0.76), fist().at(0, -2, 0.5))
icon("icon_lv4", leaf(20, 16, 48, 20, PLUM).around(3, 50).turn(44).at(6, -4).both(), sym(SHIELD, GOLD), sym(SHIELD, PURPLE, ink=2).scale(0.76),
     poly([(6, -28), (-15, 4), (-2, 4), (-7, 28), (15, -6), (2, -6)], SUN))
icon("icon_lv5", flame().at(0, -8, 1.35), crossed(sword(GOLD), 58).at(0, 12, 1.1), demon_mask().at(0, 14, 0.72))
