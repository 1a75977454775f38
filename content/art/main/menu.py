"""The bottom menu. Its icons are small, so they are drawn more boldly than the places that they stand for."""

from lib import *

LIT = "#ffe9a8"


def eaves(width, height, colour):
    w = width / 2
    ribs = line(f"M0 0v{height * 3}", dark(colour, 0.28), 2.5).around(5, 64).at(0, -height * 2.2)
    return sym(f"M0 {-height}H{w * 0.55}Q{w * 0.7} {-height * 0.35} {w} {-height * 0.5}Q{w * 0.96} 0 {w * 0.74} 0H0", colour).marked(ribs)


picture("menu_lit", (146, 156), rect(2, 2, 142, 180, gloss(RED), 22, ink=4, shade=False), rect(9, 9, 128, 180, None, 16, edge=alpha(GOLD, 0.7), ink=2),
        glow(73, 62, 62, GOLD))
icon("menu_house", rect(-32, -6, 64, 42, PAPER), rect(26, -6, 8, 42, RED).both(), rect(-12, 10, 24, 26, WINE), line("M0 12v24", INK, 2), box(0, 39, 80, 9, STONE),
     eaves(100, 32, INDIGO), sym("M0-38h24q6 0 10-6q0 13-8 13H0", NAVY), margin=3)
icon("menu_town", rect(-23, -18, 46, 24, RED), box(0, -4, 9, 12, LIT).row(3, 13).at(-13, 0), eaves(80, 25, JADE).at(0, -14), circle(0, -42, 5, GOLD),
     union("#cfc8b8", sym("M0 12h40l4 34H0", None), rect(-40, 4, 14, 12, None).row(4, 22)), sym("M0 21q14 0 14 14v11H0", NIGHT), margin=3)
icon("menu_battle", crossed(sword().scale(1.35, 1), 42), sparkle(0, -30, 11, LIT), margin=3)
icon("menu_tower", (group(rect(-w, y, 2 * w, 17, RED), box(0, y + 11, 8, 11, LIT), eaves(w * 2 + 40, 15, GOLD).at(0, y + 2)) for w, y in ((13, -24), (18, 2), (23, 28))),
     sym("M0-54l6 17H0", GOLD), margin=3)
icon("menu_bag", pouch(), stick("M12-19q16 2 20 14", GOLD, 3, 2), tassel().at(32, -8, 0.7), shine("M-24 6q2-10 9-15"), margin=3)
