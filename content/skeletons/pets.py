"""The pet's ten stages, 301 to 310. Each is about 300 tall; the park shows them at half that."""

from lib import *

FUR = "#fff7e6"


def eyes(x, y, gap=50, size=11, iris=NIGHT):
    """A bone of two blinking eyes on the bone "head"."""
    eye = group(ellipse(0, 0, size, size * 1.2, iris, flat=iris == NIGHT, ink=2.5, shade=False),
                ellipse(1, 0, size * 0.55, size * 0.8, NIGHT, flat=True), circle(size * 0.3, -size * 0.45, size * 0.38, WHITE, flat=True))
    return bone("eyes", (x, y), eye.at(x - gap / 2, y), eye.at(x + gap / 2, y), parent="head", motion=blink())


def patch(x, y, rx, ry, colour):
    return ellipse(x, y, rx, ry, colour, flat=True)


def cheeks(x, y, gap):
    return patch(x - gap / 2, y, 12, 7, alpha(BLUSH, 0.75)).both(x)


def snout(x, y, colour=NIGHT, size=1):
    return group(line("M0 0v10q-7 11-17 2M0 10q7 11 17 2"), sym("M0-7q11 0 10 5T0 7", colour, ink=2, shade=False)).at(x, y, size)


def paw(x, y, colour, rx=25):
    return ellipse(x, y, rx, rx * 0.6, colour) + line(f"M{x - rx * 0.2} {y + 3}v{rx * 0.4}M{x + rx * 0.35} {y + 3}v{rx * 0.35}", INK, 2.5)


def limb(data, colour, width=28):
    return stick(data, colour, width, 3.5)


def puff(x, y, scale=1, colour=CREAM):
    return puffs(colour, (-36, 4, 18), (-10, -8, 25), (22, -2, 21), (46, 8, 13), (0, 8, 17)).marked(
        line("M-18 4a10 10 0 1 1 13-9M22 8a7 7 0 1 1 8-6", dark(colour, 0.25), 2.5)).at(x, y, scale)


def antler(colour=GOLD):
    return stick("M0 0Q-4-34-24-62M-5-28l16-22M-14-46l-22 0", colour, 10)


def dog(coat="#eeb95c"):
    ear = path("M0 0C-34-6-56 34-42 66C-14 70 8 36 0 0z", WOOD)
    return creature(
        301, bone("tail", (-56, -40), limb("M-54-38C-116-40-122-110-84-108q18 4 8 22", coat, 26), motion=sway(16, 4)),
        ellipse(-38, -42, 42, 40, coat), paw(-52, -13, FUR),
        blob([(-52, -26), (-46, -100), (0, -146), (50, -104), (56, -26), (0, -8)], coat).marked(patch(14, -76, 30, 52, FUR)),
        limb("M-10-70v52M42-70v52", coat), paw(-8, -13, FUR, 22), paw(46, -13, FUR, 22),
        path("M-44-128Q8-100 56-128L18-72z", RED), circle(16, -100, 12, GOLD).marked(line("M4-100h24M16-96v8", INK, 2)),
        bone("head", (8, -126), ellipse(10, -186, 80, 68, coat).marked(patch(22, -152, 46, 36, FUR), patch(20, -200, 10, 50, FUR)),
             patch(-10, -218, 9, 6, FUR).both(20), path("M13-154h20v12a10 11 0 0 1-20 0z", ROSE), snout(23, -170), cheeks(18, -166, 104),
             motion=sway(4)),
        bone("ear", (-42, -236), ear.at(-42, -238), parent="head", motion=sway(6, 2)),
        bone("other_ear", (62, -236), ear.at(-42, -238).flip(12), parent="head", motion=sway(-6, 2)), eyes(20, -192, 60),
        stick("M84-10l44-8", CREAM, 10), puffs(CREAM, (80, -16, 8), (82, -3, 8)), puffs(CREAM, (130, -25, 8), (132, -12, 8)))


def rabbit():
    ear = ellipse(0, -56, 21, 60, FUR).marked(patch(0, -50, 10, 42, PINK))
    pounding = keys(turn=(0, (-16, "out"), (3, "in"), (-16, "out"), (0, "in")))
    return creature(
        302, puffs(FUR, (-84, -44, 17), (-74, -28, 16), (-92, -28, 14)),
        blob([(-76, -34), (-62, -108), (-18, -136), (28, -104), (36, -32), (-20, -8)], FUR).marked(
            path("M-90-150H60v84Q-20-44-90-70z", JADE, ink=3), line("M-44-134l44 56M20-128l-26 40", CREAM, 6), line("M-90-70Q-20-44 60-66", GOLD, 9)),
        paw(-44, -14, FUR, 30), paw(14, -13, FUR, 27),
        bone("ear", (-44, -216), ear.at(-44, -212, 1, -18), parent="head", motion=sway(6)),
        bone("other_ear", (6, -220), ear.at(6, -216, 1, 12), parent="head", motion=sway(7, 1, 0.3)),
        bone("head", (-16, -120), blob([(-84, -158), (-62, -218), (-12, -234), (38, -214), (58, -158), (-12, -118)], FUR),
             box(0, -141, 13, 13, WHITE, 3), snout(0, -162, ROSE, 0.8), cheeks(-6, -156, 88), blossom().at(-58, -216, 0.42), motion=bob(3, 2)),
        eyes(-4, -180, 54, iris=SCARLET), ellipse(88, -66, 46, 12, IRON), stick("M98-66l22-22", ORANGE, 13), leaf(0, 0, 28, 9, LEAF).around(3, 60).at(123, -91, 1, 45),
        bone("pestle", (22, -88), path("M74-186h14l9 116H65z", WOOD), circle(81, -188, 11, WOOD), limb("M22-88l46-16", FUR, 22),
             circle(78, -108, 15, FUR), motion=pounding),
        path("M42-66q46 18 92 0q2 40-22 54l8 12H56l8-12Q40-26 42-66z", STONE).marked(text(88, -34, "药", 26, IRON)))


def monkey(coat="#b9773f"):
    peach = leaf(0, 18, 34, 14, LEAF, -100) + sym("M0-32C10-20 30-14 28 6Q24 26 0 22", "#ff9f9a").marked(line("M0-28q-12 22 0 48", SCARLET, 2.5))
    face = union(SKIN, circle(-12, -226, 29, None), circle(32, -226, 29, None), ellipse(10, -196, 48, 28, None), ink=0)
    return creature(
        303, bone("tail", (-26, -76), limb("M-24-76C-90-40-150-80-132-140c14-36 58-20 44 6q-8 10-18 2", coat, 14), motion=sway(9)),
        limb("M-10-70q-14 28 0 54", coat, 24), paw(-2, -11, SKIN), limb("M16-76l46-16l-4 36", coat, 24), ellipse(66, -48, 20, 12, SKIN),
        bone("arm", (-28, -144), limb("M-26-144q-58 6-70-50", coat, 20), circle(-97, -202, 15, SKIN), motion=sway(8, 2)),
        ellipse(0, -112, 42, 54, coat).marked(patch(8, -112, 24, 36, SKIN)),
        path("M-42-94q42 14 84 0l4 30-22-6-14 14-20-12-22 8-14-10z", GOLD).marked(line("M-24-90l4 16M0-86v14M24-90l-2 14", INK, 4)),
        bone("peach", (28, -142), limb("M28-142q46 22 72-14", coat, 20), peach.at(110, -190), ellipse(106, -162, 17, 11, SKIN), motion=sway(7)),
        leaf(-24, -160, 56, 22, RED, -118), ellipse(2, -160, 40, 15, RED),
        bone("head", (2, -160), circle(-64, -216, 23, coat).marked(patch(-64, -216, 12, 13, SKIN)).both(2), leaf(0, -264, 40, 14, coat).turn(14, 0, -264),
             leaf(0, -264, 34, 12, coat, -30), ellipse(2, -218, 66, 58, coat).marked(face), patch(7, -205, 2.5, 2.5, INK).both(12),
             path("M-8-194q20 6 40 0q-4 20-20 20t-20-20z", WINE, ink=3, shade=False), cheeks(10, -202, 74), motion=sway(5, 1, 0.25)),
        eyes(11, -226, 42, 10))


def fox(coat="#ee6a35"):
    tail = path("M0 0C-56-40-62-120-16-170q2 22 14 26Q2-186 30-214C26-170 70-130 48-66Q36-26 0 0z", FLAME).marked(
        path("M-70-96q26 10 34-14q14 26 30 0q16 26 32-2q14 20 50 6V-230H-70z", GOLD, flat=True), patch(20, -196, 44, 44, "#fff0b0"))
    ear = path("M-52-222Q-66-276-44-304Q-8-284 2-246z", coat).marked(path("M-40-236q-8-30-2-44q20 14 26 32z", FUR, flat=True), patch(-46, -304, 26, 18, COAL))
    head = sym("M0-258Q52-258 62-212l22 14-14 6 8 12Q40-150 0-142", coat).marked(path("M0-160Q20-206 90-204v70H-90v-70Q-20-206 0-160z", FUR, flat=True))
    return creature(
        304, (bone(f"tail{i}", (-24, -34), tail.at(-24, -30, size, turn), motion=sway(6, 1, i / 3))
              for i, (size, turn) in enumerate(((1.1, -18), (0.95, -50), (0.72, -82)))),
        ellipse(-6, -40, 44, 38, coat), paw(-14, -11, COAL, 22),
        blob([(-10, -24), (-4, -100), (30, -164), (68, -108), (70, -24), (30, -10)], coat),
        limb("M24-70v52M58-70v52", coat, 20), limb("M24-36v22h6M58-36v22h6", COAL, 20),
        path("M4-150h66q12 34-8 54l-4-10-18 30-16-28-6 10Q-4-118 4-150z", FUR),
        bone("head", (34, -150), group(ear.both(), head, flame(GOLD, CREAM).flat().at(4, -234, 0.32), snout(6, -166, size=0.8),
                                       line("M-38-206l-10-7M46-206l10-7", WINE, 4)).at(34, 0), motion=sway(3)),
        eyes(38, -200, 58, 10, GOLD), bone("wisp", (136, -130), glow(136, -130, 40), flame().at(136, -130, 0.45), motion=bob(10) | flicker()))


def turtle(skin="#8fb989", shell="#3d4f66"):
    def plate(x, y):
        return poly([polar(33, 30 + 60 * i) for i in range(6)], light(shell, 0.14), edge=GOLD, ink=3, shade=False).at(x, y)

    trigram = line("M-13-10h26M-13 0h9m8 0h9M-13 10h26", GOLD, 3.5)
    return creature(
        305, leaf(-118, -52, 48, 18, skin, -105), limb("M-54-50v32M62-50v32", dark(skin), 38),
        bone("head", (60, -74), limb("M54-72q46 4 52-50", skin, 44), ellipse(112, -150, 54, 46, skin), line("M104-130q18 12 38-2"), cheeks(116, -138, 60),
             line("M90-156q10 8 20 0M130-156q10 8 20 0", INK, 4), path("M112-178Q74-192 62-140Q84-166 112-168z", WHITE).both(121),
             leaf(124, -112, 52, 20, WHITE, 176), motion=sway(4)),
        path("M-128-58C-132-230 84-230 82-58z", shell).marked(
            (plate(x, y) for x, y in ((-24, -150), (-24, -88), (-78, -120), (30, -120), (-78, -182), (30, -182), (-132, -88), (84, -88), (-78, -58), (30, -58))),
            taiji().at(-24, -146, 0.5), (trigram.at(x, y) for x, y in ((-78, -118), (30, -118), (-24, -90)))),
        limb("M-90-44l-4 26M28-44l4 26", skin, 42), line("M-100-8v8M-86-8v8M26-8v8M40-8v8"), rect(-138, -68, 230, 24, STRAW, 12),
        box(-24, -188, 54, 9, WOOD, 4), stick("M-2-208l16-14", BRONZE, 6), ring(-50, -212, 10, BRONZE, 5, ink=3), ellipse(-24, -210, 25, 19, BRONZE), circle(-24, -232, 6, BRONZE),
        bone("steam", (16, -236), line("M16-234q-10-12 0-22t0-22", WHITE, 6), motion=drift(6, -24)), seconds=3)


def panda(black="#3a3540"):
    foot = ellipse(0, 0, 30, 34, black).marked(patch(0, 8, 14, 13, PINK), patch(0, -18, 5, 6, PINK).around(3, 80))
    return creature(
        306, group(thatch(190, 60)).at(-66, -120, 0.8, -62),
        blob([(-92, -44), (-78, -130), (0, -170), (78, -130), (92, -44), (0, -4)], FUR).marked(
            path("M-110-190H110v84Q0-140-110-106z", black, flat=True), line("M-100-62Q0-30 100-62", RED, 16)),
        leaf(6, -46, 40, 14, RED, 160), leaf(6, -46, 40, 14, RED, 205), circle(6, -46, 9, RED), foot.at(-70, -33, 1, -22).both(),
        limb("M-70-128q-20 40 30 36", black, 38),
        bone("head", (0, -150), circle(-60, -270, 27, black).both(4), ellipse(4, -212, 86, 72, FUR),
             patch(0, 0, 21, 28, black).at(-24, -212, 1, 28).both(12), patch(-21, -215, 11, 12, WHITE).both(12),
             leaf(22, -170, 46, 12, LEAF, 100), snout(12, -186), cheeks(10, -180, 116), motion=sway(3)), eyes(12, -215, 64, 8),
        bone("staff", (70, -128), bamboo(280).at(112, -4, 1, 5), limb("M70-128q24 16 46 4", black, 38), motion=sway(4, 1, 0.3)))


def tiger(coat="#f4f1ea", stripe="#39435c"):
    def stripes(*marks):
        return [leaf(x, y, length, 13, stripe, turn, flat=True) for x, y, length, turn in marks]

    gust = line("M0 0h54a15 15 0 1 0-15-15M-14 16h88a11 11 0 1 1-11 11", "#9fdbe8", 6)
    head = sym("M0-262Q66-262 80-204l14 16-12 4 8 18-16-2Q52-124 0-124", coat).marked(
        group(stripes((-96, -212, 50, 96), (-96, -186, 46, 88))).both(), line("M-15-250h36M-11-238h28M-18-225h42M3-250v25", stripe, 5.5))
    return creature(
        307, bone("gust", (-110, -240), gust.at(-110, -250), motion=drift(50, -6)),
        bone("tail", (-104, -110), limb("M-104-110C-170-110-128-190-164-214", coat, 22), line("M-142-128l12-8M-154-160l18 2M-156-192l16-8", stripe, 8), motion=sway(10)),
        limb("M-60-70l8 52M82-80l10 62", dark(coat, 0.12), 38), paw(-46, -14, dark(coat, 0.12)), paw(98, -14, dark(coat, 0.12)),
        union(coat, ellipse(-16, -102, 106, 58, None), rect(-116, -104, 48, 96, None, 22), rect(6, -104, 50, 96, None, 22)).marked(
            stripes((-86, -164, 70, 172), (-54, -176, 84, 180), (-22, -176, 74, 184), (-126, -64, 40, 90), (-2, -62, 36, 90), (-2, -42, 30, 90))),
        paw(-88, -15, coat, 30), paw(36, -15, coat, 30), stick("M0-140Q50-84 112-136", RED, 10), circle(60, -104, 13, GOLD),
        bone("head", (52, -130), group(circle(-56, -252, 24, stripe).marked(patch(-54, -250, 12, 12, PINK)).both(), head,
                                       path("M-14-158h44q-2 28-22 28t-22-28z", WINE, shade=False), poly([(-12, -156), (-2, -156), (-6, -140)], WHITE, ink=2).both(8),
                                       puffs(WHITE, (-6, -166, 16), (22, -166, 16)), sym("M0-7q12 0 11 4T0 8", ROSE).at(8, -178),
                                       line("M-44-220l30 10M56-220l-30 10", stripe, 6)).at(52, 0), motion=sway(3)),
        eyes(58, -198, 66, 11, ICE))


def beast_head(colour, mane, horn):
    """The horned, maned head of the qilin and the dragon, centred between the eyes."""
    return group(leaf(0, 0, 94, 34, mane).around(7, 190).at(-14, 4, 1, -80), antler(horn).at(-22, -36), antler(horn).flip().at(20, -38, 0.9),
                 leaf(-42, -16, 48, 22, colour, -66), leaf(30, 44, 44, 22, mane, 186),
                 union(colour, ellipse(-4, 0, 56, 48, None), ellipse(34, 24, 46, 27, None)).marked(patch(34, 46, 56, 16, "#ffeab8")),
                 patch(50, 12, 3.5, 4.5, INK), patch(66, 10, 3, 4, INK), line("M6 28q26 16 66 2"), poly([(18, 34), (28, 37), (22, 47)], WHITE, ink=2),
                 leaf(-6, -22, 34, 12, mane, -72), leaf(18, -24, 30, 11, mane, 66), patch(-26, 20, 11, 6, alpha(BLUSH, 0.75)))


def qilin(coat="#f0b94a", mane=TEAL):
    scales = line("M0 0a10 10 0 0 0 20 0", dark(coat, 0.28), 2.5).row(8, 20)

    def leg(data, x, y, colour):
        return group(limb(data, colour, 22), leaf(x - 6, y - 14, 32, 14, mane, -50), path(f"M{x - 12} {y - 8}h24l4 18h-30z", BARK))

    return creature(
        308, bone("tail", (-84, -140), flame(mane, light(mane, 0.5)).at(-122, -176, 1.15, -42), motion=sway(10)),
        leg("M-36-110l-8 34 8 30", -36, -44, dark(coat, 0.14)), leg("M40-116l50 6-4 30", 86, -78, dark(coat, 0.14)),
        leg("M-62-116l-18 38 2 34", -78, -44, coat), leg("M24-110v66", 24, -44, coat),
        union(coat, ellipse(-18, -130, 78, 44, None), ellipse(38, -166, 34, 58, None)).marked(
            (scales.at(-104 + i % 2 * 10, -164 + 15 * i) for i in range(4)), patch(66, -140, 20, 56, "#ffeab8")),
        path("M-56-174q26-8 54 0v40q-26 16-54 0z", RED).marked(ring(-29, -152, 9, GOLD, 4)),
        bone("clouds", (0, -20), puff(-62, -20), puff(36, -18, 1.05), puff(104, -54, 0.55), motion=wave("x", 5)),
        bone("head", (40, -190), beast_head(coat, mane, CREAM).at(48, -232, 0.92), motion=sway(4)), eyes(52, -236, 42, 10), seconds=2.2)


def phoenix(coat="#e2483d"):
    def plume(colour):
        return group(path("M0 0C-30 40-80 20-118 52C-76 56-24 62 0 0z", colour), leaf(-100, 46, 62, 40, GOLD, -110), circle(-126, 55, 9, TEAL))

    wing = group((leaf(0, 0, length, 30, colour, turn) for length, colour in ((140, GOLD), (104, FLAME)) for turn in (-96, -78, -60, -42, -24)),
                 leaf(0, 0, 74, 52, coat, -56))
    hovering = bob(7)
    return creature(
        309, bone("halo", (20, -210), glow(20, -210, 130, "#ffc46a", 0.6), motion=pulse()), bone("body", (0, -130), motion=hovering),
        (bone(f"plume{i}", (-10, -104), plume(colour).at(-6, -108, 1, turn), parent="body", motion=sway(5, 1, i / 4))
         for i, (colour, turn) in enumerate(((ROSE, 30), (coat, 8), (FLAME, -14)))),
        bone("far_wing", (34, -150), wing.flip().at(34, -150, 0.92), parent="body", motion=sway(-12)),
        bone("wing", (-8, -150), wing.at(-8, -150), parent="body", motion=sway(12)),
        bone("breast", (0, -130), stick("M6-90l4 34-10 12M10-56l10 12M32-92l18 20-4 16", GOLD, 5),
             union(coat, ellipse(14, -126, 42, 46, None), ellipse(24, -180, 21, 46, None)).marked(
                 patch(30, -122, 24, 40, "#ffd98a"), line("M12-136q8 10 16 0q8 10 16 0M18-118q8 10 16 0q8 10 16 0", FLAME, 2.5)), parent="body"),
        bone("head", (24, -190), group(stick("M0 0q-2-22-12-38", GOLD, 4), leaf(-10, -32, 30, 20, TEAL, -24)).around(3, 60).at(20, -254, 1, -12),
             leaf(0, 0, 30, 14, GOLD).around(5, 130).at(26, -196, 1, 180), ellipse(26, -228, 44, 38, coat).marked(patch(38, -220, 34, 22, "#ffe6c0")),
             path("M34-220q18-8 34 8q-16 10-32 4z", GOLD), patch(10, -212, 10, 6, BLUSH), parent="body", motion=sway(4, 1, 0.2)),
        eyes(36, -230, 36, 8), seconds=1.8)


def dragon(coat="#3fa6a0", mane="#f4f0dc"):
    spine = "M26-206C-60-230-96-150-20-132C80-112 84-52 0-52C-60-52-118-50-124-110"
    claw = leaf(0, 0, 24, 10, CREAM).around(3, 80) + circle(0, 0, 11, coat)
    fins = ((-20, -226, -20), (-52, -208, -50), (-72, -176, -85), (46, -132, 35), (72, -106, 65), (-64, -74, 10), (-90, -86, 40))
    surf = path("M-130 0q-10-34 22-40q22-2 22 16q20-30 50-18q12 8 6 18q26-28 54-14q10 8 4 16q30-34 62-18q22 16 0 26q24 0 36 14z", BLUE).marked(
        line("M-130-30q20-22 44 2M-80-34q30-18 50 6M-20-34q30-16 50 6M40-34q30-20 60 6", WHITE, 9))
    return creature(
        310, bone("body", (0, -130), motion=bob(6)),
        bone("tail", (-124, -106), flame(GOLD, mane).at(-128, -146, 0.95, -8), parent="body", motion=sway(12)),
        bone("coils", (0, -130), (leaf(x, y, 34, 20, GOLD, turn).at(0, 6) for x, y, turn in fins), limb("M-10-52C-60-52-118-50-124-110", coat, 32),
             limb(spine.split("C-60-52")[0], coat, 48), line("M-10-52C-30-52-50-52-70-56", coat, 32), line(spine, "#ffeab8", 13).at(3, 9),
             (line(f"M{x} {y}a7 7 0 0 0 14 0a7 7 0 0 0 14 0", dark(coat, 0.3), 2.5) for x, y in ((-60, -188), (-40, -148), (0, -138), (30, -118), (16, -70), (-26, -66))),
             limb("M-44-146l-34 20", coat, 16), claw.at(-84, -122, 1, -120), limb("M30-124l50-16 26-8", coat, 16), claw.at(112, -150, 1, 40), parent="body"),
        bone("pearl", (140, -176), glow(140, -176, 52), circle(140, -176, 19, "#fff2b8"), shine("M130-180q2-8 10-8"), parent="body", motion=pulse(0.1, 2)),
        bone("surf", (0, 0), surf, motion=wave("x", 6)),
        bone("head", (20, -206), beast_head(coat, mane, GOLD).at(36, -246), parent="body", motion=sway(3, 1, 0.2)),
        bone("whiskers", (90, -222), stick("M106-226q34-4 30-30t22-26M62-222q-30 4-34 28t-30 20", GOLD, 3.5, 2), parent="head", motion=sway(4, 2)),
        eyes(41, -251, 44, 11, GOLD), seconds=2.4)


STAGES = [stage() for stage in (dog, rabbit, monkey, fox, turtle, panda, tiger, qilin, phoenix, dragon)]
