"""The common kit: what every screen is put together from. content/ui/Common/kit.xml makes components of it."""

from lib import *

GREY = "#a39d92"
TONES = dict(gold=GOLD, jade=JADE, red=RED, blue="#5686bd", grey=GREY)
SHEET = down(CREAM, PAPER)


def plate(width, height, fill, r, ink=4, **options):
    """A rounded rectangle whose outline just fits a picture of that size."""
    return rect(ink / 2, ink / 2, width - ink, height - ink, fill, r, ink=ink, shade=False, **options)


def rule(inset, width, height, colour, r, weight=3):
    """A line round the inside of a plate."""
    return rect(inset, inset, width - 2 * inset, height - 2 * inset, None, r, ink=weight, edge=colour)


def corners(part, width, height):
    top = part.both(width / 2)
    return top + top.scale(1, -1).at(0, height)


def disc(colour, *parts):
    """A round button face, 72 across."""
    return group(circle(0, 2, 31, dark(colour, 0.35), ink=4, shade=False), circle(0, -2, 31, gloss(colour), ink=4),
                 shine("M-21-12a23 23 0 0 1 12-11", 3.5), group(parts).at(0, -2))


# Boards and panels

picture("board", (160, 166), rect(0, 10, 160, 156, alpha(INK, 0.3), 22, flat=True), plate(160, 160, SHEET, 20), rule(12, 160, 160, SAND, 12),
        corners(line("M17 44V17h27M25 34v-9h9", AMBER, 3), 160, 160), slice=(50, 50, 50, 56))
picture("ribbon", (400, 84),
        group(path("M70 22H4l18 29L4 80h66z", WINE, ink=4, shade=False), poly([(44, 68), (70, 80), (70, 66)], dark(WINE, 0.45), ink=3, shade=False)).both(200),
        rect(44, 2, 312, 66, gloss(RED), 8, ink=4), line("M54 11h292M54 59h292", alpha(GOLD, 0.75), 2), slice=(84, 0))
picture("panel", 72, plate(72, 72, SHEET, 16, 3), slice=24)
picture("panel_lit", 72, plate(72, 72, down("#fff4c9", "#ffe29a"), 16, 3), rule(6, 72, 72, GOLD, 12), slice=24)
picture("panel_dim", 72, plate(72, 72, "#ddd5c2", 16, 3, edge="#8a7c6c"), slice=24)
picture("panel_inset", 72, plate(72, 72, "#eddfbd", 16, 2, edge="#d8c294").marked(line("M0 4h72", alpha(AMBER, 0.14), 6)), slice=24)
picture("panel_dark", 72, rect(0, 0, 72, 72, alpha(NIGHT, 0.66), 20, flat=True), slice=24)
picture("panel_wood", 96, plate(96, 96, down(WOOD, BARK), 16), rule(9, 96, 96, AMBER, 10, 2.5), slice=28)
picture("strip_wood", (48, 132), rect(-8, 2, 64, 140, down(WOOD, BARK), ink=4), line("M-8 10h64", AMBER), slice=(8, 16, 8, 8))
picture("pill", (72, 46), plate(72, 46, NIGHT, 22, 2.5, edge=AMBER), slice=(24, 22))
picture("tag", (48, 36), rect(0, 0, 48, 36, WHITE, 8, flat=True), slice=10)
picture("field", 64, plate(64, 64, WHITE, 12, 3).marked(line("M0 5h64", alpha(INK, 0.1), 6)), slice=20)
picture("bubble", (120, 96), union(CREAM, rect(4, 4, 112, 72, None, 20), poly([(30, 70), (28, 91), (54, 70)], None), ink=3.5, shade=False),
        slice=(58, 28, 28, 46))
picture("band", (240, 56), rect(0, 0, 240, 56, across(alpha(NIGHT, 0), (0.25, alpha(NIGHT, 0.7)), (0.75, alpha(NIGHT, 0.7)), alpha(NIGHT, 0)), flat=True))
picture("divider", (200, 14), line("M16 7h168", "#d8c294", 2.5), poly([(2, 7), (8, 1), (14, 7), (8, 13)], AMBER, flat=True).both(100), slice=(20, 0))
picture("flourish", (96, 28), line("M2 21h58", alpha(AMBER, 0.5), 2.5), swirl(AMBER, 6).at(78, 12, 0.45))

# Buttons

for tone, colour in TONES.items():
    picture(f"btn_{tone}", (120, 90), rect(2, 10, 116, 78, dark(colour, 0.32), 18, ink=4, shade=False), rect(2, 2, 116, 78, gloss(colour), 18, ink=4),
            shine("M20 12h80", 5), slice=(28, 24, 28, 32))
    picture(f"bar_{tone}", (48, 24), rect(0, 0, 48, 24, gloss(colour), 12, flat=True), line("M11 6h26", alpha(WHITE, 0.4), 3), slice=(12, 0))

picture("btn_round", 92, circle(0, 3, 42, alpha(INK, 0.3), flat=True), circle(0, -2, 40, SHEET, ink=4), ring(0, -2, 34, GOLD), centred=True)
for name, colour, sign in [
    ("close", RED, line("M-11-11l22 22M11-11l-22 22", WHITE, 6.5)),
    ("back", RED, line("M-3-13L-16 0l13 13M-14 0h30", WHITE, 6.5)),
    ("plus", JADE, line("M-14 0h28M0-14v28", WHITE, 7)),
    ("minus", JADE, line("M-14 0h28", WHITE, 7)),
    ("next", GOLD, line("M-5-14L9 0-5 14", INK, 6.5)),
    ("help", TONES["blue"], line("M-9-8a9 9 0 1 1 13 8q-4 2-4 6M0 16v.1", WHITE, 6)),
]:
    picture(f"btn_{name}", 72, disc(colour, sign), centred=True)

picture("tab", (96, 72), rect(2, 8, 92, 62, down("#e6d3a8", "#d8c090"), 16, ink=3), slice=(24, 28, 24, 22))
picture("tab_lit", (96, 72), plate(96, 72, gloss(RED), 16), shine("M20 11h56"), slice=(24, 28, 24, 22))
picture("check_off", 48, plate(48, 48, WHITE, 10, 3))
picture("check_on", 48, plate(48, 48, WHITE, 10, 3), tick().inked(2.5).at(24, 23, 0.5))
picture("bar_track", (64, 32), plate(64, 32, "#5a463a", 15, 3), slice=(16, 15))
picture("grip", 52, circle(0, 0, 23, gloss(GOLD), ink=4), circle(0, 0, 9, CREAM, ink=2.5), centred=True)

# Cells and marks

for quality, colour in enumerate(QUALITY):
    picture(f"bg_pinzhi_{quality}", 108, plate(108, 108, down(dark(colour, 0.06), light(colour, 0.08)), 16), glow(54, 54, 48, strength=0.6),
            rule(9, 108, 108, alpha(WHITE, 0.5), 11))
picture("cell", 108, plate(108, 108, "#e3d2ab", 16, 3, edge="#b39a6c"), corners(line("M13 27V13h14", "#c9b283"), 108, 108), slice=32)
picture("cell_chosen", 124, rule(7, 124, 124, alpha(GOLD, 0.45), 22, 6), corners(stick("M7 36V26Q7 7 26 7h10", GOLD, 6, 2.5), 124, 124), slice=44)
picture("red_dot", 28, circle(14, 14, 11, "#ee3b2b", ink=3, edge=WHITE, shade=False))
picture("video", (52, 42), plate(52, 42, PAPER, 9, 3), poly([(20, 11), (37, 21), (20, 31)], RED, ink=2, edge=RED, shade=False))
picture("halo", 256, glow(128, 128, 128))
picture("sunburst", 380, rays(190, 190, 190), glow(190, 190, 110))
icon("star", star(0, 0, 40, GOLD, inner=0.54), size=48, margin=3)
icon("star_empty", star(0, 0, 40, "#c9bda4", inner=0.54, edge="#8a7c6c", shade=False), size=48, margin=3)
icon("lock", padlock(), size=64)
icon("tick", tick(), size=64)
icon("arrow_up", arrow(), size=48, margin=3)
icon("arrow_right", arrow(GOLD).turn(90), size=48, margin=3)
icon("clock", sym("M0-34h22Q22-8 4 0Q22 8 22 34H0", "#e3f3f4").marked(path("M-14-16h28L0 2zM-24 34Q0 6 24 34z", GOLD, flat=True)),
     box(0, -37, 60, 10, WOOD, 4).row(2, 0, 74), size=48, margin=3)
picture("stamp", (132, 84), group(box(0, 0, 112, 50, alpha(CREAM, 0.6), 8, edge=RED), text(0, 0, "已领取", 31, RED)).turn(-12), centred=True)

# Currencies

# The table of currencies names these with "icon_"; layouts may use the short names.
for prefix in ("", "icon_"):
    icon(f"{prefix}gold", coin())
    icon(f"{prefix}diamond", gem())
icon("icon_video", box(0, 0, 70, 60, PAPER), (box(x, 0, 8, 82, GOLD, 3) + box(x, 0, 14, 68, JADE, 4) for x in (-38, 38)),
     poly([(-11, -17), (18, 0), (-11, 17)], RED))
icon("icon_activity", flame())
icon("icon_ticket", group(path("M-48-28h96v18a10 10 0 0 0 0 20v18h-96V10a10 10 0 0 0 0-20z", RED), box(0, 0, 62, 42, None, 6, edge=GOLD, ink=2),
                          circle(0, 0, 15, GOLD).marked(line("M0-20v40", WINE, 2).around(4, 135)), circle(0, 0, 4, CREAM)).turn(-18))
icon("power", crossed(sword()))
