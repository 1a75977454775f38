"""The furniture of the river pavilion."""

from _furnishing import *

# Fishing stage
piece(1201, ripples(46, 4, 24), rect(-44, -30, 10, 32, BARK).row(2, 52), poly([(-46, -52), (18, -52), (26, -30), (-54, -30)], "#d3a56a"), rect(-54, -32, 80, 9, WOOD),
      sym("M0-30h8q-2 8 6 14 2 14-6 16H0", STRAW).marked(line("M-16-16h32M-16-8h32", AMBER, 2)).at(-32, -42), stool(CANE).at(-2, -40, 0.6),
      bone("rod", (-8, -44), stick("M-8-44Q10-112 46-116", CANE, 3, 2), line("M46-116V-4", CREAM, 1.5), circle(46, -4, 5, RED), motion=bob(2.5, 2)))

# Awning boat
piece(1202, ripples(0, -2, 84), bone("boat", (0, -8), path("M-44-30q0-46 26-46h44q24 0 24 46z", "#4a4650").marked(line("M0-80q20 6 20 50M-22-80q20 6 20 50", "#77727e", 3)),
                                     path("M-44-30q0-44 22-44t18 44z", NIGHT, ink=3), path("M-92-46Q-50-26 0-30T92-48Q76 0 44 0H-44Q-76 0-92-46z", WOOD).marked(line("M-90-32Q0-4 90-34", BARK, 2.5)),
                                     stick("M-62-64l-18 70", CANE, 4, 2), stick("M66-38v-50h12", BARK, 3, 1.5), lantern().at(78, -88, 0.36), motion=sway(2) | bob(2, 1, 0.25)))

piece(1203, bone("tree", (0, 0), willow().scale(0.82), motion=sway(1.6)), falling(leaf(0, 0, 18, 7, LEAF, ink=1.5), 40, -120), rock().at(-36, 4, 0.4))

# Lotus vat
piece(1204, jar("#dfe8ec", 40, 52), line("M-36-32q9-12 18 0t18 0 18 0 18 0M-26-10h52", INDIGO, 3),
      bone("stems", (0, -52), stick("M-6-52l-18-24M2-52v-44M10-52l20-30", JADE, 3, 1.5), ellipse(-28, -78, 24, 8, JADE), leaf(30, -80, 24, 14, ROSE, 20, ink=2),
           (leaf(2, -92, 32, 18, PINK, turn, ink=2) for turn in (-62, 62, -30, 30, 0)), motion=sway(4)))

# Zither table
quaver = ellipse(0, 0, 5, 4, CREAM, ink=1.5) + line("M4 0v-15l7 4", CREAM, 2.5)
piece(1205, table(124, 44, ROSEWOOD), path("M-62-68l112-6q12 0 12 12t-12 12L-62-54z", "#5a3428").marked(line("M-62-65l118-4M-62-61h118M-62-57l118 3", SAND, 1.2), line("M46-76v28", GOLD)),
      tassel(JADE).at(62, -58, 0.7), bone("note", (-10, -84), quaver.at(-10, -84), quaver.at(18, -94, 0.8), motion=drift(10, -26)))

# Waterwheel
piece(1206, bone("wheel", (0, -66), stick("M0 0v-58", WOOD, 4, 2).around(8).at(0, -66), ring(0, -66, 50, WOOD, 7, ink=2.5), ring(0, -66, 28, BARK, 4), box(0, -60, 20, 14, CANE, 3).around(8).at(0, -66),
                 motion=keys("linear", turn=(0, 90))), stick("M-28 0L0-66 28 0", BARK, 7), circle(0, -66, 9, IRON),
      bone("foam", (0, 2), puffs(WHITE, (-36, 0, 9), (-18, -3, 12), (4, 0, 10), (24, -3, 12), (40, 1, 8), flat=True), motion=pulse(0.1, 3)))

# Bamboo blind
piece(1207, bone("blind", (0, -62), rect(-70, -62, 140, 44, "#dccb84").marked(line("M-70-56h140", "#a99a48", 1.6).row(7, 0, 6), line("M-40-62v50M40-62v50", PINE, 4)), box(0, -16, 148, 15, CANE, 7),
                 tassel().at(40, -14, 0.8).both(), motion=breathe(0.04)), box(0, -64, 152, 9, BARK, 3))

# Go board
go_stones = ((-18, -46, COAL), (-4, -52, WHITE), (10, -44, COAL), (22, -52, WHITE), (-24, -55, WHITE), (2, -38, WHITE), (26, -40, COAL))
piece(1208, shadow(0, 0, 66), rect(28, -16, 12, 16, BARK, 3).both(), rect(-48, -32, 96, 18, "#c9954e"),
      poly([(-38, -62), (38, -62), (48, -32), (-48, -32)], "#ecc478", shade=False).marked(line("M-50-55h100", BARK, 1.2).row(4, 0, 6), (line(f"M{i * 10} -62L{i * 13} -32", BARK, 1.2) for i in range(-3, 4))),
      (ellipse(x, y, 5, 3.5, colour, ink=1.2) for x, y, colour in go_stones), (ellipse(x, -8, 14, 11, WOOD) + ellipse(x, -15, 9, 4, colour, ink=1.5) for x, colour in ((-60, COAL), (60, WHITE))),
      bone("move", (8, -57), ellipse(8, -57, 5, 3.5, COAL, ink=1.2), motion=keys(y=(0, 0, -14, 0, 0))))

# Wind chime
piece(1209, line("M0-92v16"), (bone(f"chime{i}", (x, -62), line(f"M{x} -62v{drop}", INK, 2), sym("M0 0q7 0 8 15H0", GOLD, ink=2).at(x, drop - 62), rect(x - 4, drop - 44, 8, 18, RED, ink=1.5), motion=sway(9, 2, i / 4))
                               for i, (x, drop) in enumerate(((-20, 12), (20, 16), (0, 26)))), sym("M0-80q10 14 32 10-4 10-14 10H0", BRONZE))

# Lake rock
piece(1210, ripples(0, -2, 54), blob([(-40, 0), (-26, -30), (-42, -60), (-24, -88), (-26, -118), (6, -130), (30, -108), (20, -84), (42, -58), (24, -30), (38, 0)], "#b4bcc0").marked(
    (ellipse(x, y, rx, ry, "#5f7480", ink=2, shade=False) for x, y, rx, ry in ((2, -106, 9, 11), (-14, -64, 10, 13), (18, -54, 7, 8), (0, -26, 8, 7))), ellipse(-20, -2, 34, 12, MOSS, flat=True)), grass().at(30, 0, 0.9))


def koi(name, x, y, colour, phase):
    return bone(name, (x, y), poly([(x - 10, y), (x - 24, y - 6), (x - 24, y + 6)], colour, ink=1.5), ellipse(x, y, 14, 6, WHITE, ink=1.5).marked(circle(x + 4, y - 2, 7, colour, flat=True)),
                motion=wave("x", 10, 1, phase) | sway(8, 3))


piece(1211, pool(62, 28), koi("red", -10, -35, SCARLET, 0), koi("gold", 16, -21, ORANGE, 0.5), ellipse(-30, -22, 11, 5, JADE, ink=1.5), ripples(18, -34, 16))

# River lanterns
river_lantern = group(glow(0, -20, 40), ellipse(0, -2, 28, 7, JADE), box(0, -24, 8, 18, CREAM, ink=1.5), flame().inked(1.5).at(0, -40, 0.18), (leaf(0, -3, 27, 16, ROSE, turn, ink=2) for turn in (-68, 68, -34, 34)), leaf(0, -1, 20, 16, PINK, ink=2))
piece(1212, (bone(f"lantern{i}", (x, y), river_lantern.at(x, y, size), motion=bob(3, 1, i / 3) | sway(4, 1, i / 3)) for i, (x, y, size) in enumerate(((18, -40, 0.75), (-34, -20, 0.85), (14, 2, 1)))), ripples(14, 2, 36))
