"""What the outings from the city have in common: the road, the lake, the fair and the festival."""

from lib import *

LIT = "#ffe9a8"
FESTIVE = (RED, ORANGE, ROSE, GOLD, JADE)


def backdrop(name, air, horizon, *parts):
    """A scene for the tallest screen, drawn in the coordinates of the shortest, which shows its middle."""
    picture(name, (750, 1624), sky(air, horizon + 145), group(parts).at(0, 145))


def garland(left, right, y, sag, count, size=0.5):
    """A sagging cord of lanterns."""
    spots = [(i + 0.5) / count for i in range(count)]
    return group(line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", INK, 2.5),
                 (lantern(FESTIVE[i % 5]).at(left + t * (right - left), y + 4 * sag * t * (1 - t), size) for i, t in enumerate(spots)))


def firework(x, y, radius, colour):
    spark = line(f"M0 {-radius * 0.35}V{-radius * 0.8}", colour, 3) + circle(0, -radius, 3.5, light(colour, 0.6), flat=True)
    return group(glow(0, 0, radius * 1.1, colour, 0.4), spark.around(14), spark.scale(0.55).turn(13).around(14)).at(x, y)


def stall(colour, *wares):
    """A booth under a striped awning, 200 wide."""
    stripes = rect(-88, -200, 25, 80, CREAM, flat=True).row(4, 50)
    return group(shadow(0, 0, 110), rect(-84, -150, 168, 100, dark(colour, 0.6)), glow(0, -96, 70), rect(78, -150, 10, 150, WOOD).both(), wares,
                 rect(-92, -56, 184, 56, WOOD, 4).marked(line("M-92-38h184M-92-19h184", BARK, 2)),
                 sym("M0-196h78l24 50" + "q-12.75 18-25.5 0" * 4, colour).marked(stripes))
