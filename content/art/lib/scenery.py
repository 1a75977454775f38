"""Parts of landscapes and buildings. A thing stands on the origin (its foot is at 0, 0) unless it says otherwise.

Bands (sky, mountains, ground...) are placed by their arguments and span `width`. Mountains and hills have the same
height and slope at both ends, so that pictures made of them join. A `seed` chooses one of many arrangements.
"""

from random import Random

from .colours import *
from .shapes import *
from .things import tassel


def sky(fill=DAY, height=1334, width=750):
    return rect(0, 0, width, height, fill, flat=True)


def sun(x, y, radius=56, colour="#fff6dc"):
    return glow(x, y, radius * 2.4, colour, 0.6) + circle(x, y, radius, colour, flat=True)


def scatter(part, count, x, y, width, height, seed=1, scales=(0.6, 1.2), turn=0):
    """Copies strewn over a box, the lower in front: stars, grass, pebbles, petals."""
    dice = Random(seed)
    spots = sorted((y + dice.random() * height, x + (i + dice.random()) * width / count) for i in range(count))
    return group(part.at(px, py, dice.uniform(*scales), dice.uniform(-turn, turn)) for py, px in spots)


def stars(height=500, count=40, seed=1, width=750):
    return scatter(sparkle(0, 0, 5, "#fff6dcd0"), count, 0, 0, width, height, seed, (0.4, 1.4))


def _ridge(base, height, peaks, seed, width, foot):
    dice, step = Random(seed), width / peaks
    data = f"M-6 {foot}V{base}H0"
    for i in range(peaks):
        left, right = i * step, (i + 1) * step
        x, y = left + step * dice.uniform(0.38, 0.62), base - height * dice.uniform(0.4, 1)
        valley = base - (0 if i == peaks - 1 else height * dice.uniform(0, 0.22))
        data += f"{'S' if i else f'C{step * 0.3} {base} '}{x - step * 0.24} {y} {x} {y}S{right - step * 0.3} {valley} {right} {valley}"
    return data + f"h6V{foot}z"


def mountains(base, height=220, colour="#86b0ab", peaks=4, seed=1, width=750):
    """A range of steep peaks above y = base that fades into mist below."""
    fill = down(colour, (0.45, alpha(colour, 0.75)), alpha(colour, 0))
    return path(_ridge(base, height, peaks, seed, width, base + height * 0.6), fill, flat=True)


def hills(base, height=60, fill=MOSS, peaks=2, seed=1, width=750, bottom=1700):
    """Rolling outlined ground from y = base down."""
    return path(_ridge(base, height, peaks, seed, width, bottom), fill, shade=False)


def mist(y, height=160, colour=CREAM, width=750):
    return rect(0, y - height / 2, width, height, down(alpha(colour, 0), alpha(colour, 0.8), alpha(colour, 0)), flat=True)


def ground(top, bottom=1334, colour="#b89a68", seed=1, width=750):
    """Trodden earth."""
    patch = ellipse(0, 0, 30, 6, alpha(dark(colour, 0.45), 0.3), flat=True)
    return group(rect(-6, top, width + 12, bottom - top + 6, down(colour, dark(colour, 0.25)), shade=False),
                 scatter(patch, int(bottom - top) // 24, 45, top + 24, width - 90, bottom - top - 40, seed, (0.4, 1.3)))


def paving(top, bottom=1334, colour="#d9c39a", width=750):
    """Flagstones or floorboards in perspective."""
    joint, middle, depth = dark(colour, 0.2), width / 2, bottom - top
    return rect(-6, top, width + 12, depth + 6, down(colour, dark(colour, 0.12)), shade=False).marked(
        (line(f"M0 {top + 34 * i + 6 * i * i}h{width}", joint, 2.5) for i in range(1, 12)),
        (line(f"M{middle + i * 95} {top}l{i * depth * 0.18} {depth}", joint, 2.5) for i in range(-6, 7)))


def water(top, bottom=1334, colour=WATER, seed=1, width=750):
    ripple = line("M-34 0q11 6 22 0t22 0t22 0", alpha(WHITE, 0.45), 3)
    return group(rect(0, top, width, bottom - top, down(light(colour, 0.4), colour, dark(colour, 0.3)), flat=True),
                 scatter(ripple, int(bottom - top) // 22, 45, top + 14, width - 90, bottom - top - 24, seed))


def wall(top, height=150, colour="#f3e8d2", tiles=NAVY, width=750):
    """A courtyard wall under a tiled coping."""
    return group(rect(-6, top, width + 12, height, colour), rect(-6, top + height - 30, width + 12, 30, STONE, ink=3),
                 rect(-6, top - 14, width + 12, 24, tiles), circle(12, top + 10, 6, light(tiles)).row(int(width / 25), 25))


def cloud(colour="#fffaf0", opacity=0.9):
    """Centred, 170 wide."""
    return group(path("M-70 14a18 18 0 0 1 14-30a28 28 0 0 1 52-10a22 22 0 0 1 38 14c20 0 34 10 56 26z", colour, flat=True),
                 line("M-38 2a12 12 0 1 1 14-12", dark(colour, 0.12), 3)).fade(opacity)


def birds(colour=INK):
    bird = line("M-12-3q7-5 12 3q5-8 12-3", alpha(colour, 0.6), 2.5)
    return group(bird, bird.at(34, -16, 0.8), bird.at(52, 10, 0.6))


def rock(colour=STONE):
    """110 wide."""
    return shadow(0, 0, 62) + path("M-54 0l6-34 24-28 34 4 20 24 20 8 5 26z", colour).marked(
        line("M-22-60l8 26-12 18M30-34l-14 14", dark(colour, 0.3), 2.5))


def grass(colour=LEAF):
    return union(colour, leaf(0, 0, 30, 8, None).around(3, 70), ink=1.5)


def bush(colour=LEAF, flowers=None):
    """120 wide."""
    dots = flowers and [circle(x, y, 5, flowers, ink=1.5) for x, y in ((-36, -26), (-8, -48), (8, -20), (34, -32))]
    return group(shadow(0, 0, 64), puffs(colour, (-36, -22, 23), (-4, -36, 31), (34, -24, 25), (0, -18, 19)), dots)


def tree(colour="#ee9fa6", trunk=BARK, seed=1):
    """A round-crowned tree, 300 tall: in blossom by default, in leaf with LEAF, in autumn with ORANGE."""
    dice = Random(seed)

    def bough(x, y, fill):
        lobes = [(x + dx + dice.uniform(-6, 6), y + dy + dice.uniform(-6, 6), dice.uniform(25, 33))
                 for dx, dy in ((-40, 8), (-18, -16), (18, -18), (42, 6), (14, 16), (-14, 16))]
        return puffs(fill, *lobes).marked(scatter(ellipse(0, 0, 7, 4.5, light(fill, 0.5), flat=True), 8, x - 56, y - 36, 104, 52,
                                                  dice.random(), turn=40))

    stem = path("M-24 0C-4-50-26-96-12-140L-66-190l8-9 54 38 22-66 12 4-16 74 50-36 7 9-58 52C4-84 16-44 26 0z", trunk)
    return group(shadow(0, 0, 80), stem, bough(4, -252, dark(colour, 0.08)), bough(-62, -200, colour), bough(66, -192, colour))


def pine(colour=PINE, trunk=BARK):
    """A crooked pine with flat pads of needles, 300 tall."""
    pad = puffs(colour, (-44, 4, 20), (-18, -10, 27), (18, -8, 26), (46, 5, 19), (0, 6, 20)).scale(1, 0.72)
    return group(shadow(0, 0, 70), stick("M-4-130l-60-26M12-180l56-22", trunk, 9),
                 path("M-22 0C0-60-34-110-6-170q14-40 0-90h14q24 50 8 96C-2-110 26-60 24 0z", trunk),
                 pad.at(-70, -166, 0.9), pad.at(70, -212, 0.9), pad.at(0, -270, 1.1))


def willow(colour=LEAF, trunk=BARK):
    """300 tall."""
    strands = (stick(f"M{x * 0.6} -250Q{x * 1.15} -240 {x * 1.1} {-70 - abs(x) * 0.3 - i % 2 * 34}", light(colour, i % 2 * 0.2), 9, 2)
               for i, x in enumerate((-104, -82, -58, -34, 36, 60, 84, 106)))
    return group(shadow(0, 0, 80), path("M-22 0C0-70-26-150-8-240h20C4-150 22-70 24 0z", trunk), strands,
                 puffs(colour, (-54, -246, 28), (-16, -266, 34), (26, -264, 32), (58, -244, 26), (0, -244, 26)))


def bamboo(height=480, colour="#5f9a62"):
    """One stalk with leaves; .far(haze) makes a grove of them recede."""
    joints = range(1, int(height / 70) + 1)
    sprig = leaf(0, 0, 74, 13, dark(colour, 0.1), ink=2).around(3, 74)
    return group((rect(-8, -70 * i, 16, 69, colour, 5, ink=2.5) for i in joints),
                 (sprig.at(0, -70 * i, 1, 76 if i % 2 else -76) for i in joints[1:]))


def lotus(colour=PINK):
    """A flower on its floating leaf, 110 wide."""
    petals = (leaf(0, -6, 44, 24, colour, turn, ink=2.5) for turn in (-62, 62, -30, 30, 0))
    return group(ellipse(0, 0, 55, 14, JADE), petals)


def lantern(colour=RED, lit=True):
    """Hangs from the origin, 110 long."""
    return group(lit and glow(0, 46, 62, strength=0.6), line("M0 0v22"), tassel(GOLD).at(0, 70),
                 ellipse(0, 46, 29, 25, colour).marked(ring(0, 46, 13, dark(colour, 0.3), 2.5, 26)),
                 box(0, 21, 24, 8, GOLD, 2), box(0, 71, 24, 8, GOLD, 2))


def roof(width=520, height=104, colour=INDIGO):
    """A tiled roof with swept eaves; the origin is the middle of the eaves."""
    w, h, count = width / 2, height, max(2, int(width / 66))
    ribs = [i / (count + 0.5) * w for i in range(-count, count + 1)]
    tiles = (line(f"M{x * 0.68} {-h}Q{x * 0.72} {-h * 0.4} {x * 0.88} 0", dark(colour, 0.28), min(5, h / 12)) for x in ribs)
    ridge = f"M0 {-h * 1.12}H{w * 0.64}q{h * 0.18} 0 {h * 0.3} {-h * 0.13}q{-h * 0.04} {h * 0.28} {-h * 0.26} {h * 0.28}H0"
    return group(sym(f"M0 {-h}H{w * 0.68}Q{w * 0.78} {-h * 0.3} {w * 1.05} {-h * 0.36}Q{w} 0 {w * 0.84} 0H0", colour).marked(tiles),
                 (circle(x * 0.88, 0, min(7, h / 10), light(colour)) for x in ribs), sym(ridge, dark(colour, 0.25)))


def thatch(width=420, height=120, colour=STRAW):
    """A straw roof; the origin is the middle of the eaves."""
    w, count = width / 2, max(3, int(width / 44))
    fringe = f"q{-w / count / 2} 14 {-w / count} 0" * count
    straws = (line(f"M{x * 0.62} {-height * 0.8}L{x * 0.9} {-height * (0.1 + i % 3 * 0.14)}", dark(colour, 0.25), 2.5)
              for i, x in enumerate(range(int(-w), int(w), 22)))
    return sym(f"M0 {-height}H{w * 0.58}Q{w * 0.8} {-height * 0.45} {w} 0{fringe}", colour).marked(straws) + \
        box(0, -height, w * 1.26, 18, dark(colour, 0.2), 9)


def lattice(width=84, height=104, frame=WOOD, paper="#fff3cf"):
    """A papered window, centred."""
    bars = "".join(f"M{i * width / 4} {-height}v{2 * height}M{-width} {i * height / 4}h{2 * width}" for i in (-1, 0, 1))
    return box(0, 0, width, height, paper).marked(line(bars, frame, 3.5), circle(0, 0, min(width, height) * 0.23, paper, edge=frame, shade=False))


def door(width=110, height=140, colour=WINE):
    return group(rect(-width / 2, -height, width, height, colour), line(f"M0 0v{-height}"),
                 circle(width * 0.12, -height * 0.46, width * 0.06, GOLD).both())


def plaque(words, size=30, colour=NIGHT):
    """A name board, centred."""
    return box(0, 0, size * (len(words) + 1.1), size * 1.55, colour, 4, edge=GOLD, shade=False) + text(0, 0, words, size, GOLD)


def steps(width=460, count=2, colour="#cfc8b8"):
    """A stone terrace; its top is at the origin and it widens downwards."""
    return group(box(0, 9 + 18 * i, width + 36 * i, 18, colour) for i in range(count))


def hall(width=410, height=190, tiles=INDIGO, pillars=RED, walls="#f6dfb2", name=None, top=roof):
    """A whole building; top=thatch makes it a cottage."""
    w, gate = width / 2, min(110, width * 0.34)
    posts = (w, gate / 2 + 16) if width >= 300 else (w,)
    return group(rect(-w, -height - 18, width, height, walls), rect(-w, -height - 18, width, height * 0.16, alpha(INK, 0.2), flat=True),
                 width >= 300 and lattice(width * 0.19, height * 0.52).at((w + gate / 2 + 16) / 2, -height * 0.56).both(),
                 door(gate, height * 0.74).at(0, -18), (rect(x - 10, -height - 18, 20, height, pillars).both() for x in posts),
                 steps(width + 48, 1).at(0, -18), top(width * 1.27, height * 0.55, tiles).at(0, -height - 12),
                 name and plaque(name, min(30, height / 6)).at(0, -height + 2))


def pavilion(tiles=JADE, pillars=RED):
    """An open garden pavilion, 260 wide and 290 tall."""
    cap = sym("M0-270Q30-190 132-196Q122-158 90-158H0", tiles).marked(line("M0 0v130", dark(tiles, 0.28), 4).around(7, 100).at(0, -274))
    return group(fence(160, 40, pillars).at(0, -30), rect(70, -166, 16, 136, pillars).both(), box(0, -152, 172, 16, GOLD),
                 steps(200).at(0, -36), cap, circle(0, -274, 11, GOLD))


def pagoda(floors=4, tiles=INDIGO, walls=RED):
    """200 wide at the foot and about 80 tall a floor."""
    storey = group(rect(-62, -62, 124, 62, walls), sym("M0-42q15 0 15 16V0H0", "#ffe9a8"), roof(190, 36, tiles).at(0, -54))
    scales = [0.88**i for i in range(floors + 1)]
    levels = [-88 * sum(scales[:i]) for i in range(floors + 1)]
    return group(sym("M0-50l7 34 8 22H0", GOLD).at(0, levels[-1]), [storey.at(0, y, s) for y, s in zip(levels[:-1], scales)][::-1])


def fence(width=240, height=60, colour=WOOD):
    count = max(2, round(width / 48) + 1)
    return group(box(0, -height * 0.72, width, 9, colour), box(0, -height * 0.3, width, 9, colour),
                 rect(-width / 2 - 6, -height, 12, height, colour, 4).row(count, width / (count - 1)))


def bridge(width=360, colour=STONE, rail=RED):
    w, rise = width / 2, width * 0.3
    posts = (stick(f"M{t * w} {-20 - rise * (1 - t * t)}v-36", rail, 7) for t in (-0.9, -0.6, -0.3, 0, 0.3, 0.6, 0.9))
    return group(stick(f"M{-w} -46Q0 {-46 - 2 * rise} {w} -46", rail, 6), posts,
                 path(f"M{-w} 0v-20Q0 {-20 - 2 * rise} {w} -20V0H{w * 0.5}A{w * 0.5} {rise * 0.8} 0 0 0 {-w * 0.5} 0z", colour))


def banner(words, colour=RED, height=260):
    """A shop's or sect's flag on its pole."""
    length = 40 * len(words) + 44
    return group(stick(f"M0 0v{-height}M-8 {14 - height}h76", WOOD, 6), path(f"M12 {16 - height}h52v{length}l-26-14-26 14z", colour),
                 text(38, 8 - height + length / 2, words, 34, CREAM, upright=True))


def table(width=180, height=80, colour=WOOD):
    w = width / 2
    return group(shadow(0, 0, w * 1.1), rect(w - 26, -height, 14, height, dark(colour)).both(),
                 sym(f"M0 {-height}H{w - 14}v34q-6-14-24-14H0", dark(colour, 0.1)), box(0, -height, width, 16, colour, 5))


def censer(colour=JADE, smoke=True):
    """A three-legged cauldron, 130 wide."""
    return group(shadow(0, 0, 60), smoke and line("M0-98q-20-20 0-36t-4-36", alpha(WHITE, 0.8), 7),
                 stick("M44-72q22-6 14 14q-4 8-16 8", dark(colour), 6).both(), path("M32-28l10 28H28L14-22z", dark(colour)).both(),
                 sym("M0-80h46q8 62-46 62", colour), box(0, -84, 104, 13, dark(colour), 4), line("M-30-58h10v10h10v-10h20v10h10v-10h10", GOLD))
