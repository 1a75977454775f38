"""The mountain road of chance meetings: an old signpost at a fork, a wine flag far off, and mist in the pass."""

from Common._outings import backdrop
from lib import *

FAR = "#8c7fa6"
fork = "M380 1490C350 1300 420 1200 360 1080S250 930 300 820"
branch = "M372 1120C470 1060 600 1040 700 900"
signpost = group(shadow(0, 0, 60), stick("M0 0v-230", WOOD, 12),
                 path("M-4-214h108l22 22-22 22H-4z", SAND).marked(text(56, -192, "前路", 24, INK)),
                 path("M4-156h-108l-22 22 22 22H4z", SAND).marked(text(-52, -134, "奇遇", 24, RED)))
backdrop("road", DUSK, 720, sun(600, 480, 56), birds().at(200, 250), cloud().at(600, 170, 0.9), mountains(420, 300, FAR, 4, seed=7),
         pagoda(3).far(FAR, 0.55).at(140, 470, 0.45), mist(480).fade(0.6), mountains(560, 200, "#7d9a8e", 5, seed=2), mist(600, 120).fade(0.45),
         hills(650, 90, "#94b27a", 2, seed=6), hills(840, 70, down("#86a86a", MOSS), 2, seed=11),
         line(fork, "#dcc79c", 64), line(branch, "#dcc79c", 40), hall(200, 110, STRAW, WOOD, top=thatch).at(670, 930, 0.55), banner("酒", RED, 200).at(586, 940, 0.6),
         scatter(grass(), 34, 0, 900, 750, 520, 4, (0.6, 1)), pine().at(110, 1010, 0.9), pine().at(40, 1080, 0.6), rock(STONE).at(560, 1180),
         bamboo(320).at(720, 1300), bush(LEAF, CREAM).at(90, 1300), signpost.at(230, 1160, 1.1), lantern(GOLD).at(250, 1020, 0.4))
