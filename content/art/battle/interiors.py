"""The rooms in which the side battles are fought. Each lies over a battle map, whose landscape shows through its opening."""

from battle.loft import CURIOS, HEAP
from battle.maps import FEET, HEIGHT, TILE
from battle.pavilion import GLAIVE, SPEAR, STAFF, drum, rack
from feiQiGongChang.works import ANVIL, COBWEB, CRATE, FURNACE, HAMMER, RUST, bricks, chain, gear
from lib import *

LEFT, TOP, RIGHT, BOTTOM, FLOOR = 165, 560, 585, 880, 1000
WALLS = group(rect(0, 0, LEFT, FLOOR, None), rect(RIGHT, 0, TILE - RIGHT, FLOOR, None), rect(0, 0, TILE, TOP, None), rect(0, BOTTOM, TILE, FLOOR - BOTTOM, None))


def interior(name, wall, timber, floor, *furnishing):
    corner = path(f"M{LEFT} {TOP}h70q-10 26-38 32q-6 28-32 38z", timber)
    trusses = [group(rect(66 + step * 80, y + 20, 22, 130, timber).both(375), stick(f"M{96 + step * 80} {y + 84}l64-60", timber, 12).both(375),
                     rect(step * 80 - 6, y, TILE + 12 - step * 160, 26, timber, 6), stick(f"M{step * 80 - 20} {y + 6}l90-150", dark(timber), 18).both(375))
               for step, y in enumerate((356, 212, 68))]
    picture(f"interior_{name}", (TILE, HEIGHT), group(wall, trusses, sky(down(alpha(NIGHT, 0.9), alpha(NIGHT, 0)), 700)).inside(WALLS), corner.both(375),
            stick(f"M{LEFT} {TOP}H{RIGHT}V{BOTTOM}H{LEFT}z", timber, 16), rect(-6, 500, TILE + 12, 30, timber), paving(FLOOR, HEIGHT, floor), furnishing)


SHELF = group(rect(8, 650, 132, 350, dark(BARK, 0.3)), (group(CURIOS[i].at(74, 712 + i * 112, 0.85), box(74, 756 + i * 112, 140, 12, WOOD)) for i in range(3)))
interior("loft", sky("#b9824e", FLOOR), WINE, "#a8683c", SHELF.both(375), fence(400, 56, WINE).at(375, BOTTOM), lantern().at(74, 530).both(375),
         sym("M0-74H306L356 76H0", INDIGO).marked(sym("M0-60H294L334 60H0", None, edge=GOLD), coin(GOLD).flat().scale(2.6, 1).fade(0.5)).at(375, FEET + 10), HEAP.at(375, 990, 0.4), chest(opened=True).at(375, 936, 0.95),
         scatter(coin().scale(0.3, 0.16), 12, 120, 1250, 520, 70))

# The fight's round pill hangs just above the name board, and a kungfu's name crosses the hall at the height of the
# scrolls: they hold ink landscapes, so that no word of the fight lies over the hall's own writing.
def landscape(x, side):
    return group(circle(x + 12 * side, 600, 11, RED, ink=0), path(f"M{x - 30} 760q16-92 30-116q14 40 30 116z", "#a9bcae", ink=0),
                 path(f"M{x - 6 * side - 24} 760q12-52 24-66q12 24 24 66z", "#7f9a8a", ink=0), box(x - 18 * side, 776, 10, 12, RED, 2, ink=0))


interior("pavilion", (sky("#efe0bc", FLOOR), rect(-6, 910, TILE + 12, 100, WOOD)), RED, "#c9975c", plaque("以武会友", 38).at(375, 546),
         (box(x, 670, 64, 250, CREAM).marked(landscape(x, side)) + box(x, 546, 80, 10, BARK, 4).row(2, 0, 248) for x, side in ((76, 1), (674, -1))),
         rack(SPEAR, GLAIVE, STAFF).at(90, 1020, 0.85), drum().at(664, 1024), censer(BRONZE).at(375, 1012, 0.75),
         ellipse(375, FEET + 10, 356, 92, WINE), taiji(SAND, "#8a6a4a").flat().scale(8.2, 2).at(375, FEET + 10))

interior("factory", bricks(0, 28), BARK, "#8f8478", COBWEB.at(0, 532, 1.3), gear(BRONZE, 14).at(40, 690, 2), gear(IRON, 10, 5).at(104, 830, 1.15), gear(RUST).at(716, 620, 1.6),
         chain(6).turn(90).at(330, 540), stick("M330 676v14q22 8 12 28q-14 12-26-4", STONE, 6), chain(4).turn(90).at(450, 540), stick("M668 840V740h90", IRON, 26),
         glow(668, 950, 150, FLAME, 0.5), FURNACE.at(668, 1014, 1.1), CRATE.at(56, 1022), box(375, 1000, 70, 44, BARK, 6), ANVIL.at(375, 952), HAMMER.at(446, 994, 0.9, 30),
         gear(RUST).scale(0.8, 0.3).at(250, 1270), gear(BRONZE, 9).scale(0.55, 0.22).at(500, 1236))
