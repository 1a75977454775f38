"""The notice board at the crossroads, and the chests of activity."""

from lib import *

picture("crossroads", (750, 1624), sky(DAY, 1624), sun(620, 300), mountains(440, 240), cloud().at(130, 280), birds().at(520, 200), pagoda().far(MIST).at(690, 480, 0.6),
        hills(560), ground(900, 1624), willow().at(30, 560, 1.2), tree().at(740, 600, 1.2))
picture("notice_board", 140, rect(2, 2, 136, 136, RED, 14, ink=4, shade=False), rect(17, 17, 106, 106, "#6e4a2e", 6, ink=3, shade=False),
        (circle(x, y, 4.5, GOLD) for x in (11, 129) for y in (11, 129)), slice=32)
picture("notice", (120, 128), path("M3 3h114v104l-18 18H3z", down(CREAM, PAPER), ink=3), path("M117 107h-18v18z", SAND, ink=2.5), circle(12, 12, 4.5, RED).both(60), slice=(26, 26))
icon("chest_shut", chest(WOOD, STONE), size=(80, 76), margin=3)
icon("chest_ready", chest(RED), sparkle(34, -30, 12), size=(80, 76), margin=3)
picture("pointer", (36, 24), poly([(3, 22), (18, 3), (33, 22)], RED, ink=2.5, shade=False))
