"""The abandoned factory: its gatehouse at dusk, the doors and gears that move, and the signs of its five workshops."""

from enemies import FIGURES
from lib import *

SUN, BRICK, RUST = "#ffdd7a", "#8a7468", "#a85a32"


def gear(colour, teeth=12, spokes=6):
    """100 across."""
    return group(union(colour, circle(0, 0, 41, None), box(0, -43, 150 / teeth, 14, None, 2).around(teeth)), circle(0, 0, 30, dark(colour, 0.55), shade=False),
                 box(0, -17, 8, 30, colour, ink=2).around(spokes), circle(0, 0, 11, light(colour)), box(0, 0, 7, 7, INK, flat=True))


def chain(links):
    """Runs to the right from the origin, 26 a link."""
    return group(ring(0, 0, 10, STONE, 3.5, 6, 2).row(links, 26), stick("M6 0h14", IRON, 4, 2).row(links - 1, 26))


def bricks(top, rows):
    return [rect(column * 76 - row % 2 * 38, top + row * 36, 76, 36, mix(BRICK, (MOSS, RUST, STONE, BRICK, INK)[(row * 7 + column * 3) % 5], 0.14), 3, ink=2, edge=dark(BRICK, 0.4), shade=False)
            for row in range(rows) for column in range(11)]


def chimney(height):
    return group((circle(i * i * 5, -height - 24 - i * 34, 22 + i * 9, alpha("#c9b4b4", 0.6 - i * 0.11), flat=True) for i in range(5)),
                 sym(f"M0 {-height}h26l10 {height}H0", dark(BRICK)).marked(line(f"M-40 {40 - height}h80", IRON, 8).row(4, 0, 56)), box(0, -height, 68, 18, IRON, 3))


ANVIL = path("M-46-22H24q4 4 26 2Q40 0 16 2L12 16l16 16H-34l16-16-4-14Q-44 0-46-22z", IRON)
HAMMER = group(stick("M0 30V-20", WOOD, 7), box(0, -26, 38, 20, STONE, 4))
IVY = group(line("M0 0q18 40 0 80t6 80", MOSS, 4), (leaf(4 + i % 3 * 2, 14 + i * 20, 28, 16, LEAF if i % 3 else MOSS, 110 if i % 2 else -110, ink=2) for i in range(8)))
CRATE = box(0, -36, 76, 72, WOOD).marked(line("M-38-72L38 0M38-72L-38 0", BARK, 7), box(0, -36, 66, 62, None, ink=8, edge=dark(WOOD, 0.1)))
FURNACE = group(sym("M0-170h34l8 40q34 20 36 130H0", RUST).marked(line("M-80-118h160M-80-20h160", IRON, 9)), sym("M0-96q36 0 36 40v26H0", NIGHT), flame().at(0, -60, 0.66))
COBWEB = group(line("M0 0l76 0M0 0l64 36M0 0l36 64M0 0v76", "#ffffff90", 1.5), (line("M66 0Q52 14 56 31Q38 38 31 56Q14 52 0 66", "#ffffff90", 1.5 / k).scale(k) for k in (0.4, 0.7, 1)))

# The gateway, x 165 to 585 and y 615 to 965, is left open.
WALLS = group(rect(-8, 520, 173, 450, None).both(375), rect(160, 520, 430, 95, None))
picture("works", (750, 1624), sky(down("#2e2a48", "#7a5068", "#e8935c"), 560), stars(260, 24), sun(170, 400, 60, "#ffd9a0"), mountains(500, 170, "#4a3a58", 5, 6), birds().at(470, 380),
        chimney(190).at(96, 540), chimney(130).at(570, 520), group(bricks(520, 13)).inside(WALLS),
        roof(800, 96, "#566068").at(375, 530), path("M216 450l44-6 22 26-14 30-50-4z", NIGHT, shade=False), stick("M222 462l52 6M228 488l40-32", WOOD, 5, 2), grass().at(520, 432, 1.2), grass().at(300, 432),
        rect(143, 590, 26, 380, BARK).both(375), rect(126, 580, 498, 38, BARK, 4), circle(156, 599, 6, STONE).row(2, 438), plaque("千机坊", 34).turn(-5).at(375, 574),
        COBWEB.at(170, 619), IVY.at(128, 540), IVY.flip().at(730, 536, 0.8), chain(7).turn(90).at(634, 700),
        paving(963, 1624, "#8f8478"), stick("M300 966L210 1624", IRON, 9).both(375), scatter(grass(MOSS), 22, 0, 980, 750, 300, 4, (0.8, 1.5)),
        FURNACE.at(682, 985), FIGURES["bronze_man"].still().tint(JADE, 0.3).at(78, 1000, 0.56, 7), gear(RUST).scale(0.7, 0.3).at(196, 1012),
        CRATE.at(60, 1150), CRATE.at(130, 1180, 0.8, 6), shadow(620, 1140, 70), ANVIL.at(620, 1100, 1.3), HAMMER.at(690, 1130, 1, 50), gear(BRONZE, 9).scale(0.9, 0.36).at(440, 1130))
PLANK = "#6a5548"
DOOR = rect(-2, -2, 211, 354, PLANK, ink=5).marked(
    line("M42 0v350", dark(PLANK, 0.35), 3).row(4, 42), (rect(-4, y, 220, 28, IRON, ink=3) + circle(22, y + 14, 5, STONE).row(5, 41) for y in (30, 292)),
    gear(BRONZE, 16, 8).at(210, 176, 1.9), circle(210, 176, 38, WINE), ring(210, 176, 27, GOLD, 4))
for side, leaf_of_door, x, turn, words in (("left", DOOR, 70, 5, "机关重地"), ("right", DOOR.flip(105), 140, -5, "闲人止步")):
    picture(f"door_{side}", (210, 350), leaf_of_door, box(0, 0, 40, 150, SUN, ink=2).marked(text(0, 0, words, 28, WINE, upright=True)).at(x, 172, 1, turn))
icon("gear_bronze", gear(BRONZE, 14), size=190)
icon("gear_iron", gear("#8a929c", 10, 5), size=150)
picture("furnace_glow", 184, glow(92, 92, 90, FLAME, 0.7))
picture("chain", (570, 24), chain(22).at(12, 12))

for name, colour, face in (("cog", "#7f8690", "#cfc8b8"), ("cog_lit", GOLD, CREAM)):
    picture(name, 116, union(colour, circle(0, 0, 47, None), box(0, -48, 15, 13, None, 2).around(12)), circle(0, 0, 39, face), centred=True)

WORKSHOPS = (
    (box(0, 22, 84, 30, WOOD, 12), ellipse(-34, 22, 10, 15, STRAW), group(path("M-40-12H30V10" + "l-5 7-5-7" * 7 + "z", STEEL), box(38, -4, 20, 32, RED, 7)).at(0, -12, 1, -18)),
    (ANVIL.at(0, 16), HAMMER.at(14, -28, 0.85, -60), sparkle(-26, -20, 12, FLAME)),
    (box(0, -38, 14, 18, STRAW).around(10), ring(0, 0, 30, WOOD, 7, ink=2), stick("M0 0v-30", WOOD, 4, 2).around(6), circle(0, 0, 8, BARK), path("M-46 26q12-12 23 0t23 0t23 0t23 0q-10 24-46 24t-46-24z", WATER)),
    (flame().at(-20, 26, 0.5), stick("M14-14q20 6 20 50", GOLD, 9), group(sym("M0-24h30q2 46-30 46", IRON), ellipse(0, -24, 30, 8, GOLD)).at(-12, -10, 1, 32), ingot().at(30, 38, 0.42)),
    (glow(0, 0, 48), gear(GOLD).at(-12, 10, 0.72), gear(TEAL, 8, 4).at(28, -24, 0.46), sparkle(-32, -32, 11)),
)
for number, parts in enumerate(WORKSHOPS, 1):
    icon(f"workshop{number}", parts, size=68, margin=3)
icon("icon_rules", scroll(INDIGO, "规"), size=64, margin=3)
icon("icon_spoils", chest(IRON, opened=True), size=64, margin=2)
