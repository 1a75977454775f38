"""The sign-in's calendar leaves and the festive roof over its board."""

from lib import *

for name, colour in (("day_leaf", INDIGO), ("day_leaf_today", RED)):
    picture(name, (112, 104), rect(3, 12, 106, 88, WHITE, 10, ink=3, shade=False).marked(rect(0, 10, 112, 26, colour, flat=True)), box(30, 14, 8, 20, GOLD, 4).both(56))

picture("festoon", (750, 260), glow(375, 120, 120), tree().at(150, 290, 0.9).both(375), roof(560, 96, JADE).at(375, 170), ingot().at(375, 42, 0.8),
        sparkle(316, 26, 12, GOLD), sparkle(440, 40, 9, GOLD))
