"""The furniture of the lodge on the snowy ridge."""

from _furnishing import *


def snowcap(x, y, width):
    w = width / 2
    return blob([(x - w, y + 2), (x - w * 0.5, y - 8), (x + w * 0.5, y - 9), (x + w, y + 2), (x + w * 0.3, y + 6), (x - w * 0.3, y + 3)], SNOW, ink=2.5, shade=False)


# Plum in the snow
plum_spots = ((-62, -150), (-44, -124), (-76, -178), (-20, -196), (-6, -228), (24, -176), (52, -200), (70, -222), (44, -122), (72, -140), (-30, -160), (14, -206), (88, -128))
piece(1501, bone("tree", (0, 0), stick("M-8-100l-44-30-26-50M2-150l44-30 26-44M0-90l46-34 42-4M-2-160l-20-34 16-36", "#4a3028", 6), path("M-18 0Q2-50-18-96l12-70h12L2-100Q22-50 18 0z", "#4a3028"),
                 snowcap(-32, -122, 30), snowcap(58, -130, 34), (blossom("#e23c48", GOLD).inked(1.2).at(x, y, 0.32 + i % 3 * 0.04, i * 20) for i, (x, y) in enumerate(plum_spots)), motion=sway(1.2)),
      snowcap(0, -2, 76), falling(circle(0, 0, 5, "#e23c48", flat=True), 30, -120))

# Couch of cold jade
piece(1502, shadow(0, 0, 72), sym("M0-88q26 0 30 14h28v40H0", "#8fd4cc").marked(swirl(WHITE, 6).at(26, -58, 0.36).both()), sym("M0-26h62l4 26H48l-6-12H0", "#74bcb8"), box(0, -32, 138, 17, "#b4ece2", 6),
      rect(56, -58, 13, 22, "#8fd4cc", 5).both(), rect(-50, -53, 30, 14, WHITE, 7), smoke(20, -44, 0.6), twinkle(44, -76))

# Brazier
piece(1503, shadow(0, 0, 48), bone("warmth", (0, -46), glow(0, -46, 64, FLAME, 0.6), motion=pulse(0.1, 2)), stick("M26-22q12 8 8 20", BRONZE, 6).both(), fire(0, -42, 0.5),
      (circle(x, y, 10, colour) for x, y, colour in ((-24, -44, COAL), (24, -44, COAL), (-8, -46, SCARLET), (10, -45, FLAME))), sym("M0-40h44Q38-14 0-14", BRONZE), box(0, -40, 96, 8, GOLD, 4))

# Old bell
piece(1504, gantry(104, 122, WINE), bone("bell", (0, -118), ring(0, -108, 7, BRONZE, 4, ink=1.5), sym("M0-102q26 0 27 34 0 22 10 34l-12 4-12-4-13 4", BRONZE).marked(
    line("M-40-80h80M-40-48h80", dark(BRONZE, 0.3)), circle(-15, -70, 3, GOLD, flat=True).row(4, 10).row(2, 0, 11)), motion=sway(5)), snowcap(0, -130, 120))

# Hot spring
piece(1505, pool(74, 30, "#8fe0d8", "#8c96a8"), snowcap(-52, -56, 30), snowcap(56, -54, 28), ripples(-6, -28, 34),
      bone("tub", (24, -26), sym("M0-14h13l-2 14H0", WOOD).at(24, -24), box(24, -40, 16, 6, WHITE, 2), motion=bob(2) | sway(5)), smoke(-28, -40), smoke(4, -48, 0.8, "steam"))

# Crane of ice
piece(1506, plinth(64, 18, FROST), group((leaf(-2, -72, 60, 20, "#dff4fc", turn) for turn in (-64, -40, -16)), crane(FROST, ICE, WHITE, FROST)).at(-4, -18, 0.95), twinkle(-34, -120), twinkle(24, -70, "glint", 0.5))

# Alchemist's furnace
piece(1507, shadow(0, 0, 52), stick("M24-26q14 8 8 24M40-70q18-4 12-26", AMBER, 7).both(), ellipse(0, -54, 44, 36, BRONZE).marked(line("M-50-76h100", GOLD, 4)), circle(0, -50, 18, NIGHT, edge=GOLD), fire(0, -36, 0.3),
      bone("lid", (0, -86), sym("M0-112q24 2 30 26H0", AMBER), gourd(GOLD).inked(2).at(0, -122, 0.3), motion=bob(1.5, 6)), smoke(26, -104, 0.7))

# Mound of swords
piece(1508, (sword(blade, grip, guard).at(x, y, size, 180 + turn) for x, y, size, turn, blade, grip, guard in (
    (-38, -52, 0.75, -24, "#b4bcc0", BARK, BRONZE), (40, -52, 0.78, 22, STEEL, INDIGO, STONE), (-2, -78, 1.05, -3, STEEL, RED, GOLD))),
      path("M-64 0Q-40-48 0-48T64 0z", "#8c96a8"), snowcap(0, -42, 70), rect(-16, -32, 32, 34, STONE, 5), text(0, -15, "剑", 22, WINE), twinkle(2, -66))

# Snow lotus
piece(1509, path("M-52 0l8-26 18-8h52l18 8 8 26z", FROST).marked(line("M-26-34l8 34M26-34L16 0", WHITE, 2.5)), bone("light", (0, -58), glow(0, -58, 58, ICE, 0.7), motion=pulse(0.12)),
      bone("flower", (0, -32), (leaf(0, -32, 46, 18, JADE, turn, ink=2) for turn in (-82, 82)), (leaf(0, -32, 50, 26, "#f4fbf0", turn, ink=2) for turn in (-56, 56, -28, 28, 0)), circle(0, -52, 9, GOLD),
           (leaf(0, -30, 28, 20, WHITE, turn, ink=2) for turn in (-40, 40)), motion=breathe(0.05)))

# Stele of the inner art
piece(1510, plinth(76, 16, "#8c96a8"), sym("M0-122q30 0 30 22v82H0", IRON), box(0, -62, 40, 76, COAL, 4, flat=True), snowcap(0, -118, 52),
      bone("words", (0, -62), text(0, -62, "静定慧", 22, "#9fe8f4", upright=True), motion=keys(alpha=(1, 0.5, 1))))

# Snow eagle on its perch
piece(1511, shadow(0, 0, 34), stick("M0-4v-48M-28-54h56", BARK, 7), box(0, -5, 44, 10, IRON, 3), leaf(-6, -66, 34, 16, "#c4ccd8", 205), line("M-3-62v8M7-62v8", GOLD, 4), ellipse(0, -82, 18, 24, WHITE),
      bone("wing", (-2, -96), leaf(-2, -98, 44, 24, "#c4ccd8", 200).marked(line("M-16-80l5 4 5-4M-18-70l5 4 5-4", IRON, 2)), motion=keys(turn=(0, 0, 0, 50, 10, 50, 0))),
      path("M16-114q16 0 13 14l-13-4z", GOLD), circle(6, -110, 13, WHITE), circle(11, -112, 2.4, INK, flat=True), line("M5-118l11 3", INK, 2))

# Everlasting lamp
piece(1512, shadow(0, 0, 30), bone("light", (0, -84), glow(0, -84, 52), motion=pulse(0.1, 3)), sym("M0-64h5v18l6 6-6 6v18q4 10 20 16H0", BRONZE), fire(0, -70, 0.32), (leaf(0, -58, 26, 14, GOLD, turn, ink=2) for turn in (-66, 66, -30, 30)))
