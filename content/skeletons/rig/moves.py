"""Poses and moves of the human rig, made once for every costume.

Directions are degrees as seen on the screen: 0 is down, 90 forward (right), 180 up and -90 back.
"""

import math
from dataclasses import dataclass, fields, replace
from functools import cached_property

from lib import EASES, animation, blink, keys

HIP, LEG_SOCKET, THIGH, SHIN, ANKLE = -92, (14, 6), 38, 35, -14
_SAMPLES_A_SECOND = 40
_ARMS_LENGTH = 250  # what strikes further away than this flies there
_FACES = ("calm", "shout", "hurt", "out")


@dataclass(frozen=True)
class Pose:
    hip: tuple = (0, 0)  # away from standing upright
    lean: float = 0  # of the torso, forwards
    twist: float = 0  # of the shoulders: 1 brings the rear one right round to the front
    nod: float = 0  # of the head, as seen on the screen
    lead: tuple = (12, 22)  # the directions of upper arm and forearm
    rear: tuple = (-10, 4)
    blade: float = 150  # where a weapon points
    lead_foot: tuple = (18, 0, 0)  # x, height and how far the toes tip up; the knees follow by themselves
    rear_foot: tuple = (-18, 0, 0)
    roll: float = 0  # of the whole figure about its hip, clockwise; the feet turn with it
    facing: float = 1  # -1 is turned away, for spins
    wind: float = 0  # how far hair, sash and cape stream back
    face: str = "calm"

    def but(self, **changes):
        return replace(self, **changes)

    def towards(self, other, share):
        def between(a, b):
            if isinstance(a, str):
                return b if share > 0.3 else a
            return tuple(map(between, a, b)) if isinstance(a, tuple) else a + (b - a) * share

        return Pose(*(between(getattr(self, field.name), getattr(other, field.name)) for field in fields(self)))

    def _leg(self, side, socket, foot):
        dx, dy = foot[0] - socket - self.hip[0], ANKLE - foot[1] - (HIP + LEG_SOCKET[1] + self.hip[1])
        reach = max(12, min(math.hypot(dx, dy), THIGH + SHIN - 0.01))
        aim = math.degrees(math.atan2(dx, dy))
        thigh = aim + math.degrees(math.acos((THIGH**2 + reach**2 - SHIN**2) / (2 * THIGH * reach)))
        shin = aim - math.degrees(math.acos((SHIN**2 + reach**2 - THIGH**2) / (2 * SHIN * reach)))
        return {(f"{side}_thigh", "turn"): -thigh, (f"{side}_shin", "turn"): thigh - shin, (f"{side}_foot", "turn"): shin - foot[2]}

    def _arm(self, side, upper, fore):
        return {(f"{side}_arm", "turn"): -upper - self.lean, (f"{side}_forearm", "turn"): upper - fore}

    def channels(self):
        """The value of every (bone, channel)."""
        return {
            ("hip", "x"): self.hip[0], ("hip", "y"): self.hip[1], ("hip", "turn"): self.roll, ("shadow", "x"): self.hip[0],
            ("hip", "sx"): math.copysign(max(0.45, abs(self.facing)), self.facing),
            ("rear_arm", "x"): 40 * self.twist, ("rear_arm", "y"): 8 * max(0, self.twist), ("lead_arm", "x"): -18 * self.twist,
            ("torso", "turn"): self.lean, ("skirt", "turn"): self.lean * 0.45, ("head", "turn"): self.nod - self.lean,
            ("lead_hand", "turn"): 180 - self.blade + self.lead[1], ("cape", "turn"): self.wind * 0.8 - self.lean * 0.6,
            ("tail", "turn"): self.wind * 0.7, ("ribbon", "turn"): self.wind, ("sash", "turn"): self.wind * 1.4,
            **self._arm("lead", *self.lead), **self._arm("rear", *self.rear),
            **self._leg("lead", LEG_SOCKET[0], self.lead_foot), **self._leg("rear", -LEG_SOCKET[0], self.rear_foot),
            **{(face, "alpha"): float(face == self.face) for face in _FACES},
        }


def _thinned(points, tolerance):
    """The fewest of the (time, value) points whose straight joins stay within the tolerance."""
    (start, first), (end, last) = points[0], points[-1]
    error, worst = max(((abs(first + (last - first) * (at - start) / (end - start) - value), i) for i, (at, value) in enumerate(points)))
    if error <= tolerance:
        return [points[0], points[-1]]
    return _thinned(points[: worst + 1], tolerance)[:-1] + _thinned(points[worst:], tolerance)


class Move:
    """Poses at times: each step is (seconds, pose) or (seconds, pose, ease).

    `hits` are (seconds, x, y, flash): a hit event, the striking point, and the flash that shows there, if any.
    """

    def __init__(self, *steps, hits=(), prop=None, blinks=False):
        self.steps, self.hits, self.prop, self.blinks = [(*step, "smooth")[:3] for step in steps], hits, prop, blinks
        self.seconds = self.steps[-1][0]

    def _poses(self):
        yield 0, self.steps[0][1]
        for (start, first, _), (end, second, ease) in zip(self.steps, self.steps[1:]):
            count = max(2, round((end - start) * _SAMPLES_A_SECOND))
            for i in range(1, count + 1):
                yield (start + (end - start) * i / count) / self.seconds, first.towards(second, EASES[ease](i / count))

    @cached_property
    def _motions(self):
        samples, motions = [(at, pose.channels()) for at, pose in self._poses()], {}
        for name, channel in samples[0][1]:
            points = [(at, values[name, channel]) for at, values in samples]
            if channel in ("alpha", "sx"):
                track = [(*point, "step") for i, point in enumerate(points) if not i or point[1] != points[i - 1][1]]
            else:
                track = [(*point, "linear") for point in _thinned(points, 0.25)]
            motions.setdefault(name, {})[channel] = track
        for seconds, x, y, flash in self.hits:
            self._strike(motions, seconds / self.seconds, x, y, flash)
        return motions | ({"eyes": blink()} if self.blinks else {})

    def _strike(self, motions, at, x, y, flash):
        flies = x > _ARMS_LENGTH
        before, after = at - (0.11 if flies else 0.05) / self.seconds, min(1, at + 0.1 / self.seconds)
        place = keys("step", x={before: 110, at: (x, "linear")} if flies else {before: x}, y={before: y})
        showing = keys("out", alpha={before: 0, before + 0.04 / self.seconds: 1, after: (0, "in")}, scale={before: 0.7, after: 1.12})
        for name, motion in [("Hit", place)] + ([(flash, place | showing)] if flash else []):
            for channel, track in motion.items():
                motions.setdefault(name, {}).setdefault(channel, []).extend(track)

    def played(self, name, size=1, prop=None, events=True):
        """The move as an animation. `prop` is a weapon to show in place of the figure's own."""
        swap = {"weapon": keys(alpha=0), f"prop_{prop}": keys(alpha=1)} if prop else {}
        hits = [hit[0] / self.seconds for hit in self.hits if events]
        return animation(name, self.seconds, hits, body=keys(scale=size), **self._motions, **swap)


def breathing(pose, seconds=1.6, depth=1):
    (x, y), (upper, fore), (rear_upper, rear_fore) = pose.hip, pose.lead, pose.rear
    low = pose.but(hip=(x, y + 4 * depth), lean=pose.lean + 2 * depth, nod=pose.nod + 1.5, lead=(upper - 4, fore + 4 * depth),
                   rear=(rear_upper - 4, rear_fore + 5 * depth), blade=pose.blade - 4, wind=pose.wind + 9)
    return Move((0, pose), (seconds / 2, low), (seconds, pose), blinks=True)


def _running():
    def stride(phase):
        swing, lift = math.cos(phase * math.tau), math.sin(phase * math.tau)

        def foot(side):
            return (6 + side * (8 + 46 * swing), max(0, -side * lift) * 30 + swing**2 * 8, side * swing * 24 - 10)

        return Pose(hip=(4, 11 - 9 * swing**2), lean=13, nod=4, lead=(20 - 48 * swing, 100 - 44 * swing), rear=(-8 + 52 * swing, 72 + 48 * swing),
                    blade=140 - 14 * swing, lead_foot=foot(1), rear_foot=foot(-1), wind=24 + 8 * math.sin(2 * phase * math.tau))

    return Move(*((i * 0.5 / 12, stride(i / 12), "linear") for i in range(13)))


STAND = Pose(hip=(0, 1))
GUARD = Pose(hip=(2, 10), lean=3, lead=(62, 126), rear=(-30, 84), lead_foot=(42, 0, 0), rear_foot=(-44, 0, 0))
_COIL = GUARD.but(hip=(-14, 19), lean=-9, nod=-2, lead=(5, 112), rear=(-52, 50), blade=185, wind=-8)
_LUNGE = GUARD.but(hip=(30, 24), lean=15, nod=5, lead=(90, 90), rear=(-66, 30), blade=92, lead_foot=(74, 0, 0), rear_foot=(-40, 0, -12), twist=-0.3,
                   wind=30, face="shout")
_CROSS = _LUNGE.but(hip=(38, 22), lean=20, twist=1, nod=6, lead=(-50, 20), rear=(86, 88), blade=170)
_RAISED = GUARD.but(hip=(-10, 4), lean=-14, nod=-8, lead=(138, 178), rear=(-40, 20), blade=235, lead_foot=(36, 16, 10), wind=-10)
_CHOP = _LUNGE.but(hip=(32, 30), lean=25, nod=10, lead=(68, 62), blade=62)
_CHAMBER = GUARD.but(hip=(4, 5), lean=-8, lead=(60, 150), lead_foot=(44, 40, -20), rear_foot=(-8, 0, 0))
_KICK = _CHAMBER.but(hip=(22, 3), lean=-28, nod=-12, lead=(120, 185), rear=(-70, -25), blade=200, lead_foot=(116, 92, 75), rear_foot=(0, 0, 0),
                     wind=24, face="shout")
_HORSE = GUARD.but(hip=(0, 27), lean=0, lead=(30, -60), rear=(-28, 70), lead_foot=(52, 0, 0), rear_foot=(-50, 0, 0))
_CROUCH = GUARD.but(hip=(-8, 32), lean=14, nod=6, lead=(-10, 40), rear=(-60, -20))
_LEAP = _RAISED.but(hip=(22, -70), lead_foot=(58, 104, -10), rear_foot=(-14, 92, -40), wind=-16)
_REEL = GUARD.but(hip=(-24, 12), lean=-24, nod=-26, lead=(100, 140), rear=(-62, -20), blade=190, lead_foot=(34, 10, 26), wind=-22, face="hurt")
_COVER = GUARD.but(hip=(-12, 23), lean=-5, nod=2, twist=0.3, lead=(96, 140), rear=(58, 118), blade=180, rear_foot=(-48, 0, 0))
_FALLEN = Pose(hip=(48, 58), roll=-80, lean=2, nod=10, lead=(10, -14), rear=(-30, -50), blade=0, lead_foot=(56, -54, 0),
               rear_foot=(24, -56, 0), face="out")


def _attack(*steps, **options):
    return Move((0, GUARD), *steps, (steps[-1][0] + 0.24, GUARD), **options)


def _held(pose):
    """The pose a moment later, as its force runs out."""
    return pose.but(hip=(pose.hip[0] + 3, pose.hip[1] + 2), wind=pose.wind * 0.2)


IDLE = breathing(GUARD)
WALK = _running()
HIT = Move((0, GUARD.but(face="hurt")), (0.07, _REEL, "out"), (0.18, _REEL.but(lean=-16, nod=-12, wind=10)), (0.38, GUARD))
BLOCK = Move((0, _COVER), (0.2, _COVER.but(hip=(-16, 25), wind=14)), (0.4, _COVER))
DEATH = Move((0, GUARD.but(face="hurt")), (0.1, _REEL, "out"),
             (0.3, _REEL.but(hip=(0, -22), roll=-42, lead_foot=(40, 50, 10), rear_foot=(-10, 30, 0)), "out"), (0.52, _FALLEN, "in"),
             (0.63, _FALLEN.but(hip=(45, 46), roll=-86, lead=(50, 60), lead_foot=(76, -30, 0)), "out"), (0.76, _FALLEN, "in"), (0.9, _FALLEN))

_PUSH = _LUNGE.but(lean=18, twist=0.6, lead=(96, 106), rear=(68, 82), blade=170)
_POINT = _LUNGE.but(hip=(36, 6), lean=26, lead=(96, 98), rear=(-100, -130), lead_foot=(56, 0, 0), rear_foot=(-50, 62, -70))
_BURST = _HORSE.but(hip=(6, 18), nod=-8, lead=(100, 125), rear=(-100, -125), wind=36, face="shout")
_RISING = _LUNGE.but(hip=(30, 8), lean=-2, nod=-6, lead=(122, 140), blade=150)
_THROWN = _LUNGE.but(hip=(16, 20), lead=(98, 108), blade=110)

ATTACKS = dict(
    punch=_attack((0.14, _COIL), (0.22, _LUNGE, "in"), (0.3, _held(_LUNGE)), (0.38, _LUNGE.but(hip=(18, 22), lean=2, lead=(50, 120))),
                  (0.46, _CROSS, "in"), (0.6, _held(_CROSS)), hits=[(0.22, 140, -132, "burst"), (0.46, 146, -122, "burst")]),
    palm=_attack((0.14, _HORSE.but(lead=(110, 170), rear=(-20, 60))), (0.32, _COIL.but(hip=(-22, 26), lean=-14, lead=(-30, 20), rear=(-60, 10))),
                 (0.41, _PUSH, "in"), (0.64, _held(_PUSH)), hits=[(0.41, 160, -134, "wave")]),
    kick=_attack((0.15, _CHAMBER), (0.23, _KICK.but(lead_foot=(112, 56, 60), lean=-18), "in"), (0.36, _CHAMBER.but(hip=(12, 6))),
                 (0.45, _KICK, "in"), (0.58, _held(_KICK)), (0.68, _CHAMBER), hits=[(0.23, 134, -84, "burst"), (0.45, 136, -124, "burst")]),
    finger=_attack((0.14, _COIL), (0.22, _LUNGE.but(lead=(104, 108)), "in"), (0.31, _LUNGE.but(lead=(20, 110))),
                   (0.39, _LUNGE.but(lead=(76, 78)), "in"), (0.48, _LUNGE.but(lead=(20, 110))), (0.56, _POINT, "in"), (0.72, _held(_POINT)),
                   hits=[(0.22, 156, -156, "streak"), (0.39, 156, -112, "streak"), (0.56, 170, -152, "streak")]),
    force=_attack((0.18, _HORSE.but(hip=(0, 8), lead=(130, 190), rear=(-120, -180), nod=-8)), (0.42, _HORSE.but(nod=10, wind=-10)),
                  (0.5, _BURST, "in"), (0.76, _held(_BURST)), hits=[(0.6, 270, -140, "wave")]),
    claw=_attack((0.16, _RAISED), (0.25, _CHOP, "in"), (0.38, _CHOP.but(rear=(-130, -170), lean=8)),
                 (0.47, _CROSS.but(rear=(70, 60), hip=(40, 28)), "in"), (0.62, _held(_CROSS).but(rear=(50, 40))),
                 hits=[(0.25, 130, -132, "rake"), (0.47, 134, -116, "rake")]),
    throw=_attack((0.2, _RAISED.but(lead=(160, 230))), (0.29, _THROWN, "in"), (0.42, _COIL.but(lead=(-20, -50))), (0.52, _THROWN, "in"),
                  (0.66, _held(_THROWN)), hits=[(0.38, 300, -156, "darts"), (0.61, 300, -126, "darts")]),
    fan=_attack((0.18, _CHAMBER.but(lead=(112, 160), blade=170, rear=(-70, -40))), (0.28, _CHOP.but(hip=(22, 24), lean=16, blade=76), "in"),
                (0.44, _COIL.but(lead=(-10, 30), blade=50)), (0.54, _POINT.but(lead=(104, 116), blade=124), "in"),
                (0.72, _held(_POINT).but(lead=(104, 116), blade=132)), hits=[(0.28, 150, -136, "slash"), (0.54, 200, -160, "wave")], prop="fan"),
    whirl=_attack((0.16, _CROUCH), (0.28, _LEAP.but(facing=-1, hip=(14, -44), lead_foot=(44, 76, 0), rear_foot=(-14, 66, -30)), "out"),
                  (0.42, _KICK.but(hip=(46, -44), lead_foot=(140, 110, 70), rear_foot=(24, 80, -30)), "linear"),
                  (0.6, _CROUCH.but(hip=(18, 30), lead_foot=(56, 0, 0), rear_foot=(-20, 0, 0)), "in"), hits=[(0.42, 158, -142, "burst")]),
    sword=_attack((0.16, _RAISED), (0.25, _CHOP, "in"), (0.42, _COIL.but(lead=(-20, 80), blade=96, lead_foot=(56, 0, 0))), (0.51, _POINT, "in"),
                  (0.68, _held(_POINT)), hits=[(0.25, 170, -140, "slash"), (0.51, 220, -146, "streak")], prop="sword"),
    sabre=_attack((0.24, _RAISED.but(blade=250)), (0.33, _CHOP, "in"), (0.46, _held(_CHOP).but(lead=(40, 36), blade=56)), (0.56, _RISING, "in"),
                  (0.7, _held(_RISING)), hits=[(0.33, 170, -136, "slash"), (0.56, 164, -160, "slash")], prop="sabre"),
    staff=Move((0, GUARD), (0.32, _RAISED.but(lead=(110, 130), blade=600), "linear"), (0.42, _CHOP.but(blade=436, rear=(40, 80)), "in"),
               (0.62, _held(_CHOP).but(blade=432, rear=(40, 80))), (0.86, GUARD.but(blade=510)), hits=[(0.42, 176, -126, "slash")], prop="staff"),
    spear=_attack((0.18, _COIL.but(lead=(-20, 70), blade=94)), (0.26, _LUNGE.but(rear=(40, 84)), "in"), (0.38, _COIL.but(lead=(-20, 70), blade=100)),
                  (0.47, _POINT.but(blade=96), "in"), (0.64, _held(_POINT).but(blade=96)),
                  hits=[(0.26, 230, -126, "streak"), (0.47, 240, -156, "streak")], prop="spear"),
    smash=_attack((0.18, _CROUCH), (0.4, _LEAP, "out"), (0.52, _CHOP.but(hip=(38, 36), lean=30), "in"), (0.76, _held(_CHOP)),
                  hits=[(0.52, 170, -110, "slash")], prop="hammer"),
)
