"""The festival stage and its turntable."""

from Common._outings import *

drape = path("M-10-150H210Q170 330 30 560Q70 760 46 960H-10z", RED).marked(line("M40-150Q50 300 10 560M100-150Q96 300 18 560M156-150Q130 320 26 560M16 580v380", WINE, 4)) + \
    stick("M-10 566l44-8", GOLD, 10) + tassel(GOLD).at(38, 560, 1.6)
drum = group(shadow(0, 0, 70), stick("M-36 0l60-70M36 0l-60-70", BARK, 9), circle(0, -96, 56, RED), circle(0, -96, 42, SAND), circle(0, -49, 3, GOLD, flat=True).around(14).at(0, -96),
             blossom(RED).at(0, -96, 0.6))
confetti = group(scatter(box(0, 0, 12, 6, colour, flat=True), 14, 0, -100, 750, 1000, seed, turn=90) for seed, colour in enumerate((GOLD, PINK, ICE)))
backdrop("festival", down("#3d1420", "#7a2326", "#a8402c"), 950, rays(375, 626, 640, "#f2b93b", 18).fade(0.5), confetti,
         swirl(alpha(GOLD, 0.4)).at(190, 350, 1.1).both(375), paving(940, 1490, "#a5703f"), drape.both(375),
         path("M170 940H580L720 1490H30z", WINE).marked(line("M186 940L60 1490M564 940L690 1490", GOLD, 4)),
         group(line("M0-400V0", INK, 2.5), lantern().row(2, 0, 84)).at(52, 210, 0.9).both(375), drum.at(66, 1010, 0.86).both(375))


def sector(fill):
    x, y = polar(268, 45)
    return path(f"M0 0V-268A268 268 0 0 1 {x} {y}z", fill, ink=2.5, edge=AMBER, shade=False)


picture("disc", 620, circle(0, 0, 304, gloss(GOLD), ink=5), circle(0, 0, 294, RED, ink=2.5), circle(0, 0, 270, GOLD, ink=3),
        (sector(SCARLET if i == 0 else "#ffe2a6" if i % 2 == 0 else CREAM).turn(45 * i) for i in range(8)),
        (glow(0, -282, 18) + circle(0, -282, 6, CREAM, ink=1.5)).around(24), ring(0, 0, 104, alpha(AMBER, 0.5), 3), centred=True)
picture("disc_pointer", (160, 220), group(sym("M0-136l34 84H0", gloss(RED), ink=4), circle(0, 0, 68, gloss(GOLD), ink=4), circle(0, 0, 54, gloss(RED)), text(0, -2, "福", 62, LIT)).at(80, 140))
picture("disc_stand", (440, 260), group(shadow(0, 0, 210, 14), sym("M0-230h60Q70-60 150-36H0", WOOD), box(0, -20, 380, 36, BARK, 10), line("M-170-20h340", GOLD, 3),
                                        ingot().at(160, -56, 0.8).both()).at(220, 244))
picture("chest_bubble", (196, 124), union(SAND, rect(3, 3, 190, 98, None, 16), poly([(84, 96), (98, 119), (112, 96)], None), ink=3, shade=False))
