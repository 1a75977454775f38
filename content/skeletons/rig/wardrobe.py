"""Hair, hats, beards and weapons, by name. Each entry draws from a costume `c`.

Heads have the neck at the origin and are an ellipse of 56 by 52 about (0, -48), looking right. A weapon is held at
the origin and points up.
"""

from lib import *

_CAP = "M-54-26C-76-112 50-130 58-58"
_FRINGES = dict(
    tousled=_CAP + "Q42-60 30-76Q16-58-6-68Q-20-56-34-55L-39-28Z",
    swept=_CAP + "Q48-76 24-80Q-12-82-33-58L-39-28Z",
    parted="M-55-18C-78-112 54-132 59-46Q38-54 24-82Q2-56-32-52Q-34-34-42-14Z",
    straight="M-55-18C-78-112 54-132 59-52Q54-62 46-64Q8-58-30-62Q-32-36-42-14Z",
)


def _hair(c, fringe):
    return path(_FRINGES[fringe], c.hair_colour).marked(line("M-34-86q14-12 32-13", alpha(WHITE, 0.22), 5))


def _fall(c):
    return path("M-30-84C-84-70-62-10-76 52q18-2 24-12q4 16 22 18C-8 20 10-30-30-84z", c.hair_colour)


def _bun(c, x=-12, y=-112, radius=20):
    return circle(x, y, radius, c.hair_colour) + stick(f"M{x - radius * 0.6} {y + radius * 0.62}q{radius * 0.6} -7 {radius * 1.3} -2", c.trim, 5, 2)


# name: (behind the head, on the head, what swings behind the body)
HAIR = dict(
    topknot=lambda c: (_bun(c), _hair(c, "tousled"), None),
    short=lambda c: (None, _hair(c, "tousled"), None),
    swept=lambda c: (_bun(c, -18, -108, 16), _hair(c, "swept"), None),
    ponytail=lambda c: (_bun(c, -28, -103, 13), _hair(c, "tousled"),
                        path("M-28-108C-70-140-104-96-92-50q6 26-10 48q30-2 36-34q2 14 8 18C-44-50-60-84-28-96z", c.hair_colour)),
    long=lambda c: (_bun(c, -14, -108, 16), _hair(c, "parted"), _fall(c)),
    loose=lambda c: (None, _hair(c, "parted"), _fall(c)),
    buns=lambda c: (_bun(c, -42, -98, 20) + _bun(c, 34, -104, 18), _hair(c, "straight"), None),
    coiled=lambda c: (puffs(c.hair_colour, (-22, -112, 24), (8, -116, 20), (-6, -134, 18)) + stick("M-58-128l88 18", GOLD, 4, 2) +
                      tassel(c.trim).at(-56, -127, 0.8), _hair(c, "parted"), _fall(c)),
    wild=lambda c: (star(-6, -62, 84, c.hair_colour, 11, 0.7).turn(8, -6, -62).inside(rect(-110, -170, 200, 158, None)), _hair(c, "tousled"), None),
    braid=lambda c: (None, _hair(c, "swept"), group(ellipse(-56 - i * 3, -40 + i * 18, 11 - i, 13, c.hair_colour) for i in range(5, -1, -1))),
    bald=lambda c: (None, shine("M-30-82q10-10 24-11", 5), None),
    monk=lambda c: (None, circle(4, -88, 2.4, dark(c.skin, 0.4), flat=True).row(3, 11, 1).row(2, 2, 10), None),
)


def _knot(colour):
    return path("M-50-68q-34-16-60 4q26 0 22 20q16-16 38-13z", colour)


def _band(colour):
    return path("M-56-70Q0-98 52-77l4 12Q0-85-58-56z", colour, ink=3)


def _dome(colour, height=122):
    return path(f"M-59-58C-66 {-height - 8} 56 {-height - 14} 58-66Q0-84-59-58z", colour)


def _cone(colour):
    return path("M-88-66L0-130 88-68Q0-80-88-66z", colour).marked(line("M0 0v90", dark(colour, 0.28), 2.5).around(5, 84).at(0, -130))


# name: (on the head, what flutters behind it, whether it covers a bun); `k` is the hat's colour
HATS = dict(
    band=lambda c, k: (_band(k), _knot(k), False),
    circlet=lambda c, k: (stick("M-55-62Q0-90 54-70", k, 5, 2) + gem(c.trim).at(22, -77, 0.2), None, False),
    straw=lambda c, k: (_cone(c.hat_colour or STRAW), None, True),
    veiled=lambda c, k: (path("M-80-68l-6 74q24 10 44 0l4-78z", alpha(CREAM, 0.75), ink=2) + _cone(c.hat_colour or STRAW), None, True),
    scarf=lambda c, k: (_dome(k).marked(line("M-56-72Q-10-108 44-98M-30-72Q10-96 54-80", dark(k, 0.3), 2.5)), _knot(k), True),
    scholar=lambda c, k: (path("M-50-70l4-62q40-16 80-4l16 62Q0-88-50-70z", k) + _band(dark(k, 0.25)) + box(20, -98, 16, 16, JADE, 4),
                          path("M-48-84Q-92-66-88 6l16-6Q-74-50-46-68z", k), True),
    official=lambda c, k: (ellipse(76, -96, 30, 10, COAL).both(-4) + rect(-42, -146, 58, 60, COAL, 22) + _dome(COAL, 112) + _band(k), None, True),
    crown=lambda c, k: (stick("M-50-112l80-4", GOLD, 4, 2) + sym("M0-42l9 12 13-8-4 36H0", c.hat_colour or GOLD).at(-10, -96) + circle(-10, -112, 5, c.trim),
                        path("M-30-106Q-86-104-96-30l14-2Q-74-88-30-96z", c.trim), True),
    emperor=lambda c, k: (rect(-32, -128, 56, 40, k, 6) + _band(GOLD) + path("M-66-128l124-14 4 12-124 14z", COAL) +
                          (line("M0 0v34", GOLD, 2) + circle(0, 12, 3.5, JADE, ink=1.5).row(3, 0, 11)).at(42, -128).row(2, 14, -2).row(2, -112, 12), None, True),
    helmet=lambda c, k: (path("M-60-64l-10 56q18 10 36 0l2-60z", dark(k)) + _dome(k, 130) + _band(GOLD) + sym("M0-152l7 22 8 14H0", GOLD).at(-4, 0),
                         path("M-4-140C-30-176-84-160-88-104q14-16 24-12q-4 10 0 20C-50-130-30-136-4-132z", c.trim), True),
    horns=lambda c, k: (path("M30-100q34-4 30-48q28 40-12 68z", CREAM).both(-2) + _dome(k) + _band(dark(k, 0.3)), None, True),
    fur=lambda c, k: (_dome(k, 134) + puffs(CREAM, *((x, -76 - 9 * (1 - (x / 54) ** 2) - x * 0.06, 13) for x in range(-54, 55, 18))),
                      stick("M-54-66q-22 14-18 54", CREAM, 14), True),
    hood=lambda c, k: (path("M-50 4C-96-50-56-112-48-130C10-124 70-110 62-48Q44-84 8-78C-34-72-42-36-22 6z", k), None, True),
    tall=lambda c, k: (path("M-46-76l14-104q26-12 52 0L46-80Q0-94-46-76z", k) + taiji().at(2, -128, 0.34) + _band(dark(k, 0.3)), None, True),
    flower=lambda c, k: (leaf(-40, -84, 30, 14, JADE, -70) + blossom(c.hat_colour or PINK).at(-36, -88, 0.44), None, False),
)

BEARDS = dict(
    full=lambda k: path("M-38-36q14 12 32 8q22-10 44-2q10 0 16-6C56 10 26 20 12 20S-40 6-38-36z", k),
    long=lambda k: path("M0-16q20 8 40-2Q44 26 18 58Q-2 26 0-16z", k) + path("M20-29q-20-4-28 18q18 0 28-11q10 10 26 9q-6-20-26-16z", k),
    goatee=lambda k: path("M12-6q9 4 18-1q0 18-9 28q-8-12-9-27z", k) + line("M18-26q-12 0-16 10M24-26q12 0 15 9", k, 4),
    moustache=lambda k: path("M21-29q-12-6-20 4q-5 4-10 0q6 14 30 4q22 10 28-4q-5 4-9 0q-8-10-19-4z", k, ink=2),
    stubble=lambda k: path("M-30-24q20 4 34-3q24-6 46 0Q40 4 8 3Q-20 0-30-24z", alpha(k, 0.25), flat=True),
    mask=lambda k: path("M-46-36Q10-22 55-32C50 0 26 12 16 18C-10 10-40-6-46-36z", k),
)


def _pole(colour=WOOD, top=-120, foot=70):
    return stick(f"M0 {foot}V{top}", colour, 7)


def _grip(c):
    return box(0, 4, 10, 40, c.trim, 3)


# name: (drawing, the attack that suits it); `k` is the weapon's colour or None
WEAPONS = dict(
    sword=lambda c, k: (group(tassel(c.trim).at(0, 24, 0.7), sym("M0-134l8 14v100H0", k or STEEL), line("M0-116v92", dark(k or STEEL, 0.3), 1.5),
                              _grip(c), sym("M0-26l8 4 11-4q1 12-8 12H0", GOLD)), "sword"),
    sabre=lambda c, k: (group(path("M-7-20Q-4-80-18-132Q26-112 17-66L10-20z", k or STEEL), _grip(c), ring(0, 29, 6, GOLD, 3, ink=2),
                              ellipse(1, -19, 17, 6, GOLD)), "sabre"),
    dagger=lambda c, k: (group(path("M-6-18Q-8-50 2-74Q12-46 7-18z", k or STEEL), _grip(c), box(0, -18, 26, 7, GOLD, 3)), "sword"),
    staff=lambda c, k: (group(_pole(k or WOOD, -130, 80), box(0, -122, 13, 24, GOLD, 3), box(0, 72, 13, 24, GOLD, 3)), "staff"),
    spear=lambda c, k: (group(_pole(), path("M0-124q-20 10-16 30l10-8 6 12 6-12 10 8q4-20-16-30z", RED), leaf(0, -118, 54, 20, k or STEEL)), "spear"),
    glaive=lambda c, k: (group(_pole(WINE), path("M-6-104q2-24-10-32q12-4 8-50Q36-156 14-104z", k or STEEL), box(2, -102, 26, 10, GOLD, 4)), "sabre"),
    axe=lambda c, k: (group(_pole(BARK, -108, 28), path("M-12-98h18q14-4 22-18q26 34 0 68q-8-16-22-20h-18z", k or STEEL)), "smash"),
    hammer=lambda c, k: (group(_pole(BARK, -70, 28), box(0, -88, 66, 48, k or IRON, 10).marked(box(20, -88, 8, 60, GOLD, ink=2).both())), "smash"),
    club=lambda c, k: (group(poly([(14, -8), (30, 0), (14, 8)], STEEL).both().at(0, -104).row(3, 0, 22),
                             sym("M0-126q20 0 19 22L6 26H0", k or BARK)), "smash"),
    fan=lambda c, k: (fan(k or CREAM, c.trim).at(0, -36, 1.05), "fan"),
    flute=lambda c, k: (group(tassel(c.trim).at(0, 26, 0.7), _pole(k or JADE, -84, 26), circle(0, -66, 2, INK, flat=True).row(4, 0, 11)), "sword"),
    whisk=lambda c, k: (group(_pole(BARK, -64, 22), path("M-4-62C0-112 62-96 52-14Q36-34 32-56q-4 10-2 20Q22-80 4-62z", k or CREAM)), "sabre"),
    gourd=lambda c, k: (gourd(k or ORANGE).at(4, 12, 0.8), "palm"),
    claws=lambda c, k: (path("M-3-8Q-6-40 8-62Q4-36 5-8z", k or STEEL).at(-9, 0).row(3, 9), "claw"),
)
