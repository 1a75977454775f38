"""Every shared part of the library, to look at: content/art/sheet content/art/catalogue.py. Not part of the game."""

from lib import *

for thing in (coin, ingot, gem, pouch, scroll, book, fan, sword, gourd, vase, pill, chest, padlock, heart, flame, blossom,
              fist, shield, tassel, arrow, tick, taiji, swirl):
    icon(thing.__name__, thing())
icon("crossed", crossed(sword()))
icon("opened", chest(opened=True))

for part in (cloud, birds, rock, grass, bush, lotus, lantern, lattice, door, fence, table, censer):
    icon(part.__name__, part(), size=120)
for part in (tree, pine, willow, bamboo, roof, thatch, hall, pavilion, pagoda, bridge):
    icon(part.__name__, part(), size=280)
icon("banner", banner("酒家"), size=280)

picture("courtyard", (750, 1000), sky(DAY, 700), sun(560, 180), mountains(380), cloud().at(200, 200, 1.2),
        mountains(470, 200, "#5b8f86", 6, seed=2), wall(520), paving(668), tree().at(90, 690), hall(name="听松居").at(375, 690),
        lantern().at(150, 484, 0.85).both(375), censer().at(600, 860))
picture("lake", (750, 1000), sky(DUSK, 640), sun(400, 420, 90), mountains(560, 280, "#8a6a94"), birds().at(180, 240),
        pagoda().far("#594a78", 0.9).at(600, 620, 0.7), water(620), hills(900, 50), lotus().at(420, 760), willow().at(130, 920),
        bamboo(560).at(700, 940))
