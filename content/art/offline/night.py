"""The house asleep while gold piles up before it."""

from lib import *

frame = rect(2, 2, 576, 326, MIDNIGHT, 18, ink=4)
hoard = group(glow(0, -30, 110), puffs(GOLD, (-50, -8, 24), (-18, -26, 32), (22, -22, 30), (54, -6, 22)),
              (coin().at(x, y, 0.3) for x, y in ((-50, -10), (-20, -38), (30, -30), (56, -2), (-76, 8), (84, 10))), ingot().at(2, -8, 0.62), sparkle(-44, -52), sparkle(52, -60, 8))
picture("night_watch", (580, 330), frame.marked(
    stars(170, 26, 3, 580), sun(470, 70, 34), cloud("#8f9cc8", 0.6).at(420, 96, 0.7), mountains(210, 130, "#2c3f66", 4, 2, 580), hills(236, 22, "#3c5a55", 2, 1, 580),
    pine().tint(NAVY, 0.35).at(48, 262, 0.7), hall(300, 130, STRAW, WOOD, top=thatch).tint(NAVY, 0.22).at(210, 258, 0.78), lantern().at(318, 150, 0.5),
    (text(x, y, "z", size, CREAM) for x, y, size in ((300, 76, 22), (322, 56, 28), (350, 34, 34))), bamboo(280).tint(NAVY, 0.3).at(560, 290, 0.8), hoard.at(456, 286)))
