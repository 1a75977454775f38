"""The seven buildings of the city. Each stands 44 above the foot of its picture, where its signboard hangs."""

from _folk import *
from lib import *

LIT = "#ffe9a8"


def building(name, width, height, *parts):
    picture(name, (width, height), group(parts).at(width / 2, height - 44))


def cog(radius, colour=BRONZE):
    return group(union(colour, circle(0, 0, radius * 0.8, None), box(0, -radius * 0.84, radius * 0.3, radius * 0.32, None, 3).around(10)),
                 circle(0, -radius * 0.46, radius * 0.14, dark(colour, 0.55)).around(5), circle(0, 0, radius * 0.2, IRON))


picture("signboard", (176, 54), rect(2, 2, 172, 50, down("#4a3328", NIGHT), 10, ink=4), rect(8, 8, 160, 38, None, 6, edge=GOLD, ink=2), slice=(20, 0))
picture("glint", 60, sparkle(24, 30, 22, "#fffbe0"), sparkle(48, 12, 9, "#fffbe0"))

drum = group(stick("M-18 0l30-40M18 0l-30-40", BARK, 6), circle(0, -56, 29, RED), circle(0, -56, 21, SAND), taiji(SAND, WINE).at(0, -56, 0.3))
rack = group(stick("M-16-4v-96M0-4v-106M16-4v-96", WOOD, 3, 2), (leaf(x, y, 28, 13, STEEL, ink=2) for x, y in ((-16, -96), (0, -106), (16, -96))),
             (circle(x, y, 4.5, RED) for x, y in ((-16, -94), (0, -104), (16, -94))), box(0, -50, 56, 8, BARK), box(0, -5, 60, 10, BARK))
building("pavilion", 380, 420, shadow(0, 0, 186, 18), banner("比武", RED, 400).at(130, -10, 0.76), banner("论剑", INDIGO, 400).at(-178, -10, 0.76),
         rect(-78, -262, 156, 100, "#f6dfb2"), rect(68, -262, 14, 100, RED).both(), roof(236, 62, NAVY).at(0, -258),
         hall(250, 120, NAVY).at(0, -22), steps(310, 2).at(0, -36), sym("M0-40h36l14 40H0", RED), line("M-40-26h80M-44-13h88", WINE, 2),
         crossed(sword(), 52).at(0, -222, 1.45), circle(0, -214, 34, GOLD), circle(0, -214, 26, RED, ink=2), text(0, -215, "武", 36, CREAM),
         lantern().at(140, -140, 0.42).both(), drum.at(-140, 4), rack.at(146, 4))


def storey(width, y):
    w = width / 2
    return group(rect(-w, -76, width, 76, WINE), rect(w - 10, -76, 12, 76, RED).both(), circle(0, -38, 20, LIT), box(0, -38, 13, 13, AMBER),
                 width > 120 and rect(w - 44, -56, 22, 34, LIT, 4).both(), fence(width + 24, 20, GOLD),
                 roof(width + 74, 36, GOLD).at(0, -70), (line("M0 0v12") + sym("M0 10q7 0 8 14H0", GOLD)).at(w + 32, -74).both()).at(0, y)


building("loft", 300, 560, shadow(0, 0, 146, 16), glow(0, -452, 64), storey(104, -320), storey(134, -226), storey(164, -132),
         rect(-100, -116, 200, 100, "#cfc8b8").marked(line("M-100-90h200M-100-64h200M-100-40h200M-70-90v26M70-90v26M-56-64v24M56-64v24", "#a59d8c", 2)),
         sym("M0-88q36 0 36 34v38H0", NIGHT), glow(0, -40, 46), puffs(GOLD, (-18, -24, 13), (0, -32, 17), (18, -24, 13)), roof(266, 36, GOLD).at(0, -106),
         steps(230, 1).at(0, -18), ingot().at(0, -456, 1.05), chest(opened=True).at(-106, -22, 0.76), chest(INDIGO).at(108, -18, 0.68), gem().at(110, -54, 0.36))

picture("wheel", 360, stick("M0 0v-158", WOOD, 6, 2).around(8), line("M0-100L61-146", AMBER, 3).both().around(8), ring(0, 0, 100, GOLD, 6, ink=2.5),
        ring(0, 0, 158, RED, 12, ink=3.5), circle(0, -158, 3.5, LIT, flat=True).around(32), centred=True)
for i, colour in enumerate([RED, JADE, ORANGE, BLUE, ROSE, TEAL, GOLD, PURPLE]):
    picture(f"cabin{i}", (56, 62), group(rect(-17, 18, 34, 24, LIT), line("M0 18v22", INK, 2), sym("M0 38h21l-4 16H0", colour), sym("M0 2q8 14 25 12q-3 9-10 9H0", colour),
                                         circle(0, 2, 3.5, GOLD)).at(28, 4))
building("wheel_stand", 400, 520, shadow(0, 0, 150, 16), stick("M-62-96h124M-40-170h80", BARK, 8), stick("M0-282L88-24", WINE, 16, 3.5).both(),
         blossom(GOLD, RED).at(0, -282, 0.85), steps(240, 2).at(0, -36), fence(70, 34, RED).at(96, -34).both(), bush(LEAF, PINK).at(156, 2, 0.6).both())

picture("cog", 130, cog(62), centred=True)
picture("smoke", (140, 170), group(puffs("#8d8890", (40, 140, 17), (54, 122, 21)), puffs("#a29ea4", (66, 80, 20), (88, 68, 25), (70, 56, 18)),
                                    puffs("#bcb9bd", (104, 24, 13), (120, 20, 15))).flat().fade(0.8))
BRICK = "#a5604a"
bricks = lambda x, y, w, h: [line(f"M{x} {y + 20 * i}h{w}" + "".join(f"M{x + j + i % 2 * 20} {y + 20 * i}v20" for j in range(0, w, 40)), dark(BRICK, 0.3), 2)
                             for i in range(h // 20 + 1)]
building("factory", 400, 440, shadow(0, 0, 190, 18),
         path("M62-150l8-158h44l10 158z", BRICK).marked(bricks(60, -308, 80, 160)), box(92, -310, 58, 16, IRON, 3),
         path("M-30-170l5-92 12 10 8-16 14 12 5 86z", BRICK).marked(bricks(-30, -270, 60, 100)),
         rect(-128, -160, 280, 160, "#9c9486").marked(path("M-128-60h50v20h30V0h-80zM90-160h62v80h-30v-30H90z", BRICK, ink=2), line("M-70-150l12 26-10 14 12 22", INK, 2)),
         path("M-152-146l44-78H-2l10 22 22-8 12 16 14-30h76l44 78z", IRON).marked(line("M-110-226v90", dark(IRON, 0.3), 3).row(12, 24), box(-70, -186, 50, 26, WOOD).turn(-8, -70, -186)),
         sym("M0-112q48 0 48 46V0H0", NIGHT).marked(glow(0, -20, 80, FLAME), circle(15, -66, 7, "#8ff5e0", flat=True).both()).at(10, 0),
         box(10, -36, 116, 14, WOOD).turn(14, 10, -36), box(10, -36, 116, 14, WOOD).turn(-12, 10, -36), cog(30, GOLD).at(10, -146),
         lattice(44, 44, IRON, "#3d3a44").at(-84, -104), stick("M152-110h20v74", BRONZE, 12), box(166, -22, 48, 44, WOOD, 8).marked(line("M140-32h60M140-12h60", IRON, 4)),
         path("M-150-44h74q-4 14-22 16v14l12 14h-50l12-14v-14q-20-2-26-16z", IRON), cog(22, STONE).at(104, -16), grass().at(-60, 2), grass().at(130, 4))

paw = lambda colour: group(ellipse(0, 9, 15, 12, colour, flat=True), (ellipse(x, y, 5.5, 7, colour, flat=True) for x, y in ((-18, -5), (-7, -14), (7, -14), (18, -5))))
building("park", 430, 350, ellipse(0, -66, 208, 80, "#a9cf6e"), fence(340, 44, CREAM).at(0, -110), tree(seed=3).at(-128, -104, 0.62), bamboo(280).at(150, -100, 0.62),
         bamboo(210).at(178, -92, 0.62), sym("M0-112h34l22 122H0", SAND, ink=0, shade=False), stick("M54-100v-112", RED, 14).both(), box(0, -200, 140, 14, GOLD),
         roof(190, 40, JADE).at(0, -212), circle(0, -212, 36, CREAM), paw(ROSE).at(0, -211, 1.1), panda().at(112, -40, 0.92), fox().at(-104, -36, 0.95),
         rabbit().at(-4, -52, 0.95), circle(-52, -26, 13, RED).marked(line("M-66-28q14 10 28 0", GOLD)), fence(96, 38, CREAM).at(150, 4).both(),
         blossom(CREAM).at(-186, -60, 0.22), blossom().at(186, -56, 0.22))

pips = lambda colour, *spots: [circle(x, y, 6, colour, flat=True) for x, y in spots]
die = group(path("M-34-34l16-14h68L34-34zM34-34l16-14v68L34 34z", SAND), box(0, 0, 68, 68, CREAM, 6), pips(RED, (0, 0), (-18, -18), (18, 18), (18, -18), (-18, 18)))
cartwheel = group(stick("M0 0v-40", WOOD, 5, 2).around(8), ring(0, 0, 42, BARK, 9, ink=3), circle(0, 0, 10, GOLD))
building("carriage", 420, 320, banner("驿", JADE, 290).at(60, -40, 0.78), shadow(-80, 0, 116, 14), stick("M-20-62L100-80", BARK, 7),
         die.at(-96, -218, 0.95, -10), rect(-176, -150, 160, 96, RED, 6), rect(-162, -136, 76, 46, LIT, 8).marked(line("M-137-140v60M-111-140v60", WINE)),
         path("M-68-146h50v88h-14q0-50-36-88z", PAPER), roof(212, 38, INDIGO).at(-96, -144), box(-90, -54, 196, 14, WOOD, 4), cartwheel.at(-104, -44),
         lantern().at(-194, -146, 0.42), horse().at(100, 0, 0.98))

building("boat", 480, 330, ellipse(0, -6, 226, 22, alpha(NAVY, 0.25), flat=True), stick("M-170-60l-50 62", WOOD, 6),
         rect(-60, -226, 96, 60, "#f6dfb2"), lattice(56, 30, RED, LIT).at(-12, -196), roof(160, 42, ROSE).at(-12, -216),
         rect(-122, -150, 220, 96, LIT), (path("M0 0h66q-4 30-24 40l-2 50h-14l-2-50Q4 30 0 0z", PINK, ink=2).at(x, -150) for x in (-155, -82, -8, 65) if -122 < x < 60),
         rect(-128, -150, 12, 96, RED).row(2, 220), roof(290, 40, ROSE).at(-12, -144), LADY.at(140, -50, 0.36), fence(230, 28, RED).at(-12, -52),
         path("M-222-96Q-186-54-130-56H140Q196-54 224-104Q216-4 130-4H-130Q-208-6-222-96z", WOOD).marked(
             line("M-226-80Q-186-40-130-42H140Q196-40 228-84", GOLD, 6), swirl(GOLD, 7).at(-130, -24, 0.4).row(4, 88)),
         circle(222, -106, 9, GOLD), circle(-221, -98, 8, GOLD), lantern().at(-156, -150, 0.5), lantern().at(108, -146, 0.36), line("M-200-2q20 10 40 0t40 0M120-2q20 10 40 0t40 0", alpha(WHITE, 0.8), 4))
