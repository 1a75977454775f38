"""The storeroom behind the bag."""

from Common._wares import *

picture("storeroom", (750, 480), room("#e3c896", BARK, 400), paving(380, 486, "#a87848"),
        glow(375, 270, 170), lattice(150, 130).at(375, 262), plaque("行囊", 34).at(375, 176),
        shelf(220, standing(vase()), standing(book(JADE), 0.55), standing(gourd())).at(150, 256),
        shelf(220, standing(scroll(), 0.55), standing(pouch(PLUM)), standing(fan())).at(600, 256),
        crate().at(80, 396), jar().at(176, 400, 1.1), sack().at(252, 402, 0.9), standing(chest(), 1.05).at(570, 400), sack(SAND, "药").at(672, 400, 1.1),
        sword().at(488, 346, 0.95, 190), rect(0, 420, 750, 60, down(alpha("#5b3a24", 0), "#5b3a24"), flat=True))
picture("cabinet", 120, rect(2, 2, 116, 116, WOOD, 18, ink=4, shade=False), rect(15, 15, 90, 90, "#43291a", 10, ink=3, shade=False),
        (circle(x, y, 4, GOLD) for x in (12, 108) for y in (12, 108)), slice=32)
# The back of the cabinet, a faint lattice that shows between the rows and where the bag is still empty.
picture("cabinet_back", 96, rect(0, 0, 96, 96, "#43291a", flat=True), line("M0 48L48 0L96 48L48 96Z", "#553521", 3),
        (circle(x, y, 5, "#553521", flat=True) for x, y in ((48, 0), (0, 48), (96, 48), (48, 96))), circle(48, 48, 9, None, edge="#553521", ink=3), tile=True)
icon("full_sack", shadow(0, 42, 52), scroll().at(-22, -36, 0.5, -24), sword().at(22, -32, 0.62, 204), pouch(), size=220)
