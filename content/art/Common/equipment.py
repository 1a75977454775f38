"""Equipment: eight slots in six stages, from the homespun to the legendary."""

from lib import *
from Common._martial import bolt, crescent, dragon, feline, puff

HEMP, LEATHER, SILVER, WHITE_JADE, BRASS, BLACK_IRON = "#cdb58a", "#a86b3c", "#cfd6dc", "#eef3e2", "#d9a441", "#454a5c"


def slot(tag, *pieces):
    for stage, parts in enumerate(pieces, 1):
        icon(f"equip_{tag}_{stage}", group(parts).inked(3), size=112)


def jewel(x, y, radius, colour):
    return circle(x, y, radius, colour, ink=2) + circle(x - radius * 0.3, y - radius * 0.35, radius * 0.25, WHITE, flat=True)


def glints():
    return sparkle(-38, -36, 10) + sparkle(40, 30, 8)


def beast(fur, mane):
    """A mask with a curly mane, 80 across."""
    face = feline(fur, circle(26, -24, 9, fur), "M-8-20h16M0-24v12")
    return group(union(mane, circle(0, -36, 13, None).around(10), circle(0, 0, 36, None)), face.scale(0.92)).inked(1.6)


def jian(steel, grip, guard, *marks, width=10):
    """A straight sword, point up, whose `guard` is a drawing."""
    return group(sym(f"M0-66l{width} 14v70H0", steel, shade=False).marked(rect(0, -70, 20, 92, dark(steel, 0.16), flat=True), marks),
                 box(0, 35, 11, 28, grip).marked(line("M-6 0l12-4", light(grip, 0.5), 1.6).row(4, 0, 6).at(0, 28)), guard)


def crosspiece(colour, span=17):
    return circle(0, 52, 6.5, colour) + box(0, 19, 2 * span, 9, colour, 4)


def winged(colour, stone):
    return group(circle(0, 52, 7, colour), sym("M0 10l10 5Q20 14 25 4Q27 25 8 26L0 30", colour), jewel(0, 20, 4.5, stone))


slot("weapon",
     (jian("#dba372", BARK, crosspiece(WOOD, 14), line("M-4-44v22M4-20v26", WOOD, 1.6)).turn(45), blossom().inked(2).at(20, 24, 0.36)),
     (tassel(TEAL).at(-37, 37, 0.6, -50), jian("#bfe6df", PINE, crosspiece(STEEL)).turn(45)),
     (jian("#9fb89a", BARK, circle(0, 52, 8, BRONZE) + sym("M0 10h17l3 12H8L0 28", BRONZE), line("M-8 0L0-7 8 0", PINE, 2).row(7, 0, 9).at(0, -42), width=12).turn(45)),
     (bolt("#e3c4ff").at(-20, -20, 0.62, 30), bolt("#e3c4ff").at(26, 16, 0.56, 50), jian("#b79be6", COAL, winged(PLUM, ICE), line("M0-52l-4 18 8 6-8 18 6 6-2 16", WHITE, 2)).turn(45)),
     (puff("#ffc49a").at(-16, -22, 0.8), puff("#ffc49a").at(20, 22, 0.7), jian("#f0745a", WINE, winged(GOLD, SCARLET), line("M0-50v60", GOLD, 2.5)).turn(45)),
     (group(jian("#fff3c9", NAVY, winged(GOLD, JADE), width=12), stick("M10 8Q-22 4-12-8T12-22", TEAL, 8, 2), dragon(TEAL).inked(2).flip().at(0, -32, 0.5)).turn(45), glints()))


def coat(colour, *marks, sleeves=None):
    sleeve = path("M20-36L40-28 52 4 34 12 22-8z", sleeves or colour)
    return sleeve.both() + sym("M0-28Q10-30 12-40L28-35 26 8 34 44H0", colour).marked(marks)


def lapel(colour):
    return stick("M-12-38L6-12", colour, 5, 1.5) + stick("M12-38L-16 6", colour, 5, 1.5)


def scales(colour):
    arcs = line("M-40 0" + "a5 6 0 0 0 10 0" * 8, colour, 1.8)
    return arcs.row(6, 0, 14).at(0, -30) + arcs.row(6, 0, 14).at(5, -23)


def girdle(colour, clasp=GOLD):
    return box(0, 12, 56, 10, colour, 3) + circle(0, 12, 6, clasp, ink=2)


slot("armour",
     (coat(HEMP, box(16, 30, 15, 14, INDIGO, ink=1.5).turn(10, 16, 30), box(-16, -12, 12, 12, WOOD, ink=1.5)), lapel(CREAM), stick("M-26 12h52M-6 12l-6 18", BARK, 4, 2)),
     (coat(LEATHER, line("M0-28v72M-30 30h60", BARK, 2), line("M-6 0l12 6M6 0l-12 6", SAND, 2).row(3, 0, 9).at(0, -24), sleeves=HEMP),
      ellipse(30, -30, 15, 8, BARK).turn(24, 30, -30).both(), girdle(BARK, STEEL)),
     (coat("#9aa5b3", ring(0, 0, 3.6, STEEL, 1.6).row(9, 8).row(10, 0, 8).at(-32, -30)), stick("M-13-38Q0-18 13-38", IRON, 6, 2), girdle(INDIGO, STEEL)),
     (path("M24-36Q58-10 54 30L30 20z", PLUM).both(), coat(PURPLE, swirl(GOLD, 6).at(16, 30, 0.34).both(), swirl(GOLD, 6).at(16, -8, 0.26), rect(-40, 39, 80, 8, GOLD, flat=True)), lapel(CREAM), girdle(TEAL)),
     (coat(GOLD, scales(AMBER), sleeves=RED), path("M18-40Q46-44 50-16Q30-14 20-26z", AMBER).both(), circle(0, -10, 11, STEEL), girdle(WINE)),
     (path("M22-36L52 46H0z", RED).both(), coat(TEAL, scales(light(TEAL, 0.6)), rect(-40, 38, 80, 8, GOLD, ink=2), sleeves=NAVY), sym("M0 14h13v20L0 48", GOLD), girdle(GOLD, SCARLET),
      dragon(GOLD).inked(2).at(33, -30, 0.56).both(), jewel(0, -12, 9, SCARLET)))

topknot = sym("M0-4Q38-4 40 36Q20 26 0 28", COAL).marked(line("M8 2Q24 8 26 26M-8 2Q-24 8-26 26", IRON, 2))
slot("hat",
     (leaf(26, 8, 46, 18, BLUE, 150), leaf(26, 8, 42, 18, BLUE, 112), puffs(INDIGO, (-4, -28, 16)), path("M-40 22Q-44-20-4-20T34 22Q-2 8-40 22z", INDIGO).marked(line("M-24-12q-6 12-4 24M10-14q8 10 8 24", NAVY, 2)),
      stick("M-39 18Q-2 4 33 18", BLUE, 9), stick("M-16-18h24", CREAM, 4, 2)),
     (line("M-20 12Q0 56 20 12", RED, 3), sym("M0-34L54 10Q28 22 0 22", STRAW).marked(line("M0 0v70", AMBER, 2).around(7, 90).at(0, -34), line("M-26-12q26 10 52 0M-42 2q42 14 84 0", AMBER, 2)), circle(0, -33, 5, WOOD)),
     (leaf(38, 0, 44, 14, RED, 170).both(), ring(0, -6, 42, WINE, 10, 14, ink=3), sym("M0-16l12 8Q28-6 40-10v16Q26 16 12 14L0 24", IRON), circle(24, 4, 3, STEEL, ink=1.5).both(), star(0, 3, 10, STEEL, 4, ink=2)),
     (topknot, stick("M-48-10L44-18", JADE, 5, 2.5), circle(46, -18, 6, JADE), sym("M0-50Q24-44 24-18L18 4H0", WHITE_JADE).marked(line("M0-50V0M11-46Q16-24 9 0M-11-46Q-16-24-9 0", "#b9cdb0", 2)), box(0, 2, 44, 10, JADE, 4)),
     (stick("M10 0Q16-64 50-44", ORANGE, 5, 2).both(), line("M17-30l5 2M24-42l4 4M35-48l1 5", BARK, 2).both(), sym("M0-24l11 16L30-18 28 30H0", PLUM).marked(swirl(GOLD, 7).at(14, 12, 0.26).both()),
      box(0, 32, 64, 12, GOLD, 5), jewel(0, 8, 7, ICE), circle(0, -28, 9, SCARLET)),
     (stick("M-54 22h108", GOLD, 4, 2), tassel(RED).at(50, 22, 0.6).both(), sym("M0-42Q14-34 16-22Q34-34 44-22Q38 4 32 30H0", GOLD), sym("M0-30Q10-22 11-10Q26-20 34-17L26 24H0", NAVY, ink=2), box(0, 32, 70, 12, GOLD, 5),
      line("M-24-8L-13 0-4-4 4 4 6 17 19 15 22 0 4 4", ICE, 1.5), [circle(x, y, 3.8, WHITE, ink=1.4, shade=False) for x, y in ((-24, -8), (-13, 0), (-4, -4), (4, 4), (6, 17), (19, 15), (22, 0))], jewel(0, -44, 6, SCARLET)))


def bracer(colour, rim, *marks, front=None):
    return group(sym("M0-38H27L20 38Q10 43 0 43", colour).marked(marks), ellipse(0, -38, 27, 8, dark(colour, 0.55), shade=False),
                 rim and stick("M-26-35Q0-24 26-35M-20 36Q0 44 20 36", rim, 5, 2), front).turn(28)


slot("bracer",
     bracer(HEMP, None, line("M-30 0Q0 12 30-6", BARK, 2.2).row(7, 0, 10).at(0, -24), front=stick("M20 10q20 2 18 24M20 10q22-10 26 4", HEMP, 4, 2)),
     bracer(LEATHER, BARK, circle(0, 0, 4.2, BRASS, ink=1.6).row(3, 13).row(3, 0, 17).at(-13, -13)),
     (bracer(IRON, STEEL).at(24, -6, 0.86), bracer(SILVER, IRON, line("M-28-12L0 0 28-12M-28 8L0 20 28 8M0-30V40", IRON, 2.2)).at(-10, 6)),
     bracer(WINE, GOLD, front=feline(ORANGE, circle(27, -27, 11, ORANGE), "M-8-23h16M-6-17h12M0-23v12").inked(2).at(0, 5, 0.7)),
     (flame().at(20, -22, 0.9, 28), bracer("#b8503a", GOLD, flame(GOLD, CREAM).flat().at(0, 6, 0.52))),
     (bracer(NAVY, GOLD, front=(stick("M-24 22Q0 36 24 12M-26 0Q0 14 26-10", GOLD, 8, 2), dragon(GOLD).inked(2).at(6, -20, 0.66))), glints()))


def belt(colour, *front, marks=None, height=20):
    return group(ring(0, -12, 45, dark(colour, 0.35), height * 0.7, 17, ink=3), path(f"M-51-16Q0 18 51-16v{height}Q0 {18 + height}-51 {height - 16}z", colour).marked(marks), front)


def studs(part):
    return [part.at(x, 11 - x * x / 150, 1, -x * 0.7) for x in (-40, -21, 21, 40)]


slot("belt",
     belt(STRAW, stick("M-2 8q-14 16-12 34M4 8q14 12 10 30", STRAW, 7, 2.5), circle(0, 7, 10, STRAW), marks=line("M0-20l-14 50", AMBER, 2).row(12, 9).at(-44, 0), height=13),
     belt(LEATHER, box(0, 16, 30, 34, IRON, 5), box(0, 16, 16, 20, BARK, 2, ink=2), stick("M0 16h14", STEEL, 3, 1.5), marks=line("M-50-9Q0 23 50-9M-50 9Q0 42 50 9", SAND, 1.6), height=30),
     ([stick(f"M{x} 10v{h}", BARK, 5, 2) + ring(x, 16 + h, 5, SILVER, 3, ink=1.5) for x, h in ((-38, 18), (-20, 30), (38, 16))], pouch(RED).inked(2).at(18, 38, 0.4),
      belt(BARK, studs(circle(0, 0, 5, SILVER, ink=2)), box(0, 11, 22, 22, SILVER, 7))),
     belt(WINE, tassel(JADE).at(0, 20, 0.7), studs(box(0, 0, 14, 16, GREEN, 3, ink=2)), ellipse(0, 11, 14, 15, GOLD), jewel(0, 11, 9, JADE), height=22),
     belt(RED, sym("M0 24h20v18L0 54", NAVY), studs(circle(0, 2, 5, GOLD, ink=2)), beast(GOLD, AMBER).at(0, 12, 0.56), height=26),
     (belt(NAVY, leaf(8, 20, 42, 16, PURPLE, 156).both(), studs(line("M-5-4h10M-5 1h3m4 0h3M-5 6h10", GOLD, 2.2)), star(0, 12, 27, GOLD, 8, 0.82), taiji().inked(2).at(0, 12, 0.44), height=24), glints()))


def boot(colour, sole, *marks, top=None):
    return group(path("M-28-42H8L6 2Q20 14 36 12Q44 8 46 2Q50 26 36 30H-26Q-32 10-25-2z", colour).marked(marks), path("M-28 28H40q0 11-12 11H-28z", sole), top)


def pair(shoe):
    return shoe.tint(INK, 0.22).at(16, -9, 0.92) + shoe.at(-4, 4)


sandal = group(blob([(0, -46), (19, -32), (15, 4), (14, 36), (0, 45), (-14, 36), (-13, 4), (-18, -32)], STRAW).marked(line("M-22 0h44", AMBER, 1.8).row(11, 0, 8).at(0, -40)),
               stick("M-15 2L0-30 16 2M-13 22Q0 12 14 22", WOOD, 4, 2))
slot("boots",
     sandal.at(21, 0, 1, 10).both(),
     pair(group(ellipse(-14, -6, 24, 8, SAND), path("M-40-8Q-16 6 6-10Q40-8 46 16H-40z", COAL), rect(-42, 14, 90, 15, WHITE, 7).marked(line("M-42 19h90M-42 24h90", STONE, 1.4))).turn(-14)),
     pair(boot("#c98f55", BARK, [circle(x, y, 3, CREAM, flat=True) for x, y in ((-18, -16), (-16, 6), (-4, 16), (-8, -4))], line("M-2-24l10 6-10 6 10 6", BARK, 2), top=box(-10, -38, 42, 13, WOOD, 4))),
     pair(boot("#bcdcee", NAVY, line("M0 0v-10", WHITE, 2.2).around(6).at(-9, -4), top=puffs(WHITE, (-26, -38, 9), (-14, -40, 10), (-2, -39, 10), (8, -37, 8)))),
     pair(boot(TEAL, BARK, swirl(CREAM, 6).at(8, 16, 0.36), top=(box(-10, -40, 42, 9, GOLD, 3), [leaf(-12, -4, 50 - 6 * i, 15, WHITE, -34 - 24 * i, ink=2) for i in range(3)], jewel(-12, -4, 6, GOLD)))),
     (pair(boot(RED, GOLD, swirl(GOLD, 7).at(-8, -14, 0.36), top=(box(-10, -40, 42, 10, GOLD, 3), circle(42, 4, 9, GOLD)))), puff().at(-18, 42), puff().at(26, 44, 0.85), sparkle(44, -34, 10)))


def thumb_ring(colour, *marks):
    return group(path("M-34-18v38a34 16 0 0 0 68 0v-38z", colour).marked(marks), ellipse(0, -18, 34, 16, light(colour, 0.3)), ellipse(0, -18, 24, 9.5, dark(colour, 0.55), shade=False),
                 shine("M-25 2v18")).turn(-18)


slot("ring",
     thumb_ring("#d9c49a", path("M4-10Q-4 20 12 40H40V-10z", BARK, flat=True), line("M-12 0q-4 16 0 34M20 0v30", WOOD, 2)),
     thumb_ring(BRASS, line("M-34-8a34 16 0 0 0 68 0M-34 14a34 16 0 0 0 68 0", BARK, 2), line("M-20 20v-8h10v10h10v-9h10v9h10v-10", BARK, 2)),
     thumb_ring("#45b585", ellipse(12, 18, 18, 8, "#a5e8c0", flat=True), swirl(PINE, 6).at(0, 16, 0.42)),
     (ring(0, 10, 29, BLACK_IRON, 13, ink=3), shine("M-28 4q2-10 8-14", 3), poly([(-20, -14), (-24, -30), (0, -46), (24, -30), (20, -14)], IRON).marked(line("M-24-30h48M0-46l-8 16 8 16 8-16z", SILVER, 1.6))),
     thumb_ring(FLAME, glow(2, 16, 28), sym("M0 2Q16 22 0 28", "#b51f2a", ink=1.5), line("M-34 18a34 16 0 0 0 68 0", GOLD, 5)),
     (ring(0, 16, 26, NAVY, 12, ink=3), ring(0, 16, 26, GOLD, 2), path("M8-30L52-46 22-12z", ICE, ink=2), star(0, -20, 28, GOLD, 5, 0.55), jewel(0, -19, 9, PURPLE), sparkle(-36, -30, 10)))


def hung(cord, *parts):
    return group(stick("M0-26Q-20-58 0-56T0-26", cord, 3, 2), tassel(cord).at(0, 20, 0.85), parts)


fish = path("M0-32A32 32 0 0 1 22 22L26 36 4 30Q22 10 8-2Q-12-14 0-32z", GREEN).marked(line("M10-26q8 8 2 18M20-14q5 6 0 14", PINE, 2)) + circle(4, -20, 2.5, INK, flat=True)
slot("pendant",
     hung(RED, sym("M0-38l24 14v54H0", GOLD), box(0, 2, 28, 46, RED, 3, ink=1.5), text(0, 2, "平安", 19, CREAM, upright=True)),
     hung(PLUM, leaf(0, -22, 34, 14, LEAF, 40, ink=2).both(), sym("M0-26h12C50-14 36 22 0 34", "#8fbf9a").marked(blossom(CREAM).flat().at(0, 4, 0.4)), stick("M-13-24h26", RED, 5, 2)),
     hung(RED, fish.turn(0), fish.tint(WHITE_JADE, 0.15).turn(180), circle(0, -34, 5, GOLD)),
     (stick("M-28-8Q-36-52 0-52T28-8", RED, 3, 2), [line(f"M{x} 20v16") + circle(x, 40 + (x == 0) * 5, 7, GOLD) for x in (-24, 0, 24)],
      puffs(GOLD, (-27, 2, 19), (0, -6, 22), (27, 2, 19), (0, 12, 21)), text(0, 4, "长命", 23, WINE)),
     hung(GOLD, sym("M0-38C44 0 34 34 0 34", "#ffe3d6").marked(leaf(0, 10, 32, 12, SCARLET, 56, flat=True).both(), line("M0 28q-10-10 0-20t0-22l7 1M0 12q10 8 8 18M0 12q-14 6-12 16", RED, 3)), circle(0, -34, 6, GOLD)),
     (hung(RED, star(0, -2, 44, GOLD, 14, 0.8), circle(0, -2, 34, NAVY).marked(rect(-40, -40, 40, 80, FLAME, flat=True), circle(-17, -2, 11, CREAM, flat=True), crescent().flat().flip().at(18, -2, 0.4)),
           circle(0, -2, 5, WHITE_JADE, ink=2)), sparkle(-38, -42, 9)))

icon("icon_xing0", star(0, 0, 40, GOLD, inner=0.54), size=40, margin=3)
icon("icon_xing1", star(0, 0, 40, "#ff7a8a", inner=0.54), circle(0, 0, 9, CREAM, flat=True), size=40, margin=3)
