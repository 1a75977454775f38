"""The fair with its ferris wheel, and the ruins beyond the town."""

from Common._outings import *
from Common._wares import jar, standing
from life._folk import CHILD, LADY, PEDLAR, SCHOLAR

NIGHTFALL = "#46508c"
haws = line("M0 0v-70", BARK, 3) + circle(0, -30, 8, RED).row(4, 0, -13)
rooftops = group(hall(220, 110, walls=LIT).far(NIGHTFALL, 0.62).at(x, y, size) for x, y, size in ((60, 760, 0.8), (250, 760, 0.6), (520, 760, 0.66), (700, 760, 0.9)))
backdrop("fair", down("#1f2650", "#3a4480", "#7a6aa0", "#e9a07c"), 760, stars(620, 60).at(0, -145), sun(660, 10, 40), mountains(720, 220, NIGHTFALL, seed=3),
         pagoda(5).far(NIGHTFALL, 0.6).at(40, 700, 0.55), rooftops, paving(756, 1490, "#a98f86"), glow(375, 860, 330, ORANGE, 0.35),
         garland(-20, 200, 590, 30, 4, 0.42), garland(550, 770, 590, 30, 4, 0.42),
         stall(RED, haws.around(3, 40).at(-36, -46), standing(gourd(), 0.5).at(40, -56)).at(56, 880, 0.8),
         stall(JADE, standing(fan(), 0.6).at(-36, -56), jar().at(38, -54, 0.6)).at(696, 880, 0.8),
         LADY.at(70, 1190, 0.46), CHILD.at(160, 1196, 0.44), lantern(GOLD).at(196, 1120, 0.4), SCHOLAR.flip().at(600, 1194, 0.44), PEDLAR.flip().at(690, 1188, 0.46),
         fence(770, 60, RED).at(375, 1336), bush(LEAF, PINK).at(70, 1360).both(375))
picture("fireworks", (750, 300), firework(78, 170, 66, ROSE), firework(676, 150, 58, GOLD), firework(716, 250, 30, ICE))

CABINS = dict(red=RED, jade=JADE, orange=ORANGE, blue=BLUE, purple=PURPLE)


def cabin(colour):
    return group(box(0, 2, 120, 122, colour, 22, ink=4), box(0, 3, 108, 108, down(CREAM, LIT), 16, ink=2), sym("M0-82q20 16 66 14q-4 16-22 16H0", colour), circle(0, -80, 5, GOLD))


picture("ferris_wheel", 620, stick("M0 0v-268", WOOD, 8, 2.5).around(10), line("M0-84L88-122", GOLD, 3).both().around(10), ring(0, 0, 268, RED, 12, ink=3.5),
        ring(0, 0, 148, GOLD, 8, ink=3), ring(0, 0, 84, RED, 7, ink=2.5), (glow(0, -148, 14) + circle(0, -148, 4, CREAM, flat=True)).around(30),
        (glow(0, -270, 26) + circle(0, -270, 8, LIT)).around(10), centred=True)
# The cabins ride on the rim, each facing outwards.
for name, colour in CABINS.items():
    picture(f"ferris_cabin_{name}", 180, cabin(colour).at(0, -2), centred=True)
picture("ferris_stand", (480, 410), group(shadow(0, 0, 230, 16), stick("M-120-110h240M-74-230h148M-120-110L74-230M120-110L-74-230", BARK, 10), stick("M0-360L156-30", WINE, 24, 4).both(),
                                          steps(400, 2).at(0, -36)).at(240, 388))
picture("ferris_hub", (140, 220), group(sym("M0-144l26 46H12V0H0", GOLD), shine("M-3-128l-10 20", 3), blossom(RED, GOLD).scale(1.4), circle(0, 0, 6, CREAM)).at(70, 150))

OLD = "#8d9a8c"
trail = "M400 1490C330 1250 420 1120 250 1010S560 860 570 750S260 620 210 520"
backdrop("valley", DAWN, 460, sun(600, 210, 46), cloud().at(150, 0, 1.2), birds().at(480, 280), mountains(340, 300, "#8fa6bd", 3, seed=9), mountains(420, 170, "#6f9e8c", 5, seed=4),
         hills(450, 60, "#a4c08a", 2, seed=3), pine().at(520, 470, 0.5), pine().at(660, 460, 0.7), mist(560).fade(0.5), hills(690, 70, "#8db173", 2, seed=8), mist(820).fade(0.5),
         hills(930, 60, down("#7fa862", MOSS), 2, seed=5), line(trail, "#dcc79c", 50), scatter(grass(), 40, 0, 500, 750, 940, 2, (0.6, 1)),
         tree(ORANGE, seed=5).at(60, 730, 0.5), rock(OLD).at(560, 980), bamboo(330).at(690, 1160), bamboo(260).at(730, 1180), bush(LEAF, CREAM).at(90, 1170), rock(OLD).at(170, 1190, 0.5))

ivy = puffs(LEAF, (0, 0, 15), (20, 6, 12), (-16, 8, 11), (4, 18, 10))
stele = group(path("M-26 0v-112l14-16 12 14 10-6 16 22V0z", STONE).marked(text(0, -56, "侠骨", 30, IRON, upright=True), line("M26-80l-14 8 4 12", INK, 2)), box(0, 0, 72, 14, OLD))
RUINS = dict(stele=group(shadow(0, 0, 140), pavilion(MOSS, WOOD), stele.at(0, -42, 0.86), ivy.at(-84, -176), ivy.at(80, -60, 0.8), rock().at(122, 6, 0.4)),
             pagoda=group(shadow(0, 0, 150), pagoda(4, IRON, "#b98a62").turn(3), ivy.at(-56, -64), ivy.at(48, -150, 0.8), pine().at(-116, 4, 0.5), scroll().at(100, -20, 0.6)),
             shrine=group(shadow(0, 0, 190), hall(240, 150, NAVY, WINE, "#d9cdb0", "剑祠"), ivy.at(-110, -170), ivy.at(70, -250), rock().at(128, 24, 0.8),
                          glow(128, -90, 70, ICE), sword().at(128, -84, 1.5, 184), censer(BRONZE).at(-120, 22, 0.55)))
for name, ruin in RUINS.items():
    icon(f"ruin_{name}", ruin, size=300)
picture("fog", (380, 300), puffs("#dfe6ee", (110, 130, 70), (200, 96, 80), (284, 146, 66), flat=True).fade(0.85),
        puffs("#f8f8f4", (66, 206, 56), (146, 190, 72), (240, 200, 70), (320, 214, 48), flat=True).fade(0.95), swirl("#b9c6d6").at(140, 190), swirl("#b9c6d6").flip().at(250, 120, 0.7))

# The town at the top, and the road south past the three ruins that its wheel's explorers seek.
parchment = rect(10, 10, 640, 800, down(PAPER, SAND), 14)
road = "M330 560C300 620 180 610 170 680S300 760 380 720S540 650 520 600"
picture("chart", (660, 820), parchment.marked(mountains(190, 150, "#7f9a8c", 5, width=660), line("M0 470C160 400 200 520 360 480S560 400 660 440", WATER, 40),
                                              line("M330 380Q470 380 520 270", alpha(WINE, 0.5), 4), pavilion(MOSS, WOOD).at(536, 270, 0.34), tree(seed=2).at(90, 340, 0.36),
                                              pagoda().at(200, 310, 0.4), hall(220, 120).at(400, 330, 0.5), hall(320, 130, name="青石镇").at(290, 420, 0.6), bridge(130).at(520, 470),
                                              line(road, alpha(WINE, 0.45), 4), hills(800, 50, "#c9c79c", 3, seed=4, width=660).fade(0.5),
                                              pine().at(600, 700, 0.3), pine().at(60, 600, 0.28), bamboo(140).at(620, 790, 0.6), rock().at(470, 770, 0.4),
                                              RUINS["stele"].at(170, 690, 0.36), RUINS["pagoda"].at(390, 745, 0.34), RUINS["shrine"].at(530, 620, 0.32),
                                              mist(730, 60, CREAM, width=660).fade(0.35)),
        rect(24, 24, 612, 772, None, 8, edge=AMBER, ink=2), arrow(RED).at(290, 236, 0.7, 180))
