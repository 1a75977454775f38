"""The six heroines. They are seen close up, so they stand taller than the shared rig's figures: about 580."""

from lib import *

HAIR = "#2e2630"
NECK, WAIST = (0, -424), (0, -310)


def hand(x, y, skin=SKIN):
    return ellipse(x, y, 12, 14, skin)


def arm(shoulder, elbow, wrist, colour, cuff, skin=SKIN, drape=0):
    """A sleeve and its hand. With `drape` the sleeve is wide, and hangs that far below the wrist."""
    (sx, sy), (ex, ey), (wx, wy) = shoulder, elbow, wrist
    cx, cy = wx + (ex - wx) * 0.25, wy + (ey - wy) * 0.25
    sleeve = stick(f"M{sx} {sy}L{ex} {ey}L{cx} {cy}", colour, 30, 3.5)
    if not drape:
        return group(sleeve, stick(f"M{(ex + wx) / 2} {(ey + wy) / 2}L{cx} {cy}", cuff, 25), hand(wx, wy, skin))
    out = 17 if ex > 0 else -17
    cloth = path(f"M{ex + out} {ey - 8}L{ex} {ey - 16}L{cx} {cy - 16}Q{cx - out} {cy + drape / 2} {(cx * 2 + ex) / 3} {cy + drape}Q{ex + out * 2} {ey + drape * 0.7} {ex + out} {ey - 8}z", colour)
    return group(stick(f"M{sx} {sy}L{ex} {ey}", colour, 32, 3.5), hand(wx, wy, skin),
                 cloth.marked(line(f"M{cx} {cy - 16}Q{cx - out} {cy + drape / 2} {(cx * 2 + ex) / 3} {cy + drape}", cuff, 18)))


def bodice(colour, collar, sash, skin=SKIN):
    return group(rect(-13, -446, 26, 44, dark(skin, 0.08)),
                 sym("M0-406L14-424Q34-416 50-406Q48-350 36-304H0", colour).marked(
                     stick("M-17-426L14-378", collar, 11, 2), stick("M17-426Q4-380-32-338", collar, 11, 2)),
                 box(0, -312, 80, 32, sash, 6))


def gown(colour, hem, *patterns):
    return group(ellipse(-22, -6, 17, 9, hem).both(),
                 sym("M0-310H37C62-230 60-100 102-16Q54 0 0-8", colour).marked(
                     line("M-104-20Q-54-4 0-12Q54-4 104-20", hem, 18), line("M-20-280Q-30-140-50-24M20-280Q30-140 50-24M0-200V-22", dark(colour, 0.18), 2.5), patterns))


def riding_coat(colour, hem, trousers, boots):
    leg = group(path("M0-280H36L56-110H18z", trousers), path("M17-124H58L54-30q20 10 22 30H22z", boots), box(37, -122, 48, 15, hem, 6))
    skirt = path("M2-310H37Q66-240 84-150Q46-134 16-142z", colour).marked(line("M2-310L16-144Q46-136 84-152", hem, 18))
    return group(leg.both(), skirt.both())


def ribbons(colour, length=170):
    return path(f"M-4-304q-20 {length / 2} -12 {length}l14-8q-4 {-length / 2} 8 {8 - length}z", colour).both(3) + circle(3, -308, 9, colour)


def braid(x, y, links, dx=0, colour=HAIR):
    return group(leaf(x + dx * links, y + 19 * links - 12, 44, 18, colour, 180), [ellipse(x + dx * i + i % 2 * 3, y + 19 * i, 12, 14, colour) for i in range(links)][::-1])


def face(skin=SKIN, brows="M12-503q14-7 28-1", lips="M-9-452q9 7 18 0", brow_colour=HAIR):
    return group(ellipse(-49, -480, 8, 12, skin).both(), sym("M0-544Q50-544 50-490Q48-446 0-430", skin, shade=False),
                 ellipse(-31, -463, 11, 6, alpha(BLUSH, 0.5), flat=True).both(), line(brows, brow_colour, 3).both(),
                 line("M2-471l-3 6h3", dark(skin, 0.3), 2), line(lips, "#c8453f", 4.5))


def gaze(iris, tilt=0):
    eye = path("M-13 2Q-2-12 13-3Q8 9-2 8Q-9 8-13 2z", WHITE, flat=True).marked(
        circle(0, -1, 8, iris, flat=True), circle(0, -1, 4, NIGHT, flat=True), circle(3, -4, 2.4, WHITE, flat=True))
    return (eye + line("M-13 2Q-2-12 13-3l4-3", NIGHT, 3.5)).at(25, -483, 1, -tilt).both()


def parted(colour=HAIR, at=0):
    """The hair over the brow, parted at x = `at`."""
    return path(f"M{at} -528Q{at - 16} -500-50-484Q-66-556 0-558Q66-556 50-484Q{at + 20} -504 {at} -528z", colour).marked(shine("M-38-530q10-16 28-19", 3))


def heroine(tag, behind, legs, torso, head, eyes, *in_front):
    """`behind` and `in_front` are bones, which follow her chest unless they name another parent."""
    def on_chest(bones):
        for each in bones:
            each.parent = "chest" if each.parent == "root" else each.parent
        return bones

    bow = keys(y=(0, 9, 9, 0, 0), turn=(0, 2, 2, 0, 0))
    smile = keys(sy={0.12: 1, 0.22: 0.2, 0.55: 0.2, 0.65: 1})
    return skeleton(f"heroine_{tag}", shadow(0, -2, 116), on_chest(behind), bone("legs", WAIST, legs), bone("chest", WAIST, torso, motion=bob(2)),
                    bone("head", NECK, head, parent="chest", motion=sway(1.6, 1, 0.2)), bone("eyes", (0, -482), eyes, parent="head", motion=blink()),
                    on_chest(in_front), animation("0/idle_01", 3.4),
                    animation("0/idle_02", 3.4, chest=bow, head=keys(turn=(0, 6, 6, 0, 0), y=(0, 4, 4, 0, 0)), eyes=smile))


def lingzhi():
    return stick("M0 0q-6-22 2-42", BARK, 7) + blob([(-26, -48), (-12, -68), (16, -68), (30, -48), (2, -40)], RED).marked(ring(2, -48, 16, GOLD, 3, 11))


def herbalist(green="#8cbf84"):
    basket = group(leaf(0, 0, 78, 20, LEAF).around(4, 70).at(-72, -396, 1, -16), blossom(CREAM).at(-104, -456, 0.34), blossom(GOLD, RED).at(-76, -470, 0.28),
                   path("M-116-408h90l-8 118h-68z", STRAW).marked(line("M-120-390h100", BRONZE, 3).row(6, 0, 18), line("M-100-410v130", BRONZE, 2).row(4, 18)),
                   box(-71, -408, 98, 13, BRONZE, 6))
    kerchief = group(leaf(-48, -528, 50, 22, INDIGO, -70), leaf(-48, -524, 46, 20, INDIGO, -125),
                     path("M-54-516Q-52-574 4-572Q52-570 55-520Q4-562-54-516z", INDIGO).marked(blossom(CREAM, CREAM).flat().at(-30, -548, 0.14).row(4, 22, -2)))
    apron = sym("M0-300H30L46-150Q24-136 0-136", CREAM).marked(leaf(0, -166, 44, 14, JADE, flat=True), leaf(0, -166, 34, 12, JADE, 50, flat=True).both())
    return heroine(
        "herbalist", [bone("basket", WAIST, basket, ellipse(0, -484, 58, 62, "#4a3228"))], [gown(green, PINE), apron, gourd().at(-50, -256, 0.6, 12)],
        [bodice("#e9f0d2", JADE, PINE), line("M-38-410l4 84", BRONZE, 7), arm((-46, -394), (-64, -326), (-10, -300), "#e9f0d2", green)],
        [face(brow_colour="#4a3228"), parted("#4a3228", -14), kerchief], gaze(WOOD, -3),
        bone("braid", (44, -470), braid(46, -458, 7, -2, "#4a3228"), box(33, -334, 20, 8, RED, 3), parent="head", motion=sway(2)),
        bone("arm", (46, -394), lingzhi().at(104, -376, 1, 10), arm((48, -394), (74, -330), (104, -378), "#e9f0d2", green), motion=sway(3)))


def escort():
    spear = group(stick("M112-4V-540", BARK, 9), leaf(112, -536, 84, 26, STEEL), path("M112-542q-26 20-22 58l14-12 8 18 8-18 14 12q4-38-22-58z", SCARLET), circle(112, -540, 8, GOLD))
    tail = path("M-4-580C-70-630-112-540-92-470Q-84-420-118-372C-50-392-48-470-50-510Q-44-556-4-560z", HAIR).marked(shine("M-56-580q-26 24-24 70", 3))
    return heroine(
        "escort", [bone("cape", NECK, path("M-48-412C-100-330-110-200-150-96Q-60-60 70-100L50-412z", COAL).marked(line("M-150-98Q-60-62 70-102", GOLD, 12)), motion=sway(2)),
                   bone("ponytail", (-6, -566), tail, stick("M-8-572q-44-6-52 44M-8-572q44-24 62 6", SCARLET, 7, 2), parent="head", motion=sway(4))],
        [riding_coat(RED, GOLD, COAL, NIGHT), group(box(0, 0, 30, 42, GOLD, 6), text(0, 0, "镖", 22), tassel().at(0, 20, 0.8)).at(40, -262)],
        [bodice(RED, CREAM, COAL), circle(0, -312, 14, GOLD), arm((-48, -394), (-98, -342), (-46, -306), RED, COAL), spear,
         arm((48, -394), (76, -338), (112, -372), RED, COAL), path("M-26-420Q-70-424-74-378Q-44-376-26-420z", IRON).marked(line("M-74-380Q-44-378-26-420", GOLD, 7)).both()],
        [ellipse(-4, -566, 17, 16, GOLD), face(brows="M11-499l29-9", lips="M-9-451q10 4 19-3"), parted(at=20), leaf(-46, -506, 76, 12, HAIR, 182), line("M-30-532Q0-548 40-530", SCARLET, 6)],
        gaze(BARK, 8))


def musician(silk="#b9a6dc"):
    pipa = group(box(0, -150, 17, 130, BARK, 4), stick("M-20-196h40M-20-180h40", CREAM, 5), circle(0, -218, 13, JADE),
                 sym("M0-124h9C16-80 54-40 50 4Q44 46 0 46", "#e3b06c").marked(line("M-20-104h40", BARK, 3).row(5, 0, 13), line("M-30-16q-8 10 0 18", BARK, 3).both()),
                 box(0, 20, 40, 9, BARK, 3), line("M-4 18V-190M4 18V-190", CREAM, 1.5))
    shawl = stick("M-64-330C-150-330-96-220-134-160S-128-70-156-50", PINK, 13).both()
    pin = stick("M0 0l58-20", GOLD, 4, 2) + line("M56-20v36", GOLD, 2) + circle(56, -4, 4, CREAM).row(3, 0, 11)
    return heroine(
        "musician", [bone("shawl", WAIST, shawl, motion=wave("sx", 0.05)), bone("hair", NECK, sym("M0-540H50Q70-440 62-350H0", HAIR))],
        [gown(silk, PLUM, scatter(blossom(CREAM).flat().scale(0.2), 9, -70, -190, 140, 140)), ribbons(ROSE, 210)],
        [bodice("#f1e8f6", PLUM, ROSE)],
        [pin.at(20, -566), pin.flip().at(-20, -566), ring(-20, -592, 17, HAIR, 16, 24, ink=3).both(), ellipse(0, -562, 36, 20, HAIR),
         face(brows="M12-505q14-6 27 3", lips="M-6-452q6 5 12 0"), parted(), blossom(ROSE).at(-40, -544, 0.46), leaf(0, -508, 12, 6, RED, flat=True),
         circle(-51, -460, 4.5, JADE).both(), circle(34, -470, 1.6, INK, flat=True)], gaze(PLUM, -6),
        bone("pipa", WAIST, pipa.at(10, -290, 1, 26), arm((48, -394), (86, -336), (72, -412), "#f1e8f6", silk, drape=150)),
        bone("arm", (-46, -394), arm((-46, -394), (-70, -326), (2, -300), "#f1e8f6", silk, drape=120), motion=sway(2.5, 4)),
        bone("notes", (130, -440), leaf(130, -440, 22, 14, PINK, 40), leaf(150, -400, 18, 12, PINK, 100), motion=drift(30, -60)))


def rider(coat="#2f9a9a", hair="#5a2f22"):
    falcon = group(leaf(-2, -16, 50, 20, BARK, 160), ellipse(0, -36, 21, 32, CREAM).marked(line("M-12-40l4 4 4-4M-10-26l4 4 4-4", WOOD, 2)), leaf(8, -62, 66, 28, WOOD, 168),
                   path("M-16-76q-14 2-12 14l14-4z", GOLD), circle(-2, -72, 16, WOOD).marked(ellipse(-8, -64, 11, 9, CREAM, flat=True)), circle(-8, -74, 3.2, NIGHT, flat=True))
    plait = braid(50, -462, 8, 2, hair) + circle(66, -318, 8, GOLD) + circle(58, -400, 5, SCARLET)
    hat = group(leaf(8, -584, 60, 16, CREAM, 34), sym("M0-600Q22-566 52-542H0", SCARLET).marked(line("M0-600v60M0-600l-26 60M0-600l26 60", GOLD, 3)), circle(0, -600, 7, GOLD),
                puffs(CREAM, *((x, -542 + x * x / 190, 15) for x in range(-51, 52, 17))), circle(0, -519, 6, TEAL))
    return heroine(
        "rider", [bone("bow", WAIST, line("M-92-470L-60-190", CREAM, 2), stick("M-92-470q-2 20-18 40Q-140-320-84-230q18 18 24 40", WOOD, 8), ellipse(0, -484, 58, 58, hair))],
        [riding_coat(coat, CREAM, "#d98a3a", WINE), line("M-70-178l10-10 10 12 10-10 10 12", GOLD, 4).both(), circle(-30, -286, 7, GOLD).row(4, 20)],
        [bodice(coat, CREAM, "#d98a3a", TAN), arm((-48, -394), (-72, -330), (-70, -268), coat, SCARLET, TAN)],
        [face(TAN, "M11-502q14-8 29-4", "M-12-454q12 11 24 0", hair), parted(hair), hat, ring(-53, -460, 8, GOLD, 3).both()], gaze(JADE, 4),
        bone("plaits", (0, -470), plait.both(), parent="head", motion=sway(1.5, 1, 0.4)),
        bone("arm", (48, -394), arm((48, -394), (84, -338), (136, -366), coat, BARK, BARK)), bone("falcon", (132, -376), falcon.at(134, -374), motion=sway(4, 2)))


def artisan(cloth="#4a5578", hair="#262c40"):
    cog = union(BRONZE, circle(0, 0, 15, None), box(0, 0, 9, 42, None).around(8)) + circle(0, 0, 5, NIGHT)
    bird = group(poly([(14, 0), (56, -12), (52, 12)], WOOD), ellipse(0, 0, 26, 16, STRAW), poly([(-34, -18), (-52, -10), (-34, -6)], RED), circle(-26, -12, 13, STRAW),
                 circle(-28, -14, 3, NIGHT, flat=True), cog.at(2, 2, 0.45))
    apron = sym("M0-384H24L36-310L56-160H0", WOOD).marked(stick("M-18-250v-26", STEEL, 5, 2), stick("M0-250v-34", GOLD, 7, 2), ring(18, -268, 8, STEEL, 4, ink=2), box(0, -232, 62, 46, BARK, 6))
    mallet = stick("M-82-290l-16 110", STRAW, 8) + box(0, 0, 62, 34, IRON, 6).at(-98, -176, 1, 8)
    return heroine(
        "artisan", [bone("hair", NECK, sym("M0-550Q72-550 64-446Q40-432 0-440", hair), parent="head")], riding_coat(cloth, STONE, STONE, BARK),
        [bodice(cloth, GOLD, BARK), apron, line("M-22-384l6-36M22-384l-6-36", BARK, 5), box(0, -312, 82, 14, BARK, 4), cog.at(0, -312, 0.7), mallet,
         arm((-48, -394), (-72, -334), (-86, -272), cloth, CREAM), arm((48, -394), (80, -334), (124, -364), cloth, CREAM)],
        [stick("M-44-590l88 20", GOLD, 6), circle(0, -574, 23, hair), cog.at(-46, -590, 0.55), face(brows="M12-504q12-8 27-4", lips="M-7-451q9 5 16-2"),
         path("M-52-474Q-66-558 0-558Q66-558 52-474L42-512H14l-4-12-4 12H-42z", hair).marked(shine("M-38-532q10-16 28-18", 3))], gaze(AMBER),
        bone("lens", NECK, circle(25, -482, 19, alpha(ICE, 0.25), edge=AMBER, ink=4), line("M43-476q14 30 2 56", AMBER, 2), parent="head"),
        bone("bird", (130, -430), bird.at(132, -430), motion=bob(9, 2)),
        bone("wing", (134, -438), leaf(0, 0, 50, 14, CREAM).around(3, 44).at(134, -438, 1, 20), parent="bird", motion=sway(22, 8)))


def swordmaid(snow="#f3f7fb", hair="#dfe6f2", blue="#7fb4dc"):
    flake = line("M0 0v-11M-3-9l3 3 3-3", WHITE, 2).around(6)
    blade = group(path("M-8 20h16v230l-8 22-8-22z", STEEL).marked(line("M0 20v240", blue, 2)), box(0, -6, 11, 48, NAVY, 3), box(0, 20, 44, 11, blue, 5), circle(0, -32, 8, blue))
    return heroine(
        "swordmaid", [bone("mantle", NECK, sym("M0-416H52C96-330 110-160 136-34Q70-14 0-24", blue).marked(scatter(flake, 16, -130, -260, 260, 210, 3)), motion=wave("sx", 0.025)),
                      bone("hair", (0, -530), path("M-52-530C-76-440-70-380-104-290Q-60-300-40-340H50q30 30 62 24C70-390 74-450 52-530z", hair), parent="head", motion=sway(2))],
        [gown(snow, blue), ribbons(NAVY, 190), ring(-34, -256, 9, JADE, 6, ink=2), tassel(blue).at(-34, -244)],
        [bodice(snow, blue, NAVY), blade.at(132, -352, 0.9, 180), arm((48, -394), (72, -326), (132, -346), snow, blue, drape=120),
         arm((-48, -394), (-72, -328), (-8, -318), snow, blue, drape=130),
         puffs(WHITE, (-58, -402, 16), (-42, -412, 17), (-26, -416, 13)).both()],
        [ellipse(0, -568, 22, 18, hair), stick("M-44-570h88", blue, 4, 2), leaf(0, 0, 44, 16, ICE).around(3, 64).at(0, -566),
         face("#ffe8d4", "M11-501l28-5", "M-7-452q7 4 14 0", IRON), parted(hair), leaf(-48, -510, 120, 14, hair, 180).both(), sparkle(0, -512, 7, BLUE)], gaze(BLUE, 5),
        bone("snow", (-110, -460), flake.at(-116, -480), flake.at(90, -560, 0.8), motion=drift(10, 70)))


HEROINES = {draw.__name__: draw() for draw in (herbalist, escort, musician, rider, artisan, swordmaid)}
