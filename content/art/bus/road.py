"""The dice walk: a road round the country, its stops, the carriage and the die."""

from Common._outings import *
from life._folk import CHILD, MONK, PEDLAR, fox, rabbit

MEADOW = "#a9cb74"
cottage = hall(200, 110, STRAW, WOOD, top=thatch)
wheat = group(line("M0 0v-26", AMBER, 2.5), leaf(0, -22, 22, 9, GOLD, ink=1.5))
stream = "M-20 1120C90 1090 130 1190 250 1230S560 1200 780 1290"

backdrop("country", DAY, 330, sun(640, 60, 44), cloud().at(130, 20), cloud().at(560, -70, 1.2), birds().at(330, -20), mountains(230, 230, seed=5),
         pagoda().far(MIST, 0.35).at(650, 236, 0.36), mountains(270, 110, "#6f9e8c", 5, seed=2),
         hills(262, 50, down(MEADOW, "#8fb862", "#6f9f58"), 3, seed=4), scatter(grass(), 70, 0, 270, 750, 1200, 3, (0.5, 0.9)),
         scatter(blossom(CREAM).scale(0.16), 36, 0, 280, 750, 1180, 8), cottage.at(96, 258, 0.42), tree(LEAF, seed=2).at(22, 262, 0.34),
         pine().at(724, 266, 0.34), tree(seed=6).at(178, 250, 0.22), line(stream, SAND, 84), stick(stream, WATER, 62, 2.5),
         line("M60 1124q14 8 28 8M170 1184q12 12 28 16M600 1240q16 0 30 8", alpha(WHITE, 0.7), 3), lotus().at(28, 1122, 0.4),
         bridge(150).at(128, 1176, 1, 0), tree(seed=4).at(690, 1180, 0.5), PEDLAR.flip().at(586, 1186, 0.36), bush(LEAF, PINK).at(740, 1206, 0.7),
         wheat.row(22, 36).at(0, 1330), wheat.row(22, 36).at(-14, 1352), fence(760, 50).at(375, 1400))

RING = "M91 150Q80 84 160 88Q270 106 375 90T590 92Q668 84 661 160Q646 290 662 400T657 640Q668 716 590 710Q480 694 375 710T160 706Q84 716 89 640Q104 510 88 400T91 150z"
signs = [(162, 92, 90), (304, 96, 90), (446, 86, 90), (588, 92, 90), (659, 169, 180), (657, 323, 180), (665, 477, 180), (659, 631, 180)]
chevron = line("M-9 4l9-9 9 9", alpha(BARK, 0.55), 4)
picture("road", (750, 800), stick(RING, "#e2c795", 78, 3), line(RING, "#ecd8ad", 44),
        (chevron.at(x, y, 1, turn) + chevron.at(750 - x, 800 - y, 1, turn + 180) for x, y, turn in signs),
        pine().at(214, 300, 0.42), cottage.at(520, 276, 0.46), banner("酒", RED, 250).at(446, 280, 0.4),
        blob([(170, 470), (216, 430), (284, 452), (292, 506), (220, 526)], WATER), lotus().at(244, 490, 0.42), willow().at(206, 440, 0.4),
        MONK.flip().at(548, 400, 0.27), rock().at(548, 520, 0.56), fox().at(490, 530, 0.5), rabbit().at(316, 540, 0.6), CHILD.at(292, 236, 0.24))
picture("altar", (200, 90), group(shadow(0, 28, 96), rect(-78, 0, 156, 26, STONE, 8), ellipse(0, 0, 78, 17, light(STONE)),
                                  (leaf(0, 4, 54 + abs(turn) * 0.3, 32, PINK, turn, ink=2.5) for turn in (-76, 76, -50, 50, -24, 24, 0))).at(100, 52))


def stop(name, colour, *parts):
    picture(f"stop_{name}", 124, rect(4, 12, 116, 108, dark(colour, 0.35), 26, ink=4, shade=False), rect(4, 4, 116, 106, down(light(colour), colour), 26, ink=4),
            rect(12, 12, 100, 90, None, 20, edge=alpha(WHITE, 0.55), ink=2.5), parts)


stop("plain", "#cfc8b8", banner("驿", JADE, 110).at(40, 96, 0.72), grass().at(84, 96, 0.7))
stop("step", "#8fc0dc")
stop("reward", SAND)
stop("treasure", GOLD, rays(62, 56, 52, CREAM))
icon("horseshoe", stick("M-20 32C-52-44 52-44 20 32", GOLD, 15), circle(0, -25, 2.6, INK, flat=True),
     (circle(x, y, 2.6, INK, flat=True).both() for x, y in ((22, -10), (24, 14))), sparkle(40, -26, 12), size=74)
icon("boulder", rock(), poly([(40, 2), (46, -14), (62, -12), (68, 2)], STONE), line("M-6-74l-4-12M14-72l6-12", INK, 3), size=74)

PIPS = {1: [(0, 0)], 2: [(-1, 1), (1, -1)], 3: [(-1, 1), (0, 0), (1, -1)], 4: [(-1, -1), (1, -1), (-1, 1), (1, 1)]}
PIPS[5] = PIPS[4] + PIPS[1]


def die(face):
    pips = (circle(27 * x, 27 * y, 21 if face == 1 else 11, RED if face in (1, 4) else NAVY, ink=2) for x, y in PIPS[face])
    return group(box(0, 6, 112, 116, "#d8c294", 24, ink=4), box(0, 0, 112, 110, CREAM, 24, ink=4), pips)


for face in PIPS:
    picture(f"icon_shaizi{face}", 150, glow(0, 0, 75), die(face), centred=True)

skeleton("lvtouzi", bone("die", (0, 0), die(1)), (bone(f"face{face}", (0, 0), die(face), parent="die", hidden=True) for face in range(2, 6)),
         animation("idle", 0.5, die=spin() | keys(y=(0, (-44, "out"), (0, "in"))),
                   **{f"face{face}": keys("step", alpha={0: 0, (face - 1) / 5: 1, face / 5: 0}) for face in range(2, 6)}))

COAT = "#fbf3e0"
cartwheel = group(stick("M0 0v-17", WOOD, 3, 1.5).around(6), ring(0, 0, 18, BARK, 5, ink=2.5), circle(0, 0, 5, GOLD))


def leg(name, x, colour, phase):
    return bone(name, (x, -28), stick(f"M{x} -28v22", colour, 7, 2.5), box(x, -3, 11, 7, COAL, 2), motion=sway(20, 2, phase))


skeleton("icon_bus", shadow(0, 0, 72), leg("far_hind", 24, SAND, 0.5), leg("far_fore", 46, SAND, 0), leg("hind", 17, COAT, 0), leg("fore", 40, COAT, 0.5),
         bone("horse", (30, -34), path("M10-44q-16 2-13 26q10-8 13-16z", BARK), path("M34-48q0-28 20-34l-2 20z", BARK), leaf(52, -76, 16, 9, COAT, -8, ink=2),
              union(COAT, ellipse(30, -36, 24, 14, None), path("M36-44L47-76l16 6-9 36z", None), ellipse(61, -66, 19, 12, None).turn(28, 61, -66), ink=3),
              rect(20, -51, 18, 18, JADE, 4), circle(59, -71, 2.6, INK, flat=True), line("M70-70l-6 13Q30-50-10-50", WINE, 2), motion=bob(1.5, 2)),
         bone("cab", (-40, -20), stick("M-16-28L26-36", BARK, 4, 2), rect(-68, -74, 58, 48, RED, 4, ink=3), circle(-39, -52, 12, LIT), line("M-39-64v24M-51-52h24", WINE, 2),
              box(-38, -26, 68, 8, WOOD, 3), roof(82, 22, INDIGO).at(-39, -70), lantern(GOLD).at(-76, -72, 0.22), motion=bob(1.5, 2, 0.3) | sway(1.5)),
         bone("wheel", (-40, -19), cartwheel.at(-40, -19), motion=spin()), animation("animation", 1.3))
