"""The training hall of the role screen, and its cabinet of treasures."""

from lib import *
from Common._martial import sabre, staff

garden = group(sky(DAY, 800), sun(470, 470, 34), mountains(600, 190), pagoda().far(MIST).at(260, 640, 0.42), hills(670, 40, LEAF), tree().at(540, 740, 0.8), birds().at(300, 450))
rack = group(staff().at(-36, -110, 1.7), sabre().at(0, -110, 1.6), sword().at(38, -106, 1.7), box(0, -70, 130, 14, WOOD, 4), box(0, -8, 140, 18, BARK, 4))
cushion = group(ellipse(0, 6, 52, 18, AMBER), ellipse(0, -2, 52, 18, STRAW), ring(0, -2, 32, AMBER, 2.5, 10))
potted = group(pine().at(0, -26, 0.32), sym("M0-32H40L30 0H0", INDIGO))
picture("training_hall", (750, 1624), rect(0, 0, 750, 740, down("#d9bd8c", "#f6e4bd"), flat=True),
        circle(375, 540, 196, WOOD), circle(375, 540, 178, PAPER, shade=False).marked(garden),
        rect(-6, 668, 762, 64, WOOD).marked(rect(14, 682, 100, 36, None, 6, ink=2.5, edge=BARK).row(6, 124)), paving(730, 1624, "#c49a62"),
        rack.at(96, 742).both(375), rect(-8, 0, 34, 740, RED).both(375),
        rect(-6, 196, 762, 40, WINE).marked(swirl(GOLD).at(50, 214, 0.5).row(8, 94)), rect(-6, -6, 762, 204, BARK).marked(line("M0 0v200", NIGHT, 4).row(12, 68)),
        lantern().at(172, 300, 0.9).both(375), line("M172 236v66").both(375),
        cushion.at(232, 1452).both(375), table(170, 56).at(375, 1462), gourd().at(345, 1378, 0.5), book(JADE).scale(0.6, 0.3).at(410, 1390), potted.at(66, 1478).both(375))
picture("dais", (340, 96), ellipse(170, 54, 166, 38, WINE), ellipse(170, 44, 166, 38, RED), ring(170, 44, 140, GOLD, 3, 28), ring(170, 44, 110, alpha(GOLD, 0.5), 2, 20))

picture("cabinet", (720, 1010), rect(34, 960, 60, 46, BARK, 8).both(360), rect(14, 80, 692, 902, dark(BARK, 0.1), 10), rect(24, 90, 672, 882, None, 6, ink=2.5, edge=AMBER),
        roof(670, 52, JADE).at(360, 80), plaque("多宝格", 32).at(360, 52))
picture("niche", (218, 216), rect(0, 0, 218, 216, WOOD, flat=True), rect(8, 8, 202, 160, down("#5c3d2c", "#94683f"), 8, ink=3).marked(rect(0, 146, 218, 30, "#b98752", flat=True)),
        line("M12 46h14V26h20V12", AMBER, 3).both(109), ellipse(109, 154, 62, 9, WINE, ink=2.5), rect(26, 173, 166, 34, CREAM, 6, ink=2.5, shade=False))
picture("showcase", (590, 280), rect(2, 2, 586, 276, down("#4a2a2a", "#8a4632"), 18, ink=3).marked(rays(295, 130, 300), path("M0 0h130Q110 110 30 150L44 280H0z", RED).marked(
    line("M40 0Q44 80 22 146M86 0Q76 90 28 148", WINE, 3)).both(295), box(22, 150, 50, 12, GOLD, 5).both(295), sym("M0 240H96l14 40H0", BARK).at(295, 0), ellipse(295, 238, 116, 18, GOLD), ellipse(295, 235, 96, 12, WINE, ink=2)))
