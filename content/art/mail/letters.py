"""Letters, and the pigeon that brings them."""

from lib import *

envelope = box(0, 0, 58, 88, STRAW, 4).marked(box(0, 0, 24, 62, CREAM, edge=RED, ink=2.5, shade=False), text(0, -4, "亲启", 17, upright=True))
icon("letter_sealed", group(envelope, circle(20, 30, 12, RED), ring(20, 30, 6, GOLD, 2)).turn(-10), size=100)
icon("letter_opened", group(box(4, -24, 50, 70, CREAM, 2).marked(line("M-8-50v30M4-50v30M16-50v22", INK, 2.5)).turn(8), box(0, 18, 60, 58, SAND, 4).marked(
    box(0, 26, 24, 56, CREAM, edge=RED, ink=2.5, shade=False))).turn(-10), size=100)
picture("letter_paper", 96, rect(1, 1, 94, 94, "#fffdf4", 6, ink=2, edge=SAND, shade=False), rect(9, 9, 78, 78, None, 2, ink=2.5, edge=alpha(RED, 0.7)), slice=20)
picture("loft", (600, 190), rect(2, 2, 596, 186, DAWN, 16, ink=3).marked(
    sun(300, 96, 30), mountains(150, 110, width=600), cloud().at(520, 44, 0.6), birds().at(220, 50), hills(176, 22, width=600), pavilion().at(110, 184, 0.52), pine().at(570, 200, 0.5)))
icon("pigeon", leaf(4, -4, 62, 30, STEEL, 14), leaf(26, 8, 44, 16, STEEL, 100), leaf(26, 8, 42, 16, WHITE, 78), line("M2 20v16", RED, 3), scroll().at(2, 42, 0.26, 80),
     poly([(-44, -12), (-58, -6), (-44, -2)], ORANGE), union(WHITE, ellipse(0, 6, 36, 18, None), circle(-32, -8, 15, None)), leaf(-6, 4, 66, 34, WHITE, 40),
     circle(-36, -10, 2.6, INK, flat=True), size=(140, 130))
