"""The twelve treasures of the cabinet."""

from lib import *
from Common._martial import dragon, peak

PATINA = "#6f9f8a"


def treasure(name, *parts):
    icon(f"treasure_{name}", parts, size=192, margin=8)


treasure("gourd", group(box(0, -43, 11, 13, WOOD, 3), puffs(ORANGE, (0, -21, 17), (0, 16, 28)), box(0, 17, 26, 26, RED).turn(45, 0, 17), text(0, 17, "酒", 20, CREAM),
                        stick("M-12-7h24q16 0 20 12", RED, 3.5, 2), tassel().at(32, 2, 0.7), shine("M-21 10q1-8 8-12", 3)).turn(-14))
treasure("tiger_tally", stick("M-38-2Q-58-8-50-26q6-6 10 2", COAL, 6), circle(26, -25, 6, COAL),
         path("M-42 0Q-38-16-16-12Q4-8 16-18Q34-30 46-12L50-4 40 0 48 4Q42 12 30 8L40 18V24H14L8 14H-14L-8 24H-40Q-46 12-42 0z", "#4b4650").marked(
             line("M0-14q6 8 0 18", GOLD, 2.4).row(5, 10).at(-32, 2), line("M-36 16h16M20 18h12M26-18l2 6", GOLD, 2)), circle(36, -11, 2.8, GOLD, flat=True))
treasure("bronze_mirror", sym("M0 34h14l18 18H0", BARK), union(BRONZE, circle(0, -30, 16, None).around(8), circle(0, 0, 36, None)), circle(0, 0, 33, PATINA), circle(0, -29, 1.8, GOLD, flat=True).around(20),
         group(ellipse(0, -17, 9, 5, GOLD, ink=2), circle(9, -19, 4.5, GOLD, ink=2), line("M-8-17q-6-2-4-7", GOLD, 2)).around(4), circle(0, 0, 7, BRONZE))
treasure("compass", path("M-52 22v9H52v-9z", dark(BRONZE)), poly([(-38, -22), (38, -22), (52, 22), (-52, 22)], BRONZE).marked(line("M0-15v-4", GOLD, 1.2).around(24).scale(2.2, 1.1)), ellipse(0, 0, 27, 13, GOLD),
         stick("M-2-4Q14-8 34-40", COAL, 6), ellipse(-8, -3, 15, 9, "#4b4650"), ellipse(-9, -6, 10, 4, IRON, ink=2), text(0, 17, "南", 9, CREAM))
treasure("jade_cup", glow(0, -10, 54, "#b6ffd0"), sym("M0-34H28Q30 4 6 10v20q14 2 16 12H0", "#5fc49a").marked(swirl("#d6ffe6", 5).at(0, -12, 0.46)), ellipse(0, -34, 28, 8, "#bff0d2"), ellipse(0, -33, 22, 5, WINE, ink=2),
         box(0, 16, 18, 6, GOLD, 3), sparkle(34, -40, 9), sparkle(-34, 6, 7))
treasure("zither", group(tassel(JADE).at(40, 12, 0.7, 32), path("M-54-11L26-17q4 5 10 0H54V17H36q-6-5-10 0L-54 11q6-5-2-8q8-5 2-14z", "#a3502e").marked(path("M-60-20h28l-6 10 10 8-8 8 4 14h-28z", COAL, flat=True),
                         circle(0, -9, 1.6, CREAM, flat=True).row(6, 9).at(-22, 0)), box(44, 0, 5, 30, GOLD, 2), line("M-50 1H44", CREAM, 1.6), line("M44-7H28q-8-2-4-14M44 9H22q-10 2-6 14", CREAM, 1)).turn(-32))
treasure("prayer_beads", tassel(GOLD).at(0, 32, 0.7), circle(0, -33, 7.4, WOOD).around(14).at(0, -8), circle(0, -33, 7.4, JADE).around(2, 154).at(0, -8), circle(0, 27, 10, RED), shine("M-5 25q1-3 4-4", 2))
treasure("iron_brush", blob([(-40, 30), (-22, 34), (0, 40), (-20, 46), (-44, 42)], COAL, flat=True),
         group(tassel().at(0, -56, 0.7, -40), box(0, -18, 12, 72, IRON, 4).marked(line("M-6 0l12-6", GOLD, 1.6).row(5, 0, 10).at(0, -38)), box(0, -53, 16, 9, GOLD, 3),
               sym("M0 18h7Q18 34 0 60", STEEL).marked(rect(-20, 40, 40, 24, RED, flat=True)), box(0, 18, 18, 9, GOLD, 3)).turn(40))
treasure("inkstone", box(-26, 26, 15, 18, "#566878", 6).row(2, 40), stick("M-38 10Q-58 2-48-16t-2-16", JADE, 6), circle(-48, -32, 5, JADE), path("M26 6Q32-18 46-16Q58-10 50 0L34 20z", "#566878"), circle(46, -9, 2, GOLD, flat=True),
         path("M-44 0v12q38 28 78 0V0z", "#44525f").marked(line("M-28 8v20M-6 12v20M16 8v20", GOLD, 1.6)), ellipse(-5, 0, 39, 17, "#6c7d8c"), ellipse(-5, 0, 29, 10.5, "#17141c", shade=False), shine("M-22-2q8-4 18-4", 2),
         box(6, -16, 9, 30, COAL, 1).marked(line("M6-26v14", GOLD, 2)).turn(18, 6, -16))
treasure("coral", stick("M0 28V0Q-2-20 4-44M0 10Q-26 6-30-24M-28-12L-44-20M-16 4Q-12-16-18-36M0 2Q26 0 32-30M28-14L44-12M2-20L18-38", "#f0604f", 7, 4),
         [circle(x, y, 4, WHITE, ink=2) for x, y in ((4, -45), (-30, -26), (32, -31))], sym("M0 26H30L22 46H0", INDIGO).marked(swirl(CREAM, 5).at(0, 37, 0.3)), box(0, 26, 66, 7, GOLD, 3))
treasure("jade_seal", poly([(22, 8), (38, -2), (38, 34), (22, 46)], "#8fc7a4"), poly([(-38, 8), (-22, -2), (38, -2), (22, 8)], "#e0f4dc"), rect(-38, 8, 60, 38, "#bfe3c2").marked(rect(-40, 41, 64, 6, RED, flat=True)),
         text(-8, 25, "天命", 21, PINE), stick("M-22 0Q-34-24-16-22T0-4Q14 4 12-20", GOLD, 9), dragon(GOLD).at(12, -28, 0.56))
treasure("scroll", box(0, 0, 88, 64, GOLD), box(0, 0, 84, 52, CREAM, ink=2).marked(circle(24, -14, 6, SCARLET, flat=True), peak(BLUE).inked(2).at(-18, 16, 0.52), peak(TEAL).at(16, 20, 0.42), peak(JADE).at(-34, 24, 0.3),
                                                                                    path("M-44 18q22-6 44 0t44 0v12h-88z", WATER, flat=True)), (box(46, 0, 6, 86, JADE, 3) + box(46, 0, 13, 70, WINE, 4)).both())
