"""The pleasure boat on its lake at dusk, its hostess, and the furnishings of her quiz."""

from Common._outings import *
from Common.kit import plate, rule
from rig import *

HAZE = "#b9788a"
HOSTESS = Costume(PLUM, GOLD, hair="coiled", hat="flower", hat_colour=ROSE, eyes="lady", mark="dot", build="slim", gown=True, sleeves="wide",
                  weapon="fan", weapon_colour=PINK)
hostess = person(9999, HOSTESS)

gleam = group(ellipse(560 + (i * 37 % 40) - 20, 640 + 17 * i, 70 - 2.4 * i, 3, alpha(LIT, 0.6), flat=True) for i in range(22))
reeds = group((line(f"M{x} 0q4-60 {lean}-{height}", MOSS, 4) + leaf(x + lean, 6 - height, 40, 12, STRAW, lean, ink=2))
              for x, lean, height in ((0, -14, 110), (16, 4, 150), (32, 18, 120), (46, 30, 84)))
backdrop("lake", down("#35386c", "#6b5a94", "#d9838a", "#f8b67c", "#fde0a4"), 630, stars(330, 34).at(0, -145), sun(600, 560, 62, "#fff0c4"),
         cloud("#f3b9b0", 0.6).at(130, 270, 1.3), cloud("#fbd0a8", 0.7).at(690, 470), birds().at(250, 320),
         mountains(600, 200, "#8a6892", 4, seed=7), pagoda(5).far("#6d5484", 0.8).at(704, 628, 0.36), bridge(150).far("#6d5484", 0.8).at(540, 630, 0.8),
         rect(0, 626, 750, 860, down("#eeae8c", (0.2, "#a1789c"), (0.5, "#565a94"), "#2c3566"), flat=True), gleam,
         scatter(line("M-34 0q11 5 22 0t22 0t22 0", alpha(PINK, 0.35), 2.5), 34, 20, 660, 710, 800, 4),
         ellipse(320, 950, 330, 40, alpha(NAVY, 0.35), flat=True), ellipse(180, 984, 130, 22, alpha(LIT, 0.2), flat=True),
         lotus().at(90, 1150, 1.1), lotus(CREAM).at(186, 1196, 0.7), lotus().at(620, 1176, 0.85), reeds.at(680, 1220), reeds.flip().at(40, 1240),
         lotus().at(110, 1400, 1.3), lotus(CREAM).at(610, 1420, 1.1))

sky_lantern = glow(0, 0, 44, ORANGE, 0.6) + sym("M0-22h10q9 2 8 14l-6 28H0", down(ORANGE, LIT), flat=True)
picture("sky_lanterns", (420, 220), (sky_lantern.at(x, y, size) for x, y, size in ((60, 110, 0.7), (180, 60, 0.5), (280, 130, 1), (370, 50, 0.6), (380, 180, 0.4))))
afloat = glow(0, -14, 56) + group(leaf(0, 0, 30, 18, ROSE, turn, ink=2) for turn in (-66, 66, -34, 34)) + flame(GOLD, CREAM).flat().at(0, -22, 0.26)
picture("floating_lights", (750, 130), (afloat.at(x, y, size) for x, y, size in ((60, 92, 0.9), (250, 66, 0.65), (470, 72, 0.7), (690, 84, 1))))

curtain = path("M0 0h70Q60 70 18 104l6 80H0z", PINK).marked(line("M24 0q0 60-14 104M46 0q-6 56-32 104", ROSE, 2)) + stick("M0 104h20", GOLD, 5, 2)
tea = group(table(130, 56), ellipse(-14, -82, 22, 18, JADE), stick("M6-82l16-12", JADE, 5, 2), circle(-14, -102, 5, GOLD), sym("M0-78h10l-3 13H0", CREAM).at(38, 0))
picture("cabin", (480, 500), group(
    rect(-100, -366, 200, 90, "#f6dfb2"), lattice(70, 48, RED, LIT).at(-46, -328).row(2, 92), roof(290, 62, TEAL).at(0, -360),
    rect(-170, -230, 340, 230, down("#f3c274", LIT)), circle(0, -130, 62, "#fff6dc", edge=WOOD).marked(tree(seed=2).far(CREAM, 0.2).at(0, -50, 0.44)),
    tea.at(0, -22), curtain.at(-160, -214).both(), rect(158, -230, 20, 230, RED).both(), roof(440, 66, TEAL).at(0, -224), plaque("烟波舫", 28).at(0, -218),
    lantern().at(204, -232, 0.72).both()).at(236, 486))
picture("hull", (770, 230), fence(420, 56, RED).at(220, 100), stick("M700 60q16-34 40-36", BARK, 6), lantern(GOLD).at(736, 24, 0.5),
        path("M-10 92H560Q670 92 716 44Q716 190 560 196H-10z", WOOD).marked(line("M-10 112H560Q676 112 726 60", GOLD, 9), line("M-10 178H600q60-6 90-40", BARK, 4),
                                                                              swirl(GOLD, 6).at(80, 146, 0.62).row(5, 122)),
        circle(714, 44, 12, GOLD), line("M10 198" + "q22 12 44 0" * 15, alpha(CREAM, 0.7), 4))

icon("hostess", hostess.still("0/idle_02", 0.12), size=(300, 370))
picture("garland", (750, 170), garland(-20, 380, 10, 44, 4, 0.7), garland(370, 770, 10, 44, 4, 0.7))
roller = group(box(0, 0, 20, 420, GOLD, 9), box(0, 0, 34, 388, RED, 8), shine("M-7-176v60"))
picture("riddle_scroll", (690, 428), box(0, 0, 630, 372, "#d9b98a"), box(0, 0, 590, 344, down(CREAM, PAPER), 4, ink=2, edge=AMBER),
        mountains(150, 90, "#d9cdb0", 4, width=580).at(-290, 0).inside(box(0, 0, 586, 340, None)), roller.at(322, 0).both(), centred=True)
for name, colour, trim in (("slip", PAPER, AMBER), ("slip_right", "#a9dcb0", PINE), ("slip_wrong", "#f3aa9a", WINE)):
    picture(name, (600, 104), plate(600, 96, dark(colour, 0.3), 46).at(0, 8), plate(600, 96, down(light(colour, 0.5), colour), 46), rule(10, 600, 96, alpha(trim, 0.5), 38, 2),
            blossom(ROSE).at(56, 48, 0.46))
icon("cross", stick("M-24-24l48 48M24-24l-48 48", RED, 14, 4), size=60)

# A fan for each share of right answers, with a blossom for every one of the five.
GRADES = [("再接再厉", STONE), ("初窥门径", GREEN), ("略知一二", BLUE), ("才思敏捷", PURPLE), ("满腹经纶", ORANGE), ("才高八斗", SCARLET)]
for right, (words, colour) in enumerate(GRADES):
    paper = path("M-262-130A300 300 0 0 1 262-130L88-34A100 100 0 0 0-88-34z", down(light(colour, 0.5), colour)).marked(
        line("M0 0v-320", alpha(dark(colour, 0.4), 0.35), 2).around(13, 112).at(0, 15), ring(0, 15, 288, GOLD, 7))
    marks = ((blossom(PINK) if i < right else blossom(dark(colour, 0.25), dark(colour, 0.35))).at(*polar(246, 20 * i - 40), 0.56).at(0, 15) for i in range(5))
    picture(f"T_{20 * right}", (560, 350), group(stick("M0 10v-130", WOOD, 8, 2).around(9, 118).at(0, 15), paper, marks, circle(0, 15, 11, GOLD),
                                                  text(0, -146, words, 74, CREAM, INK)).at(280, 300))
