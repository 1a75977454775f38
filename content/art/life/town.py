"""The city's street, and the distance behind it."""

from _folk import *
from lib import *

WIDTH, RIVER, LAWN = 1760, 1275, "#9dc06f"

picture("skyline", (1200, 1024), sky(down("#8fc4cf", "#bfe0d6", (0.78, "#f6efd2"), "#fbeccb"), 1024, 1200), sun(300, 500, 50),
        mountains(800, 330, "#93bbb8", 6, 4, 1200), cloud().at(130, 440, 1.1), cloud().at(700, 470, 0.9), cloud().at(1040, 420, 1.2), cloud().at(480, 250, 1.3),
        cloud().at(900, 200), cloud().at(120, 150, 0.8), mountains(860, 220, "#6a9f94", 8, 9, 1200), birds().at(370, 430), birds().at(880, 520, 0.8),
        pagoda(5).far("#9cc0b6", 0.7).at(905, 800, 0.42), mist(860, 200, width=1200))


def shop(colour, awning, sign):
    return group(hall(190, 130, colour, WOOD), path("M-84-104h168l14 34H-98z", CREAM).marked(rect(-84, -110, 21, 50, awning, flat=True).row(5, 42)), plaque(sign, 24).at(0, -134))


def stall(awning, *wares):
    return group(stick("M-62-40v-110M62-40v-110", WOOD, 6), table(140, 54), group(wares).at(0, -62),
                 path("M-66-176H66l18 40" + "q-14 16-28 0" * 6 + "z", CREAM).marked(rect(-84, -180, 28, 60, awning, flat=True).row(3, 56)))


def lamp():
    return group(shadow(0, 0, 20), stick("M0 0v-170h36", BARK, 7), lantern().at(32, -170, 0.55))


rooftops = [hall(220 + i % 3 * 50, 120, (INDIGO, IRON, TEAL)[i % 3]).at(40 + i * 128, 128 + i % 2 * 14, 0.46).far("#b9d2c6", 0.5) for i in range(14)]
rampart = union("#c3bba8", rect(-6, 116, WIDTH + 12, 70, None), rect(4, 100, 26, 20, None).row(41, 44), ink=2).marked(
    line(f"M0 138h{WIDTH}M0 160h{WIDTH}", "#a59d8c", 2), line("M20 138v22M50 160v22", "#a59d8c", 2).row(30, 60))
street = rect(-6, 244, WIDTH + 12, 150, down("#e2cfa6", "#d2b988"), ink=3).marked(
    (line(f"M0 {y}h{WIDTH}", "#bfa473", 2) + line(f"M{i % 2 * 44} {y}l-6 {h}", "#bfa473", 2).row(21, 88) for i, (y, h) in enumerate(((244, 30), (274, 35), (309, 40), (349, 45)))))
lake = path(f"M{RIVER - 34} 184C{RIVER - 40} 300 {RIVER - 70} 380 {RIVER - 90} 440C1130 500 1010 520 1016 620S930 760 900 906H{WIDTH + 6}V470"
            f"C1620 440 1440 480 {RIVER + 86} 430C{RIVER + 56} 380 {RIVER + 40} 300 {RIVER + 34} 184z", down("#a6d8d6", (0.45, WATER), "#4a8fae"), ink=3.5)
jetty = group(stick("M1070 640v44M1170 640v44", BARK, 12), path("M990 606h190l10 44H980z", "#c08d55").marked(line("M1004 600l-2 60", BARK, 2).row(8, 24)))

picture("town", (WIDTH, 900), rooftops, rampart, rect(-6, 182, WIDTH + 12, 730, down("#b4cd84", LAWN, "#7fa85c"), ink=3), street,
        scatter(ellipse(0, 0, 40, 8, alpha(MOSS, 0.16), flat=True), 26, 0, 430, 1000, 440, 3),
        path("M640 392C620 470 500 520 500 660S420 800 400 906H820C860 800 980 760 960 650S800 480 780 392z", down("#d2b988", "#c9aa74"), ink=0),
        scatter(ellipse(0, 0, 13, 5, "#b3935f", flat=True), 18, 560, 470, 300, 320, 5),
        lake.marked(scatter(line("M-30 0q10 6 20 0t20 0t20 0", alpha(WHITE, 0.4), 3), 22, 1040, 500, 720, 380, 2)),
        group(rect(-70, -96, 140, 96, "#c3bba8"), sym("M0-62q34 0 34 34V0H0", "#35505c"), hall(120, 70, TEAL).at(0, -96, 0.7)).at(RIVER, 186, 0.98),
        tree(LEAF, seed=2).at(410, 214, 0.56), shop(IRON, JADE, "茶楼").at(790, 226, 0.68), tree(seed=5).at(1172, 214, 0.52), pine().at(1730, 220, 0.62),
        bridge(250).at(RIVER, 372), stall(RED, (ellipse(x, 0, 16, 13, CREAM) for x in (-38, 0, 38))).at(390, 374, 0.66), PEDLAR.flip().at(474, 378, 0.33),
        CHILD.at(296, 376, 0.3), SCHOLAR.at(690, 372, 0.35), lamp().at(760, 396, 0.7), LADY.flip().at(880, 378, 0.35),
        stall(INDIGO, fan().at(-36, -8, 0.5), vase().at(6, -12, 0.5), gourd().at(42, -12, 0.5)).at(1086, 384, 0.66), MONK.flip().at(1480, 380, 0.35),
        GUARD.flip().at(1690, 350, 0.35), lamp().at(40, 380, 0.7), (grass().at(x, y) for x, y in ((24, 450), (270, 432), (476, 590), (110, 750), (380, 756))), bush(LEAF, PINK).at(510, 470, 0.7),
        bush(JADE, CREAM).at(880, 450, 0.6), willow().at(1010, 556, 0.6), jetty, rock().at(1420, 470, 0.6), bush(LEAF, GOLD).at(1620, 462, 0.7), willow().at(1722, 520, 0.6),
        (lotus().at(x, y, s) for x, y, s in ((1090, 746, 0.7), (1160, 716, 0.5), (1706, 700, 0.66), (1660, 748, 0.5), (1180, 540, 0.45))),
        rock().at(930, 770, 0.6), bush(JADE, PINK).at(40, 780, 0.9), bush(LEAF, CREAM).at(470, 776, 0.7))

picture("ripples", (660, 280), scatter(line("M-30 0q10 6 20 0t20 0t20 0", alpha(WHITE, 0.75), 3), 12, 50, 20, 560, 240, 8))
