"""The four artifacts, and the mountain sanctum in which they are tempered."""

from lib import *
from Common._martial import peak, puff

PATINA, OLD_GOLD = "#5fa08c", "#d6a544"


def artifact(name, *parts):
    icon(f"artifact_{name}", group(parts).inked(5), size=288, margin=10)


def fret(count, colour):
    """A band of square spirals that starts at the origin, 12 to each."""
    return line("M0 4v-8h8v6h-4M0 4h12", colour, 1.3).row(count, 12)


artifact("sword", group(tassel().at(0, 58, 0.6, -60), sym("M0-72L11-54Q8-24 12 20H0", "#bfeee0", shade=False).marked(
    rect(0, -80, 20, 110, PATINA, flat=True), line("M0-5l5 5-5 5-5-5z", OLD_GOLD, 1.2).row(6, 0, 11).at(0, -44)),
    box(0, 40, 10, 30, WINE).marked(line("M-6 0h12", GOLD, 1.4).row(4, 0, 6).at(0, 33)), ellipse(0, 56, 10, 5, OLD_GOLD),
    sym("M0 12l8 4 12-6q6 12-4 17H8L0 32", OLD_GOLD).marked(swirl(BARK, 5).at(11, 20, 0.16).both()), circle(0, 21, 4.5, SCARLET)).turn(36), sparkle(32, -44, 12), sparkle(-12, -22, 6))
artifact("tripod", peak(MOSS).at(0, -22, 0.5), puff().at(-16, -28, 0.4), stick("M26-24v-18h13v18", OLD_GOLD, 5, 4).both(), box(0, 34, 12, 28, dark(PATINA, 0.3), 3),
         path("M16 20h18q2 14-2 22l5 9H21z", PATINA).both(), sym("M0-22H42Q50 32 0 32", PATINA).marked(
             rect(-50, -16, 100, 12, dark(PATINA, 0.3), flat=True), fret(8, GOLD).at(-47, -10), swirl(GOLD, 5).at(24, 8, 0.3).both(), line("M0 0v20M-10 22q10 6 20 0", GOLD, 2)),
         ellipse(9, 8, 5, 3.5, GOLD, ink=3).both(), box(0, -23, 94, 8, OLD_GOLD, 3))
artifact("bow", star(6, -6, 36, GOLD, 14, 0.78, flat=True), circle(6, -6, 25, FLAME, flat=True),
         group(line("M-54 2L0 36 54 2", INK, 2.6), line("M-54 2L0 36 54 2", CREAM, 1.2), stick("M0-20Q20-32 36-12T60-2", WINE, 7, 4).both(), leaf(12, -24, 26, 9, GOLD, 70).both(), circle(59, -2, 4, GOLD).both(),
               box(0, -21, 20, 11, GOLD, 4), stick("M0 38V-44", SAND, 3, 3), sym("M0 20l7 8v16L0 38", SCARLET), sym("M0-62L8-42 0-46", STEEL)).turn(45))
artifact("bell", swirl(alpha(ICE, 0.9), 6).at(36, 2, 0.5).both(), line("M0 20v18", INK, 1.6), path("M-6 36H6L9 62 0 57-9 62z", RED), text(0, 47, "定", 10, CREAM), circle(0, 27, 7, BRONZE),
         ring(0, -46, 8, OLD_GOLD, 3.5, ink=4), sym("M0-34Q22-34 23-8Q24 12 34 26Q24 18 17 26Q8 18 0 27", OLD_GOLD).marked(
             rect(-40, -18, 80, 12, TEAL, ink=3), fret(6, CREAM).at(-35, -12), line("M-30 14q30-6 60 0", BARK, 1.4)), circle(0, 4, 5, JADE), sym("M0-42Q6-32 22-34Q16-26 0-26", TEAL), shine("M-17-2q0 8-3 12", 2.5))

brazier = group(glow(0, -150, 130, FLAME, 0.6), rect(-14, -100, 28, 100, IRON), box(0, -4, 70, 18, IRON, 4), flame().at(0, -158, 0.9), sym("M0-128H46Q42-94 0-94", BRONZE))
planted = sword("#8f9db5", NAVY, IRON).turn(180)
picture("sanctum", (750, 1624), sky(MIDNIGHT, 1000), stars(620, 60), sun(610, 500, 44), mountains(700, 250, "#2b3868", 4, 3), mist(720, 180, "#8fa0d0"),
        path("M-10 300L60 380 44 480 110 600 96 700 170 820H-10z", "#2f3552").marked(line("M20 400l-8 110 50 100M60 690l30 100", "#47507a", 4)).both(375),
        [planted.at(x, y, s, t) for x, y, s, t in ((96, 560, 0.9, 24), (56, 420, 0.7, 30), (660, 566, 0.9, -20), (176, 760, 1, 10), (560, 756, 1.1, -8))],
        paving(790, 1624, "#565d80"), ring(375, 870, 300, alpha(ICE, 0.5), 4, 56), brazier.at(76, 880, 0.9))
picture("altar", (420, 130), ellipse(210, 92, 204, 34, IRON), path("M50 40v40a160 28 0 0 0 320 0V40z", "#78819c").marked(fret(14, GOLD).at(40, 80, 2.1)), ellipse(210, 40, 160, 30, "#a5aec6"),
        ring(210, 40, 126, ICE, 4, 20), ring(210, 40, 84, alpha(WHITE, 0.7), 2.5, 12))
icon("preview", scroll(PLUM), ring(18, 14, 18, GOLD, 6, ink=2.5), stick("M31 28l14 14", WOOD, 8))

for quality, colour in enumerate(QUALITY):
    picture(f"bg_pinzhi_{quality}", (132, 76), path("M3 38L22 4h88l19 34-19 34H22z", gloss(colour), ink=3), path("M12 38L27 11h78l15 27-15 27H27z", None, ink=2, edge=alpha(WHITE, 0.5)))
