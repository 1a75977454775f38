"""The summit above the clouds, where kungfu is advanced."""

from lib import *

picture("summit", (750, 1624), sky(DAWN, 1624), sun(600, 300), mountains(520, 300, "#8fa6c4", 4, 5), cloud().at(130, 330, 1.2), birds().at(90, 250), mist(600, 260),
        mountains(1000, 380, "#6f9aa0", 3, 2), cloud().at(620, 860, 1.5), mist(1080, 280), hills(1400, 120, MOSS), pine().at(50, 1480, 1.3), pavilion().at(620, 1440, 0.9))
