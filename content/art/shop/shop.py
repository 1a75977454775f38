"""The two shops, their keepers and their goods."""

from Common._wares import *
from Common.items import *
from rig import Costume

awning = group(path(f"M{x} 100h75v76q-37 30-75 0z", (RED, CREAM)[i % 2]) for i, x in enumerate(range(0, 750, 75)))
picture("store", (750, 440), room("#ecd5a4", BARK, 440), shelf(280, standing(gourd(), 0.5), jar().scale(0.55), sack().scale(0.52), jar(TEAL, "茶").scale(0.55)).at(470, 380),
        jar().at(60, 384, 1.1), awning, plaque("杂货铺", 32).at(375, 182))
picture("curio_shop", (750, 440), room("#8d7fb0", WINE, 440), glow(190, 290, 150), scatter(sparkle(0, 0, 7, GOLD), 14, 30, 190, 690, 150),
        shelf(280, standing(pearl(), 0.5), standing(fan(), 0.55), standing(gem(), 0.5), standing(ingot(), 0.55)).at(470, 380),
        standing(vase(), 1.3).at(62, 384), roof(760, 70, JADE).at(375, 176), plaque("奇珍阁", 32).at(375, 182))
abacus = box(0, -18, 96, 36, NIGHT, 3, edge=BARK).marked(line("M-48-25h96", WOOD, 3), (ellipse(-36, y, 5, 3, GOLD, flat=True).row(7, 12) for y in (-31, -16, -8)))
picture("counter", (750, 140), rect(-6, 34, 762, 104, BARK, shade=False).marked(rect(14, 62, 96, 62, None, 6, edge=AMBER, ink=2).both(375), circle(62, 93, 8, GOLD, ink=2).both(375)), rect(-6, 24, 762, 24, WOOD), abacus.at(250, 36, 0.9, -4))
picture("curtain", (120, 150), rect(4, 8, 54, 130, INDIGO, 3).both(60), circle(60, 64, 27, CREAM), text(60, 64, "宝", 32, INDIGO), box(60, 8, 116, 9, WOOD, 4))
picture("planks", (150, 160), rect(0, 0, 150, 160, "#7a4d2c", flat=True), line("M1 0v160M76 0v160", "#5b3a24", 3), line("M30 20v60M48 90v50M110 10v40M124 70v70", "#6e4226", 2), tile=True)
icon("grocer", Costume(robe=JADE, trim=GOLD, build="stout", hat="scarf", hat_colour=INDIGO, beard="moustache", eyes="kind").portrait(cropped=False), size=(190, 204), margin=2)
icon("curio_dealer", Costume(robe=WINE, trim=GOLD, hair="coiled", hat="flower", eyes="lady", build="slim").portrait(cropped=False), size=(190, 204), margin=2)
picture("goods_mat", (194, 120), rect(0, 0, 194, 120, down("#f3e4c0", "#e6d0a0"), 12, flat=True), glow(97, 56, 60), shadow(97, 108, 58))
picture("hot", (66, 38), path("M2 2h62l-10 17 10 17H2z", RED, ink=3, shade=False), text(28, 19, "热卖", 21, WHITE))


def basket(*contents):
    weave = line("".join(f"M{x} 0l14 50M{x + 14} 0l-14 50" for x in range(-56, 56, 16)), dark(STRAW, 0.3), 2)
    return group(stick("M-44 6C-44-72 44-72 44 6", STRAW, 5), contents, sym("M0 4h50q-2 36-20 40H0", STRAW).marked(weave), box(0, 5, 106, 10, WOOD, 5))


def gift_box(colour, *contents):
    return group(sym("M0-38h42l8 46H0", dark(colour, 0.35)), contents, box(0, 24, 104, 36, colour, 5).marked(line("M-54 14h108", GOLD, 3)), box(0, 20, 16, 16, GOLD, 5))


def trio(thing, scale=0.6):
    return group(thing.at(-26, -6, scale, -14), thing.at(26, -6, scale, 14), thing.at(0, -16, scale * 1.1))


def on_stand(thing):
    return group(box(30, 52, 12, 14, BARK, 3).both(), box(0, 44, 96, 12, WOOD, 5), thing.at(0, -4))


GOODS = dict(
    red_packet=group(coins((-14, -44), (12, -48)), box(0, 0, 66, 86, RED, 7).marked(path("M-36-44h72v14Q0-6-36-30z", WINE, ink=2.5)), circle(0, -16, 9, GOLD), text(0, 16, "福", 32, GOLD)).turn(-10),
    gold=casket(),
    gems=group(trio(gem(), 0.42).at(0, -22), sym("M0-16h34l-6 9C54 14 44 46 0 46", INDIGO), stick("M-27-6h54", GOLD, 5, 2), gem().at(0, 22, 0.34), gem().at(46, 36, 0.3, 20)),
    enhance=group(trio(whetstone(), 0.55), path("M-56 0Q0 26 56 0Q54 44 0 44T-56 0z", TEAL), leaf(0, 20, 26, 14, TEAL, 110).both(), circle(0, 19, 7, TEAL)),
    fruit=basket(trio(fruit(), 0.54)),
    herb=group(herb().at(-14, 4, 0.9, -22), herb().at(14, 4, 0.9, 22), herb()),
    jade=gift_box(PLUM, trio(jade_shard(), 0.56)),
    flowers=group(peach_sprig().flip().at(-20, -14, 0.85, 12), peach_sprig().at(20, -14, 0.85, -12), poly([(-30, 0), (0, 10), (30, 0), (6, 52), (-6, 52)], CREAM), stick("M-12 32h24", RED, 5, 2)),
    iron=group(path("M-52 10H54Q44 28 20 28l10 22h-60l10-22Q-44 26-52 10z", IRON), iron_essence().at(0, -20, 0.82)),
    coffer=coffer(),
    advance=on_stand(fire_crystal().at(0, 28)),
    dew=group(dew().at(28, 6, 0.82, 10), dew().at(-16, 0)),
    books=group(book(RED).at(-28, -14, 0.62, -14), book(JADE).at(28, -14, 0.62, 14), book(INDIGO).at(0, -22, 0.68), crate(108, 46).at(0, 46)),
    hairpins=gift_box(ROSE, hairpin().at(20, -18, 0.74), hairpin().flip().at(-20, -18, 0.74)),
    spirit=on_stand(spirit().scale(0.92)),
    pill=group(gourd(JADE).at(-30, -4, 1, -12), elixir().at(18, 8, 0.8)),
    pearl=gift_box(INDIGO, pearl().at(0, -16, 0.8)),
)
for name, drawing in GOODS.items():
    icon(f"goods_{name}", drawing, size=(132, 116))
