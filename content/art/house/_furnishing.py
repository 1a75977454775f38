"""What the pieces of furniture share. A piece stands on the origin; one that hangs has its lowest point there."""

from _buildings import *

CLAY, VERDIGRIS, FROST, ROSEWOOD = "#b8643c", "#5f9c88", "#c4e8f6", "#7c3428"


def piece(number, *items, seconds=2.4):
    """Declares a piece's skeleton, and its still picture for the board that sells it."""
    icon(f"still_{number}", furniture(number, *items, seconds=seconds).still("chuchang_02", 0.3), size=240)


def smoke(x, y, size=1, name="smoke"):
    return bone(name, (x, y), line("M0 0q-13-12 0-24t-2-24", alpha(WHITE, 0.85), 7).at(x, y, size), motion=drift(4, -22))


def fire(x, y, size=0.4):
    return bone("fire", (x, y), flame().at(x, y - 40 * size, size), motion=flicker(4))


def twinkle(x, y, name="twinkle", phase=0, colour=WHITE):
    return bone(name, (x, y), sparkle(x, y, 11, colour), motion=pulse(0.7, 1, phase))


def falling(part, x, y, distance=90):
    return bone("falling", (x, y), part.at(x, y), motion=drift(26, distance) | keys("linear", turn=(0, 160)))


def ripples(x, y, radius):
    return bone("ripples", (x, y), ring(x, y, radius, alpha(WHITE, 0.8), 2.5, radius * 0.26), motion=keys("linear", scale=(0.6, 1.2), alpha=(0, 1, 0)))


def gantry(width, height, colour=WOOD):
    """Two posts on feet under a beam, to hang things from."""
    w = width / 2
    return group(shadow(0, 0, w + 12), (rect(w - 5, -height, 10, height, colour) + box(w, -4, 28, 10, dark(colour), 3)).both(),
                 sym(f"M0 {-height - 6}H{w + 4}l14-7q0 17-12 19H0", dark(colour, 0.1)))


def plinth(width, height=20, colour=STONE):
    return group(shadow(0, 0, width * 0.6), box(0, -height / 2, width * 0.88, height, colour), box(0, -4, width, 9, dark(colour, 0.1), 2), box(0, -height, width, 8, light(colour), 2))


def pool(rx, ry, colour=WATER, rim=STONE):
    stones = sorted((polar(1, 15 + i * 30) for i in range(12)), key=lambda point: point[1])
    return group(ellipse(0, -ry, rx, ry, colour, shade=False), (ellipse(x * rx, y * ry - ry, 14 + 4 * abs(y), 9, rim) for x, y in stones))


def jar(colour, width=44, height=70):
    """Wide-mouthed and full of water."""
    return group(shadow(0, 0, width), sym(f"M0 {-height}H{width * 0.88}Q{width * 1.25} {-height * 0.55} {width * 0.62} 0H0", colour),
                 ellipse(0, -height, width * 0.94, 12, light(colour, 0.2)), ellipse(0, -height, width * 0.74, 7, WATER, ink=2, shade=False))


def spear(height=140, head=STEEL):
    return group(stick(f"M0 0v{24 - height}", ROSEWOOD, 4, 2), sym(f"M0 {22 - height}q9 4 9 18H0", RED, ink=2), leaf(0, 24 - height, 28, 11, head, ink=2))


def stool(colour=STONE):
    return sym("M0-34h14q8 17 0 34H0", colour) + ellipse(0, -34, 15, 5, light(colour))


def crane(body=WHITE, tail=COAL, crown=RED, legs=IRON):
    """Its body, and its neck and head, which turn about (14, -74)."""
    return (group(stick("M-4 0v-54M-12 0H4M6-54l10 20-16 8", legs, 3, 1.5), leaf(-16, -70, 40, 16, tail).turn(-118, -16, -70), ellipse(0, -66, 29, 17, body).turn(-14, 0, -66),
                  line("M-16-66q16 10 28-6", dark(body, 0.25), 2)),
            group(stick("M16-74q16-12 4-28t6-22", body, 7, 2.5), poly([(33, -128), (54, -121), (33, -120)], GOLD, ink=2), circle(27, -125, 9, body),
                  ellipse(26, -133, 5, 3, crown, flat=True), circle(30, -125, 1.8, INK, flat=True)))
