"""The pet's garden, and the pictures of its screens."""

from lib import *

BEYOND = group(sky(DAY, 760), sun(450, 470, 36), mountains(620, 200, seed=3), hills(660, 30, "#a9c98a").flat())
BOWL = group(circle(-14, -30, 13, SCARLET), circle(12, -32, 14, ORANGE), sym("M0-26h38q-4 26-22 26H0", STEEL).marked(line("M-40-16h80", INDIGO, 5)))
picture("pet_garden", (750, 1624), sky(DAY, 500), tree(LEAF).far(MIST, 0.25).at(90, 480), tree().at(660, 500, 1.1), wall(350, 350, tiles=PINE),
        circle(375, 560, 196, PAPER, edge=STONE, ink=22).marked(BEYOND), ring(375, 560, 208, INK, 3), rect(-6, 690, 762, 940, down("#a5c972", "#6f9e56")),
        bamboo(280).at(30, 720, 0.8), bamboo(210).at(78, 716, 0.8), rock().at(690, 716), bush(flowers=PINK).at(620, 724, 0.8), scatter(grass(), 40, 0, 730, 750, 800),
        ellipse(375, 732, 196, 40, dark(STONE, 0.15)), ellipse(375, 720, 196, 38, "#ddd6c4").marked(ring(375, 720, 166, STONE, 3, 28)), BOWL.at(130, 770),
        circle(620, 756, 22, RED).marked(ring(606, 756, 20, GOLD), ring(640, 756, 18, GOLD)))
picture("pet_veil", (16, 256), rect(0, 0, 16, 256, down("#14182ef4", "#2c3f66f4", "#14182ef4"), flat=True))

TRIGRAMS = (line("".join(f"M-16 {-198 + 9 * row}" + ("h12m8 0h12" if bits >> row & 1 else "h32") for row in range(3)), AMBER, 5).turn(45 * bits) for bits in range(8))
picture("pet_ring_outer", 440, ring(0, 0, 189, alpha("#ffe58a", 0.6), 46), ring(0, 0, 212, GOLD, 4), ring(0, 0, 166, GOLD, 4), TRIGRAMS, centred=True)
picture("pet_ring_inner", 340, glow(0, 0, 168), star(0, 0, 156, None, 8, 0.76, edge=GOLD, ink=3), circle(0, -156, 7, CREAM, edge=AMBER).around(8), centred=True)

icon("pet_stages", scroll(JADE), ellipse(0, 0, 22, 22, PAPER, flat=True), ellipse(0, 9, 13, 10, WOOD, flat=True), ellipse(0, -17, 4.5, 6, WOOD, flat=True).around(4, 110).at(0, 6))
icon("pet_park_gate", tree(LEAF).at(0, 0, 0.4), fence(120, 40))

# Whichever pet it is rests out of sight: its cushion waits, and an incense stick burns down the time.
SMOKE = line("M0 0q-16-18 0-34t-2-36q-14-16 2-30", alpha(STONE, 0.9), 6)
INCENSE = group(censer(BRONZE, smoke=False), stick("M-6-86l-8-62M8-86l10-58", BARK, 5, 2), circle(-14, -150, 5, FLAME, flat=True),
                circle(18, -146, 5, FLAME, flat=True), SMOKE.at(-14, -156), SMOKE.at(18, -152, 0.8))
PRINT = group(ellipse(0, 0, 17, 9, GOLD, flat=True), (ellipse(x, y, 6, 4, GOLD, flat=True) for x, y in ((-20, -10), (-8, -16), (8, -16), (20, -10))))
CUSHION = group(shadow(0, 6, 134), ellipse(0, -10, 128, 32, RED).marked(ring(0, -14, 98, GOLD, 3, 20), ellipse(0, -14, 70, 13, dark(RED, 0.25), flat=True)),
               tassel(GOLD).at(-122, -4), tassel(GOLD).at(122, -4), PRINT.at(0, -10), INCENSE.at(168, 2, 0.62))
icon("pet_nap", CUSHION, size=(400, 200))
