"""The furniture of the thatched hut."""

from _furnishing import *

# Straw mat
piece(1001, ellipse(0, -28, 112, 34, dark(STRAW)), ellipse(0, -36, 112, 32, "#e8c878").marked(
    (ring(0, -36, r, AMBER, 2.5, r * 0.28) for r in (22, 46, 70, 93)), line("M0-50v-70", alpha(AMBER, 0.6), 2).around(20).scale(1, 0.29).at(0, -36)), twinkle(86, -48))

# Wooden dummy
piece(1002, shadow(0, 0, 52), bone("post", (0, -10), rect(-58, -126, 44, 12, "#b57a48", 4), rect(14, -112, 38, 12, "#b57a48", 4), rect(-52, -88, 38, 12, "#b57a48", 4),
                                   stick("M-14-52l-24 8-4 22", "#b57a48", 9), rect(-19, -160, 38, 150, WOOD, 12).marked(rect(-20, -72, 40, 16, SAND, ink=2), line("M6-146v24M-6-40v18", BARK, 2)),
                                   motion=sway(2.5, 3)), sym("M0-18h32l9 18H0", BARK))

# Water vat
piece(1003, jar("#8a5a44", 46, 80), line("M-42-54l11 9 10-9 11 9 10-9 10 9 11-9 10 9 11-9", STRAW, 3),
      bone("ladle", (8, -82), stick("M14-86l30-22", STRAW, 5, 2), path("M-8-90h30q-2 14-15 14T-8-90z", STRAW), motion=bob(2) | sway(5)))

stone_lock = group(stick("M-21-34v-20h42v20", STONE, 9), rect(-31, -38, 62, 38, STONE, 6))
piece(1004, shadow(0, 0, 62), stone_lock.tint(IRON, 0.25).at(30, -10, 0.8), stone_lock.at(-16, 0), text(-16, -19, "力", 24, WINE),
      bone("grass", (44, 2), grass().at(44, 2, 0.8), motion=sway(8)))

# Woodpile
log = circle(0, 0, 14, "#e2b97c", edge=BARK, ink=4) + ring(0, 0, 6, AMBER, 2)
piece(1006, shadow(0, 0, 84), (log.row(5 - tier, 27).at(-72 + 13.5 * tier, -14 - 24 * tier) for tier in range(4)), stick("M66-34l22-52", WOOD, 6),
      path("M50-46l26 8-4 14-30-2z", STEEL), rect(46, -28, 42, 30, BARK, 4), ellipse(67, -28, 21, 6, "#e2b97c"),
      bone("sparrow", (-18, -100), poly([(-26, -110), (-44, -120), (-38, -106)], BARK), poly([(-8, -117), (2, -113), (-8, -110)], GOLD), ellipse(-18, -111, 12, 10, "#b98a5c"),
           circle(-12, -114, 1.8, INK, flat=True), motion=sway(12, 2)))

# Bamboo rocker
piece(1007, shadow(0, 0, 72), bone("chair", (0, 0), stick("M-66-14Q0 12 66-14", CANE, 6), stick("M-34-4l8-40M38-4l-6-36", CANE, 6),
                                   path("M-74-108l26-6 30 58h62l24 22-14 8-18-14h-68z", "#d6cc78").marked(line("M-90-96l50-12", "#9a9040", 2).row(5, 6, 12), line("M-8-60v24", "#9a9040", 2).row(5, 12)),
                                   stick("M-44-76h62q12 2 10 30", CANE, 6), ellipse(-54, -104, 16, 10, INDIGO).turn(55, -54, -104), fan(PAPER, AMBER).at(8, -66, 0.36, 50), motion=sway(4)))

# Hen coop
piece(1008, shadow(0, 0, 72), sym("M0-88Q50-84 52 0H0", STRAW).marked(line("M-80-90l90 100M80-90l-90 100", AMBER, 2.5).row(8, 0, 20).at(0, -70), sym("M0-50q20 0 20 50H0", BARK, ink=3)).at(20, -4),
      ring(20, -96, 8, AMBER, 4), ellipse(22, -12, 8, 10, CREAM), line("M-44 2v-14M-34 2v-14", AMBER, 3),
      bone("hen", (-38, -14), leaf(-24, -32, 30, 13, WOOD).turn(40, -24, -32), puffs(RED, (-60, -64, 5), (-52, -66, 5)), poly([(-64, -56), (-76, -51), (-64, -47)], GOLD),
           union(CREAM, ellipse(-38, -28, 23, 17, None), ellipse(-55, -48, 11, 14, None)), line("M-44-30q10 10 20-2", AMBER, 2), circle(-58, -53, 2, INK, flat=True),
           motion=keys(turn=(0, 0, -38, -10, -38, 0, 0))),
      bone("chick", (62, 4), circle(62, -6, 10, GOLD), poly([(53, -10), (47, -7), (53, -4)], FLAME, flat=True), circle(58, -9, 1.6, INK, flat=True), motion=bob(2, 4)))

# Paper lantern
piece(1009, bone("lantern", (0, -116), glow(0, -56, 62, strength=0.7), line("M0-116v26"), tassel().at(0, -30, 0.8),
                 rect(-24, -90, 48, 60, "#fff0c0", 20).marked(line("M-30-78h60", STRAW, 1.5).row(4, 0, 12), text(0, -60, "安", 28, RED)),
                 box(0, -90, 26, 7, BARK, 2).row(2, 0, 60), motion=sway(6)))
