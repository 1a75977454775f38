"""The fifty kungfu, each a little scene in a roundel, and the emblem of each kind."""

from lib import *
from Common._martial import *

MEADOW, NOON, EVENING = down("#fdf3cf", "#d5e6a8"), down("#9fd3e6", "#eef6df"), down("#f3a873", "#fde9b4")
STORM, DARK, EMBER = down("#47506e", "#8f9db5"), down("#1f2650", "#51629f"), down("#5a2222", "#e2753a")
HAZE, VIOLET = down("#c3d5d6", "#f3f3e4"), down("#33224f", "#8e62ad")


def move(name, air, scene, *front):
    """`scene` stays inside the roundel, whose radius is 58; what is in `front` may break its rim."""
    picture(f"kungfu_{name}", 128, group(circle(0, 0, 58, air).marked(scene), front).inked(3), centred=True)


def specks(count=12, seed=1, colour="#fff6dc"):
    return scatter(sparkle(0, 0, 5, colour), count, -54, -54, 108, 100, seed, (0.5, 1.2))


def streaks(colour=WHITE):
    return line("M-60-22h34M-66-4h30M-60 14h26M-52 32h36", alpha(colour, 0.8), 3.5)


def firefly(x, y, scale):
    return group(glow(0, 6, 22, "#e8ff7a", 1), ellipse(0, 6, 5, 7, "#f4ff9a", ink=2, shade=False), leaf(0, -2, 16, 8, WHITE, 110, ink=1.5).both(),
                 circle(0, -4, 4, RED, ink=2)).at(x, y, scale, 20)


def maple(colour):
    return union(colour, leaf(0, 4, 26, 11, None).around(3, 76), leaf(0, 2, 18, 8, None, 82).both(), ink=1.6) + line("M0-10v22", BARK, 2)


def flake():
    return line("M0 0v-16M-4-13l4 4 4-4", WHITE, 2.2).around(6)


# Claws

move("wildcat_claw", MEADOW, None, feline("#b9a58c", poly([(8, -26), (30, -48), (34, -10)], "#b9a58c").marked(poly([(18, -24), (28, -38), (30, -18)], PINK, flat=True)),
                                          "M0-28v12M-9-27l2 10M9-27l-2 10").at(-6, -6), gashes().at(32, 28, 0.72))
move("eagle_claw", NOON, path("M-52 64L-36 0 14 6 22 64z", BARK),
     path("M-40 22Q-44-40-4-40Q20-40 24-20L14 10 18 30 4 22-4 36-14 22-28 34-30 20z", CREAM), path("M14-24Q46-28 44 4Q36-6 12-4z", GOLD),
     path("M-10-26L12-18Q0-8-10-26z", GOLD, ink=2.5), circle(2, -18, 2.6, INK, flat=True), gashes(SCARLET).at(34, 32, 0.66))
move("tiger_claw", EVENING, (rock().at(-26, 66, 0.6), rock().at(36, 64, 0.45)),
     feline(ORANGE, circle(27, -27, 11, ORANGE).marked(circle(27, -26, 5, CREAM, flat=True)), "M-8-23h16M-6-17h12M-9-11h18M0-23v12").at(-6, -12, 1.05),
     poly([(-15, 10), (-12, 20), (-9, 10)], WHITE, ink=1.5).both(-6), gashes().at(32, 30, 0.72))
move("wolf_claw", DARK, (specks(), circle(12, -14, 36, "#fff0b8", flat=True)),
     path("M-40 44L-34 14-42 10-30-2-44-22-20-16-4-26 18-46 26-40 12-18 30-28 30-20 10 4 16 20 8 20 12 40 2 36-2 57Q-24 56-40 44z", "#7f8aa3"),
     line("M-12-10l8-7", INK, 3), circle(21, -43, 4, INK, flat=True), gashes().at(36, 28, 0.68))
move("dragon_claw", STORM, (glow(0, -10, 56), sea(34, INDIGO), stick("M-24-4Q-54 20-30 50", TEAL, 20)), dragon().at(-2, -16, 1.1),
     talon(GOLD, TEAL).at(20, 34, 0.52, 120), puff().at(-36, 36, 0.7))

# Fists

move("chain_fist", MEADOW, streaks(AMBER), burst().at(38, 16, 0.75), fist().at(-10, -22, 0.62, 90), fist(cuff=INDIGO).at(4, 22, 0.72, 90))
move("rain_fist", STORM, line("M0 0l-8 22", ICE, 3).row(7, 17).at(-46, -20).row(3, -6, 28), puff("#c8cfdd").at(-16, -38, 1.1), puff().at(22, -36, 0.9),
     fist().at(-30, 8, 0.42, 200), fist().at(34, 6, 0.42, 200), fist().at(0, 26, 0.66, 200))
move("peaks_fist", NOON, (peak("#8fb5b0").at(0, 14), peak(JADE).at(-34, 40), peak(JADE).at(36, 44), peak(PINE).at(-20, 84), peak(PINE).at(34, 90)), fist(cuff=AMBER).at(0, 24, 0.72))
move("meteor_fist", DARK, specks(), flame().scale(0.9, 1.3).at(8, -8, 1, 45), fist(cuff=IRON).at(-16, 16, 0.66, 225), star(-34, -30, 10, GOLD, ink=2), star(32, 36, 8, GOLD, ink=2))
move("myriad_fist", EMBER, rays(0, 0, 80), fist(light(GOLD), AMBER).inked(1.5).at(0, -46, 0.27).around(10), glow(0, 0, 44, strength=1), fist(GOLD, RED).at(0, 0, 0.78))

# Palms

move("millstone_palm", MEADOW, None, group(path("M-36 8v22a36 13 0 0 0 72 0V8z", dark(STONE, 0.12)), ellipse(0, 8, 36, 13, STONE), path("M-27-12v16a27 10 0 0 0 54 0v-16z", STONE),
                                           ellipse(0, -12, 27, 10, light(STONE)).marked(line("M-22-12h44M-12-20l24 16M12-20l-24 16", dark(STONE, 0.3), 2)),
                                           ellipse(0, -12, 6, 3, INK, flat=True), stick("M26-2h10v-24", WOOD, 6, 2.5)).at(14, 8), palm().at(-28, -10, 0.7, 14))
move("wave_palm", NOON, breaker(BLUE), palm(NAVY).at(26, 4, 0.78, -8))
move("mirror_palm", DAWN, (peak("#9db8c9").at(-36, 12, 0.6), peak("#9db8c9").at(38, 12, 0.5), rect(-60, 10, 120, 60, WATER, ink=2, shade=False),
                           palm().flat().tint(WHITE).fade(0.6).scale(0.62, -0.5).at(0, 36), ring(0, 14, 32, WHITE, 2, 6), ring(0, 16, 48, alpha(WHITE, 0.6), 2, 11)),
     palm(TEAL).at(0, -20, 0.74))
move("yinyang_palm", HAZE, taiji().scale(1.45), palm(RED).at(-24, 10, 0.66, -14), palm(INDIGO).at(24, -10, 0.66, 166))
move("galaxy_palm", DARK, (glow(0, 0, 60, PURPLE), path("M0 0Q30-30 4-62Q62-30 0 0z", alpha("#bfe3ff", 0.85), flat=True).around(5), specks(22, 3)),
     glow(0, 0, 40), palm(PLUM, light(GOLD, 0.5)).at(2, 4, 0.8), sparkle(2, 12, 11))

# Fingers

move("firefly_finger", down("#24424a", "#4f8267"), grass(JADE).at(-20, 60).row(3, 26), finger().at(-16, 18, 0.82, 36), firefly(26, -30, 1.15), firefly(-26, -32, 0.8), firefly(38, 16, 0.8))
move("plum_finger", HAZE, stick("M60-44L20-34-8-42-40-30M20-34L30-8", BARK, 5, 2), finger(WINE).at(-14, 22, 0.8, 26),
     (blossom(ROSE).inked(2).at(x, y, s) for x, y, s in ((18, -34, 0.44), (-28, -34, 0.34), (38, -4, 0.36), (30, 32, 0.26))))
move("mist_finger", down("#7f9fa8", "#e3ecdf"), (pagoda(3).far("#7f9fa8", 0.4).at(28, 30, 0.26), line("M0 0l-5 16", WHITE, 2).row(7, 17).at(-48, -48).row(3, -4, 26)),
     finger(TEAL).at(-18, 2, 0.84, 22), puff().at(22, 32), puff().at(-30, 42, 0.75))
move("autumn_finger", EVENING, [ring(14, -20, r, alpha(WHITE, 0.8), 2.5) for r in (14, 27, 40)], finger(AMBER).at(-16, 20, 0.8, 40),
     maple(RED).at(30, -26, 1.05, 30), maple(FLAME).at(-26, -30, 0.75, -30), maple(GOLD).at(34, 26, 0.8, 110))
move("realm_finger", DAWN, (circle(34, -24, 13, SCARLET, flat=True), peak(TEAL).at(34, 44, 0.7), peak(JADE).at(-30, 56, 0.6), rect(-60, 40, 120, 30, LEAF, ink=2),
                            stick("M30 40Q-4 44 8 52T-10 66", ICE, 7, 1.5)), finger(GOLD).at(-16, -24, 0.84, 146), sparkle(12, 18, 14, "#ffe58a"))

# Breath

move("turtle_qi", MEADOW, (ring(0, 4, 48, alpha(JADE, 0.5), 5), shadow(0, 34, 44)), box(-24, 26, 15, 18, LEAF, 6).row(2, 36), ellipse(38, 4, 14, 12, LEAF), line("M38 1q4 3 8 0M46 12q2 8-3 14", INK, 2),
     path("M-42 20Q-42-28-6-28T30 20z", PINE).marked(line("M-18-14h22l8 14-8 14h-22l-8-14zM-18-14l-8-10M4-14l8-10M12 0h18M-26 0h-16", light(JADE), 2.5)), box(-6, 20, 78, 9, STRAW, 4), puff().at(26, -36, 0.6))
move("bell_qi", EVENING, line("M46-24q10 18 4 36", WHITE, 3.5).both(), ring(0, -50, 7, BRONZE, 4, ink=2),
     sym("M0-46Q32-46 33-8Q34 26 44 44Q22 52 0 50", GOLD).marked(line("M-40-26q40 8 80 0M-44 36q44 10 88 0", AMBER, 4), glow(0, 8, 34, WHITE)), sitter().at(0, 10, 0.62))
move("mountain_qi", NOON, (peak(IRON).at(0, 62, 1.66), glow(0, 20, 44)), sitter(SAND, AMBER).at(0, 20, 0.76), puff().at(-38, -12, 0.6), puff().at(40, 2, 0.55))
move("crystal_qi", VIOLET, specks(), sym("M0-60L40-30V30L0 60", "#aee6f2", shade=False).marked(poly([(0, -60), (40, -30), (40, 30), (22, 18), (22, -20)], "#d9c2f5", flat=True),
     line("M0-60L22-20V18L0 60-22 18V-20zM22-20L40-30M22 18L40 30M-22-20L-40-30M-22 18L-40 30", WHITE, 2)), sitter(WHITE, TEAL).at(0, 2, 0.7), sparkle(-28, -32, 13))
move("lotus_qi", EMBER, (rays(0, -14, 76), ring(0, -24, 25, GOLD, 4)), (leaf(0, 54, 58, 26, AMBER, turn) for turn in (-62, 62, -36, 36)), sitter(GOLD, RED, light(GOLD, 0.5)).at(0, -8, 0.86),
     (leaf(0, 56, 38, 22, GOLD, turn) for turn in (-78, 78, -40, 40, 0)))

# Staves

load = group(line("M0 0L-14 30M0 0L14 30", INK, 2), puffs(LEAF, (-6, 27, 7), (6, 26, 8), ink=1.6), sym("M0 28h17l-4 22H0", STRAW).marked(line("M-20 36h40M-20 43h40M-6 28v24M6 28v24", AMBER, 1.6)))
move("porter_staff", MEADOW, peak("#a9c4a4").at(0, 52, 1.45), load.at(-32, -4), load.at(34, -22), stick("M-54 4Q-4-26 54-24", WOOD, 8))
move("snake_staff", MEADOW, grass().scale(1.5).at(-36, 58).row(4, 25), snake(ORANGE).flip().at(24, 0, 0.9), staff(JADE, STRAW).at(-16, -2, 0.94, 22), grass(JADE).at(8, 54))
move("serpent_staff", STORM, glow(0, 0, 54, ICE), stick("M-22 48Q34 36 20 20M-20 12Q-30 0 10-14", BLUE, 12, 2.5), staff(WINE), stick("M20 20Q8 12-20 12M10-14Q24-22 8-30", BLUE, 12, 2.5), dragon(BLUE).at(14, -32, 0.66))
move("sea_staff", EVENING, (breaker(INDIGO).at(-10, 14, 0.85), breaker(INDIGO).flip().at(10, 14, 0.85)), staff(IRON).scale(1.35, 0.96), sea(40, BLUE).inside(circle(0, 0, 57, None)))
move("pillar_staff", down("#3c4f94", "#f8cf8e"), (rays(0, -30, 70), peak(PINE).at(-32, 66, 0.55), peak(PINE).at(34, 66, 0.6)), staff(RED).scale(1.7, 0.96),
     line("M-7-14q14 2 0 10t14 10t-14 12", GOLD, 2.5), puff().at(-30, -36, 0.95), puff().flip().at(30, -36, 0.95), puff().at(22, 20, 0.6))

# Sabres

billet = path("M0-20h22v44H0z", WOOD).marked(rect(0, -20, 6, 44, SAND, flat=True), line("M13-12v14M17 6v12", BARK, 2)) + ellipse(11, -20, 11, 4.5, SAND, ink=2.5)
move("firewood_sabre", MEADOW, shadow(0, 50, 44), billet.at(6, 24, 1, 20).both(), burst().at(0, 0, 0.5), sabre("#c3c9cc", WOOD).at(-2, -24, 0.94, 76))
move("water_sabre", down(MOSS, PINE), (path("M-30-60h60V-22L-30 4zM-30 24L30-2V60h-60z", ICE, ink=2, shade=False).marked(line("M-16-60V60M0-60V60M16-60V60", WHITE, 2.5)),
                                        puffs(WHITE, (-30, 50, 13), (-8, 48, 12), (14, 50, 13), (34, 48, 11), ink=2)), sabre(grip=INDIGO).at(0, 4, 1.02, 66))
move("crescent_sabre", DARK, specks(), crescent().at(-6, -6, 1.2), sabre(grip=PLUM).at(12, 6, 0.98, 36))
move("wildfire_sabre", EMBER, (flame(SCARLET).at(-34, 30, 0.8), flame(SCARLET).at(36, 30, 0.8), flame().at(0, 6, 1.3)), sabre("#ffe2b8", COAL).at(0, 0, 1.04, 34), flame().at(26, 40, 0.42))
move("sky_sabre", DARK, (specks(), poly([(-34, -62), (-16, -24), (-24, -18), (0, 62), (24, -14), (16, -22), (36, -62)], "#fff3b8", ink=2, shade=False), glow(0, -10, 56)),
     puff("#b9b4dc").at(-38, 16, 0.8), puff("#b9b4dc").flip().at(38, 22, 0.8), sabre(GOLD, WINE).at(0, 2, 1.04, 6))

# Kicks

move("leaf_kick", MEADOW, sweep(alpha(JADE, 0.5)).turn(150), leg(MOSS).at(-6, 10, 0.9, 10),
     (leaf(x, y, 26, 15, colour, turn, ink=2) for x, y, colour, turn in ((-24, -20, LEAF, -30), (0, -26, GOLD, 40), (26, -28, ORANGE, 20), (4, 46, LEAF, 80))))
move("horse_kick", EVENING, streaks(), (leaf(-14 - 5 * i, -30 + 10 * i, 26, 14, COAL, -64 - 8 * i, ink=2) for i in range(4)),
     path("M-40 24Q-34-24-12-38L-10-54 0-40Q14-34 34-10Q36 4 22 2L2-8Q-4 6 2 26z", WOOD), line("M2-34L24-12", CREAM, 4), circle(0, -24, 3, INK, flat=True), circle(27, -6, 2, INK, flat=True),
     leg(INDIGO).at(4, 34, 0.82, -10))
move("thunder_kick", STORM, (glow(20, -10, 50), puff("#6d7594").at(-20, -42, 1.2)), bolt().at(-20, -22, 0.85, 10), bolt().at(26, 30, 0.7, -10), burst().at(34, -22, 0.8), leg(PLUM).at(-6, 12, 0.92, -28))
move("cloud_kick", NOON, leg().flat().tint(WHITE, 0.7).fade(0.7).at(-4, -22, 0.7, -44), puff().at(-28, 36, 0.95), leg(TEAL).at(-4, 0, 0.9, -16), puff().at(18, 36, 1.05), puff().at(46, 8, 0.5))
move("roc_kick", down("#2f5f9e", "#bfe6ea"), (sea(42, NAVY), swirl(WHITE).at(-20, 20, 0.7)), wings(INDIGO, ICE).at(0, -22, 1.12), leg(GOLD).at(2, 30, 0.76, -10))

# Swords

frond = line("M0 0q6 26 0 60", MOSS, 2) + group(leaf(3, 8 + 13 * i, 20, 8, LEAF, 140 if i % 2 else -140, ink=1.6) for i in range(4))
move("willow_sword", MEADOW, (frond.at(-36, -50), frond.at(-10, -62), frond.at(40, -30)), leaf(14, -40, 48, 22, LEAF, 146), sword(grip=JADE).at(0, 4, 1.08, 46))
move("star_sword", DARK, specks(16, 5, "#cfeaff"), glow(30, -30, 32, ICE), sword(grip=NAVY, guard=STEEL).at(-8, 8, 1.02, 45), star(31, -31, 25, WHITE, 4, 0.26, ink=2, edge=BLUE, shade=False))
move("rainbow_sword", NOON, [ring(20, 34, 68 - 8 * i, colour, 8.5) for i, colour in enumerate((SCARLET, ORANGE, GOLD, GREEN, BLUE))], puff().at(-34, 34, 0.8), sword().at(2, 2, 1.1, -42))
move("frost_sword", down("#4d79b3", "#d6f1f7"), (path("M-60 30Q0 14 60 30V64H-60z", "#e9fbff", ink=2), line("M0 30l-14 10 4 8-16 8M0 30l18 12 14-2", BLUE, 2), flake().at(-32, -20), flake().at(34, -12, 0.8)),
     sword(ICE, NAVY, WHITE).at(0, -8, 1, 180), poly([(8, 44), (22, 10), (26, 42)], "#c9f0fa", ink=2).both())
move("void_sword", VIOLET, (specks(), circle(0, 0, 36, "#150f26", flat=True), ring(0, 0, 37, "#e9d2ff", 3), ring(0, 0, 52, alpha(GOLD, 0.8), 2, 16).turn(-24)),
     group(box(0, -20, 22, 76, "#8d86b8", 9).marked(line("M0-48v12m0 7v5m0 7v18", WHITE, 3)), box(0, 36, 10, 26, COAL), box(0, 20, 38, 10, GOLD, 4), circle(0, 51, 6, GOLD)).turn(16))

# Hidden weapons

move("bee_needle", MEADOW, None, group(sym("M0 10h4L0 66", STEEL, ink=2.5), leaf(4, -18, 40, 26, "#e9f7fb", 66).both(), ellipse(0, 0, 17, 24, GOLD).marked(line("M-20-6h40M-20 8h40", INK, 6)),
                                      line("M4-38q4-10 10-10", INK, 2).both(), circle(0, -30, 11, BARK), circle(5, -32, 2.4, WHITE, flat=True).both()).at(-6, -8, 1, -38), leaf(30, 52, 16, 11, PURPLE, ink=2))
move("viper_dart", down("#dfeec0", "#8fbf9a"), streaks(), dart("#bfe8c8", PINE).at(10, 0, 1.04, 34), snake(JADE).at(-14, 0, 0.98, -8))
move("peacock_dart", down("#d9f0e0", "#f8eed6"), None, feather(TEAL, NAVY).scale(0.8).around(2, 104).at(0, 34), feather(JADE, INDIGO).scale(0.96).around(3, 56).at(0, 34),
     path("M-10 50Q-14 34-4 22Q-8 8 4 8Q12 10 8 22Q18 40 10 50z", INDIGO), poly([(8, 12), (18, 17), (8, 19)], GOLD, ink=1.5), circle(3, 14, 1.8, WHITE, flat=True))
move("orchid_dart", VIOLET, (specks(20, 7, "#d8ffb0"), line("M-40 0q-14-16 0-26t0-24M40 4q14-16 0-26t0-24", alpha("#d9a8ff", 0.8), 6), stick("M0 10Q-4 40 10 60", JADE, 5, 2)),
     leaf(0, 0, 46, 13, "#d9b8f0", ink=2).around(10).turn(18).at(0, -6), leaf(0, 0, 37, 20, WHITE, ink=2).around(8).at(0, -6), circle(0, -6, 9, GOLD), circle(0, -14, 2.2, AMBER, flat=True).around(8).at(0, -6))
move("phoenix_dart", EMBER, rays(0, -16, 70), feather(FLAME, RED).scale(0.72).around(3, 70).at(0, -2, 1, 180), leaf(0, -36, 20, 8, GOLD, ink=1.6).row(2, -6, 2), wings(SCARLET, GOLD).at(0, -18, 1.06))

for tag, emblem in EMBLEMS.items():
    icon(f"kind_{tag}", emblem.inked(3))
