"""Where each heroine lives. She stands at (375, 930); the small vignette of the place lies behind her portrait."""

from heroines import HEROINES, lingzhi
from lib import *


def valley():
    tray = ellipse(0, 0, 62, 15, STRAW).marked(scatter(circle(0, 0, 7, RED, ink=1.5), 7, -44, -6, 88, 10))
    rack = group(stick("M-56 0l20-190M56 0L36-190", WOOD, 8), tray.at(0, -160).row(3, 0, 54))
    falls = rect(500, 380, 54, 330, down(alpha(WHITE, 0), "#e6f6f6", WHITE), flat=True)
    return group(sky(DAY, 800), sun(170, 330, 46), mountains(560, 330, seed=4), mountains(690, 380, "#5f9a84", 3, 2), falls, birds().at(250, 400), mist(680),
                 hills(700, 50, "#8fb86a", bottom=1010), hall(230, 130, STRAW, WOOD, top=thatch, name="百草庐").at(130, 730), tree(LEAF).at(700, 750, 1.1),
                 fence(220, 50).at(560, 750), blob([(250, 740), (330, 750), (560, 960), (400, 1040), (190, 960), (270, 830)], "#dcc796", flat=True),
                 scatter(grass(), 22, 0, 770, 750, 200), rack.at(630, 920), bush(flowers=CREAM).at(60, 840), bush(JADE, GOLD).at(110, 940, 1.2), lingzhi().at(200, 900, 0.8))


def agency():
    wheel = circle(0, 0, 44, None, edge=BARK, ink=9) + stick("M0-42v84", WOOD, 4, 1.5).around(6) + circle(0, 0, 9, IRON)
    cart = group(shadow(0, 0, 110), chest(WINE).at(-44, -122), chest(INDIGO).at(46, -122), chest(WOOD).at(0, -190, 0.85), box(0, -76, 210, 18, WOOD, 4), wheel.at(0, -44))
    arms = group((stick(f"M{x} 0v-190", BARK, 6) + leaf(x, -186, 50, 18, STEEL) + tassel().at(x, -190, 0.7) for x in (-40, 0, 40)), fence(130, 110, RED))
    return group(sky(DAWN, 800), sun(600, 330), cloud().at(150, 300), mountains(600, 200, "#b79aa6"), wall(590, 160, tiles=IRON),
                 hall(440, 270, IRON, name="燕门镖局").at(375, 750), paving(750, 1010, "#cdbfa6"), lantern().at(190, 480).both(375),
                 banner("镖", height=400).at(34, 800, 1.1), cart.at(640, 920), arms.at(110, 930))


def barge():
    far_boat = group(path("M-70-14h140l-20 18H-50z", NAVY), box(0, -30, 70, 30, "#ffd98a"), roof(100, 24, NAVY).at(0, -42)).flat()
    drape = path("M0 200H170Q130 420 40 520Q70 640 56 800H0z", alpha(PINK, 0.85), shade=False).marked(line("M50 200Q60 400 30 520M110 200Q96 400 36 520", ROSE, 3))
    return group(sky(MIDNIGHT, 660), stars(560), sun(540, 390, 64), mountains(620, 150, "#3a4a7c"), pagoda().far("#46568a", 0.8).at(200, 630, 0.45), water(630, 840, "#46699c"),
                 (ellipse(540, 650 + 22 * i, 54 - 7 * i, 4, "#fff6dc90", flat=True) for i in range(5)), far_boat.at(180, 690), lotus().at(590, 760, 0.7),
                 paving(820, 1010, "#a8703f"), fence(760, 84, RED).at(375, 826), drape.both(375), rect(-4, 0, 30, 830, RED).both(375),
                 rect(-6, -6, 762, 226, WINE).marked(lattice(70, 70, WINE, "#ffd98a").at(38, 176).row(10, 75)), lantern().at(190, 220).both(375),
                 table(130, 60, BARK).at(120, 930), censer(BRONZE).at(120, 866, 0.55), vase().at(640, 880, 1.2), lotus().at(640, 824, 0.6))


def desert():
    yurt = group(shadow(0, 0, 140), rect(-120, -100, 240, 100, CREAM).marked(line("M-120-76" + "l12-12 12 12" * 10, TEAL, 5)), door(56, 70, SCARLET),
                 sym("M0-176h20Q90-150 132-98H0", CREAM).marked(line("M0-176v80M-14-176l-60 80M14-176l60 80", SCARLET, 5)))
    horse = group(shadow(0, 0, 100), path("M70-136q50 0 40 90q-34-20-40-90z", COAL), stick("M-44-100v96M-22-100l4 96M44-100l-4 96M62-104l10 50-4 50", WOOD, 14),
                  union(WOOD, ellipse(8, -120, 72, 36, None), poly([(-62, -120), (-84, -204), (-52, -212), (-14, -140)], None), ellipse(0, 0, 40, 20, None).at(-92, -192, 1, -38)),
                  leaf(-70, -214, 26, 10, WOOD), path("M-62-222Q-14-200-8-148L-30-152Q-36-190-62-206z", COAL), circle(-88, -200, 4, NIGHT, flat=True),
                  path("M-14-156h56v46q-28 12-56 0z", SCARLET).marked(line("M-14-114q28 12 56 0", GOLD, 7)), line("M-112-188l16 18Q-60-130-14-146", GOLD, 3))
    camel = group(puffs("#a8644a", (0, -26, 13), (-8, -38, 7), (8, -38, 7)), line("M-9-20V0M9-20V0M10-26q14 2 14-18h7", "#a8644a", 5)).flat()
    return group(sky(DUSK, 720), sun(375, 500, 130, "#ffe2a0"), birds().at(170, 360), cloud("#ffd9b8").at(590, 330), mountains(660, 110, "#b9705c"),
                 hills(680, 50, "#e2a565", 2, 5).flat(), camel.at(520, 660).row(3, 56, -4), hills(760, 50, "#efc27e", 2, 3, bottom=1010), yurt.at(120, 790),
                 scatter(line("M-30 0q30-10 60 0", "#cf9a58", 3), 14, 0, 800, 750, 170), horse.at(650, 900, 1.05), scatter(grass(STRAW), 6, 20, 860, 240, 90), rock(BRONZE).at(60, 930, 0.7))


def workshop():
    def cog(x, y, radius, colour):
        return group(union(colour, circle(0, 0, 40, None), box(0, 0, 13, 100, None, 2).around(12)), circle(0, -23, 8, BARK).around(5), circle(0, 0, 7, IRON)).at(x, y, radius / 50)

    kite = group(leaf(0, 0, 90, 44, CREAM, -76).both(), leaf(0, 10, 60, 14, RED, 160).both(), ellipse(0, 0, 13, 30, RED), line("M0-30v-200"))
    plan = box(0, 0, 130, 150, PAPER).marked(ring(0, -16, 32, INDIGO, 2), line("M-50-16H50M0-60V30M-44 46h88M-44 58h50M-32-16L0-48 32-16", INDIGO, 2))
    window = circle(375, 500, 170, down("#bfe0dc", "#fdf0cf"), edge=BARK, ink=16).marked(mountains(620, 170), bamboo().far(MIST, 0.3).at(490, 720, 0.7))
    return group(rect(-6, -6, 762, 800, "#c99a62", shade=False).marked(line("M40 0v800", "#b5834e", 3).row(12, 62)), window, rect(-6, 236, 762, 34, BARK),
                 cog(40, 420, 100, WOOD), cog(150, 530, 56, BRONZE), cog(64, 600, 60, IRON), kite.at(190, 330, 0.8, -8), plan.at(650, 600), paving(780, 1010, "#9c8f7c"),
                 table(220, 110).at(640, 900), pagoda(3, WOOD, STRAW).at(610, 782, 0.34), cog(700, 758, 26, GOLD),
                 circle(50, 890, 30, STRAW).marked(ring(50, 890, 14, WOOD)).row(3, 60), circle(80, 838, 30, STRAW).marked(ring(80, 838, 14, WOOD)).row(2, 60),
                 scatter(line("M0 0a7 7 0 1 1 10 4", SAND, 3), 10, 200, 830, 400, 120))


def summit():
    peak = poly([(-220, 0), (-70, -250), (-30, -220), (20, -340), (110, -190), (140, -210), (250, 0)], "#8ea6cc", flat=True).marked(
        poly([(-140, -150), (-70, -260), (20, -350), (170, -170), (100, -150), (60, -200), (20, -140), (-30, -180), (-80, -130)], WHITE, flat=True))
    plum = group(stick("M0 0C30-90-10-170 40-260L130-330M30-230l-30-110M20-150l110-60 40 6", BARK, 13),
                 (blossom(SCARLET).at(x, y, 0.32) for x, y in ((130, -330), (90, -304), (0, -340), (16, -290), (170, -204), (126, -214), (80, -176), (56, -262))))
    return group(sky(down("#6d8cc0", "#c5d9ee", "#f3ecf0"), 800), sun(580, 320, 44), peak.at(130, 700, 0.9), peak.flip().at(560, 720, 1.1), mist(700, 200, WHITE),
                 cloud().at(330, 690, 1.6), hills(770, 40, "#f1f6fb", bottom=1010), pavilion("#dfe8f2", NAVY).at(650, 800, 0.8), plum.at(30, 860, 1.15),
                 scatter(ellipse(0, 0, 44, 6, "#cddcee", flat=True), 12, 0, 820, 750, 150), sword(grip=NAVY).at(620, 850, 1.1, 186), rock("#9aa8bd").at(620, 930),
                 scatter(circle(0, 0, 4, WHITE, flat=True), 70, 0, 0, 750, 800, 4))


PLACES = dict(herbalist=valley, escort=agency, musician=barge, rider=desert, artisan=workshop, swordmaid=summit)
for tag, draw in PLACES.items():
    place = picture(f"heroine_{tag}_place", (750, 1000), draw())
    picture(f"heroine_{tag}_vignette", (300, 400), place.magnified(0.5).at(-37, -110))
    picture(f"portrait_{tag}", (300, 400), HEROINES[tag].still().at(138, 640))
