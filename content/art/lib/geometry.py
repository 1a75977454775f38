"""Outlines and matrices. An outline is a list of (points, closed): a start point, then three points a cubic curve."""

import math
import re

IDENTITY = (1, 0, 0, 1, 0, 0)
_TOKEN = re.compile(r"[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?")
_ARGUMENTS = dict(M=2, L=2, H=1, V=1, C=6, S=4, Q=4, T=2, A=7, Z=0)


def matrix(x=0, y=0, turn=0, sx=1, sy=1):
    """Scales, then turns clockwise by degrees, then moves."""
    cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    return (cos * sx, sin * sx, -sin * sy, cos * sy, x, y)


def multiply(outer, inner):
    a, b, c, d, e, f = outer
    g, h, i, j, k, l = inner
    return (a * g + c * h, b * g + d * h, a * i + c * j, b * i + d * j, a * k + c * l + e, b * k + d * l + f)


def magnification(m):
    return math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))


def transformed(outline, m):
    a, b, c, d, e, f = m
    return [([(a * x + c * y + e, b * x + d * y + f) for x, y in points], closed) for points, closed in outline]


def _arc(start, rx, ry, turn, large, sweep, end):
    """The curves of an elliptical arc, worked out on the unit circle."""
    if not rx or not ry or start == end:
        return [start, end, end]
    to_unit = multiply(matrix(sx=1 / abs(rx), sy=1 / abs(ry)), matrix(turn=-turn))
    (x1, y1), (x2, y2) = transformed([([start, end], False)], to_unit)[0][0]
    half = math.hypot(x2 - x1, y2 - y1) / 2
    radius = max(1, half)
    reach = math.sqrt(max(0, radius**2 - half**2)) / (2 * half) * (1 if bool(large) != bool(sweep) else -1)
    cx, cy = (x1 + x2) / 2 - (y2 - y1) * reach, (y1 + y2) / 2 + (x2 - x1) * reach
    first = math.atan2(y1 - cy, x1 - cx)
    span = (math.atan2(y2 - cy, x2 - cx) - first) % math.tau - (0 if sweep else math.tau)
    count = max(1, math.ceil(abs(span) / (math.pi / 2) - 1e-6))
    handle = 4 / 3 * math.tan(span / count / 4)
    points = []
    for i in range(count):
        a, b = first + span * i / count, first + span * (i + 1) / count
        for angle, side in ((a, handle), (b, -handle), (b, 0)):
            cos, sin = math.cos(angle), math.sin(angle)
            points.append((cx + radius * (cos - side * sin), cy + radius * (sin + side * cos)))
    return transformed([(points, False)], matrix(0, 0, turn, abs(rx), abs(ry)))[0][0]


def _commands(data):
    tokens, at, letter = _TOKEN.findall(data), 0, ""
    while at < len(tokens):
        if tokens[at].isalpha():
            letter, at = tokens[at], at + 1
        elif letter in "Zz":
            raise ValueError(f"numbers without a command in the path {data!r}")
        count = _ARGUMENTS.get(letter.upper())
        values = tokens[at : at + (count or 0)]
        if count is None or len(values) < count or any(value.isalpha() for value in values):
            raise ValueError(f"bad command {letter!r} in the path {data!r}")
        yield letter, [float(value) for value in values]
        at += count
        letter = {"M": "L", "m": "l"}.get(letter, letter)


def parse(data):
    """The outline of SVG path data."""
    outline, here, control, previous = [], (0, 0), (0, 0), ""
    for letter, values in _commands(data):
        kind, (ox, oy) = letter.upper(), here if letter.islower() else (0, 0)
        pairs = [(ox + x, oy + y) for x, y in zip(values[::2], values[1::2])]
        if kind == "M":
            outline.append(([pairs[0]], False))
        elif not outline:
            raise ValueError(f"the path {data!r} must start with M")
        elif kind == "Z":
            outline[-1] = (outline[-1][0], True)
        else:
            if outline[-1][1]:
                outline.append(([here], False))
            if kind in "ST":
                follows = previous in ("CS" if kind == "S" else "QT")
                pairs.insert(0, (2 * here[0] - control[0], 2 * here[1] - control[1]) if follows else here)
            if kind in "CS":
                control, curve = pairs[1], pairs
            elif kind in "QT":
                control, end = pairs
                curve = [((x + 2 * control[0]) / 3, (y + 2 * control[1]) / 3) for x, y in (here, end)] + [end]
            elif kind == "A":
                curve = _arc(here, *values[:5], (ox + values[5], oy + values[6]))
            else:
                end = pairs[0] if kind == "L" else (ox + values[0], here[1]) if kind == "H" else (here[0], oy + values[0])
                curve = [here, end, end]
            outline[-1][0].extend(curve)
        here, previous = outline[-1][0][0 if kind == "Z" else -1], kind
    return outline


def path_data(outline):
    def run(points, closed):
        start, *rest = (f"{x:.1f} {y:.1f}" for x, y in points)
        return "M" + start + ("C" + " ".join(rest) if rest else "") + ("Z" if closed else "")

    return "".join(run(*part) for part in outline)


def _along(points):
    yield points[0]
    for i in range(0, len(points) - 1, 3):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = points[i : i + 4]
        for t in (0.2, 0.35, 0.5, 0.65, 0.8, 1):
            a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t**3
            yield a * x0 + b * x1 + c * x2 + d * x3, a * y0 + b * y1 + c * y2 + d * y3


def bounds(outline, margin=0):
    """(left, top, right, bottom)."""
    xs, ys = zip(*(point for points, _ in outline for point in _along(points)))
    return min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin


def enclosing(boxes):
    """The box round all of `boxes`; None stands for an empty one."""
    boxes = [box for box in boxes if box]
    return tuple(pick(side) for pick, side in zip((min, min, max, max), zip(*boxes))) if boxes else None


def clockwise(outline):
    """The outline with every loop running one way, so that overlapping loops add up."""

    def area(points):
        return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))

    return [(points if area(points) >= 0 else points[::-1], True) for points, _ in outline]
