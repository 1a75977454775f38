"""The title screen: a novice at practice on a cliff above the clouds, at sunrise."""

from _hero import KICKING
from lib import *


def cloud_bank(y, colour, seed):
    lobes = [(x, y + (x * seed * 7) % 46, 54 + (x * seed * 3) % 34) for x in range(-20, 820, 78)]
    return union(down(colour, (0.4, colour), alpha(colour, 0)), (circle(*lobe, None) for lobe in lobes), rect(-80, y + 30, 920, 260, None), flat=True)


def crane():
    wing = path("M0 0Q-6-40-52-62l6 16-12-4 10 18-10-2Q-34-4-14 8z", WHITE, ink=2).marked(circle(-62, -50, 24, COAL, flat=True))
    return group(wing.at(16, -2, 0.85, 34), line("M-24 8l-44 12M-24 6l-46 6", INK, 2), stick("M14 0q22-2 38-14", WHITE, 5, 2), ellipse(-4, 4, 26, 10, WHITE, ink=2), wing,
                 line("M56-15l17 1", AMBER, 3), circle(53, -15, 5.5, WHITE), circle(53, -19, 3, RED, flat=True))


def spire(x, top, width, colour):
    w = width / 2
    return path(f"M{x - w} {top + 420}C{x - w * 0.7} {top + 200} {x - w * 0.8} {top} {x - w * 0.3} {top}h{w * 0.6}C{x + w * 0.8} {top} {x + w * 0.6} {top + 200} {x + w} {top + 420}z",
                down(colour, (0.5, colour), alpha(colour, 0)), flat=True)


cliff = path("M-10 1104Q140 1076 300 1096T560 1110q26 16-6 46l-50 44-10 70-70 60 10 90-60 90 16 130H-10z", "#6d6470").marked(
    line("M470 1160l-50 50 6 60M330 1190l-30 90 30 70M150 1200l20 80-40 90M250 1400l30 90", dark("#6d6470", 0.3), 4),
    rect(-10, 1240, 600, 400, down(alpha(NIGHT, 0), alpha(NIGHT, 0.7)), flat=True),
    path("M-20 1060H600v72q-40 26-80 12q-30 30-80 10q-50 30-100 6q-60 26-110 0q-60 30-120 4q-60 20-130 0z", "#7fa85c", ink=3))

picture("title_scene", (750, 1624), sky(down("#56709f", (0.26, "#a9b3cf"), (0.46, "#f6c9b0"), (0.62, "#ffe9b8"), "#e9b9a6"), 1624), stars(260, 16),
        rays(400, 900, 520, "#fff3c4", 16).fade(0.55), glow(400, 900, 360, "#ffd9a0", 0.7), circle(400, 900, 196, down("#f0704a", "#fbb26a"), flat=True),
        cloud("#fff1e0").at(110, 690, 1.3), cloud("#fff1e0").at(650, 640), mountains(1090, 260, "#b79bb0", 5, 3), spire(664, 900, 190, "#8d86a8"),
        pagoda(4).far("#8d86a8", 0.6).at(664, 906, 0.42), cloud_bank(1120, "#fde6d2", 1), spire(720, 1130, 170, "#6f7396"), pine().far("#6f7396", 0.6).at(716, 1136, 0.34),
        cloud_bank(1290, "#fff4e4", 2), rect(0, 1300, 750, 324, down(alpha("#56709f", 0), "#56709f"), flat=True), cliff, pine().at(84, 1116, 1.5),
        rock().at(180, 1126, 0.7), gourd().at(226, 1108, 0.5, 12), (grass().at(x, y) for x, y in ((30, 1130), (280, 1136), (520, 1124))),
        shadow(390, 1120, 80), KICKING.at(390, 1120, 1.12), crane().at(600, 730, 0.9), crane().at(520, 668, 0.6),
        scatter(leaf(0, 0, 18, 12, PINK, flat=True), 18, 20, 600, 710, 620, 4, turn=180))

stroke = path("M24 96Q160 40 380 52T664 44l-30 22 42 4-36 24 30 14-34 20 28 22-44 10 22 24Q420 214 240 200T16 206l30-26-38-10 36-24-30-18 34-14z", alpha(NIGHT, 0.88), flat=True)
letters = [(word, 132 + i * 140, 122 + (8 if i % 2 else -6)) for i, word in enumerate("松间问武")]
picture("logo", (690, 290), stroke.scale(1, 1.26).at(0, -36), [text(x + 3, y + 6, word, 142, WINE, WINE) for word, x, y in letters],
        [text(x + dx, y, word, 142, "#ffdd7a", WINE if dx < 0 else None) for dx in (-1.5, 0, 1.5) for word, x, y in letters],
        group(box(0, 0, 42, 78, RED, 6, edge=CREAM, shade=False), text(0, 0, "江湖", 29, CREAM, upright=True)).at(648, 186, 1, 6),
        text(345, 258, "Vorna", 36, CREAM, INK), group(line("M190 262h80", CREAM, 2.5), sparkle(276, 262, 7, CREAM)).both(345))
