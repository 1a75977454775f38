"""The feature buttons of the house page, and the pictures of its boards."""

from lib import *

# The ways into the features

icon("entry_settings", union(IRON, circle(0, 0, 31, None), box(0, -34, 17, 18, None, 4).around(8)), coin().at(0, 0, 0.52), size=72, margin=3)
icon("entry_manual", book(INDIGO, "图鉴"), size=72, margin=3)
icon("entry_furnish", rect(-26, -46, 52, 44, WOOD, 12).marked(circle(0, -26, 11, PAPER)), stick("M-34 6v-24h8M34 6v-24h-8", BARK, 5),
     rect(-32, 8, 10, 34, BARK).both(), box(0, 9, 76, 13, WOOD, 4), ellipse(0, 0, 27, 8, RED), size=72, margin=3)
icon("entry_role", sym("M0 14q34 0 38 32H0", PAPER), line("M-14 18L4 44M14 18L0 38", RED, 6), circle(0, -42, 12, COAL),
     circle(0, -6, 29, SKIN).marked(rect(-34, -40, 68, 22, COAL), rect(-34, -22, 68, 9, RED, ink=2)),
     ellipse(11, 0, 3.5, 5, INK, flat=True).both(), line("M-6 12q6 4 12 0", INK, 2.5), size=72, margin=3)
icon("entry_love", fan(), blossom(ROSE, CREAM).at(24, 18, 0.45), size=72, margin=2)
icon("entry_advance", scroll(JADE).at(-8, 0), arrow(GOLD).at(26, 16, 0.68), size=72, margin=3)
icon("entry_artifact", glow(0, 0, 50, PURPLE), sword(ICE, PLUM).at(0, 0, 1.05, 40), sparkle(-24, -22, 15, GOLD), sparkle(28, 22, 10, GOLD), size=72, margin=0)
icon("entry_shop", ingot(), size=72, margin=3)
icon("entry_quest", scroll(RED), tick().at(26, 20, 0.55), size=72, margin=3)
icon("entry_sign", box(0, 4, 72, 74, CREAM, 8).marked(rect(-40, -36, 80, 22, RED)), stick("M-18-42v14M18-42v14", GOLD, 5, 2),
     text(0, 14, "签", 42, WINE), size=72, margin=3)
icon("entry_turntable", circle(0, 0, 40, GOLD), circle(0, 0, 32, CREAM).marked(poly([(0, 0), polar(60, -22), polar(60, 22)], RED, flat=True).around(4)),
     circle(0, 0, 8, GOLD), poly([(-9, -48), (9, -48), (0, -28)], JADE), size=72, margin=3)

# The boards

picture("showroom", (520, 312), rect(2, 2, 516, 308, down("#f3e2b8", "#ecd5a4"), 18, ink=3, edge="#c9a86a").marked(
    circle(260, 140, 134, CREAM, ink=5, edge="#c9a86a", shade=False), mountains(230, 130, "#b9cdb8", width=520).inside(circle(260, 140, 131, None)),
    group(bamboo(300).at(36, 260, 0.9), bamboo(300).at(82, 260, 0.7, 6)).far("#ecd5a4", 0.5).both(260), paving(240, 312, "#c99a62", 520)))

picture("dais", (420, 130), glow(0, 0, 210, GOLD, 0.7).scale(1, 0.3).at(210, 62), path("M40 52v24a170 42 0 0 0 340 0V52z", WINE),
        ellipse(210, 52, 170, 42, RED), ring(210, 52, 142, GOLD, 4, 31), ring(210, 52, 100, alpha(GOLD, 0.6), 2.5, 20))

icon("award_chest", glow(0, 0, 70), chest(), sparkle(40, -36, 12), size=150)

icon("sealed_manual", mist(50, 60, "#dfe8dc", 300).at(-130, 0).inside(ellipse(20, 50, 150, 30, None)), pagoda(5).at(92, 62, 0.36), cloud().at(112, 40, 0.5),
     book(INDIGO, "秘籍").at(-30, 0, 1.35, -8), padlock().at(16, 34, 0.7), size=(380, 200))

# The move

picture("moving_road", (750, 1700), group(
    sky(DAWN, 900).at(0, -183), sun(375, 430, 70), cloud().at(130, 150, 1.2), cloud().at(610, 90), birds().at(520, 360),
    mountains(600, 280, "#9db3c4", seed=4), mountains(660, 170, "#7fa79a", 5, 7), hills(690, 40, "#9cc07a", seed=3),
    path("M-10 820Q375 790 760 820V990Q375 960-10 990z", "#dcc08a", shade=False), line("M0 930Q375 905 750 930M0 880Q375 855 750 880", "#c8a970", 5),
    scatter(grass(), 12, 20, 730, 710, 60, 3), hills(1130, 70, "#7fa860", seed=5), scatter(grass(), 16, 20, 1140, 710, 340, 6),
    scatter(blossom().scale(0.22), 18, 20, 1130, 710, 360, 8), bush(flowers=PINK).at(70, 1120, 1.4), rock().at(560, 1130), tree().at(700, 1260, 1.1),
).at(0, 183))

picture("cart", (280, 190), stick("M190 140l84-14", BARK, 7), chest().at(58, 88, 1.05), vase().at(56, 34, 0.6), rect(112, 56, 78, 70, JADE, 22),
        line("M151 58v66M114 92h74", STRAW, 4), rect(118, 30, 66, 30, PINK, 14), stick("M200 126V14", WOOD, 4), path("M202 14l50 18-50 20z", RED),
        rect(6, 120, 210, 28, WOOD, 5), line("M48 122v24M176 122v24", BARK))
picture("cart_wheel", 100, stick("M0 0v-40", WOOD, 5, 2).around(8), ring(0, 0, 41, BARK, 9, ink=3), circle(0, 0, 11, GOLD), centred=True)
picture("ox", (170, 110), stick("M16 44Q2 56 8 82", "#8a6a52", 4), rect(12, 30, 116, 70, "#a58163", 32), rect(44, 28, 48, 44, RED, 6).marked(line("M44 62h48", GOLD, 4)),
        path("M120 32Q100 22 108 4q6 16 24 18zM146 28q22-8 16-24q-4 14-24 18z", CREAM), ellipse(134, 50, 27, 28, "#a58163"),
        ellipse(146, 66, 20, 15, "#e8cdb0"), circle(138, 44, 3.5, INK, flat=True), circle(153, 64, 2, INK, flat=True))
picture("ox_legs", (44, 58), (rect(x, 3, 16, 50, colour, 5).marked(rect(x, 42, 16, 12, COAL, flat=True)) for x, colour in ((23, "#8a6a52"), (4, "#a58163"))))
