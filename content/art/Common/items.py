"""What the bag holds, the boxes of gold, and the visitors' faces."""

from lib import *
from rig import Costume

PALE_JADE = "#a9dcc0"


def fruit():
    peach = path("M0-34C16-22 40-18 40 10Q38 38 4 38L0 35-4 38Q-38 38-40 10C-40-18-16-22 0-34z", "#ffd9a0").marked(
        circle(4, -24, 44, radial(SCARLET, alpha(ROSE, 0.8), alpha(ROSE, 0)), flat=True), line("M0-32Q-16 0-2 34", WINE, 2.5))
    return group(peach, leaf(0, 36, 46, 20, LEAF, 84).both(), shine("M-29 4q1-10 9-16"))


def herb():
    blades = (leaf(0, 34, length, 20, colour, turn) for length, turn, colour in ((56, -58, PINE), (56, 58, PINE), (68, -28, JADE), (68, 28, JADE), (62, 0, LEAF)))
    return group(line("M0 30v16M0 36l-10 10M0 36l10 10", BARK, 3.5), blades, blossom("#d9ecff").at(0, -32, 0.42), box(0, 29, 18, 9, RED, 3),
                 circle(-30, -2, 5, ICE), circle(24, -12, 4, ICE))


def dew():
    flask = sym("M0-32h11q-4 14 2 21C44 4 36 42 12 44H0", "#eaf8f6").marked(path("M-40 10q20-10 40 0t40 0V50h-80z", ICE, flat=True),
                                                                           circle(8, 26, 4, WHITE, flat=True), circle(-6, 20, 2.5, WHITE, flat=True))
    return group(flask, blob([(-15, -30), (-14, -46), (0, -41), (14, -47), (15, -30)], RED), stick("M-10-20h20", GOLD, 4, 2), shine("M-22 20q-1-12 8-19"))


def elixir():
    return group(glow(0, -8, 44), sym("M0 16h44q-6 22-26 22l4 7H0", INDIGO).marked(line("M-44 26h88", GOLD, 3)), pill(GOLD).at(0, -8, 0.92), sparkle(30, -32, 9))


def pearl():
    return group(glow(0, -8, 46, "#cfe8ff"), circle(0, -10, 29, radial(WHITE, "#e2ecff", "#b9a8ea")), shine("M-18-16q3-10 12-13", 5),
                 (leaf(0, 36, 44, 22, GOLD, turn) for turn in (-64, 64, -30, 30)), box(0, 38, 40, 11, AMBER, 4), sparkle(28, -34, 10), sparkle(-32, -26, 6))


def whetstone():
    return group(poly([(-44, -4), (8, -30), (44, -12), (44, 14), (-8, 40), (-44, 22)], "#7f93a6", shade=False).marked(
        poly([(-44, -4), (8, -30), (44, -12), (-8, 14)], "#c3d2dc", ink=2.5, shade=False), poly([(-8, 14), (44, -12), (44, 14), (-8, 40)], "#5f7186", ink=2.5, shade=False),
        line("M-20-5l26-13M-6 1l26-13", WHITE, 2.5)), sparkle(26, -30, 13, GOLD))


def fire_crystal():
    def spike(colour):
        return sym("M0-76l17 20L11 0H0", colour, shade=False).marked(poly([(0, -76), (20, -56), (14, 0), (2, 0)], dark(colour, 0.2), flat=True), shine("M-8-52l2 26"))

    return group(glow(0, -36, 44, FLAME), spike(FLAME).at(-10, 0, 0.7, -34), spike(GOLD).at(10, 0, 0.66, 36), spike(SCARLET), puffs(IRON, (-20, 2, 11), (0, 2, 13), (20, 2, 11)))


def jade_shard():
    return group(path("M-38 20A44 44 0 0 1 30-34L20-24 24-12 12-8A17 17 0 0 0-10 16L-20 14-24 26z", PALE_JADE).marked(
        (line("M-4 2a4 4 0 1 1 6 1", PINE, 2).at(*polar(31, a)).at(4, 2) for a in (-90, -55, -20, 15))), poly([(10, 20), (34, 4), (42, 26), (22, 40)], PALE_JADE), sparkle(-22, -26, 8))


def peach_sprig():
    return group(stick("M-38 44Q-14 14 2-2T32-40M-10 10Q12 12 32 14M-4 4q-14-14-16-28", BARK, 5), leaf(-22, 26, 24, 10, LEAF, -70), leaf(14, 12, 24, 10, LEAF, 150),
                 circle(34, -40, 7, ROSE), (blossom(PINK, ROSE).at(x, y, s, x) for x, y, s in ((-21, -24, 0.42), (33, 12, 0.4), (10, -14, 0.54))))


def hairpin():
    return group(group(sym("M0-16h5L2 62H0", PALE_JADE), (leaf(0, -14, 32, 20, PINK, turn) for turn in (-56, 56, 0)), circle(0, -12, 8, GOLD)).turn(42),
                 line("M22-6v24", AMBER, 2.5), circle(22, 8, 4, CREAM), leaf(22, 36, 20, 11, RED))


def iron_essence():
    return group(glow(0, 0, 42, ICE, 0.6), poly([(-40, 6), (-26, -28), (8, -38), (38, -14), (40, 18), (10, 38), (-26, 32)], "#4a5062", shade=False).marked(
        poly([(-26, -28), (8, -38), (38, -14), (2, -6)], "#8891a6", flat=True), poly([(2, -6), (38, -14), (40, 18), (10, 38)], "#343848", flat=True),
        line("M-26-28L2-6 38-14M2-6l8 44M2-6l-22 16-20-4", ICE, 2.5)), sparkle(2, -6, 13))


def spirit():
    return group(flame("#5fc4e0", "#e4fbff").scale(1.1), sword(STEEL, INDIGO).turn(180).at(0, 6, 0.74), sparkle(-34, -26, 8), sparkle(34, -32, 6))


def coins(*spots):
    return group(coin().at(x, y, 0.3) for x, y in spots)


def purse():
    return group(pouch(RED), coins((-34, 32), (36, 30), (22, 38)))


def casket():
    return group(sym("M0-40h34l6 34H0", dark(JADE, 0.35)), coins((-24, -8), (24, -8), (-8, -16), (10, -12)), box(0, 16, 84, 40, JADE, 5).marked(line("M-44 4h88", GOLD, 4)),
                 box(0, 12, 16, 18, GOLD, 5), box(32, 38, 14, 7, GOLD, 2).both())


def coffer():
    return group(chest(RED, opened=True), ingot().at(0, -20, 0.5), ingot().at(-34, 30, 0.36), coins((40, 32), (26, 38)))


def manual(kind):
    word, colour, emblem = MANUALS[kind]
    return group(book(colour, word), circle(-14, 22, 23, CREAM), emblem.inked(2).fit(-30, 6, 32, 32))


MANUALS = {
    1: ("爪谱", PLUM, path("M0-36Q22 0-4 38Q6 0 0-36z", SCARLET).row(3, 20)),
    2: ("拳经", RED, fist()),
    3: ("掌诀", ORANGE, union(SKIN, box(0, 16, 50, 44, None, 16), box(-19, -16, 11, 44, None, 5).row(4, 12.6), box(-32, 10, 12, 34, None, 6).turn(-35, -32, 10))),
    4: ("指诀", TEAL, union(SKIN, box(0, 18, 48, 42, None, 14), box(-15, -18, 15, 56, None, 7)) + sparkle(-15, -46, 16, GOLD)),
    5: ("气经", BLUE, taiji()),
    6: ("棍谱", WOOD, group(box(0, 0, 13, 100, WOOD, 4), box(0, -42, 17, 18, GOLD, 3).row(2, 0, 84)).turn(40)),
    7: ("刀谱", IRON, group(path("M-9 18V-30Q-6-50 12-58Q22-20 11 18z", STEEL), box(0, 34, 11, 26, RED), box(0, 20, 30, 8, GOLD, 3)).turn(36)),
    8: ("腿谱", MOSS, path("M-22-40h32V8q30 4 32 26h-64z", COAL).marked(line("M-24 30h70M-24-32h40", PAPER, 8))),
    9: ("剑谱", INDIGO, sword().turn(40)),
    10: ("镖谱", PINE, star(0, 0, 40, STEEL, 4, 0.36) + circle(0, 0, 7, RED)),
}

for name, drawing in dict(fruit=fruit, herb=herb, dew=dew, pill=elixir, pearl=pearl, enhance_stone=whetstone, advance_stone=fire_crystal, jade_shard=jade_shard,
                          peach_sprig=peach_sprig, hairpin=hairpin, iron_essence=iron_essence, spirit=spirit).items():
    icon(f"item_{name}", drawing(), margin=4)
for kind in MANUALS:
    icon(f"icon_book_{kind}", manual(kind), margin=4)
icon("item_letter", group(box(8, -2, 56, 82, CREAM, 3).turn(12), box(-4, 0, 58, 86, RED, 4).marked(box(-4, 0, 46, 74, None, 2, edge=GOLD, ink=2)),
                          box(-4, -2, 30, 30, GOLD).turn(45, -4, -2), text(-4, -2, "贺", 24, WINE)).turn(-8))
icon("box_purse", purse())
icon("box_casket", casket())
icon("box_coffer", coffer())

# Large, because the visitor's board shows them too.
MAMMON = Costume(robe=RED, trim=GOLD, build="stout", hat="official", hat_colour=GOLD, beard="long", eyes="narrow")
PEDLAR = Costume(robe=TEAL, trim=SAND, vest=WOOD, skin=TAN, hat="straw", beard="moustache", eyes="kind")
ROVER = Costume(robe=STEEL, trim=INDIGO, hair="ponytail", hat="band", hat_colour=CREAM, beard="stubble", mark="scar")
rattle = group(stick("M0 0v46", WOOD, 5), line("M-30 10L0-2 30-12", INK, 2), circle(0, 0, 17, RED), circle(0, 0, 11, CREAM), circle(-30, 10, 4, GOLD), circle(30, -12, 4, GOLD))
icon("visitor_mammon", MAMMON.portrait(cropped=False), ingot().at(52, 64, 0.7, -10), size=240, margin=2)
icon("visitor_pedlar", PEDLAR.portrait(cropped=False), rattle.at(82, 44, 0.95, 14), size=240, margin=2)
icon("visitor_rover", sword(grip=INDIGO).at(62, 42, 0.9, 200), ROVER.portrait(cropped=False), size=240, margin=2)
