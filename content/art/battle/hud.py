"""What lies over a battle: stage badges, portraits' rims, banners, buff icons, and the loadout's marks."""

from lib import *
from Common._martial import EMBLEMS

SUN = "#ffdd7a"


def lettering(words, size, fill=SUN, edge=WINE):
    """Big words with a drop shadow, centred."""
    return text(2, size * 0.07, words, size, INK, INK) + text(0, 0, words, size, fill, edge)


def brush(width, height, colour):
    """One ragged stroke of a broad brush, centred."""
    return path("M-100-22L-84-30-92-38Q0-56 80-44L100-40 84-26 98-14 82-4 96 12 80 20 90 36Q0 52-78 42L-98 44-86 26-100 12-84 0z",
                colour, flat=True).scale(width / 200, height / 100)


def demon_mask():
    eye = path("M8-4L30-14Q30 4 18 4Q10 4 8-4z", SUN, shade=False)
    return group(path("M20-32Q40-36 38-62Q58-34 36-14z", CREAM).both(), sym("M0-40Q42-42 42 0Q40 38 0 46", RED), eye.both(),
                 line("M5-10L34-23", INK, 6).both(), sym("M0 18q16 0 26-6q-4 24-26 24", NIGHT), poly([(10, 19), (15, 31), (20, 16)], WHITE, ink=1.5).both(),
                 sym("M0 4l7 7H0", WINE, flat=True))


# Stage badges

picture("badge_other", 84, circle(0, 0, 36, down(CREAM, SAND), ink=4), centred=True)
picture("badge_lost", 84, circle(0, 0, 36, down("#f7b3a0", "#e8806a"), ink=4), centred=True)
picture("badge_now", 120, glow(0, 0, 60), circle(0, 0, 46, gloss(GOLD), ink=4), ring(0, 0, 39, alpha(CREAM, 0.7), 2), centred=True)
for side, sign in (("left", -1), ("right", 1)):
    picture(f"trail_{side}", (220, 16), circle(50, 0, 4.5, SAND, ink=2).row(3, 19).scale(sign, 1), centred=True)
icon("boss_mask", demon_mask(), size=170)
icon("boss_mark", demon_mask().inked(2), size=48, margin=2)
picture("dot", 8, circle(4, 4, 3.5, PAPER, flat=True))

for name, colour in (("own", JADE), ("foe", RED)):
    picture(f"portrait_{name}", 92, circle(0, 0, 43, gloss(colour), ink=4), circle(0, 0, 36, down(CREAM, light(colour, 0.55)), ink=2), centred=True)

# Banners

picture("word_fight", (420, 190), brush(400, 130, alpha(NIGHT, 0.75)).turn(-4), lettering("开战", 112).turn(-4), centred=True)
picture("word_boss", (400, 120), lettering("强敌来袭", 90), centred=True)
picture("boss_band", (376, 96), rect(-4, 6, 384, 84, down(NIGHT, WINE, WINE, NIGHT), flat=True),
        (line(f"M{x} {y}h{length}", alpha(FLAME, 0.45), 1.5) for x, y, length in ((10, 30, 90), (150, 22, 120), (230, 72, 130), (20, 66, 70))),
        line("M0 7h376M0 89h376", GOLD, 2.5))


def result(name, words, cloth, letters, *behind):
    tail = path("M150-26h92l-26 42 26 42h-92z", dark(cloth, 0.3))
    sash = sym("M0-62Q100-62 184-44V44Q100 26 0 26", gloss(cloth)).marked(line("M-190-34Q0-72 190-34M-190 34Q0-2 190 34", alpha(letters, 0.7), 3))
    picture(f"result_{name}", (520, 380), behind, group(tail.both(), sash).at(0, 46), lettering(words, 104, letters, dark(cloth, 0.45)).at(0, 18), centred=True)


result("win", "胜利", RED, SUN, rays(0, 0, 188), crossed(sword(), 44).at(0, -50, 2.5), sparkle(-170, -70, 20), sparkle(150, -104, 15), sparkle(196, -40, 10))
result("lost", "惜败", IRON, STEEL, sword(STONE, IRON, STONE).inside(poly([(-40, -8), (-4, -22), (0, -12), (40, -34), (40, 60), (-40, 60)], None)).at(-20, -50, 2.3, 196),
       cloud("#8a8f9c").at(-130, -56), cloud("#a3a7b1").flip().at(130, -64, 0.9))
result("over", "收招", INDIGO, SUN, glow(0, -20, 160), taiji().at(0, -68, 1.5), cloud().at(-130, -40, 0.8), cloud().flip().at(130, -40, 0.8))

# Buttons

icon("icon_loadout", book(INDIGO, "阵法").turn(-8), sword().at(34, 6, 0.8, 18), size=72)
icon("icon_blessings", glow(0, 0, 48), (box(0, -22, 36, 74, colour, 4).marked(line("M-7-46h14M0-46v44M-8-32q8 6 16 0M-7-16h14", WINE, 3)).turn(turn, 0, 22)
                                       for colour, turn in ((SAND, -28), (SAND, 28), (SUN, 0))), size=72)

# The buff of each kind of kungfu, in the order of the kinds.

BUFFS = [
    (WINE, sym("M0-42Q30-4 30 14A30 30 0 0 1 0 42", "#ff7d6b") + shine("M-17 12q0 12 10 17", 7)),
    (ORANGE, fist().at(-16, 8, 0.8, 70).fade(0.6) + fist().at(10, -2, 0.9, 70)),
    (TEAL, stick("M34 26H-8a24 24 0 0 1 0-48H14", CREAM, 15, 2) + poly([(8, -46), (44, -22), (8, 2)], CREAM)),
    (IRON, arrow("#c3cbe0").turn(180)),
    (AMBER, sym("M0-38q28 0 28 38q0 20 12 30H0", SUN) + circle(0, -42, 7, SUN) + line("M-26 12h52", AMBER, 6)),
    (INDIGO, crossed(stick("M0-46v92", STRAW, 13, 2)) + star(0, 0, 22, WHITE, 4, 0.4)),
    (RED, path("M-38 40L-20 14Q4-18 14-46Q50-12 14 14L-8 26z", STEEL) + stick("M-26 8l20 24", GOLD, 8, 2)),
    (PLUM, ring(0, 4, 38, CREAM, 6, 20) + star(-22, 16, 22, SUN) + star(22, -14, 24, SUN)),
    (BLUE, shield(STONE, IRON).scale(0.85) + sword().at(0, 0, 1.05, 50)),
    (PINE, puffs("#d9f2b0", (0, -8, 34), (-9, 24, 14), (9, 24, 14)) + circle(14, -4, 10, INK, flat=True).both() + line("M-6 26v10M6 26v10", INK, 4)),
]
for kind, (colour, sign) in enumerate(BUFFS, 1):
    picture(f"buff{kind}", 42, box(0, 0, 39, 39, gloss(colour), 9), sign.inked(1.5).scale(0.36), centred=True)

# The loadout

picture("kind_seal", 36, circle(18, 18, 16, gloss(RED), ink=2.5))
for name, colour in (("own", JADE), ("foe", RED)):
    picture(f"side_{name}", 72, rect(2, 2, 68, 68, light(colour, 0.82), 16, ink=2.5, edge=light(colour, 0.4), shade=False), slice=24)
for name, words, colour, turn in (("counters", "克制", JADE, 0), ("countered", "被克", RED, 180)):
    picture(f"mark_{name}", (108, 46), box(0, 0, 102, 40, gloss(colour), 20), arrow(CREAM).inked(2).at(-29, 0, 0.3, turn), text(14, 0, words, 24, WHITE), centred=True)

# Each kind counters the next; this is the order of the table of kinds.
KINDS = list(zip("爪拳掌指气棍刀腿剑镖", (colour for colour, _ in BUFFS)))
picture("counter_ring", 610, circle(0, 0, 178, "#f1e2bd", flat=True), ring(0, 0, 168, alpha(AMBER, 0.5), 2), ring(0, 0, 248, "#e2cfa2", 12),
        (arrow(GOLD).at(0, -248, 0.46, 90).turn(18 + 36 * i) for i in range(len(KINDS))),
        (group(circle(0, 0, 50, gloss(light(colour, 0.72)), ink=4, edge=colour), ring(0, 0, 42, alpha(WHITE, 0.7), 2), emblem.fit(-33, -33, 66, 66)).at(*polar(248, 36 * i))
         for i, ((_, colour), emblem) in enumerate(zip(KINDS, EMBLEMS.values()))),
        # Each kind's name on a seal at the inner side of its picture, clear of the arrows.
        (group(box(0, 0, 34, 34, gloss(colour), 8, ink=3), text(0, 0, word, 24, WHITE, dark(colour, 0.45))).at(*polar(196, 36 * i))
         for i, (word, colour) in enumerate(KINDS)), centred=True)
