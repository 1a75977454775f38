"""What the notice of a newly opened feature shows."""

from lib import *
from life._folk import fox, panda

LIT = "#ffe9a8"


def feature(name, *parts):
    icon(f"feature_{name}", parts, size=128)


def dial(colours, radius=42):
    step = 360 / len(colours)
    wedge = lambda colour: poly([(0, 0), polar(radius * 2, -step / 2), polar(radius * 2, step / 2)], colour, ink=1.5, shade=False)
    return circle(0, 0, radius, CREAM).marked(wedge(colour).turn(i * step) for i, colour in enumerate(colours))


feature("advancement", book(PLUM, "秘籍").turn(-8), arrow(GOLD).at(32, 16, 0.66), sparkle(-38, -34, 10, GOLD))
feature("shop", rect(-38, -14, 76, 56, BARK), ingot().at(-16, 10, 0.4), gem().at(19, 9, 0.34), box(0, 34, 88, 22, WOOD, 3),
        path("M-38-40h76l10 26" + "q-8 12-16 0" * 6 + "z", CREAM).marked(rect(-48, -44, 16, 44, RED, flat=True).row(3, 32)))
feature("love", fan().turn(-14), heart().at(26, 22, 0.5), blossom(CREAM).at(-32, 22, 0.3))
feature("pavilion", crossed(sword(), 50).at(0, 10, 1.1), circle(0, 14, 25, RED), text(0, 13, "武", 34, CREAM), roof(96, 26, NAVY).at(0, -22))
feature("loft", pagoda(2, GOLD, WINE).at(0, 40, 0.46), chest(opened=True).at(28, 28, 0.46))
feature("park", bamboo(210).at(46, 0, 0.56), panda())
feature("wheel", line("M0 0v-36", WOOD, 3).around(6), ring(0, 0, 36, RED, 5, ink=2), stick("M0 0l20 54", WINE, 5).both(), box(0, 56, 60, 8, STONE, 3), circle(0, 0, 7, GOLD),
        (box(*polar(37, i * 60 + 30), 17, 17, colour, 6) for i, colour in enumerate((*QUALITY, GOLD))))
feature("equipment", sword().at(24, -4, 1, 30), sym("M0-24q10 0 14-10l28 10-6 22-10-3v22l6 22H0", IRON).marked(line("M-40 17h80", RED, 8), line("M-40 30h80M-12 22v20M12 22v20", STEEL, 2)),
        circle(0, -4, 11, GOLD), ellipse(33, -20, 14, 9, GOLD).turn(24, 33, -20).both())
feature("pet", fox(), heart().at(46, -92, 0.3))
feature("treasure", box(0, 46, 56, 10, BARK, 4), vase(), gem(JADE).at(34, 32, 0.4), sparkle(-34, -28, 11, GOLD), sparkle(34, -14, 8, GOLD))
feature("boat", rect(-24, -18, 48, 32, LIT), rect(20, -18, 6, 32, RED).both(), roof(76, 20, ROSE).at(0, -16), sym("M0 10h30q14 0 22-14Q50 32 26 32H0", WOOD),
        stick("M-48 36q8-8 16 0t16 0t16 0t16 0t16 0t16 0", WATER, 5, 2))
feature("quest", scroll(), tick().at(26, 18, 0.6))
feature("skip", (path("M-20-34L22 0-20 34-8 0z", colour).at(x, 0) for x, colour in ((-16, ORANGE), (20, GOLD))), line("M-56-14h18M-60 0h24M-56 14h18", AMBER, 4))
feature("sign", box(0, 4, 76, 80, CREAM, 8).marked(rect(-40, -40, 80, 26, RED)), stick("M-18-44v16M18-44v16", GOLD, 5, 2), text(0, 14, "七", 46, WINE), tick().at(32, 34, 0.4))
feature("artifact", glow(0, 0, 50, PURPLE), flame(PURPLE, "#e3c9fa").at(0, -6, 1.05), sword(GOLD, PLUM, JADE).scale(1.3, 1).turn(180), sparkle(-34, -30, 9, GOLD))
feature("board", path("M-46-26l30-10 32 10 30-10v62l-30 10-32-10-30 10z", SAND).marked(line("M-16-36v64M16-26v64", STRAW, 2), line("M-36 18Q-24-22 0-6T34-20", RED, 3)),
        group(box(0, 0, 40, 40, WHITE, 8), (circle(d, d, 4.5, RED, flat=True) for d in (-10, 0, 10))).at(24, 24, 1, 14))
feature("factory", union(BRONZE, circle(0, 0, 32, None), box(0, -34, 14, 14, None, 2).around(8)), circle(0, 0, 13, NIGHT),
        group(box(0, 10, 9, 66, WOOD, 3), box(0, -24, 40, 22, IRON, 4)).at(20, 12, 1, 35))
feature("double", coin().at(-18, -14, 0.8), coin().at(12, -2, 0.8), text(16, 28, "×2", 44, CREAM, WINE))
feature("turntable", sym("M0 20h10l16 36H0", WOOD), circle(0, 0, 47, RED), dial([GOLD, CREAM, JADE, CREAM, BLUE, CREAM, ROSE, CREAM], 39), sym("M0-28l9 26H0", RED), circle(0, 0, 10, GOLD))
