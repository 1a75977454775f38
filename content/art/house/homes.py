"""The grounds of the seven houses, drawn in the coordinates of a 750 x 1334 screen, with room above and below for
taller ones. The hero stands at (375, 890), and the practice panel covers what lies below 970."""

from _buildings import *

TOP, BOTTOM = -183, 1517


def heavens(fill, horizon=680):
    return sky(fill, horizon - TOP).at(0, TOP)


def home(number, building, behind, before=None, at=(375, 655)):
    """Declares a house's scene, its icon, and the view of it that the move shows."""
    scene = group(behind, building.at(*at), before)
    picture(f"scene_{number}", (750, BOTTOM - TOP), scene.at(0, -TOP))
    icon(f"house_{number}_1", building.inked(2.5), size=(310, 280))
    if number > 1:
        picture(f"house_{number}_0", (580, 440), rect(3, 3, 574, 434, PAPER, 20, ink=5).marked(scene.at(-2, -106, 0.78)))


def practice_ring(colour, trim, *emblem):
    """Lies on the ground under the hero."""
    return group(circle(0, 0, 128, colour, shade=False), ring(0, 0, 106, trim, 5), emblem).scale(1, 0.3).at(375, 888)


def stepping_stones(colour, *spots):
    return group(ellipse(x, y, r, r * 0.34, colour, ink=3) for x, y, r in spots)


def meadow(top, flower, seed):
    """Tufts and flowers down to the foot of the picture."""
    return group(scatter(grass(), 22, 10, top, 730, BOTTOM - top, seed), scatter(blossom(flower).scale(0.2), 20, 10, top, 730, BOTTOM - top, seed + 1))


def cloud_bank(y, colour, seed, radius=58):
    lobes = [(x, y + (x * 7 + seed * 31) % 37, radius - (x * 3 + seed * 17) % 23) for x in range(-20, 800, 66)]
    return union(colour, (circle(*each, None) for each in lobes), rect(-10, y + 20, 770, BOTTOM - y, None), flat=True)


def grove(x, colour="#5f9a62"):
    return group(group(bamboo(420).at(x + dx, 640, 0.9, dx / 14) for dx in (-50, 20, 84)).far(MIST, 0.45),
                 bamboo(420, colour).at(x - 14, 660, 0.95, -3), bamboo(350, colour).at(x + 46, 660, 0.95, 4))


cabbage = group(leaf(0, 0, 40, 24, JADE).around(4, 150), circle(0, -14, 15, "#bfdc8c"))
paling = group(path(f"M{i * 21} 0v{-78 - i * 5 % 14}l15-9V0z", CANE, ink=2.5) for i in range(10)) + stick("M-6-24h220M-6-58h220", "#a0923f", 6, 2)
home(1, hut(), [
    heavens(DAY), sun(560, 270), cloud().at(210, 250, 1.1), cloud().at(590, 330, 0.8), cloud().at(480, -40, 1.2), birds().at(330, 236),
    mountains(500, 250, seed=2), mountains(560, 170, "#6f9e8c", 5, 5), hills(600, 50, "#9cc07a", seed=2, bottom=BOTTOM), grove(70), grove(660),
    hills(662, 6, "#8db56c", bottom=BOTTOM + 9), paling.at(-4, 668).both(375),
    blob([(375, 640), (620, 672), (745, 770), (735, 940), (520, 1030), (440, 1180), (470, 1560), (280, 1560), (305, 1180), (230, 1030), (15, 940), (8, 770), (130, 676)],
         down("#e2c892", "#cfae74"), ink=3, edge="#8a7a44").marked(scatter(ellipse(0, 0, 24, 5, "#c4a268", flat=True), 30, 30, 690, 690, 700, 4)),
    stepping_stones("#cfc8b8", (372, 690, 36), (386, 724, 32), (368, 1040, 44), (384, 1104, 46), (366, 1176, 48)),
    scatter(grass(), 9, 10, 676, 730, 16, 2), bush(flowers=CREAM).at(190, 672, 0.6),
    (rect(x, y, 230, 34, "#8a6844", 17, ink=3) + cabbage.row(4, 54).at(x + 34, y + 20) for x in (26, 500) for y in (1070, 1140)), meadow(1200, CREAM, 3),
])

wall_window = circle(0, 0, 30, "#bcd6b4", ink=5, edge=IRON, shade=False).marked(line("M0-40v80", IRON, 3).around(4, 135))
home(2, cottage(), [
    heavens(DAY), sun(555, 262), cloud().at(215, 262, 1.15), cloud().at(600, 325, 0.8), cloud().at(160, -50), birds().at(380, 240),
    mountains(470, 270, seed=6), mountains(520, 190, "#5f9088", 5, 3), pagoda().far("#a9c9c0", 0.6).at(165, 440, 0.4), tree().at(660, 640, 1.05), tree(LEAF, seed=3).at(60, 620, 0.9),
    wall(520, 140), wall_window.at(66, 580).both(375), paving(660, BOTTOM), practice_ring(RED, GOLD),
    (group(masonry(0, 0, 220, 40), bush(flowers=PINK).at(56, 2, 0.9), bush(JADE, CREAM).at(160, 2, 0.9)).at(x, 1130) for x in (10, 520)),
])

sail = group(path("M-34 0h68l-12 12h-46z", BARK), path("M0-4v-62q34 20 28 62z", CREAM))
deck = poly([(318, 640), (482, 640), (490, 742), (590, 742), (622, 990), (146, 990), (178, 742), (310, 742)], down("#d3a56a", "#bf8c52"))
home(3, water_pavilion(), [
    heavens(DUSK, 540), sun(190, 360, 62, "#fff0c4"), cloud("#fbd9b8").at(560, 240, 1.2), cloud("#f4c0a8").at(230, 230, 0.8), cloud("#d9a5a5").at(420, -20, 1.3), birds().at(270, 290),
    mountains(500, 210, "#9a7f9c", seed=8), mountains(535, 110, "#6f7590", 6, 2), water(530, BOTTOM, "#5fa5b4"), mist(540, 70, "#fbdfa6"),
    bridge(200).far("#c9b5a8", 0.55).at(660, 548, 0.8), sail.far("#e8c8a8", 0.3).at(236, 556, 0.6), (box(190, 560 + i * 16, 110 - i * 18, 5, "#fff0c4b0", 3, flat=True) for i in range(4)),
    blob([(-30, 590), (90, 600), (196, 632), (150, 660), (-30, 670)], "#7fa860"), scatter(grass(), 5, 0, 620, 160, 30),
], [
    rect(160, 984, 20, 62, BARK).row(5, 107), rect(146, 986, 476, 20, WOOD), deck.marked(line("M0 660h750", "#a0703c", 2.5).row(14, 0, 25)),
    (stick(f"M{x} 746v-34", RED, 8) for x in (182, 246, 308, 492, 542, 588)), stick("M182 722h126M492 722h96", RED, 5), practice_ring("#e8d6a0", JADE),
    (lotus(colour).at(x, y, size) for x, y, size, colour in ((690, 930, 0.7, PINK), (80, 1090, 1, PINK), (660, 1100, 1.1, CREAM), (200, 1170, 0.8, CREAM), (560, 1260, 1, PINK))),
    scatter(ellipse(0, 0, 36, 11, JADE, ink=3), 14, 20, 1070, 710, 400, 5),
], at=(400, 655))

pennants = line("M0 0Q110 60 220 30") + group(poly([(x, y), (x + 26, y + 4), (x + 12, y + 34)], (RED, GOLD, JADE)[i % 3], ink=2)
                                              for i, (x, y) in enumerate(((14, 7), (52, 23), (92, 34), (132, 37), (174, 36))))
home(4, school(), [
    heavens(down("#8fc0dc", "#d6e8e4", "#fbeccb")), sun(190, 240, 48), cloud().at(590, 240, 1.1), cloud().at(150, 320, 0.8), cloud().at(330, -40, 1.3),
    mountains(480, 200, "#9db8c4", seed=9), group(pagoda(5).at(610, 520, 0.6), hall(260, 150).at(60, 540, 0.7), hall(260, 150).at(730, 540, 0.6)).far("#c4d6dc", 0.6),
    tree("#f0c84e", seed=5).at(690, 660), masonry(-6, 520, 762, 140, "#a9a79e"), rect(-6, 506, 762, 22, IRON), circle(12, 528, 6, light(IRON)).row(30, 25),
    pennants.at(-30, 536).both(375), paving(660, BOTTOM, "#cfc9ba"), poly([(300, 660), (450, 660), (560, BOTTOM), (190, BOTTOM)], RED, shade=False),
    line(f"M312 662L214 {BOTTOM}", GOLD, 4).both(375), practice_ring(WINE, GOLD, taiji().scale(2)), balustrade(180, STONE, 56).at(90, 1170).both(375),
])

moon_gate = circle(0, 0, 54, "#e9b060", ink=8, edge=STONE, shade=False).marked(bush(SCARLET).at(10, 54, 0.9))
home(5, manor(), [
    heavens(down("#e9b98a", "#fbe2b4", "#fff2d4")), sun(170, 250, 52, "#fffaea"), cloud().at(600, 236), cloud().at(260, -30, 1.2), birds().at(560, 300),
    mountains(470, 290, "#d3a07e", seed=11), mountains(530, 190, "#c47a56", 5, 4),
    (tree(colour, seed=x).far("#f4cf9c", 0.35).at(x, 600, 0.8) for x, colour in ((20, ORANGE), (130, GOLD), (620, SCARLET), (730, ORANGE))),
    wall(536, 124, tiles="#4a4a5e"), moon_gate.at(60, 608), hills(660, 0, down("#c4bc6c", "#a3a456"), bottom=BOTTOM + 9),
    blob([(375, 646), (470, 680), (500, 790), (540, 900), (470, 1010), (500, 1250), (560, 1560), (260, 1560), (290, 1230), (280, 1010), (215, 900), (262, 780), (285, 680)],
         "#e3d5b4", ink=3, shade=False).marked(scatter(ellipse(0, 0, 17, 7, "#cbbb98", flat=True), 110, 210, 670, 340, 840, 2)),
    practice_ring("#cfc4a8", "#a3946f", blossom("#b5a684", "#cfc4a8").flat().scale(2)), scatter(star(0, 0, 10, SCARLET, flat=True).scale(1, 0.6), 70, 0, 670, 750, 800, 7, turn=30),
    rock().at(150, 1150, 1.2), bush(SCARLET).at(50, 1170, 1.2), bush(ORANGE).at(690, 1160, 1.3), scatter(grass("#b5a648"), 18, 10, 1040, 730, 440, 4),
])


def snow_peak(x, height, colour):
    w = height * 0.8
    cap = poly([(-w, -height), (w, -height), (w, -height * 0.5), (w * 0.2, -height * 0.64), (w * 0.08, -height * 0.5), (-w * 0.08, -height * 0.68), (-w * 0.26, -height * 0.54), (-w, -height * 0.7)], "#e6eefa", flat=True)
    return poly([(-w, 0), (-w * 0.3, -height * 0.7), (0, -height), (w * 0.4, -height * 0.56), (w, 0)], colour, flat=True).marked(
        cap, poly([(0, -height), (w * 0.1, -height * 0.4), (-w * 0.1, 0), (w, 0), (w, -height)], alpha(NAVY, 0.2), flat=True)).at(x, 660)


fir = group(rect(-7, -30, 14, 30, BARK), (sym(f"M0-70L{w} 0H0", "#3c6a66").marked(sym(f"M0-74L{w} -22l{-w * 0.5} -8L0-20", SNOW, flat=True)).at(0, y) for w, y in ((58, -24), (46, -66), (32, -104))))
home(6, lodge(), [
    heavens(down("#1f2a52", "#3f5a94", "#9db4d8")), stars(620, 70).at(0, TOP), sun(570, 250, 44, "#f6faff"),
    path("M-20 300Q160 130 380 200T780 90v110Q560 330 380 270T-20 380z", down("#8fe8c800", "#8fe8c860"), flat=True),
    snow_peak(130, 400, "#7f94c0"), snow_peak(640, 350, "#7f94c0"), snow_peak(-10, 270, "#62789f"), snow_peak(760, 250, "#62789f"), mist(620, 140, "#c9d8f0"),
    hills(640, 26, down("#e9f1fb", "#bccde8"), seed=4, bottom=BOTTOM + 9), fir.at(30, 670, 1.1), fir.at(728, 665, 1.2),
    scatter(ellipse(0, 0, 50, 7, "#b4c6e480", flat=True), 26, 0, 690, 750, 780, 3), ellipse(375, 700, 150, 34, alpha(GOLD, 0.16), flat=True),
    stepping_stones("#9aa3b4", (375, 692, 40), (384, 730, 36), (370, 1010, 46), (388, 1076, 48), (368, 1150, 50)),
    practice_ring("#b4dff0", WHITE, line("M0 0v-90M0-50l-20-20M0-50l20-20", WHITE, 5).around(6)), fir.at(70, 1220, 1.1), fir.at(690, 1200), rock("#9aa3b4").at(590, 1170, 0.8),
])

isle = group(path("M-70 0h140l-24 40-20 6-22 54-26-48-28-14z", "#a99cc0"), ellipse(0, 0, 72, 14, "#9cc8a0"), pavilion(GOLD).at(-10, 0, 0.3), pine().at(44, 0, 0.24))
terrace = path("M-10 650H760V1010Q375 1130-10 1010z", down("#e4f1e8", "#c4dfd6"))
home(7, palace(), [
    heavens(down("#8f9fdc", "#e9c4dc", "#fff0cf")), stars(360, 24).at(0, TOP), rays(375, 380, 460, "#fff3c4", 18),
    (ring(375, 560, 420 - i * 14, alpha(colour, 0.28), 14) for i, colour in enumerate((ROSE, GOLD, GREEN, BLUE))),
    isle.far("#e9d0e4", 0.35).at(170, 290, 0.8), isle.far("#e9d0e4", 0.55).at(700, 470, 0.6), cloud().at(160, 370, 0.8), cloud().at(560, -30, 1.3), birds(WHITE).at(500, 220),
    cloud_bank(540, "#f6dce4", 1), cloud_bank(600, "#fff6ee", 2), path("M-10 1000H760v50Q375 1174-10 1050z", "#a9c4c4"), balustrade(740, cap=GOLD).at(375, 654),
    terrace.marked((ring(375, 888, radius, alpha(AMBER, 0.4), 3, radius * 0.36) for radius in (170, 290, 430, 590)),
                   line("M0-170V-900", alpha(AMBER, 0.25), 3).around(16).scale(1, 0.36).at(375, 888)),
    stairs(200, 6, MARBLE, 22).at(375, 1068), cloud_bank(1190, "#f0dcec", 3), cloud_bank(1290, WHITE, 4), cloud().at(90, 1110, 1.3), cloud().flip().at(660, 1120, 1.3),
])
