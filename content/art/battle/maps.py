"""The six battle maps. Each is one scene three screens wide whose ends join, cut into tiles.

A tile is as tall as the longest screen. Fighters stand at FEET; the shortest screen shows y 230 to 1345 between its bars.
"""

from random import Random

from lib import *

TILE, HEIGHT, HORIZON, FEET = 750, 1624, 985, 1145
WIDTH = 3 * TILE


def battle_map(number, *layers):
    """Whatever crosses an end of the scene comes in again at the other."""
    parts = [(part, part.bounds()) for layer in layers for part in ([layer] if isinstance(layer, Part) else layer)]
    for tile in range(3):
        picture(f"{number}{tile}", (TILE, HEIGHT),
                (part.at(shift, 0) for part, (left, _, right, _) in parts for lap in ((0,) if right - left >= WIDTH else (-1, 0, 1))
                 for shift in [lap * WIDTH - tile * TILE] if left + shift < TILE + 8 and right + shift > -8))


def put(part, *spots):
    """The part at each (x, y[, scale[, turn]])."""
    return [part.at(*spot) for spot in spots]


def strewn(part, count, top, height, seed, scales=(0.7, 1.2), turn=0):
    dice = Random(seed)
    return [part.at((i + dice.random()) * WIDTH / count, top + dice.random() * height, dice.uniform(*scales), dice.uniform(-turn, turn)) for i in range(count)]


def heavens(*stops):
    return sky(down(*stops), HORIZON + 60, WIDTH)


def peaks(base, height, colour, count, seed):
    return mountains(base, height, colour, count, seed, WIDTH)


def land(top, height, fill, count, seed):
    return hills(top, height, fill, count, seed, WIDTH)


def band(top, height, fill, **options):
    return rect(-8, top, WIDTH + 16, height, fill, shade=False, **options)


def courses(top, colour, length):
    """Rows of slabs that grow towards the viewer; `length` of the first row divides the scene evenly."""
    dice, y, slabs = Random(top), top, []
    for row in range(9):
        depth, count = 34 + row * 11, round(WIDTH / (length + row * 22))
        slabs += [rect((i + row % 2 / 2) * WIDTH / count, y, WIDTH / count, depth, dark(mix(colour, WHITE, dice.random() * 0.12), row * 0.022), 7, ink=2.5,
                       edge=dark(colour, 0.3), shade=False) for i in range(count)]
        y += depth
    return [band(top, HEIGHT, dark(colour, 0.3))] + slabs


def stele(words, colour=STONE):
    return group(shadow(0, 0, 56), sym("M0-170q36 0 36 34V-16H0", colour), box(0, -12, 100, 24, dark(colour), 5), text(0, -92, words, 38, WINE, upright=True))


def stone_lamp():
    return group(shadow(0, 0, 42), sym("M0-70h12v54l18 16H0", STONE), box(0, -92, 44, 40, STONE), glow(0, -92, 44), box(0, -92, 20, 22, "#ffe9a8"),
                 sym("M0-146q8 22 44 26l-6 10H0", dark(STONE)), box(0, -70, 60, 10, dark(STONE), 3))


PEBBLE = ellipse(0, 0, 13, 7, STONE, ink=2)


def patch(colour):
    return ellipse(0, 0, 38, 7, colour, flat=True)


# 1. The bamboo grove, on a bright morning.

def stockade():
    stake = sym("M0-190l14 26V0H0", WOOD)
    return group(stake.at(96, 0).row(5, 27).both(), line("M84-50h134M84-130h134", BARK, 7).both(), rect(64, -270, 22, 270, BARK).both(),
                 thatch(250, 56).at(0, -262), plaque("黑风寨", 27).at(0, -230), banner("寨", COAL, 330).at(226, 0))


def falls():
    return group(path("M-190 0L-160-250-110-400-40-430H50L120-380 170-220 200 0z", "#8fae9b", flat=True), path("M50-430L120-380 170-220 200 0H80z", "#7c9e8c", flat=True),
                 path("M-34-430h66L52 0H-52z", down("#d9f1ee", WHITE), flat=True), line("M-16-400v150M12-330v200M-24-190v130M28-110v80", "#a9d3d8", 5),
                 puffs(WHITE, (-60, -14, 34), (0, -26, 44), (60, -12, 34), flat=True), pine().far("#8fae9b", 0.45).at(-96, -396, 0.5))


battle_map(
    1, heavens("#6fb5b0", "#bfe0c4", "#fdf0bf"), sun(420, 620, 84), put(cloud(), (210, 560, 1.2), (560, 690, 0.8), (1300, 540, 1.1), (1760, 600, 1.3)),
    put(birds(), (500, 540), (1900, 560)), peaks(860, 300, "#7fb0a4", 9, 4), pagoda(5).far("#6f9f94", 0.8).at(250, 880, 0.62), falls().at(1130, 970),
    peaks(940, 190, "#5f9a84", 12, 9),
    [bamboo(350 + i * 97 % 200).far("#9cc9a4", 0.62).at(x + dx, 990, 0.9, i * 7 % 9 - 4) for x in range(0, WIDTH, TILE) for i, dx in enumerate(range(-190, 200, 42))],
    mist(950, 130, width=WIDTH), land(HORIZON - 4, 34, "#6a9a58", 6, 2), stockade().at(1870, 990), pavilion().at(500, 975, 0.62),
    land(1040, 16, down("#d2b57c", "#96764a"), 5, 5),
    [bamboo(height, colour).at(x + dx, 1010 + i % 2 * 14, 1.15, turn) for x in range(0, WIDTH, TILE) for i, (dx, height, turn, colour) in enumerate(
        ((-84, 490, -5, "#5f9a62"), (-30, 770, -2, "#4c8a58"), (26, 700, 2, "#5f9a62"), (84, 560, 5, "#6fa85e")))],
    put(bush(), (10, 1036), (770, 1040, 1.1), (1490, 1036)), put(rock(), (690, 1044, 0.7), (1330, 1030), (1590, 1040, 0.6)), stele("翠竹林").at(340, 1016, 0.72),
    put(stone_lamp(), (960, 1024, 0.9)), [poly([(x, 0), (x + 90, 0), (x - 190, 1100), (x - 380, 1100)], down("#fffbd800", "#fffbd840", "#fffbd800"), flat=True) for x in range(700, 2900, 375)],
    strewn(patch("#7a5a3430"), 60, 1060, 520, 1), strewn(PEBBLE, 20, 1200, 330, 2), strewn(grass(), 34, 1024, 22, 3), strewn(grass(), 22, 1220, 280, 4, (1, 1.6)),
    strewn(leaf(0, 0, 30, 7, LEAF, ink=1.5), 26, 520, 800, 5, turn=180))


# 2. The town of blue stone.

def shop(name, tiles, pillars, goods):
    """Two storeys, 300 wide."""
    return group(rect(-130, -380, 260, 170, "#f4ecda"), lattice(64, 70, pillars).at(-76, -306).row(3, 76), roof(320, 70, tiles).at(0, -366),
                 rect(-146, -220, 292, 220, "#f4ecda"), rect(-112, -160, 224, 160, dark(BARK, 0.35)), rect(-116, -62, 150, 62, WOOD), goods.at(-40, -62),
                 rect(112, -210, 18, 210, pillars).both(), roof(350, 50, tiles).at(0, -204), plaque(name, 27).at(0, -178), lantern().at(146, -204, 0.62).both())


def gable():
    return group(path("M-110 0V-290h46v-56h128v56h46V0z", "#efe9dc").marked(rect(-120, -50, 240, 60, "#aeb4b4", ink=2)), roof(150, 20, IRON).at(0, -344),
                 roof(70, 16, IRON).at(90, -288).both(), lattice(52, 64, IRON).at(0, -220))


def archway():
    return group(rect(84, -330, 24, 330, RED).both(), rect(190, -240, 20, 240, RED).both(), box(0, -290, 230, 50, JADE), box(150, -212, 120, 30, JADE).both(),
                 roof(170, 42, INDIGO).at(160, -232).both(), roof(310, 66, INDIGO).at(0, -320), plaque("青石镇", 30).at(0, -284),
                 (box(x, -16, 42, 32, STONE, 5).both() for x in (96, 200)))


JARS = group(sym("M0-52h12C36-40 32-8 18 0H0", BARK), box(0, -24, 19, 19, RED).turn(45, 0, -24), ellipse(0, -53, 15, 6, RED))
STEAMERS = group(box(0, -9, 56, 17, STRAW, 4).row(3, 0, -16), line("M-8-56q-12-14 0-26M12-56q-12-14 0-26", alpha(WHITE, 0.8), 5))
BOLTS = group(box(-44 + 29 * i, -32, 24, 64, colour, 8) for i, colour in enumerate((ROSE, BLUE, GOLD, JADE)))
GARLAND = group(line("M-375 0Q0 130 375 0", INK, 2.5), (lantern(RED if i % 2 else GOLD, False).at(x, 65 - 65 * (x / 375) ** 2, 0.5) for i, x in enumerate(range(-300, 301, 100))))

battle_map(
    2, heavens("#6fa9d6", "#b9dcea", "#f7efd6"), put(cloud(), (160, 470, 1.5), (560, 560, 1.1), (1000, 520, 1.3), (1420, 450), (1850, 500, 1.6)),
    peaks(800, 220, "#8fb4c6", 8, 6), pagoda(6).far("#9db9cc", 0.6).at(400, 900, 0.8),
    [hall(220, 130 + i % 3 * 36, IRON).far("#b7cad4", 0.6).at(i * 250 + 100, 985) for i in range(9)], put(gable(), (750, 990, 1.15), (1500, 990, 1.05)),
    put(willow(), (1330, 990, 1.15)), put(tree(), (1640, 990, 1.1), (2110, 990)), courses(HORIZON, "#9aa7ad", 90),
    shop("醉仙楼", INDIGO, RED, JARS.at(-36, 0).row(2, 66)).at(110, 1000, 1.05), shop("锦绣庄", IRON, WOOD, BOLTS).at(620, 1000, 0.92),
    shop("包子铺", TEAL, WOOD, STEAMERS.at(-34, 0).row(2, 68)).at(1040, 1000), archway().at(1875, 1010, 1.05),
    put(banner("酒"), (300, 1004, 1.05)), put(banner("茶", JADE), (1236, 1004)), put(JARS, (400, 1012), (440, 1020, 0.8), (846, 1016)),
    group(table(150, 60), vase().at(-30, -96, 0.6), gourd().at(30, -94, 0.6)).at(1440, 1024), put(GARLAND, (375, 470), (1125, 470), (1875, 470)),
    strewn(grass(MOSS), 16, 1200, 300, 7), strewn(leaf(0, 0, 16, 10, PINK, ink=1.2), 30, 1030, 460, 8, turn=180))


# 3. The reed marsh, under the moon.

def reeds(stem="#8a9a5a", plume="#f3e8d2"):
    return group(group(line(f"M0 0Q{lean * 0.2} {-tall * 0.6} {lean} {-tall}", stem, 4), leaf(0, -20, tall * 0.55, 9, stem, lean * 0.7 - 8, ink=1.5),
                       leaf(lean, 6 - tall, 72, 22, plume, lean * 0.6 + 14, ink=2)).at(lean * 0.5, 0)
                 for lean, tall in ((-44, 170), (-22, 230), (46, 180), (4, 270), (26, 220)))


def sampan():
    return group(ellipse(0, 10, 150, 10, alpha(NIGHT, 0.25), flat=True), path("M-70-24C-70-100 50-100 50-24z", "#8c7a4e").marked(line("M-40-90v70M-10-90v70M20-90v70", BARK, 2.5)),
                 stick("M104-30l14-104h26", BARK, 4, 2), lantern(GOLD).at(142, -134, 0.6), path("M-150-48Q0-6 160-54Q130 8 70 8H-80Q-130 4-150-48z", BARK))


def stilt_hut():
    return group(rect(-120, -80, 14, 90, BARK).row(4, 75), hall(230, 130, "#a08a58", BARK, "#b89a68", top=thatch).at(0, -70), glow(70, -150, 70),
                 lattice(44, 50).at(76, -150), banner("龙", TEAL, 250).at(150, -70))


def junk():
    sail = path("M0-330Q110-300 130-90H-10z", WINE).marked(line("M-10-290h150", COAL, 3).row(5, 0, 44))
    return group(line("M0-350V-40M-110-250V-40", BARK, 8), sail, sail.at(-116, -10, 0.68), path("M-210-110l70 10 10 40H130l80-36Q180 4 110 4H-130Q-196-10-210-110z", BARK))


battle_map(
    3, heavens("#161d3e", "#34467a", "#8f9cc4"), stars(760, 150, 3, WIDTH), sun(400, 610, 100, "#fdf3cf"),
    put(circle(0, 0, 16, "#e9dcae", flat=True), (366, 580, 1.3), (436, 640), (420, 566, 0.6)), put(cloud("#8f9cc4", 0.8), (280, 680, 1.4), (1200, 560, 1.5), (1750, 620, 1.2)),
    peaks(840, 190, "#2c3a68", 8, 12), band(830, 260, down("#6f86b8", "#2f4a78"), ink=0),
    [ellipse(400 + (i % 2 * 2 - 1) * 12, 846 + i * 19, 90 - i * 7, 4, "#fdf3cfa0", flat=True) for i in range(8)],
    strewn(line("M-30 0q10 5 20 0t20 0t20 0", "#c9d6f060", 3), 50, 850, 170, 2), strewn(reeds().far("#3f5486", 0.8), 30, 846, 14, 5, (0.25, 0.42)),
    junk().tint(NAVY, 0.3).at(1130, 930), stilt_hut().tint(NAVY, 0.2).at(1860, 960, 1.05), sampan().tint(NAVY, 0.15).at(380, 975, 0.85),
    put(lotus(), (930, 1000, 0.7), (1340, 990, 0.6), (1640, 1004, 0.7)),
    [reeds().tint(NAVY, 0.15).at(x + dx, 1040, scale) for x in range(0, WIDTH, TILE) for dx, scale in ((-110, 0.9), (-40, 1.4), (40, 1.25), (116, 0.85))],
    band(1300, 330, down("#2f4a78", "#1b2a50"), ink=0), put(rect(-14, 0, 28, 130, dark(BARK, 0.2), 8), *((x, 1290) for x in range(125, WIDTH, 250))),
    band(1290, 30, dark(BARK, 0.1)),
    [rect(i * 450 + row * 170, top, 450, depth, mix("#9a7c5c", NAVY, 0.12 + (i + row) % 3 * 0.04), ink=3, shade=False).marked(
        line(f"M{i * 450 + row * 170 + 70} {top + depth * 0.4}h130m60 {depth * 0.25}h110", alpha(INK, 0.2), 2.5), circle(i * 450 + row * 170 + 16, top + depth / 2, 3, INK, flat=True).row(2, 418))
     for row, (top, depth) in enumerate(((1030, 40), (1070, 46), (1116, 52), (1168, 60), (1228, 66))) for i in range(5)],
    put(group(rect(-11, -70, 22, 78, BARK, 7), line("M-12-46h24m-24 9h24", STRAW, 5)), *((x, 1034) for x in range(250, WIDTH, 250))),
    strewn(lotus(), 9, 1440, 120, 3), strewn(glow(0, 0, 16, "#e6ff9a", 1), 40, 700, 340, 9))


# 4. The pass in the yellow sands, at sunset.

ADOBE = "#c58f5a"


def rampart(width, height):
    bricks = (line(f"M{-width / 2 + row % 2 * 30} {-row * 34}" + "h44m16 0" * int(width / 60), dark(ADOBE, 0.2), 2.5) for row in range(1, int(height / 34) + 1))
    return group(rect(-width / 2 + 8, -height - 24, 28, 30, ADOBE).row(int(width / 46) + 1, (width - 44) / int(width / 46)),
                 sym(f"M0 {-height}H{width / 2 - 8}l16 {height}H0", ADOBE).marked(bricks))


def camel():
    return group(path("M-44 0l2-44q-8-22 8-30q8-24 20-2q12-24 24 2q14 10 20-6l4-22q14-8 24 4l-12 6Q44-50 22-44L24 0h-6L12-40h-42L-38 0z", INK, flat=True),
                 circle(-12, -98, 7, INK, flat=True), box(-12, -82, 13, 22, INK, 4, flat=True))


def poplar():
    return group(shadow(0, 0, 60), stick("M-4-110l-60-50-8-50m8 50l-36-8M8-150l56-44 6-44m-6 44l34 2M0-170l-8-90", BARK, 9),
                 path("M-24 0C0-50-30-100-8-180h18C6-110 26-60 26 0z", BARK), (puffs(GOLD, (-18, 4, 18), (4, -8, 22), (24, 6, 16)).at(x, y) for x, y in ((-76, -214), (-6, -268), (74, -240), (98, -190))))


def tent():
    return group(shadow(0, 0, 150), rect(-120, -100, 240, 100, PAPER).marked(line("M-130-74h260", WINE, 12)), sym("M0-190Q70-160 134-96H0", SAND), sym("M0-78h32V0H0", WINE), circle(0, -192, 10, GOLD))


battle_map(
    4, heavens("#5d4f8a", "#e0785c", "#fbd58c"), sun(210, 690, 120, "#ffe9a8"), put(cloud("#f6b99a", 0.8), (560, 540, 1.5), (1000, 600, 1.2), (1400, 520, 1.6), (1950, 580, 1.4)),
    put(birds(), (330, 560, 1.3), (1200, 620)), peaks(880, 170, "#a8607a", 7, 3), land(910, 90, "#e39a62", 5, 7).flat(),
    put(camel().far("#8a4a4a", 0.8), *((960 + i * 84, 900, 0.7) for i in range(5))), land(970, 70, "#edb46e", 4, 11).flat(),
    rampart(520, 150).at(720, 1000), group(hall(230, 100, WINE, RED, name="黄沙关").at(0, -246), rampart(330, 236), sym("M0-160q58 0 58 64V0H0", NIGHT), door(84, 116).at(0, 0)).at(540, 1000),
    group(line("M0-330q-30-50 4-96t-10-110", "#6b4a5a70", 26), flame().at(0, -316, 0.8), rampart(120, 262)).at(1400, 990), put(tent(), (1790, 990), (2030, 980, 0.7)),
    land(1014, 22, down("#f0c880", "#c08c4c"), 6, 4), put(poplar(), (20, 1030, 1.2), (1570, 1030, 1.1)), put(banner("狼", COAL, 300), (1930, 1016)), put(banner("关", RED, 270), (290, 1014)),
    put(rock("#c79a6a"), (810, 1044, 0.8), (1220, 1030), (2160, 1040, 0.7)), put(sword(STONE, BARK, IRON), (1020, 1006, 1.1, 168), (1076, 1016, 0.9, 200)),
    strewn(line("M-70 0q35-12 70 0t70 0", "#a8743c60", 3.5), 54, 1060, 520, 3), strewn(grass("#b09a4e"), 16, 1210, 300, 6, (0.9, 1.5)), strewn(PEBBLE.tint(ADOBE), 22, 1050, 480, 8))


# 5. The ridge of falling snow.

SNOW, SNOW_SHADE = "#f7fbff", "#c9dcef"


def summit(colour):
    return path("M-330 0L-150-250-100-220 0-420 90-270 130-300 340 0z", down(colour, alpha(colour, 0.2)), flat=True).marked(
        path("M-200-180l60-10 30 40 50-90 40 70 50-80 50 70 50-30 90 50V-440H-200z", SNOW, flat=True), path("M0-420l20 150-30 90L60 0H340V-420z", "#4a6a9a28", flat=True))


def fir():
    tier = sym("M0-110Q30-40 84 0Q40 16 0 8", "#3f6f6a").marked(path("M-90-120H90V-34q-30 22-50-4q-20 26-40 2q-22 24-42-4q-24 24-48 4z", SNOW, ink=2, shade=False))
    return group(rect(-11, -60, 22, 60, BARK), (tier.at(0, -56 - 66 * i, 1 - i * 0.2) for i in range(4)))


def plum():
    twigs = "M0 0Q-16-70 14-120T70-220M12-116Q-40-140-70-200M-36-146l-64-4M44-168l76-10M-54-176l14-64"
    return group(stick(twigs, dark(BARK), 9), (blossom(SCARLET).inked(1.5).at(x, y, 0.3) for x, y in (
        (70, -222), (-70, -202), (-100, -150), (120, -180), (-40, -240), (84, -172), (50, -190), (-58, -150), (24, -140), (-50, -208), (-22, -128))))


def rope_bridge():
    crag = path("M150 0l10-190 50-30 110 20L350 0z", "#8497b4").marked(path("M140-240H360v70q-50 26-90 0q-60 30-130-4z", SNOW, ink=2))
    return group(line("M-170-250Q0-160 170-250", BARK, 4), (line(f"M{x} {-205 - 45 * (x / 170) ** 2}v48", BARK, 3) for x in range(-150, 151, 30)),
                 stick("M-170-200Q0-110 170-200", WOOD, 9), crag.both(), stick("M170-200v-60", BARK, 8).both())


battle_map(
    5, heavens("#5f7fb4", "#a9c4e2", "#eef4fa"), sun(580, 560, 54, WHITE), put(summit("#7f9cc8"), (60, 920, 0.85), (700, 920, 0.8), (1420, 920, 0.95), (2020, 920, 0.8)),
    put(summit("#6a88b8"), (350, 960, 1.1), (1100, 960, 1.2), (1760, 960, 1.05)), mist(930, 170, WHITE, WIDTH), strewn(fir().far("#a9c0dc", 0.7), 34, 965, 16, 4, (0.3, 0.5)),
    land(HORIZON, 36, SNOW_SHADE, 6, 3).flat(), hall(250, 130, "#e6eff8", WINE, name="听雪寺").at(400, 996, 0.9), rope_bridge().at(1125, 1010, 0.9),
    pagoda(4, "#e6eff8", WINE).at(1900, 996, 1.05), land(1026, 22, down(SNOW, "#b4cbe6"), 5, 8),
    put(fir(), (-20, 1040, 1.5), (90, 1026, 0.9), (740, 1044, 1.35), (1480, 1040, 1.45), (1590, 1024, 0.9), (2130, 1024)), put(plum(), (620, 1030, 1.05), (1720, 1030)),
    put(stone_lamp(), (230, 1026, 0.75), (2030, 1030, 0.8)), stele("落雪岭", "#a9b6c8").at(1125, 1034, 0.7), strewn(patch("#8fb0d850"), 50, 1060, 520, 2),
    [ellipse(i * 50, 1236 + i % 2 * 16, 13, 5, "#8fb0d880", flat=True) for i in range(45)],
    strewn(rock("#8497b4") + path("M-46-36l22-28 34 4 20 24q-20 12-34 0q-20 14-42 0z", SNOW, ink=2.5), 7, 1330, 170, 5, (0.6, 0.9)),
    strewn(circle(0, 0, 5, "#ffffffd8", flat=True), 230, 100, 1400, 6, (0.5, 1.4)))


# 6. The summit above the clouds, at dawn.

MARBLE = "#e9e2e4"


def isle(*on_top):
    return group(path("M-130 0L-90 90-50 110-10 210 40 120 84 84 130 0z", "#8a7aa8").marked(line("M-50 10l10 90M40 10L20 130", "#6f6090", 4)), ellipse(0, 0, 134, 18, JADE), on_top)


def crane():
    return group(line("M-26 6l-44 14m44-10l-40 20", INK, 2), leaf(-4, 0, 70, 26, WHITE, 18, ink=2), ellipse(0, 0, 30, 11, WHITE, ink=2), leaf(0, 0, 84, 30, WHITE, -28, ink=2),
                 line("M26-2q20-2 34-14", COAL, 5), line("M62-17l18-2", AMBER, 3), circle(60, -18, 4, RED, flat=True))


def cloud_sea(y, colour, seed):
    return [band(y, 200, colour, ink=0)] + strewn(puffs(colour, (-60, 10, 40), (0, -6, 54), (64, 12, 38), flat=True), 17, y - 6, 20, seed)


BALUSTER = group(rect(0, -62, 125, 50, MARBLE, ink=3).marked(swirl("#b9aab8", 6).at(62, -36, 0.5)), box(62, -72, 125, 11, MARBLE, ink=3), rect(-11, -92, 22, 92, MARBLE, 3), circle(0, -100, 12, GOLD))
BRAZIER = group(flame(PURPLE, PINK).at(0, -116, 0.9), glow(0, -120, 80, PURPLE, 0.5), censer(BRONZE, False))

battle_map(
    6, heavens("#2f2a66", "#9a6aa8", "#ffc9a0", "#fff0c4"), stars(520, 90, 8, WIDTH), rays(375, 760, 370, "#fff0b8", 16), sun(375, 760, 110), peaks(850, 300, "#7f68a4", 11, 14),
    cloud_sea(850, "#f6c9c4", 1), isle(pagoda(3, GOLD).at(0, 0, 0.8)).far("#c9a0c4", 0.35).at(1010, 730, 0.75), isle(pine().at(-20, 0, 0.6)).far("#c9a0c4", 0.2).at(1310, 650, 0.7),
    isle(pavilion(GOLD).at(0, 0, 0.7)).far("#c9a0c4", 0.3).at(90, 650, 0.55), isle(pine().at(0, 0, 0.6)).far("#c9a0c4", 0.3).at(670, 620, 0.45),
    group(hall(230, 110, GOLD).at(0, -200), hall(400, 170, GOLD, name="凌云殿")).at(375, 950, 0.78),
    group(glow(0, -220, 230, ICE, 0.6), sword("#cfd6ea", PLUM).at(0, -200, 4.6, 180), line("M-60-300Q-150-120-330-60", IRON, 6).both()).at(1875, 930),
    cloud_sea(945, "#fff1e6", 2), put(crane(), (560, 560), (1160, 590, 1.1), (1660, 600, 0.8), (2080, 660)), courses(1020, "#c9bcc8", 120),
    put(BALUSTER, *((x, 1026) for x in range(0, WIDTH, 125))), put(pine(), (750, 1040, 1.25), (1500, 1040, 1.15)), put(BRAZIER, (40, 1052, 0.8), (2190, 1052, 0.8)),
    put(group(circle(0, 0, 330, "#b3a2bc", ink=3, edge="#8a7a98", shade=False), ring(0, 0, 306, GOLD, 9), line("M-30-270h60M-30-246h22m16 0h22M-30-222h60", "#7f6c92", 16).around(8),
              taiji("#ddd2dc", "#8f7ea4").flat().scale(4.4)).scale(1, 0.27), *((x, FEET + 8) for x in (375, 1125, 1875))),
    strewn(cloud(opacity=0.75), 9, 1400, 130, 4, (1.3, 2)))
