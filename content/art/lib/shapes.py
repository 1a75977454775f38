"""Shapes, and ways to place and combine them. y runs down and turns are clockwise degrees.

A filled shape gets an ink outline, a shade and a highlight by itself. These are worked out after every transform, so
the ink keeps its weight and the light comes from the top left however a part is scaled, turned or mirrored.
Options of every filled shape: ink=WIDTH (0 for none), edge=COLOUR of the outline, shade=False, flat=True (neither).
Wherever parts are expected, lists, generators and None are accepted too.
"""

import math
from html import escape as _escape

from . import geometry as _geo
from .colours import INK, WHITE, Gradient, alpha, channels, dark, light, mix, radial

FONT = "LXGW WenKai"


class Canvas:
    """Collects the markup of one SVG document."""

    def __init__(self):
        self._definitions = {}

    def define(self, tag, attributes, body):
        return self._definitions.setdefault((tag, attributes, body), f"d{len(self._definitions)}")

    def clip(self, data):
        return 'clip-path="url(#%s)"' % self.define("clipPath", "", f'<path d="{data}"/>')

    def paint(self, kind, colour):
        """The attributes that set `kind` ("fill", "stroke" or "stop") to a colour or gradient."""
        if colour is None:
            return f'{kind}="none"'
        if isinstance(colour, Gradient):
            stops = "".join(f'<stop offset="{at:.3f}" {self.paint("stop", c)}/>' for at, c in colour.stops)
            return f'{kind}="url(#{self.define(colour.tag, colour.attributes, stops)})"'
        *rgb, opacity = channels(colour)
        solid = f'{"stop-color" if kind == "stop" else kind}="#{bytes(rgb).hex()}"'
        return solid if opacity == 255 else f'{solid} {kind}-opacity="{opacity / 255:.3f}"'

    def stroke(self, data, colour, width):
        return f'<path d="{data}" fill="none" {self.paint("stroke", colour)} stroke-width="{width:.2f}"/>'

    def fill(self, data, colour):
        return f'<path d="{data}" {self.paint("fill", colour)}/>'

    def document(self, body, width, height):
        definitions = "".join(f'<{t} id="{name}" {a}>{b}</{t}>' for (t, a, b), name in self._definitions.items())
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}" '
            f'stroke-linejoin="round" stroke-linecap="round"><defs>{definitions}</defs>{body}</svg>'
        )


class Look:
    """What a part inherits from the groups round it."""

    def __init__(self, matrix=_geo.IDENTITY, ink=None, flat=False, recolour=lambda colour: colour):
        self.matrix, self.ink, self.flat, self.recolour = matrix, ink, flat, recolour

    def colour(self, paint):
        if paint is None:
            return None
        return paint.recoloured(self.recolour) if isinstance(paint, Gradient) else self.recolour(paint)


class Part:
    """Anything that can be drawn. Parts never change: every method returns a new one."""

    def at(self, x, y, scale=1, turn=0):
        return Group([self], matrix=_geo.matrix(x, y, turn, scale, scale))

    def turn(self, degrees, x=0, y=0):
        """Turned about (x, y)."""
        return self.at(-x, -y).at(x, y, 1, degrees)

    def scale(self, sx, sy=None):
        return Group([self], matrix=_geo.matrix(sx=sx, sy=sx if sy is None else sy))

    def magnified(self, scale):
        """Scaled as under a lens: unlike scale(), the ink grows and shrinks too."""
        return self.rigid(_geo.matrix(sx=scale, sy=scale))

    def rigid(self, matrix):
        """Inked and lit where it stands, and only then transformed, as a finished picture would be."""
        left, top, right, bottom = self.bounds() or (0, 0, 0, 0)
        finished = Markup(lambda canvas, look: self.markup(canvas, Look(recolour=look.recolour)), left, top, right - left, bottom - top)
        return Group([finished], matrix=matrix)

    def flip(self, x=0):
        """Mirrored about the upright through x."""
        return self.scale(-1, 1).at(2 * x, 0)

    def both(self, x=0):
        """The part and its mirror image."""
        return group(self, self.flip(x))

    def row(self, count, dx, dy=0):
        return group(self.at(i * dx, i * dy) for i in range(count))

    def around(self, count, span=360):
        """Copies turned about the origin: all the way round, or fanned over `span` degrees."""
        step = span / (count if span == 360 else max(1, count - 1))
        return group(self.turn(i * step - (0 if span == 360 else span / 2)) for i in range(count))

    def fit(self, x, y, width, height):
        """Scaled evenly and centred to fill the box."""
        left, top, right, bottom = self.bounds()
        scale = min(width / max(right - left, 1e-6), height / max(bottom - top, 1e-6))
        return self.at(x + (width - (left + right) * scale) / 2, y + (height - (top + bottom) * scale) / 2, scale)

    def fade(self, opacity):
        return Group([self], opacity=opacity)

    def flat(self):
        """Without outline, shade and highlight."""
        return Group([self], flat=True)

    def inked(self, width):
        """With this outline width wherever none is stated."""
        return Group([self], ink=width)

    def tint(self, colour, amount=0.5):
        """Every colour moved towards `colour`; amount 1 gives a silhouette."""
        return Group([self], recolour=lambda own: mix(own, colour, amount))

    def far(self, haze, amount=0.55):
        """As distant scenery: no outline, and faded into the colour of the haze."""
        return self.flat().tint(haze, amount)

    def inside(self, *shapes):
        """Cut to the given shapes."""
        return Group([self], window=group(shapes))

    def __add__(self, other):
        return group(self, other)

    def bounds(self, matrix=_geo.IDENTITY):
        """(left, top, right, bottom) without the outline; None when nothing is drawn."""
        outline = self.outline(matrix)
        return _geo.bounds(outline) if outline else None


def _flatten(parts):
    for part in parts:
        if isinstance(part, Part):
            yield part
        elif isinstance(part, (str, Gradient)) or (part and not hasattr(part, "__iter__")):
            raise TypeError(f"{part!r} is not something to draw")
        elif part:
            yield from _flatten(part)


class Group(Part):
    def __init__(self, parts, matrix=_geo.IDENTITY, opacity=1, ink=None, flat=False, recolour=None, window=None):
        self._parts, self._matrix, self._opacity, self._window = list(_flatten(parts)), matrix, opacity, window
        self._ink, self._flat, self._recolour = ink, flat, recolour

    def outline(self, matrix):
        matrix = _geo.multiply(matrix, self._matrix)
        return [run for part in self._parts for run in part.outline(matrix)]

    def bounds(self, matrix=_geo.IDENTITY):
        matrix = _geo.multiply(matrix, self._matrix)
        return _geo.enclosing(part.bounds(matrix) for part in ([self._window] if self._window else self._parts))

    def markup(self, canvas, outer):
        recolour = (lambda colour: outer.recolour(self._recolour(colour))) if self._recolour else outer.recolour
        ink = outer.ink if self._ink is None else self._ink
        look = Look(_geo.multiply(outer.matrix, self._matrix), ink, outer.flat or self._flat, recolour)
        body = "".join(part.markup(canvas, look) for part in self._parts)
        if self._window:
            body = f"<g {canvas.clip(_geo.path_data(_geo.clockwise(self._window.outline(look.matrix))))}>{body}</g>"
        return body if self._opacity == 1 else f'<g opacity="{self._opacity:.3f}">{body}</g>'


class Shape(Part):
    def __init__(self, outline, fill, ink=None, edge=INK, shade=True, flat=False, merged=False):
        if not (fill is None or isinstance(fill, Gradient)):
            channels(fill)
        self._outline, self._fill, self._ink, self._edge = outline, fill, ink, edge
        self._shade, self._flat, self._merged, self._marks = shade, flat, merged, None

    def marked(self, *parts):
        """With patterns painted on it: they are cut to the shape, and its outline is drawn over them."""
        shape = Shape(self._outline, self._fill, self._ink, self._edge, self._shade, self._flat, self._merged)
        shape._marks = group(self._marks, parts)
        return shape

    def outline(self, matrix):
        return _geo.transformed(self._outline, matrix)

    def _ink_width(self, look, size):
        if self._flat or look.flat:
            return 0
        stated = look.ink if self._ink is None else self._ink
        return stated if stated is not None else 4 if size >= 70 else 3 if size >= 16 else 2

    def _lit(self, canvas, outline, fill, thickness, ink):
        def shifted(by):
            return _geo.path_data(_geo.transformed(outline, _geo.matrix(by * 0.8, by)))

        data, rim = shifted(0), 0 if self._merged else ink / 2
        shade, shine = rim + min(thickness * 0.13, 14), rim + min(thickness * 0.055, 4.5)
        return (
            f"{canvas.fill(data, dark(fill, 0.17))}<g {canvas.clip(data)}><g {canvas.clip(shifted(-shade))}>"
            f"{canvas.fill(data, light(fill, 0.32))}{canvas.fill(shifted(shine), fill)}</g></g>"
        )

    def markup(self, canvas, look):
        outline = self.outline(look.matrix)
        left, top, right, bottom = _geo.bounds(outline)
        data, fill = _geo.path_data(outline), look.colour(self._fill)
        ink = self._ink_width(look, max(right - left, bottom - top))
        thickness = min(right - left, bottom - top)
        solid = isinstance(fill, str) and channels(fill)[3] == 255
        lit = solid and self._shade and not (self._flat or look.flat) and thickness >= 11
        body = self._lit(canvas, outline, fill, thickness, ink) if lit else canvas.fill(data, fill)
        if self._marks:
            body += f"<g {canvas.clip(data)}>{self._marks.markup(canvas, look)}</g>"
        if not ink:
            return body
        edge = canvas.stroke(data, look.colour(self._edge), ink * (1.8 if self._merged else 1))
        return edge + body if self._merged else body + edge


class Stroke(Part):
    def __init__(self, outline, colour, width, ink):
        self._outline, self._colour, self._width, self._ink = outline, colour, width, ink

    def outline(self, matrix):
        return _geo.transformed(self._outline, matrix)

    def bounds(self, matrix=_geo.IDENTITY):
        return _geo.bounds(self.outline(matrix), self._width * _geo.magnification(matrix) / 2)

    def markup(self, canvas, look):
        data, width = _geo.path_data(self.outline(look.matrix)), self._width * _geo.magnification(look.matrix)
        ink = 0 if look.flat or not self._ink else self._ink if look.ink is None else look.ink
        edge = canvas.stroke(data, look.colour(INK), width + 2 * ink) if ink else ""
        return edge + canvas.stroke(data, look.colour(self._colour), width)


class Markup(Part):
    """SVG markup that fills a known box; `write(canvas, look)` gives it."""

    def __init__(self, write, x, y, width, height):
        self._write, self._box = write, _geo.parse(f"M{x} {y}h{width}v{height}h{-width}z")

    def outline(self, matrix):
        return _geo.transformed(self._box, matrix)

    def markup(self, canvas, look):
        return f'<g transform="matrix({" ".join(f"{v:.4f}" for v in look.matrix)})">{self._write(canvas, look)}</g>'


def group(*parts):
    return Group(parts)


def path(data, fill, **options):
    """A shape from SVG path data."""
    return Shape(_geo.parse(data), fill, **options)


def sym(data, fill, **options):
    """A shape symmetrical about x = 0, from the path of one half: sym("M0-40h9q0 14 20 30t-8 50H0", JADE) is a vase."""
    half = _geo.parse(data)[0][0]
    back = [(-x, y) for x, y in reversed(half)]
    return Shape([(half + [half[-1], back[0]] + back, True)], fill, **options)


def ellipse(x, y, rx, ry, fill, **options):
    return path(f"M{x - rx} {y}a{rx} {ry} 0 0 1 {2 * rx} 0a{rx} {ry} 0 0 1 {-2 * rx} 0z", fill, **options)


def circle(x, y, radius, fill, **options):
    return ellipse(x, y, radius, radius, fill, **options)


def rect(x, y, width, height, fill, r=0, **options):
    """A rectangle by its top left corner, with corners of radius r."""
    r = min(r, width / 2, height / 2)
    w, h, arc = width - 2 * r, height - 2 * r, f"a{r} {r} 0 0 1 "
    sides = f"h{w}{arc}{r} {r}v{h}{arc}{-r} {r}h{-w}{arc}{-r} {-r}v{-h}{arc}{r} {-r}" if r else f"h{w}v{h}h{-w}"
    return path(f"M{x + r} {y}{sides}z", fill, **options)


def box(x, y, width, height, fill, r=0, **options):
    """A rectangle by its centre."""
    return rect(x - width / 2, y - height / 2, width, height, fill, r, **options)


def poly(points, fill, **options):
    return path("M" + " ".join(f"{x} {y}" for x, y in points) + "z", fill, **options)


def blob(points, fill, **options):
    """A smooth closed shape through the points."""
    curve, count = [points[0]], len(points)
    for i in range(count):
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = (points[(i + step) % count] for step in (-1, 0, 1, 2))
        curve += [(bx + (cx - ax) / 6, by + (cy - ay) / 6), (cx - (dx - bx) / 6, cy - (dy - by) / 6), (cx, cy)]
    return Shape([(curve, True)], fill, **options)


def polar(radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def star(x, y, radius, fill, points=5, inner=0.5, **options):
    corners = (polar(radius * (inner if i % 2 else 1), i * 180 / points) for i in range(2 * points))
    return poly([(x + dx, y + dy) for dx, dy in corners], fill, **options)


def leaf(x, y, length, width, fill, turn=0, **options):
    """A pointed leaf, petal or feather that grows upwards from (x, y)."""
    shape = _geo.parse(f"M0 0Q{width} {-length * 0.45} 0 {-length}Q{-width} {-length * 0.45} 0 0z")
    return Shape(_geo.transformed(shape, _geo.matrix(x, y, turn)), fill, **options)


def union(fill, *parts, **options):
    """The parts melted into one shape with one outline; their own fills are ignored and may be None."""
    return Shape(_geo.clockwise(group(parts).outline(_geo.IDENTITY)), fill, merged=True, **options)


def puffs(fill, *circles, **options):
    """A union of (x, y, radius) circles: foliage, smoke, fur."""
    return union(fill, (circle(*each, None) for each in circles), **options)


def line(data, colour=INK, width=3):
    """A plain stroke along SVG path data."""
    return Stroke(_geo.parse(data), colour, width, 0)


def stick(data, colour, width=8, ink=3):
    """An outlined stroke: poles, handles, ropes, branches, tails."""
    return Stroke(_geo.parse(data), colour, width, ink)


def ring(x, y, radius, colour, width=3, ry=None, ink=0):
    return Stroke(ellipse(x, y, radius, ry or radius, None).outline(_geo.IDENTITY), colour, width, ink)


def text(x, y, words, size=32, fill=INK, edge=None, upright=False):
    """Lettering centred on (x, y), for signs and seals; upright=True writes it as a column."""
    if upright:
        first = y - (len(words) - 1) * size * 0.525
        return group(text(x, first + i * size * 1.05, word, size, fill, edge) for i, word in enumerate(words))

    def write(canvas, look):
        def layer(paint):
            font = f'font-family="{FONT}" font-weight="bold" font-size="{size}" text-anchor="middle"'
            return f'<text x="{x}" y="{y + size * 0.35:.1f}" {font} {paint}>{_escape(words)}</text>'

        under = edge and layer(f'{canvas.paint("stroke", look.colour(edge))} stroke-width="{size * 0.17:.1f}"')
        return (under or "") + layer(canvas.paint("fill", look.colour(fill)))

    width = sum(size * (0.6 if word.isascii() else 1) for word in words)
    return Markup(write, x - width / 2, y - size / 2, width, size)


def svg(markup, x, y, width, height):
    """Hand-written SVG markup, with the box that it fills."""
    return Markup(lambda canvas, look: markup, x, y, width, height)


def shadow(x, y, rx, ry=None):
    """The soft shadow on the ground under a thing."""
    return ellipse(x, y, rx, ry or rx * 0.2, alpha(INK, 0.2), flat=True)


def glow(x, y, radius, colour="#ffe58a", strength=0.85):
    fill = radial(alpha(light(colour, 0.5), strength), (0.45, alpha(colour, strength * 0.5)), alpha(colour, 0))
    return circle(x, y, radius, fill, flat=True)


def sparkle(x, y, radius=10, colour=WHITE):
    r, k = radius, radius * 0.14
    return path(f"M0 {-r}Q{k} {-k} {r} 0Q{k} {k} 0 {r}Q{-k} {k} {-r} 0Q{-k} {-k} 0 {-r}z", colour, flat=True).at(x, y)


def shine(data, width=4):
    """A streak of light on something glossy."""
    return line(data, alpha(WHITE, 0.6), width)


def rays(x, y, radius, colour="#ffe58a", count=12):
    """A sunburst that fades outwards."""
    beam = poly([(0, 0), polar(radius * 1.1, -90 / count), polar(radius * 1.1, 90 / count)], None)
    return glow(0, 0, radius, colour, 1).inside(beam.around(count)).at(x, y)


def document(part, width, height):
    """The SVG document that shows the part from (0, 0) to (width, height)."""
    canvas = Canvas()
    return canvas.document(part.markup(canvas, Look()), width, height)
