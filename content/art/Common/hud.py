"""The top bar and the popups that every feature shares."""

from lib import *

picture("rank_badge", 80,
        path("M-24 14l-10 22 13-3 7 6 6-20z", WINE).both(), union(GOLD, circle(0, -24, 12, None).around(8), circle(0, 0, 27, None), ink=3).at(0, -2),
        circle(0, -2, 26, gloss(RED), ink=2.5), shine("M-18-11a20 20 0 0 1 10-9", 3), centred=True)

picture("hoard", (340, 160),
        group(scroll().at(-112, -42, 0.85, -24), gourd().at(114, -44, 0.9, 20), chest(opened=True).at(0, -58, 1.6), ingot().at(-74, -26, 0.8, -12),
              gem().at(78, -30, 0.66, 14), coin().at(-146, -16, 0.42), coin().at(150, -16, 0.42),
              (sparkle(x, y, r, "#fff3b0") for x, y, r in ((-96, -116, 14), (92, -122, 11), (-150, -78, 8), (150, -92, 9)))).at(170, 156))

fade = lambda colour, strength: across(alpha(colour, 0), (0.14, alpha(colour, strength)), (0.86, alpha(colour, strength)), alpha(colour, 0))
picture("power_band", (750, 104), rect(0, 8, 750, 88, fade("#4a1710", 0.92), flat=True), rect(0, 6, 750, 4, fade(GOLD, 1), flat=True).row(2, 0, 88))
