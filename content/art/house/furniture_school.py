"""The furniture of the martial school."""

from _furnishing import *

# Gilt name board
piece(1301, box(0, -30, 204, 60, GOLD, 8), box(0, -30, 186, 44, NIGHT, 4, ink=2, shade=False), text(0, -30, "长风武馆", 36, GOLD), stick("M0-64Q56-44 104-60q10 20 4 52", RED, 7, 2).both(),
      blossom(RED, WINE).at(0, -68, 0.4), twinkle(-78, -44))

# War drum
piece(1302, shadow(0, 0, 58), stick("M-42 0L30-70M42 0L-30-70M-34-10h68", BARK, 8),
      bone("drum", (0, -76), circle(0, -76, 50, RED), circle(0, -44, 2.6, GOLD, flat=True).around(18).at(0, -76), circle(0, -76, 37, "#f0dcae"), swirl(WINE, 7).at(6, -77, 0.6), motion=keys(scale=(1, 1.05, 1, 1.05, 1, 1, 1, 1))),
      stick("M50 0l8-50", WOOD, 4, 2), circle(58, -54, 8, RED))

piece(1303, gantry(100, 70, ROSEWOOD), (spear(height).at(x, -8) for x, height in ((-33, 128), (-11, 142), (11, 142), (33, 128))), box(0, -24, 100, 9, ROSEWOOD), twinkle(12, -140))

# Stone lion
piece(1304, plinth(84, 22), puffs(dark(STONE, 0.1), (-34, -52, 10), (-38, -66, 9)), sym("M0-78h22q14 30 10 52H0", STONE), rect(-22, -58, 15, 33, STONE, 7), circle(20, -36, 13, dark(STONE, 0.12)).marked(line("M8-42l24 12M8-30l24-12", INK, 1.5)),
      rect(8, -66, 15, 22, STONE, 7), union(dark(STONE, 0.15), circle(0, -25, 10, None).around(10), circle(0, 0, 24, None)).at(0, -92), box(0, -90, 44, 40, light(STONE), 16),
      (circle(10, -97, 5, WHITE, ink=1.5) + circle(10, -97, 2.2, INK, flat=True) + line("M4-105l13-3", INK, 2.5)).both(), ellipse(0, -89, 6, 4, IRON, flat=True), sym("M0-83h13q-2 9-13 9", WINE, ink=2),
      bone("bow", (0, -62), blossom(RED, GOLD).at(0, -60, 0.28), motion=sway(10)))

# Master's chair
piece(1305, shadow(0, 0, 52), sym("M0-122q14 0 18 10h16v62H0", ROSEWOOD), circle(0, -88, 17, STEEL, edge=GOLD).marked(mountains(-80, 18, IRON, 2, width=40).at(-20, 0)), stick("M34-80h12v30", ROSEWOOD, 6).both(),
      rect(34, -46, 10, 46, ROSEWOOD).both(), box(0, -14, 72, 6, ROSEWOOD), box(0, -44, 98, 13, ROSEWOOD, 3), box(0, -55, 70, 12, GOLD, 6),
      bone("drape", (0, -50), sym("M0-52h20v26l-20 8", GOLD).marked(line("M-20-42h12M20-42H8M-20-32h10M20-32H10", BARK)), motion=sway(2)))

# Gong
piece(1306, gantry(96, 116, RED), bone("gong", (0, -112), line("M-16-112l4 16M16-112l-4 16"), circle(0, -62, 37, GOLD), ring(0, -62, 27, AMBER, 2.5), circle(0, -62, 12, AMBER), shine("M-26-74q4-10 14-14"), motion=sway(4, 2)),
      stick("M22 0l16-30", WOOD, 4, 2), circle(40, -34, 8, RED))

# The school's flag
piece(1307, bone("flag", (0, -240), path("M4-300h70l-8 14 8 14-8 14 8 14-8 14 8 14-8 14 8 14-8 14H4z", GOLD), rect(4, -292, 54, 110, RED, ink=2), text(31, -238, "长风", 42, CREAM, upright=True), motion=wave("sx", 0.08, 2) | sway(1, 2, 0.2)),
      spear(340, GOLD), plinth(46, 26))

# Pan of iron sand
piece(1308, shadow(0, 0, 52), masonry(-36, -38, 72, 38, CLAY, 13), sym("M0-28q16 0 16 26H0", NIGHT, ink=2), fire(0, -3, 0.26), ring(50, -56, 7, IRON, 3, ink=1.5).both(),
      path("M-40-58Q0-92 40-58z", "#77727e").marked(scatter(circle(0, 0, 2, COAL, flat=True), 30, -36, -76, 72, 18)), sym("M0-60h48Q38-34 0-34", IRON), smoke(4, -78, 0.7))

# Bronze figure of the meridians
piece(1309, plinth(64, 14, ROSEWOOD), stick("M9-60l3 40M20-94l12 20-2 18", BRONZE, 11).both(), sym("M0-102h21l-6 46H0", BRONZE), circle(0, -126, 7, BRONZE), circle(0, -112, 15, BRONZE).at(0, 2), line("M-9-110h5M4-110h5", INK, 2),
      line("M0-94v32M-12-92l4 30-4 38M12-92L8-62l4 38", GOLD, 1.5),
      bone("points", (0, -70), (circle(x, y, 2.8, SCARLET, flat=True).both() for x, y in ((0, -118), (0, -86), (0, -70), (12, -90), (31, -74), (11, -42))), motion=keys(alpha=(1, 0.3, 1))))

# Herb cabinet
drawer = box(0, 0, 22, 18, "#c08a52", 2, ink=1.5, shade=False) + box(0, -3, 10, 4, CREAM, flat=True) + circle(0, 4, 2, GOLD, flat=True)
piece(1310, shadow(0, 0, 62), rect(38, -10, 12, 10, BARK).both(), rect(-54, -98, 108, 90, BARK, 3), drawer.row(4, 25).row(4, 0, 21).at(-37.5, -84), box(0, -100, 118, 9, ROSEWOOD, 3),
      gourd().at(-32, -122, 0.44), sym("M0-16h15q0 16-15 16", STEEL).at(6, -104), bone("herbs", (38, -104), grass().at(38, -104), motion=sway(6)))

# Dancing lion's head
piece(1311, shadow(0, 0, 46), stick("M-26 0L0-40 26 0", BARK, 6),
      bone("head", (0, -36), leaf(34, -92, 28, 18, GOLD, 44).both(), union(CREAM, circle(0, -42, 10, None).around(14), circle(0, 0, 40, None)).at(0, -68), circle(0, -68, 39, RED), leaf(0, -100, 26, 13, GOLD),
           (circle(17, -76, 12, WHITE, edge=GOLD) + circle(15, -75, 5.5, INK, flat=True) + stick("M6-90q14-8 26 2", CREAM, 5, 1.5)).both(), circle(0, -94, 5, STEEL), ellipse(0, -62, 9, 6, JADE),
           sym("M0-52q14 2 26-4-2 22-26 22", NIGHT, edge=GOLD).marked(rect(-26, -56, 52, 9, WHITE, flat=True)), motion=sway(6, 2)))

# Stone barbell
piece(1312, shadow(0, 0, 74), stick("M-72-30H72", CANE, 7), (ellipse(x + 7, -30, 16, 30, dark(STONE)) + ellipse(x, -30, 16, 30, STONE) + text(x, -30, word, 21, WINE) for x, word in ((-50, "千"), (44, "斤"))),
      bone("towel", (0, -34), rect(-10, -36, 20, 28, WHITE, 3).marked(line("M-10-15h20", RED)), motion=sway(6)))
