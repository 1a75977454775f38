"""The love stages, the tiles over a portrait, the peach grove and the wedding hall."""

from lib import *


def duckweed():
    return group(ellipse(0, 14, 46, 22, WATER), ellipse(-18, 6, 20, 11, LEAF), ellipse(20, 18, 17, 9, JADE))


def cups():
    return sym("M0-14h26q-2 24-16 28l3 8H0", CREAM).marked(line("M-26-6h52", BLUE, 5)).at(-22, 6, 1, 18).both() + sparkle(0, -28, 13, GOLD)


def knot():
    return group(tassel().at(0, 18), ring(-24, -6, 10, RED, 6, ink=2).both(), ring(0, -32, 9, RED, 6, ink=2),
                 box(0, 0, 36, 36, RED, 5).marked(line("M-6-20v40M6-20v40M-20-6h40M-20 6h40", GOLD, 2.5)).at(0, -6, 1, 45))


def double_joy(x, y, size, colour=GOLD):
    half = "M4-40h38M23-48v20M8-28h30M10-19h26v12H10zM14-7l3 10M32-7l-3 10M0 5h44M10 17h26v20H10z"
    return line(half, colour, 6).both().at(x, y + size * 0.05, size / 90)


JOY = circle(0, 0, 46, RED) + double_joy(0, 0, 60)
STAGES = (("萍水相逢", duckweed(), TEAL), ("一见如故", fan(), JADE), ("把酒言欢", cups(), BLUE), ("肝胆相照", crossed(sword()), INDIGO),
          ("心有灵犀", heart(ROSE).at(-16, -6, 0.8, -14) + heart().at(16, 8, 0.8, 14), PURPLE), ("情深意重", knot(), ROSE), ("白首之约", JOY, RED))
for number, (words, emblem, colour) in enumerate(STAGES, 1):
    picture(f"love_stage_{number}", (232, 64), path("M34 10H228l-14 22 14 22H34z", gloss(colour), ink=3), text(138, 32, words, 31, WHITE, dark(colour, 0.5)),
            circle(32, 32, 29, CREAM), emblem.inked(2).fit(10, 10, 44, 44))


def tile(paper, frame, emblem):
    return box(0, 0, 99, 99, paper, ink=2, shade=False), line("M-42-22v-20h20M-42-32h10v-10", frame, 3).around(4), emblem


picture("tile", 100, tile("#d9c8a4", "#b39a6c", padlock("#b9a67e").inked(2.5).at(0, 0, 0.5)), centred=True)
picture("tile_lit", 100, tile(gloss(ROSE), GOLD, glow(0, 0, 44) + heart(CREAM).at(0, 0, 0.55)), centred=True)
icon("double_joy", JOY, size=64, margin=2)
picture("stage_table", 76, circle(0, 0, 35, CREAM), scroll(ROSE).fit(-24, -24, 48, 48), centred=True)
picture("veranda", (750, 60), rect(-6, 3, 762, 54, BARK).marked(line("M0 14h750", GOLD, 3)))
# The veranda's boards, which a tall screen shows below the paper.
picture("floorboards", (150, 160), rect(0, 0, 150, 160, "#5a3427", flat=True), line("M1 0v160M76 0v160", "#452519", 3),
        line("M30 20v60M48 90v50M110 10v40M124 70v70", "#4d2c20", 2), tile=True)
picture("card_sprig", (200, 100), stick("M204 10Q130 20 40 44M140 22l-30 46", BARK, 5, 2), leaf(84, 32, 28, 10, LEAF, -40), leaf(150, 22, 28, 10, LEAF, 150),
        (blossom().at(x, y, size) for x, y, size in ((40, 44, 0.3), (110, 68, 0.4), (112, 24, 0.36), (172, 22, 0.42))))

picture("peach_grove", (750, 1624), sky(DAWN, 900), mountains(560, 260, "#c3a6bd"), (tree(seed=x).far(PINK, 0.4).at(x, 720, 0.9) for x in range(40, 750, 170)),
        hills(720, 40, "#a9c583"), tree().at(20, 640, 1.6), tree(PINK, seed=3).at(740, 660, 1.7), scatter(leaf(0, 0, 16, 11, PINK, flat=True), 90, 0, 100, 750, 1500, turn=180))

CURTAIN = path("M-6 0H250Q220 420 60 640Q110 900 80 1130H-6z", RED).marked(line("M60 0Q80 400 30 640Q50 900 30 1130M160 0Q150 400 46 640", WINE, 6)) + box(34, 640, 90, 20, GOLD, 9)
CANDLE = group(glow(0, -330, 80), sym("M0-210h34q-4 16-26 20V-30L44 0H0", GOLD), rect(-15, -306, 30, 96, SCARLET, 4), flame().at(0, -330, 0.42))
picture("wedding_hall", (750, 1624), sky(down("#5c1a18", "#a5342a"), 1040), lattice(130, 420, WINE, "#e58a52").at(76, 760).row(5, 150), glow(375, 700, 420, strength=0.8),
        circle(375, 400, 96, WINE, edge=GOLD, ink=8), double_joy(375, 400, 126), paving(1020, 1624, "#7a4a30"),
        poly([(230, 1020), (520, 1020), (720, 1630), (30, 1630)], RED, edge=GOLD, ink=6, shade=False), CURTAIN.both(375),
        path("M-6-6H756V230" + "q-63 70-127 0" * 6 + "z", SCARLET, edge=GOLD, ink=6), lantern().at(180, 262, 1.3).both(375), CANDLE.at(120, 1110).both(375))
