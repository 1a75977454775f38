"""The furniture of the maple manor."""

from _furnishing import *

piece(1401, bone("tree", (0, 0), tree("#dc4f38", seed=4).scale(0.88), stick("M-14-70h26", GOLD, 5, 2), motion=sway(1.2)), falling(star(0, 0, 11, SCARLET, ink=1.5), 40, -140, 120))

# Garden pavilion
piece(1402, shadow(0, 0, 84), pavilion(TEAL).scale(0.62), stool().at(0, -22, 0.7), (bone(name, (x, -104), lantern().at(x, -104, 0.32), motion=sway(8)) for name, x in (("left", -72), ("right", 72))))

# Sword forge
piece(1403, shadow(0, 0, 62), sword("#ffb070", COAL).turn(180).at(10, -98, 0.8), fire(10, -74, 0.46), sym("M0-78h26Q46-50 44 0H0", CLAY).marked(line("M-50-60H50M-50-40H50M-50-20H50", dark(CLAY), 2), sym("M0-46q20 0 20 38H0", FLAME, ink=3), glow(0, -20, 22)).at(10, 0),
      box(10, -78, 60, 10, IRON, 3), path("M-68-32h46v10l-12 4v10l8 8h-34l8-8v-10q-12-2-16-14z", IRON), twinkle(-44, -40, colour=GOLD))

# Testing stone
piece(1404, shadow(0, 0, 60), sword().turn(180).at(2, -66, 0.95), path("M-54 0l6-38 22-22 20 2 4 22-6 14 4 22z", STONE), path("M6 0L2-22l8-14-2-22 26 8 18 26 2 24z", STONE), text(-27, -24, "试", 22, WINE), text(29, -22, "剑", 22, WINE),
      bone("tassel", (2, -110), tassel().at(2, -110, 0.8, -40), motion=sway(12)))

# Landscape screen
painting = group(circle(30, -92, 9, RED, flat=True), mountains(-44, 66, "#4f8078", 3, 2, 132).at(-66, 0), birds().at(-40, -96, 0.5))
piece(1405, shadow(0, 0, 70), (poly([(x, -118 - lean), (x + 32, -118 + lean), (x + 32, -8 + lean), (x, -8 - lean)], fill, edge=ROSEWOOD, ink=5, shade=False).marked(painting, rect(x, -30, 32, 30, ROSEWOOD, flat=True))
                               for x, lean, fill in ((-64, 4, CREAM), (-32, -4, SAND), (0, 4, CREAM), (32, -4, SAND))), twinkle(54, -110))

# Bookcase
piece(1406, shadow(0, 0, 58), rect(-50, -130, 100, 130, ROSEWOOD, 4), rect(-42, -122, 84, 34, NIGHT, flat=True).row(3, 0, 40),
      (rect(-40 + i * 11, -116 + i % 2 * 4, 10, 28 - i % 2 * 4, colour, ink=1.5) for i, colour in enumerate((INDIGO, JADE, PAPER, INDIGO, RED))), vase().inked(1.5).at(28, -103, 0.34),
      (circle(x, y, 7, PAPER, ink=1.5) + circle(x, y, 2.5, RED, flat=True) for x, y in ((-32, -55), (-17, -55), (-24, -68))), rect(2, -56, 36, 8, INDIGO, ink=1.5).row(3, 0, -8),
      rect(-38, -16, 34, 8, JADE, ink=1.5).row(3, 1, -8), chest().inked(1.5).at(21, -21, 0.36), sym("M0-138h48l10-5q0 13-10 14H0", BARK), twinkle(36, -112))

# Bronze cauldron
piece(1407, shadow(0, 0, 50), stick("M20-78v-18h14v18", VERDIGRIS, 5).both(), rect(22, -30, 12, 30, dark(VERDIGRIS), 4).both(), sym("M0-78h42l-4 52H0", VERDIGRIS).marked(
    line("M4-62h24v20H12v-11h8", GOLD, 2.5).both(), line("M-44-34h88", dark(VERDIGRIS, 0.3))), box(0, -78, 94, 10, dark(VERDIGRIS, 0.1), 3), smoke(0, -86, 0.8))


def chrysanthemum(x, y, colour):
    return stick(f"M{x} {y}V-14", PINE, 2, 1) + union(colour, ellipse(0, -10, 3.6, 8, None).around(12), circle(0, 0, 8, None), ink=1.5).at(x, y) + circle(x, y, 4.5, AMBER, flat=True)


piece(1408, shadow(0, 0, 74), puffs(PINE, (-44, -22, 19), (-14, -28, 22), (18, -28, 22), (46, -22, 18)),
      bone("flowers", (0, -10), (chrysanthemum(*each) for each in ((-22, -68, GOLD), (18, -72, CREAM), (-50, -48, "#d9a0d8"), (48, -52, ORANGE), (-2, -44, GOLD))), motion=sway(3)), fence(128, 26, CANE))

# Revolving lantern
horse = group(ellipse(0, 0, 8, 4, WINE, flat=True), line("M5-1l4-7 4 2M-6 2l-4 6M6 2l5 5M-8-2l-4 1", WINE, 2.5))
piece(1409, glow(0, -62, 60), line("M0-118v20"), rect(-26, -88, 52, 50, "#ffb49a", shade=False), bone("horse", (0, -62), horse.at(0, -62, 1.2), motion=keys("linear", x=(-12, 12), alpha=(0, 1, 1, 1, 0)) | bob(2, 5)),
      line("M-19-88v50M19-88v50", TEAL), sym("M0-102l20 6 18-4-6 14H0", TEAL), box(0, -37, 60, 8, TEAL, 2),
      (bone(f"tassel{i}", (x, y), tassel().at(x, y, 0.8), motion=sway(7, 1, i / 3)) for i, (x, y) in enumerate(((-36, -90), (36, -90), (0, -34)))))

# Swing
piece(1410, gantry(92, 122, RED), bone("seat", (0, -118), line("M-20-118v86M20-118v86", BARK), box(0, -30, 58, 9, WOOD, 3), motion=sway(9)),
      line("M-46-60q10-16 0-30t16-34h24", PINE), (blossom(colour).at(x, y, 0.22) for x, y, colour in ((-44, -84, PINK), (-40, -122, CREAM), (-12, -126, PINK))))

# Winding brook with wine cups
brook = "M-88-30Q-56-54-24-30T40-22 88-34"
piece(1411, stick(brook, STONE, 32), line(brook, WATER, 19), line("M-66-40h14M10-16h16M60-32h10", alpha(WHITE, 0.7), 2.5), grass().at(-20, -48, 0.6), rock().at(74, -2, 0.25),
      (bone(f"cup{i}", (x, y), sym("M0-9h12q-2 11-12 11", RED, ink=2).at(x, y), ellipse(x, y - 9, 11, 3, GOLD, ink=1.5), motion=wave("x", 8, 1, i / 2) | bob(1.5, 3)) for i, (x, y) in enumerate(((-54, -38), (20, -15)))))

# Sika deer
DEER = "#d29455"
piece(1412, shadow(0, 0, 48), stick("M-18-40l-2 38M-6-40v38M22-40l-2 38M32-42l4 40", DEER, 5, 2.5), leaf(34, -54, 18, 10, CREAM, 50), ellipse(6, -48, 35, 18, DEER).marked(
    (circle(x, y, 2.8, CREAM, flat=True) for x, y in ((-4, -56), (8, -58), (20, -55), (2, -48), (15, -47), (28, -48)))),
      bone("head", (-18, -54), stick("M-28-94l-8-26M-33-110l-11-3M-22-94l8-26M-17-110l11-4", SAND, 3, 1.5), leaf(-16, -88, 19, 11, DEER, 62), union(DEER, poly([(-28, -48), (-32, -84), (-16, -84), (-8, -54)], None), ellipse(-31, -84, 18, 12, None)),
           circle(-48, -84, 3.2, INK, flat=True), circle(-32, -87, 2.5, INK, flat=True), stick("M-29-66l16-3", RED, 3, 1), motion=sway(7)))
