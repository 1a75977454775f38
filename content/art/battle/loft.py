"""The treasure loft: its vault, the six houses that a run climbs, what stands in their rooms, and the buff cards."""

from battle.hud import SUN
from battle.maps import camel, fir, isle, poplar, reeds, summit
from lib import *

# The vault

CURIOS = (vase(), book(JADE), gourd(), scroll(), censer(BRONZE, False).at(0, 40, 0.7), vase(LEAF, CREAM), ingot().at(0, 12), pill(), fan(), vase(SCARLET, GOLD), chest(INDIGO).at(0, 6))


def shelves():
    def niche(row, column):
        x, y = column * 125 - row % 2 * 62, row * 124
        return group(rect(x + 6, y + 6, 113, 112, down("#2a160f", "#54301c"), 5, ink=3), CURIOS[(row * 4 + column) % len(CURIOS)].at(x + 62, y + 78, 0.85))

    return group(sky("#7a4526", 1624), (niche(row, column) for row in range(14) for column in range(7))).tint("#2a1410", 0.42)


picture("loft_vault", (750, 1624), shelves())

HEAP = path("M-330 60Q-250-10-170-14Q-90-96 0-100Q90-96 170-14Q250-10 330 60z", GOLD).marked(
    scatter(ellipse(0, 0, 13, 7, SUN, ink=2, edge=AMBER, shade=False), 130, -320, -90, 640, 150, 3, (0.8, 1.3), 25))
CORAL = stick("M0 0V-50l-26-26v-24M-26-76l-22-6M0-50l22-34v-30M22-84l24-10M0-26l34-14 8-20", SCARLET, 9)
picture("loft_hoard", (750, 290), glow(0, -140, 150, strength=1).scale(2.2, 1).at(375, 290), rays(375, 150, 150), lantern().at(70, 10, 1.1).both(375),
        sword(STEEL, INDIGO).at(232, 140, 1.3, -160), CORAL.at(545, 200, 1.05), HEAP.at(375, 226), chest(RED, opened=True).at(375, 122, 1.75),
        circle(375, 72, 25, radial(WHITE, "#bfeee0"), ink=3), vase().at(104, 216, 1.15), vase(JADE, GOLD).at(660, 222, 1.05),
        ingot().at(262, 206, 0.75, -10), ingot().at(482, 208, 0.7, 12), gem().at(186, 220, 0.52, -14), gem(ROSE).at(584, 226, 0.46, 16))
picture("loft_glints", (560, 220), (sparkle(x, y, size) for x, y, size in ((40, 170, 14), (150, 70, 18), (262, 36, 16), (350, 96, 12), (420, 40, 18), (510, 160, 14), (200, 160, 10))))

# The houses. Their rooms match the nodes of the floor map.

FLOORS = [555 + 188 * storey for storey in range(5)]


def storey(number, floor, wall, timber, tiles):
    """`number` counts down from the top; arrows show the way along it, and up to the next."""
    goes_right = number % 2 == 0
    return group(
        rect(56, floor - 164, 638, 164, down(dark(wall, 0.4), (0.3, wall), wall)).marked(
            lattice(104, 84, dark(wall, 0.25), light(wall, 0.3)).flat().at(266, floor - 92).row(2, 336),
            rect(50, floor - 20, 650, 22, dark(timber, 0.1), ink=2)),
        group(rect(-28, -164, 56, 164, timber), sym("M0-112q19 0 19 24V0H0", dark(timber, 0.6)), arrow(SUN).at(0, -52, 0.36, 90 if goes_right else -90)).at(375, floor),
        rect(44, floor - 166, 22, 168, timber).both(375),
        sym("M0 0H330q24 2 42-12q-4 34-40 38H0", tiles).marked(line("M-330 0v26", dark(tiles, 0.28), 4).row(31, 22)).at(375, floor),
        lantern(lit=False).at(22, floor + 18, 0.5).both(375),
        number < 4 and group(circle(0, 0, 17, NIGHT, edge=SUN, ink=2, shade=False), arrow(SUN).flat().scale(0.27)).at(140 if goes_right else 476, floor + 14))


def house(number, wall, timber, tiles, scenery, foreground):
    picture(f"slgy{number}", (750, 1624), scenery, [storey(i, floor, wall, timber, tiles) for i, floor in enumerate(FLOORS[:-1])][::-1],
            storey(4, FLOORS[-1], wall, timber, STONE), steps(520, 5).at(375, FLOORS[-1] + 26), storey(3, FLOORS[3], wall, timber, tiles),
            roof(700, 104, tiles).at(375, 392), glow(375, 252, 50), gourd(GOLD).at(375, 250, 0.6), foreground)


def land(heavens, earth, *things):
    return group(sky(heavens, 1330), things, ground(1310, 1624, earth))


house(1, "#e4e6b4", "#6f9a58", "#4f8a6c",
      land(down("#6fb5b0", "#bfe0c4", "#fdf0bf"), "#8fae62", cloud().at(150, 150, 1.3), cloud().at(600, 270), mountains(460, 260), bamboo(1120).at(14, 1320).both(375)),
      (bush().at(50, 1440, 1.3).both(375), bamboo(280).at(20, 1480, 1, -6).both(375)))
house(2, "#f6dfb2", RED, INDIGO,
      land(down("#6fa9d6", "#b9dcea", "#f7efd6"), "#9aa7ad", sun(610, 150), cloud().at(170, 250, 1.3), birds().at(500, 260), tree().at(0, 1320, 1.3).both(375)),
      (banner("宝", RED, 150).at(14, 1470), censer(BRONZE).at(690, 1460, 0.8)))
house(3, "#c9d4dc", BARK, TEAL,
      group(sky(MIDNIGHT, 1330), stars(900, 70), sun(540, 250, 56, "#fdf3cf"), mountains(1100, 300, "#2c3a68"), water(1150, 1624, "#3f5f94")),
      (reeds().at(20, 1490, 0.62).both(375), lotus().at(210, 1466, 0.8), lotus().at(520, 1474, 0.6)))
house(4, "#f0cf9a", "#a8683c", WINE,
      land(down("#5d4f8a", "#e0785c", "#fbd58c"), "#e8b870", sun(200, 270, 84, "#ffe9a8"), cloud("#f6b99a").at(560, 240, 1.3), hills(900, 120, "#e39a62").flat(), poplar().at(0, 1320).both(375)),
      (camel().far("#8a4a4a", 0.8).at(50, 1470, 0.9), rock("#c79a6a").at(690, 1460)))
house(5, "#dbe6f0", WINE, "#eef4fb",
      land(down("#4f6fa4", "#a9c4e2", "#eef4fa"), "#eef4fb", summit("#7f9cc8").at(120, 600), summit("#6a88b8").at(640, 620), fir().at(0, 1320, 1.3).both(375)),
      (fir().at(30, 1480, 0.5).both(375), scatter(circle(0, 0, 4, "#ffffffd0", flat=True), 110, 0, 60, 750, 1450, 6)))
house(6, "#dccbe6", PLUM, GOLD,
      group(sky(down("#1f1a4e", "#7a56a0", "#ffc9a0"), 1624), stars(900, 110), rays(375, 260, 260, "#fff0b8"), isle(pine().scale(0.6)).far("#9a6aa8", 0.3).at(190, 250, 0.4)),
      [cloud(opacity=1).at(x, y, 1.8) for x, y in ((20, 1370), (730, 1380), (170, 1460), (590, 1470), (380, 1490))])

# In the rooms

picture("loft_light", (282, 156), rect(3, 3, 276, 150, alpha(SUN, 0.55), 14, ink=5, edge=GOLD))
picture("loft_guard", (118, 128), sym("M0 96h26l14 28H0", BARK).at(59, 0), circle(59, 56, 53, gloss(BRONZE), ink=4), circle(59, 56, 46, down(CREAM, SAND), ink=2))
picture("loft_chest", (100, 88), shadow(50, 80, 48), chest().at(50, 44))
picture("loft_chest_empty", (100, 88), group(sym("M0-32h34l6 26H0", dark(WOOD, 0.5)), sym("M0-6h42l-4 40H0", WOOD), box(0, -5, 88, 8, STONE, 3), box(0, 3, 17, 19, STONE, 5)).at(50, 44))

# The cards

for name, colour in (("common", BLUE), ("rare", ORANGE)):
    picture(f"card_{name}", (220, 330), rect(3, 3, 214, 324, gloss(colour), 18, ink=4), rect(13, 13, 194, 304, down(CREAM, PAPER), 11, ink=2.5),
            rect(19, 19, 182, 190, down(dark(colour, 0.45), colour), 7, flat=True).marked(rays(110, 104, 120, light(colour, 0.6), 14), mountains(196, 50, dark(colour, 0.3), 4, 2, 220)),
            path("M4 192H216l-9 21 9 21H4l9-21z", RED if name == "rare" else INDIGO, ink=3),
            name == "rare" and (star(34, 36, 13, SUN).both(110), sparkle(184, 150, 9), sparkle(38, 120, 7)))

BURST = star(0, 0, 48, SUN, 9, 0.62)
HERB = group(stick("M0 30V-8", CREAM, 11), blob([(-44, -8), (-30, -34), (0, -40), (32, -32), (44, -6), (18, 2), (0, -4), (-18, 2)], RED).marked(
    line("M-30-10q4-18 30-20t30 18M-14-10q14-14 28 0", GOLD, 3)), leaf(0, 36, 40, 18, LEAF, 62).both())
BOWL = group(line("M-16-14q-12-12 0-24t0-20M14-14q-12-12 0-24", WHITE, 5), sym("M0-6h44q0 34-26 40v8H0", STEEL).marked(line("M-44 12h88", INDIGO, 5)), ellipse(0, -6, 44, 10, LEAF))
BUFFS = dict(
    life=(heart().at(-4, -2, 1.1), HERB.at(30, 24, 0.5)),
    attack=(flame().at(0, -8, 1.3), fist().at(0, 12, 0.85)),
    defence=(sym("M0-30q12 0 16-12l30 8 6 28-18 2 2 44q-16 8-36 8", BRONZE).marked(line("M-36 18q6 8 12 0t12 0t12 0t12 0t12 0t12 0", BARK, 2.5).row(3, 0, 11)), circle(0, -4, 15, GOLD), shine("M-8-8q2-5 7-6")),
    hit=(ring(0, 0, 42, RED, 5, ink=2), stick("M0-52v16", RED, 5, 2).around(4), path("M-40 0Q0-40 40 0Q0 40-40 0z", WHITE).marked(circle(0, 0, 18, AMBER), circle(0, 0, 8, INK, flat=True), sparkle(-7, -7, 6))),
    dodge=(line("M-52 26h30M-46 40h44", WHITE, 4), poly([(-8, 4), (-50, 16), (-26, 14), (-34, 34), (4, 14)], NAVY), leaf(0, 2, 62, 22, NAVY, -34), ellipse(8, 4, 26, 13, NAVY).marked(ellipse(12, 14, 22, 9, CREAM, flat=True)).turn(-20, 8, 4),
           leaf(6, 6, 52, 20, INDIGO, 150), poly([(38, -15), (52, -12), (39, -6)], GOLD), circle(30, -9, 11, NAVY), circle(33, -11, 2.5, WHITE, flat=True), circle(33, -1, 4, RED, flat=True)),
    critical=(star(-16, 18, 38, SCARLET, 9, 0.58), BURST.at(-16, 18, 0.42), sword().at(14, -12, 0.95, -135)),
    steady=(glow(0, -10, 50, WHITE), taiji().at(0, -24, 0.62), lotus().at(0, 38, 0.95)),
    break_=(BURST.at(0, -6, 0.8), (group(rect(-16, -70, 16, 74, LEAF, 3), line("M-17-44h17M-17-14h17", PINE, 4)).at(-2, 44, 1, -22).both()), box(0, 48, 36, 16, LEAF, 4), sword().at(0, -20, 0.7, 180)),
    block=(shield().scale(1.1), stick("M52-48L24-20", WOOD, 4, 2), poly([(14, -10), (20, -28), (32, -16)], STEEL), sparkle(14, -10, 16, SUN)),
    heal=(glow(0, 0, 52, "#b9f0c8"), BOWL, leaf(26, -6, 34, 15, JADE, 40)),
)
for name, parts in BUFFS.items():
    icon(f"loubuff_{name.rstrip('_')}", parts, size=140)
