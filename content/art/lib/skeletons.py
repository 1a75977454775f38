"""Skeletons: bones that carry pictures, and animations that key them.

Draw the whole thing in one space with the origin at its feet, facing right, and cut it into bones, back to front.
"""

import math

from . import geometry as _geo
from .colours import *
from .pictures import declare
from .shapes import *

EASES = {
    "linear": lambda t: t,
    "step": lambda t: float(t >= 1),
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "smooth": lambda t: t * t * (3 - 2 * t),
    "back": lambda t: 1 + (t - 1) ** 2 * (2.7 * (t - 1) + 1.7),
}
_REST = dict(x=0, y=0, turn=0, sx=1, sy=1, alpha=1)
_INK_ROOM = 8
_STRIP_FRAMES = 9


def keys(ease="smooth", **channels):
    """A motion of one bone. x, y and turn are away from its rest; scale (or sx, sy) and alpha are plain values.

    A channel is one value, a sequence at even steps, or {share of the duration: value}. A value may be
    (value, ease), with the ease by which it is reached. Join motions with |.
    """
    if "scale" in channels:
        channels["sx"] = channels["sy"] = channels.pop("scale")
    motion = {}
    for channel, values in channels.items():
        if isinstance(values, (int, float)):
            values = [values]
        if not isinstance(values, dict):
            values = {i / max(1, len(values) - 1): value for i, value in enumerate(values)}
        motion[channel] = [(at, *(value if isinstance(value, tuple) else (value, ease))) for at, value in sorted(values.items())]
        if channel not in _REST or any(key[2] not in EASES for key in motion[channel]):
            raise ValueError(f"unknown channel or ease in {channel!r}")
    return motion


def wave(channel, amount, times=1, phase=0):
    """A sine on one channel that loops cleanly; `phase` is a share of one wave."""
    count = 16 * times
    return keys("linear", **{channel: [_REST.get(channel, 1) + amount * math.sin((i / 16 + phase) * math.tau) for i in range(count + 1)]})


def bob(amount=4, times=1, phase=0):
    return wave("y", amount, times, phase)


def sway(degrees=4, times=1, phase=0):
    return wave("turn", degrees, times, phase)


def breathe(amount=0.025, times=1, phase=0):
    return wave("sy", amount, times, phase) | wave("sx", -amount / 2, times, phase)


def pulse(amount=0.08, times=1, phase=0):
    return wave("scale", amount, times, phase)


def flicker(times=3):
    return wave("sy", 0.1, times) | wave("sx", 0.06, times + 1) | sway(3, times, 0.3)


def spin(times=1):
    return keys("linear", turn=(0, 360 * times))


def drift(x=0, y=-40):
    """Floats away and fades, like smoke or a falling petal."""
    return keys("linear", x=(0, x), y=(0, y), alpha=(0, 1, 1, 0))


def blink():
    """For a bone that carries only the eyes."""
    return keys("linear", sy={0.7: 1, 0.73: 0.1, 0.77: 1})


def value_at(track, at):
    """The value of a list of (time, value, ease) keys."""
    for (start, first, _), (end, second, ease) in zip(track, track[1:]):
        if start <= at < end:
            return first + (second - first) * EASES[ease]((at - start) / (end - start))
    return track[0 if at < track[0][0] else -1][1]


class Bone:
    def __init__(self, name, pivot, *parts, parent="root", motion=None, hidden=False, additive=False, skin=""):
        """`motion` plays in every animation that does not key the same channels; a `hidden` bone rests at alpha 0."""
        self.name, self.pivot, self.drawing, self.parent = name, pivot, group(parts), parent
        self.motion, self.hidden, self.additive, self.skin = motion or {}, hidden, additive, skin
        box = self.drawing.bounds()
        self.box = box and tuple(edge(v + _INK_ROOM * side) for v, edge, side in zip(box, (math.floor,) * 2 + (math.ceil,) * 2, (-1, -1, 1, 1)))


class Animation:
    def __init__(self, name, seconds, hits=(), **motions):
        """`motions` are by bone name; each of `hits` is an event, at a share of the duration."""
        self.name, self.seconds, self.hits, self.motions = name, seconds, hits, motions


bone, animation = Bone, Animation


class Skeleton:
    def __init__(self, name, *items):
        """`items` are bones, animations and loose drawings, which go on the root."""
        self.name, self.layers, self.animations = str(name), [], []
        self._add(items)
        by_name = {"root": Bone("root", (0, 0), parent=None)} | {each.name: each for each in self.layers}
        self.bones = {}
        for each in by_name.values():
            self._order(each, by_name, ())
        for each in self.animations:
            if unknown := each.motions.keys() - self.bones.keys():
                raise ValueError(f"the animation {each.name!r} keys unknown bones: {', '.join(sorted(unknown))}")

    def _add(self, items):
        for item in items:
            if isinstance(item, Animation):
                self.animations.append(item)
            elif isinstance(item, Part):
                self.layers.append(Bone(f"part{len(self.layers)}", (0, 0), item))
            elif isinstance(item, Bone):
                if any(item.name == other.name for other in self.layers):
                    raise ValueError(f"two bones are named {item.name!r}")
                self.layers.append(item)
            elif item:
                self._add(item)

    def _order(self, each, by_name, below):
        if each.name in below or (each.parent and each.parent not in by_name):
            raise ValueError(f"the bone {each.name!r} has an unknown parent, or is its own ancestor")
        if each.parent:
            self._order(by_name[each.parent], by_name, below + (each.name,))
        self.bones.setdefault(each.name, each)

    def rest(self, each):
        """A bone's set-up values by channel."""
        px, py = self.bones[each.parent].pivot if each.parent else (0, 0)
        return _REST | dict(x=each.pivot[0] - px, y=each.pivot[1] - py, alpha=float(not each.hidden))

    def timelines(self, played):
        """(bone name, channel, keys), the keys with final values at shares of the duration."""
        for name, each in self.bones.items():
            for channel, track in (each.motion | played.motions.get(name, {})).items():
                offset = self.rest(each)[channel] if channel in ("x", "y") else 0
                yield name, channel, [(at, value + offset, ease) for at, value, ease in track]

    def still(self, name=None, at=0):
        """The skeleton as a drawing: at rest, or at a share of the named animation."""
        pose = {each.name: self.rest(each) for each in self.bones.values()}
        if name:
            for bone_name, channel, track in self.timelines({each.name: each for each in self.animations}[name]):
                pose[bone_name][channel] = value_at(track, at)
        placed = {None: (_geo.IDENTITY, 1)}
        for each in self.bones.values():
            (outer, opacity), own = placed[each.parent], pose[each.name]
            inner = _geo.matrix(own["x"], own["y"], own["turn"], own["sx"], own["sy"])
            placed[each.name] = (_geo.multiply(outer, inner), opacity * max(0, min(1, own["alpha"])))
        return group(each.drawing.rigid(_geo.multiply(matrix, _geo.matrix(-each.pivot[0], -each.pivot[1]))).fade(opacity)
                     for each in self.layers for matrix, opacity in [placed[each.name]]
                     if each.box and opacity > 0.01 and not each.skin and _geo.magnification(matrix) > 0.01)

    def _strip(self, label, frames):
        left, top, right, bottom = _geo.enclosing([(-20, -20, 20, 0)] + [frame.bounds() for frame in frames])
        step = (right - left) * (0.8 if frames[1:] else 1) + 16
        drawing = group(frame.at(8 - left + i * step, 8 - top) for i, frame in enumerate(frames))
        return label, drawing, step * (len(frames) - 1) + right - left + 16, bottom - top + 16

    def samples(self, wanted):
        if wanted(self.name):
            looks = [self.still(each.name, 0.3) for each in self.animations if "idle" in each.name or "_02" in each.name]
            yield self._strip(self.name, looks[:1] or [self.still(self.animations and self.animations[0].name, 0.3)])
        for each in self.animations:
            if wanted(f"{self.name}:{each.name}"):
                frames = [self.still(each.name, i / (_STRIP_FRAMES - 1)) for i in range(_STRIP_FRAMES)]
                yield self._strip(f"{self.name}:{each.name} {each.seconds}s", frames)


def skeleton(name, *items):
    """Declares the skeleton of that name or number."""
    return declare(Skeleton(name, items))


def _on_body(items):
    """The bones of `items`, with whatever hung on the root hanging on a bone "whole" instead."""
    layers = Skeleton("", items).layers
    for each in layers:
        each.parent = "whole" if each.parent == "root" else each.parent
    return layers


def furniture(name, *items, seconds=2.4):
    """Declares a piece that drops in with a puff of dust and then plays the `motion` of its bones."""
    items = Skeleton(name, items).layers  # Generators can be read only once.
    left, top, right, bottom = Skeleton(name, items).still().bounds()
    x, y, reach = (left + right) / 2, (top + bottom) / 2, min(right - left, 360) / 2
    dust = puffs(CREAM, (0, 0, 15), (18, 4, 11), (-16, 5, 10), flat=True).at(x + reach * 0.8, bottom - 14).both(x)
    glints = sparkle(0, -1, 0.16, "#fff3b8").around(7).scale(min(max(reach, (bottom - top) / 2), 130)).at(x, y)
    landing = keys(y={0: -110, 0.3: (0, "in")}, alpha={0: 0, 0.15: 1},
                   sy={0.26: 1.08, 0.42: (0.82, "out"), 0.62: 1.07, 0.8: 0.98, 1: 1},
                   sx={0.26: 0.94, 0.42: (1.14, "out"), 0.62: 0.96, 0.8: 1.01, 1: 1})
    spreading = keys("out", alpha={0.29: 0, 0.34: 1, 1: (0, "in")}, scale={0.3: 0.7, 1: 1.35})
    return skeleton(name, bone("whole", (x, bottom)), _on_body(items), bone("dust", (x, bottom), dust, hidden=True),
                    bone("glints", (x, y), glints, hidden=True),
                    animation("chuchang_01", 0.8, whole=landing, dust=spreading, glints=spreading | keys(turn=(0, 40))),
                    animation("chuchang_02", seconds))


def creature(name, *items, strike=None, hits=(0.5,), seconds=1.6):
    """Declares a beast or pet with all that a fighter needs: it idles with the `motion` of its bones, pounces, flinches,
    cowers and falls over. `strike` adds motions by bone name to the attack, which lands at `hits`."""
    items = Skeleton(name, items).layers  # Generators can be read only once.
    left, top, right, _ = Skeleton(name, items).still().bounds()
    pounce = keys(x={0: 0, 0.3: -26, 0.5: (64, "in"), 0.65: 58, 1: 0}, y={0.3: 0, 0.42: (-30, "out"), 0.56: (0, "in")},
                  turn={0: 0, 0.3: -9, 0.5: 9, 1: 0}, sy={0: 1, 0.3: 0.88, 0.45: 1.06, 0.6: 0.95, 1: 1})
    falling = keys(x={0: 0, 0.5: (-50, "out")}, y={0: 0, 0.25: (-50, "out"), 0.5: (0, "in")}, turn={0: 0, 0.3: -22, 0.55: -4},
                   sy={0.45: 1, 0.6: 0.5, 0.75: 0.62, 1: 0.56}, alpha={0.6: 1, 1: 0.55})
    return skeleton(name, bone("shadow", (0, 0), shadow((left + right) / 2, 0, (right - left) * 0.42)), bone("whole", (0, 0)),
                    _on_body(items), bone("Hit", (right + 70, top * 0.55)),
                    animation("0/idle", seconds, whole=breathe()),
                    animation("0/walk", 0.45, whole=keys(y=(0, (-16, "out"), (0, "in"))) | sway(4)),
                    animation("0/attack", 0.8, hits, **{"whole": pounce, "shadow": {"x": pounce["x"]}} | (strike or {})),
                    animation("0/hit", 0.35, whole=keys(x={0: 0, 0.2: (-26, "out"), 1: 0}, turn={0: 0, 0.2: -10, 1: 0})),
                    animation("0/Blocking", 0.5, whole=keys(sy=0.88, turn=-4) | wave("x", 2, 3)),
                    animation("0/death", 0.8, whole=falling, shadow={"x": falling["x"]}))
