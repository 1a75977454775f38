"""The furniture of the pine courtyard."""

from _furnishing import *

# Welcoming pine
piece(1101, bone("tree", (0, -14), pine().at(0, -14, 0.8), motion=sway(1.2)), masonry(-50, -26, 100, 26, course=13), box(0, -27, 110, 9, light(STONE), 3))

# Stone table and stools
piece(1102, shadow(0, 0, 84), sym("M0-58h20q-10 28 8 52H0", STONE), ellipse(0, -58, 56, 16, dark(STONE)), ellipse(0, -65, 56, 15, "#d8d2c2"), stool().at(62, 2).both(),
      ellipse(-6, -70, 22, 6, JADE), circle(-14, -79, 9, ORANGE), circle(3, -80, 9, SCARLET), sym("M0-78h7l-2 10H0", WHITE).at(32, 2), smoke(32, -80, 0.5))

# Weapon rack
piece(1103, gantry(104, 76), path("M-38-8v-86q-14-22 4-46 14 26 6 46v86z", STEEL, ink=2.5), box(-33, -50, 8, 88, ROSEWOOD, ink=2), sword().at(-10, -66, 1.05),
      stick("M12-8v-116", WOOD, 5, 2), stick("M34-8v-120", ROSEWOOD, 4, 2), path("M36-120q18-10 20-14 8 18 0 34-4-6-20-10z", STEEL, ink=2.5), box(0, -28, 104, 9, WOOD), twinkle(-8, -116))

# Sandbag
piece(1104, shadow(6, 0, 52), rect(34, -140, 12, 138, WOOD), stick("M38-104L12-134", WOOD, 5), box(8, -138, 88, 11, BARK, 3), box(36, -5, 52, 11, BARK, 3),
      bone("bag", (-14, -134), line("M-14-134v20", INK, 3), sym("M0-116h9l-3 8q17 6 17 28v34q0 16-23 16", SAND).at(-14, 0).inked(3.5), line("M-22-107h16", RED, 4),
           circle(-14, -68, 14, RED, flat=True), text(-14, -68, "武", 19, CREAM), motion=sway(7, 2)))

# Well
piece(1105, shadow(0, 0, 62), rect(38, -112, 10, 80, WOOD).both(), masonry(-50, -46, 100, 46, course=15), ellipse(0, -46, 52, 13, "#d8d2c2"), ellipse(0, -46, 38, 7, NAVY, flat=True),
      stick("M48-102h12v18h10", IRON, 4, 2), box(0, -102, 72, 20, WOOD, 6).marked(line("M-14-114v24", STRAW, 4).row(6, 6)),
      bone("pail", (0, -94), line("M0-94v14M-11-70Q0-90 11-70", INK, 2.5), sym("M0-70h13l-3 20H0", "#b57a48").marked(line("M-14-60h28", IRON)), motion=sway(8)))

# Clay tea stove
piece(1106, shadow(0, 0, 44), sym("M0-46h28l-5 38 5 8H0", CLAY), sym("M0-34q13 0 13 22H0", NIGHT, ink=2), fire(0, -12, 0.22), stick("M-20-62l-16-14", ROSEWOOD, 6), stick("M18-72q20-4 14 12l-12 4", ROSEWOOD, 3, 2),
      ellipse(0, -62, 25, 18, ROSEWOOD), bone("lid", (0, -78), ellipse(0, -79, 12, 4, CLAY), circle(0, -85, 4, CLAY), motion=bob(1.5, 8)), smoke(-38, -82, 0.7), fan(STRAW, AMBER).at(40, -16, 0.4, 30))


def pile(x, y, height):
    return group(rect(x - 12, y - height, 24, height, WOOD, 5).marked(line(f"M{x - 14} {y - 14}h28", STRAW, 5)), ellipse(x, y - height, 12, 6, "#e2b97c"), circle(x, y - height, 3, RED, flat=True))


piece(1107, shadow(0, -8, 74, 20), pile(-26, -22, 62), pile(28, -22, 72), pile(-54, -4, 40), pile(56, -4, 50), pile(0, 2, 48), falling(blossom().scale(0.2), -10, -110, 50))

# Thrush in its cage
piece(1108, bone("cage", (0, -112), line("M0-112v22"), sym("M0-88Q31-86 31-52V-8H0", "#fff6dcc0", ink=3), line("M-22-26h44", BARK), box(0, -6, 70, 11, ROSEWOOD, 4), circle(0, -90, 5, GOLD), motion=sway(3)),
      bone("bird", (0, -26), leaf(-6, -36, 24, 9, BARK).turn(-125, -6, -36), poly([(13, -53), (23, -49), (13, -46)], GOLD, ink=1.5), union("#c98d4e", ellipse(0, -38, 13, 11, None), circle(7, -50, 8, None), ink=2),
           line("M1-53h9", WHITE, 2), circle(9, -50, 1.7, INK, flat=True), parent="cage", motion=sway(9, 3)),
      bone("bars", (0, -112), line("M0-88Q-19-80-19-52v40M0-88Q19-80 19-52v40M0-88Q-7-80-7-52v40M0-88Q7-80 7-52v40M-31-62h62", AMBER, 1.6), parent="cage"))

# Stone lamp
piece(1109, plinth(54, 14), sym("M0-62h12q-6 24 2 46H0", STONE), box(0, -64, 50, 10, STONE, 3), box(0, -84, 38, 32, STONE), box(0, -84, 20, 20, LAMPLIGHT, 3, ink=2, shade=False),
      sym("M0-124q12 18 38 14-4 12-16 12H0", dark(STONE, 0.12)), circle(0, -128, 7, STONE), bone("light", (0, -84), glow(0, -84, 36, strength=0.7), motion=pulse(0.15, 2)))

wine_jar = group(sym("M0-58h15C50-44 40-12 22 0H0", BARK).marked(box(0, -27, 26, 26, RED, ink=2).turn(45, 0, -27), text(0, -27, "酒", 20, CREAM)),
                 blob([(-20, -55), (0, -72), (20, -55), (0, -58)], RED), shine("M-27-32q1-9 8-14"))
piece(1110, shadow(0, 0, 72), wine_jar.at(-34, -12, 0.8), wine_jar.at(38, -8, 0.72), wine_jar.at(0, 2, 1.05), sym("M0-12h15q-2 12-15 12", STEEL).at(50, 4), twinkle(-20, -48))

# Archery butt
piece(1111, shadow(0, 0, 46), stick("M0-70L-30 0M0-70L30 0M-22-18h44", WOOD, 6), circle(0, -68, 42, STRAW), circle(0, -68, 31, CREAM, ink=2, shade=False), ring(0, -68, 20, RED, 7), circle(0, -68, 7, RED, flat=True),
      bone("arrow", (0, -68), stick("M0-68l-44-20", WOOD, 3, 1.5), leaf(-36, -84, 22, 11, JADE, -66, ink=2), motion=keys(turn=(0, 7, -6, 4, -2, 0, 0, 0, 0, 0, 0, 0))))

# Potted orchid
piece(1112, shadow(0, 0, 36), bone("leaves", (0, -42), (leaf(0, -40, length, 9, JADE, turn, ink=2) for length, turn in ((50, -66), (52, 64), (62, -36), (64, 34), (56, 0))), line("M0-42q-2-30-14-50M0-42q6-30 18-44", PINE, 2),
                                   (leaf(0, 0, 13, 9, "#d9b4f0", ink=1.5).around(5).at(x, y) + circle(x, y, 2.5, GOLD, flat=True) for x, y in ((-15, -94), (19, -88), (2, -72))), motion=sway(4)),
      sym("M0-42h27l-4 7q2 22-9 29l4 6H0", WHITE).marked(line("M-30-33h60", INDIGO), swirl(INDIGO, 7).at(2, -20, 0.32)))
