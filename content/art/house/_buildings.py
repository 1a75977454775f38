"""The seven houses as buildings, each standing on the origin, and the carpentry that they share."""

from lib import *

SNOW, MARBLE, LAMPLIGHT, CANE = "#f6faff", "#eef0e6", "#ffe29a", "#b9b45e"


def masonry(x, y, width, height, colour=STONE, course=20):
    joints = (line(f"M{x} {y + row * course}h{width}" + "".join(f"M{x + i * course * 2.6 + row % 2 * course * 1.3} {y + row * course}v{course}"
                                                              for i in range(int(width / course / 2.6) + 1)), dark(colour, 0.2), 2)
              for row in range(int(height / course) + 1))
    return rect(x, y, width, height, colour, shade=False).marked(joints)


def stairs(width, count, colour="#d8d2c2", rise=13):
    """Their top is at the origin."""
    return group(box(0, rise / 2 + rise * i, width + 14 * i, rise, colour, ink=3) for i in range(count))


def balustrade(width, colour=MARBLE, height=44, cap=None):
    count = max(2, round(width / 62) + 1)
    step = width / (count - 1)
    panel = rect(0, -height * 0.74, step, height * 0.7, colour, ink=3).marked(box(step / 2, -height * 0.4, step * 0.5, height * 0.2, dark(colour, 0.3), 5, flat=True))
    post = rect(-6, -height, 12, height, colour, 2) + circle(0, -height - 3, 7, cap or colour)
    return group(panel.row(count - 1, step), post.row(count, step)).at(-width / 2, 0)


def frieze(width, colour=TEAL, trim=GOLD):
    """The painted beam under the eaves; its top is at the origin."""
    count = int(width / 44)
    return rect(-width / 2, 0, width, 24, colour, ink=3).marked(
        poly([(-13, 14), (0, 8), (13, 14), (0, 20)], trim, flat=True).row(count, 44).at(-22 * (count - 1), 0))


def panel_door(width, height, wood, paper):
    """One leaf of a latticed door."""
    upper = rect(-width / 2 + 6, -height + 7, width - 12, height * 0.58, paper, ink=2, shade=False).marked(
        line(f"M-60 {-height - 20}l120 120M60 {-height - 20}l-120 120", wood, 2).row(12, 0, 17).at(0, -70))
    return group(rect(-width / 2, -height, width, height, wood, ink=3), upper, box(0, -height * 0.17, width - 14, height * 0.17, dark(wood), 3, flat=True))


def storey(width, height, pillars=RED, wood=WINE, paper="#fff3cf", beam=TEAL, bays=3):
    """A front of latticed doors between pillars."""
    bay = width / bays
    leaves = panel_door(bay / 2 - 6, height - 30, wood, paper).at(bay / 4 - 3, 0).both()
    return group(rect(-width / 2, -height, width, height, wood), leaves.row(bays, bay).at((bay - width) / 2, 0), frieze(width, beam).at(0, -height + 8),
                 (rect(-9, -height, 18, height, pillars) + box(0, -5, 26, 10, STONE, 3)).row(bays + 1, bay).at(-width / 2, 0),
                 rect(-width / 2, -height, width, 18, alpha(INK, 0.25), flat=True))


def studded_gate(width, height, colour=WINE):
    studs = circle(width * 0.13, -height * 0.86, 3, GOLD, flat=True).row(3, width * 0.125).row(5, 0, height * 0.17)
    return door(width, height, colour) + studs.both()


def couplet(words, x, y):
    return box(x, y, 26, 23 * len(words) + 10, RED, 2, ink=2, shade=False) + text(x, y, words, 20, GOLD, upright=True)


def snowy_roof(width, height, colour):
    w = width / 2
    drifts = f"q{-w * 0.1} 20 {-w * 0.24} 6" + f"q{-w * 0.1} 18 {-w * 0.2} 2" * 3
    icicles = (poly([(x - 5, 4), (x + 5, 4), (x, 22 + i * 7 % 16)], "#d8f0fa", ink=2) for i, x in enumerate(range(int(-w * 0.78), int(w * 0.8), 41)))
    return group(icicles, roof(width, height, colour),
                 sym(f"M0 {-height * 1.2}H{w * 0.62}q14 0 16 18Q{w * 0.8} {-height * 0.42} {w * 1.03} {-height * 0.42}{drifts}Q{w * 0.1} {-height * 0.1} 0 {-height * 0.26}", SNOW, shade=False))


def hut():
    chillies = line("M0-14v80") + group(leaf(0, y, 26, 9, RED, 150 + i % 2 * 60, ink=2) for i, y in enumerate(range(0, 66, 11)))
    window = box(0, 0, 76, 66, "#5a4030", 4).marked(line("M-19-40v80M0-40v80M19-40v80M-40 0h80", STRAW, 5)) + box(0, 36, 92, 9, WOOD, 3)
    planks = rect(-44, -142, 88, 128, WOOD).marked(line("M-22-150v150M0-150v150M22-150v150", BARK, 2.5), box(0, -92, 32, 32, RED, ink=2).turn(45, 0, -92), text(0, -92, "福", 24, GOLD))
    return group(line("M108-318q-22-26 4-48t-6-54", alpha(WHITE, 0.7), 14), masonry(90, -316, 38, 80, "#a89c8a", 14),
                 rect(-170, -180, 340, 172, "#e8cf9c").marked(masonry(-176, -46, 352, 44, "#b5a890", 16), line("M-150-70l14-8 8 10M128-64l12 8 14-6", "#c4a672", 3),
                                                              rect(-170, -180, 340, 36, alpha(INK, 0.2), flat=True)),
                 rect(160, -180, 16, 174, BARK).both(), rect(44, -170, 11, 160, BARK).both(), planks, window.at(108, -102), chillies.at(-74, -140),
                 circle(-112, -84, 22, STRAW).marked(ring(-112, -84, 13, AMBER, 2), ring(-112, -84, 5, AMBER, 2)), stairs(120, 2, STONE).at(0, -16),
                 thatch(450, 84).at(0, -166), thatch(370, 76, "#e3c07a").at(0, -212), line("M-70-296v18M0-296v18M70-296v18", BARK, 4))


def cottage():
    return group(hall(400, 190, name="听松居"), couplet("松风入户", -71, -92), couplet("剑气临门", 71, -92), lantern().at(214, -204, 0.85).both(),
                 stairs(150, 1).at(0, 0))


def water_pavilion():
    view = circle(0, -106, 58, "#fbe3b0", ink=6, edge=BARK, shade=False).marked(mountains(-70, 70, "#7fa79a", 2, width=140).at(-70, 0), circle(20, -130, 10, RED, flat=True))
    return group(rect(-164, -20, 14, 50, BARK).row(5, 78), rect(-146, -190, 292, 166, "#f6e6c4"), view, lattice(50, 104).at(104, -106).both(),
                 frieze(300, INDIGO).at(0, -182), rect(140, -190, 17, 166, WINE).both(), fence(104, 42, RED).at(118, -26).both(), box(0, -20, 372, 18, WOOD, 3),
                 roof(400, 64, JADE).at(0, -184), rect(-92, -290, 184, 44, "#f6e6c4"), plaque("临江榭", 22).at(0, -262), roof(290, 62, JADE).at(0, -286))


def school():
    return group(masonry(-246, -34, 492, 34), storey(420, 176, beam=INDIGO).at(0, -34), studded_gate(118, 126).at(0, -34), stairs(150, 3).at(0, -34),
                 roof(560, 66, IRON).at(0, -204), rect(-158, -322, 316, 58, RED), lattice(44, 30).row(5, 60).at(-120, -288), roof(440, 84, IRON).at(0, -312),
                 circle(0, -414, 13, GOLD))


def manor():
    tiles = "#4a4a5e"
    return group(masonry(-226, -26, 452, 26), storey(390, 168, BARK, WOOD, beam=WINE).at(0, -26), door(112, 126, "#5a2a22").at(0, -26), stairs(140, 2).at(0, -26),
                 roof(520, 58, tiles).at(0, -188), storey(270, 116, BARK, WOOD, LAMPLIGHT, WINE).at(0, -244), fence(320, 36, RED).at(0, -240),
                 roof(400, 82, tiles).at(0, -354), plaque("枫林山庄", 24).at(0, -178), lantern(ORANGE).at(172, -356, 0.6).both())


def lodge():
    wing = group(storey(120, 112, WINE, BARK, LAMPLIGHT, NAVY, 1), snowy_roof(190, 52, NAVY).at(0, -106))
    return group(glow(0, -110, 300, GOLD, 0.35), wing.at(214, -26).both(), masonry(-284, -28, 568, 28, "#9aa3b4"), storey(320, 176, WINE, BARK, LAMPLIGHT, NAVY).at(0, -28),
                 stairs(130, 2, "#dfe8f2").at(0, -28), snowy_roof(440, 66, NAVY).at(0, -198), storey(190, 92, WINE, BARK, LAMPLIGHT, NAVY).at(0, -268),
                 snowy_roof(320, 74, NAVY).at(0, -354), plaque("雪岭别院", 22).at(0, -180), lantern().at(184, -196, 0.7).both())


def palace():
    wing = group(storey(110, 104, bays=1), roof(176, 50, GOLD).at(0, -98))
    return group(wing.at(222, -44).both(), masonry(-290, -46, 580, 46, MARBLE, 23), storey(340, 160).at(0, -46), glow(0, -110, 110), studded_gate(100, 118, RED).at(0, -46),
                 balustrade(200, height=34, cap=GOLD).at(186, -44).both(), stairs(140, 4, MARBLE).at(0, -46), roof(470, 56, GOLD).at(0, -200),
                 storey(250, 88).at(0, -254), plaque("云海仙居", 24, NAVY).at(0, -284), roof(370, 48, GOLD).at(0, -336), storey(140, 62, bays=2).at(0, -382),
                 roof(250, 50, GOLD).at(0, -438), glow(0, -508, 44), circle(0, -508, 13, CREAM))
