"""The furniture of the palace in the clouds."""

from _furnishing import *

wisp = puffs(WHITE, (-26, 0, 11), (-8, -5, 15), (12, -3, 13), (28, 1, 9), ink=2, edge="#b9a8cc", shade=False)

# Lotus throne
piece(1601, bone("light", (0, -44), glow(0, 0, 150, GOLD, 0.8).scale(1, 0.45).at(0, -44), motion=pulse(0.08)), (leaf(x, -52, 40, 30, ROSE, x * 0.6) for x in (-88, 88, -54, 54, -18, 18)),
      ellipse(0, -46, 100, 25, GOLD).marked(ring(0, -46, 76, AMBER, 2.5, 16)), (leaf(x, -4 - abs(x) * 0.2, 36, 32, PINK, x * 0.6) for x in (-86, 86, -58, 58, -29, 29, 0)))

# Peach tree
peach = sym("M0-15C18-6 16 12 0 11", "#ffc4a8", ink=2).marked(circle(0, -12, 12, ROSE, flat=True))
piece(1602, bone("tree", (0, 0), tree("#7fc08a", seed=7).scale(0.82), motion=sway(1)),
      (bone(f"peach{i}", (x, y - 12), peach.at(x, y), parent="tree", motion=sway(9, 1, i / 5)) for i, (x, y) in enumerate(((-72, -150), (-36, -166), (-10, -212), (30, -200), (46, -146), (80, -160)))), wisp.at(0, 0, 1.3))

crane_body, crane_head = crane()
piece(1603, shadow(0, 0, 36), bone("head", (14, -74), crane_head, motion=sway(9)), crane_body)

# Armillary sphere
piece(1604, plinth(70, 14, MARBLE), stick("M0-16v-16M-44-76A44 44 0 0 0 44-76", BRONZE, 6), glow(0, -78, 34, ICE), circle(0, -78, 11, ICE),
      bone("outer", (0, -78), ring(0, -78, 38, GOLD, 4, 14, ink=1.5), circle(38, -78, 5, SCARLET), motion=spin()), bone("inner", (0, -78), ring(0, -78, 14, AMBER, 4, 36, ink=1.5), motion=spin(-1)),
      ring(0, -78, 39, GOLD, 4, ink=1.5), stick("M-26-42l52-74", BRONZE, 2, 1.5), seconds=6)

# Dragon pillar
piece(1605, plinth(64, 18, MARBLE), stick("M18-40L-20-62M20-90l-40-22", AMBER, 11), rect(-15, -178, 30, 160, "#a8e0c4"), box(0, -180, 50, 11, MARBLE, 4), stick("M-22-24Q0-24 20-40M-20-62Q0-70 20-90M-20-112Q0-118 12-138", GOLD, 11),
      line("M-14-25l28-11M-14-65l28-19M-14-115l20-16", AMBER, 2), stick("M12-152l8-14M4-152l2-16", CREAM, 3, 1.5), path("M22-144q-4-14-20-10l-26 6v8l14 2-12 6q30 10 44-12z", GOLD), circle(2, -147, 2.4, INK, flat=True),
      line("M-22-146q-12 2-10 14", RED, 2), bone("pearl", (0, -198), glow(0, -198, 28), circle(0, -198, 9, CREAM), motion=bob(3)))

# Floating waterfall
piece(1606, bone("isle", (0, -110), path("M-62-124h124l-18 34-20 8-18 42-24-40-26-12z", "#9c8cb8"), ellipse(0, -124, 64, 13, "#8cc498"), pine().at(-30, -124, 0.22), rock(MARBLE).at(36, -124, 0.32),
                 path("M-2-130h24q10 4 10 24V-6H6v-100q0-18-8-24z", "#a8e4f4", ink=2.5, shade=False), wisp.at(18, -4, 1.1), motion=bob(5)),
      bone("spray", (18, -90), line("M13-104v20M25-90v22M18-66v16", WHITE, 3), parent="isle", motion=keys("linear", y=(0, 30), alpha=(0, 1, 1, 0))), seconds=2)

# Mountain censer
piece(1607, shadow(0, 0, 38), ellipse(0, -6, 34, 8, BRONZE), sym("M0-36h6q-2 20 10 28H0", AMBER), (leaf(x, -52, height, 24, VERDIGRIS, x * 0.4, ink=2.5) for x, height in ((0, 48), (-13, 36), (13, 36), (-22, 22), (22, 22), (0, 24))),
      sym("M0-54h31Q28-30 0-30", GOLD).marked(line("M-22-44q6-7 11 0t11 0 11 0 11 0", AMBER, 2)), smoke(0, -100, 0.8))

# Chime of bells
chime = line("M0 0v7", INK, 2) + sym("M0 6h8l4 26Q6 26 0 26", VERDIGRIS, ink=2.5).marked(line("M-8 14h16", GOLD, 2))
piece(1608, gantry(132, 108, WINE), box(0, -60, 132, 8, WINE), (bone(f"bell{i}", (x, y), chime.at(x, y, size), motion=sway(7, 2, i / 5)) for i, (x, y, size) in enumerate(
    [(-46 + 23 * i, -103, 0.85) for i in range(5)] + [(-40 + 40 * i, -57, 1.35) for i in range(3)])))

# Purple-gold gourd
piece(1609, wisp.at(0, -8, 1.4), bone("gourd", (0, -66), glow(0, -66, 58, PURPLE, 0.6), gourd(PURPLE, GOLD).at(0, -70, 1.1), taiji(GOLD, PLUM).inked(2).at(0, -52, 0.32), motion=bob(5) | sway(4, 1, 0.25)), twinkle(28, -108, colour=GOLD))


def fungus(x, y, size, colour):
    return stick(f"M{x * 0.3} -12Q{x * 0.3} {y * 0.6} {x} {y}", SAND, 6, 2) + blob([(-26, 2), (-16, -13), (14, -14), (27, 1), (12, 10), (0, 5), (-12, 10)], colour).marked(ring(0, 5, 17, light(colour, 0.6), 3, 11)).at(x, y, size)


piece(1610, glow(0, -46, 62), bone("caps", (0, -10), (fungus(*each) for each in ((-30, -62, 0.8, BLUE), (32, -66, 0.8, PURPLE), (0, -80, 1.1, SCARLET), (-40, -34, 0.7, GREEN), (40, -36, 0.7, ORANGE), (0, -44, 0.75, GOLD))), motion=breathe(0.04)),
      rock("#a9c4c4").scale(0.7, 0.34), twinkle(26, -96))

# Ring of flying swords
piece(1611, group(glow(0, 0, 66, ICE), ring(0, 0, 56, TEAL, 5), star(0, 0, 54, None, 6, 0.58, edge=TEAL, ink=2)).scale(1, 0.3).at(0, -12),
      (bone(f"sword{i}", (x, y), sword("#d4f4fc", INDIGO).at(x, y, size, 180), motion=bob(6, 1, i / 5)) for i, (x, y, size) in enumerate(((-24, -86, 0.62), (24, -86, 0.62), (-48, -62, 0.7), (48, -62, 0.7), (0, -64, 0.9)))))

# Moon mirror
piece(1612, shadow(0, 0, 44), bone("light", (0, -66), glow(0, -66, 64, "#cfe0ff"), motion=pulse(0.1)), sym("M0-26h8q4 16 26 20v6H0", ROSEWOOD), union(GOLD, circle(0, -32, 11, None).around(10), circle(0, 0, 32, None)).at(0, -66),
      circle(0, -66, 31, down(NAVY, "#7f94c0"), ink=3).marked(circle(2, -70, 17, CREAM, flat=True), circle(11, -75, 15, "#41558a", flat=True), cloud().at(0, -48, 0.3)), twinkle(-22, -88))
