"""Declares skeletons on the human rig, with the animations that the game asks of each kind."""

from lib import *

from .moves import ATTACKS, BLOCK, DEATH, HIT, IDLE, STAND, WALK, Move, breathing

# The move of each `action` in the kungfu table.
ACTIONS = dict(enumerate(("punch", "palm", "kick", "finger", "force", "sword", "sabre", "staff", "throw", "claw"), 1))

_AT_EASE = breathing(STAND, 2.4, 0.4)
_SALUTE = STAND.but(lean=9, nod=12, lead=(30, 150), rear=(40, 104), blade=175)
_GREETING = Move((0, STAND), (0.5, _SALUTE.but(lean=0, nod=-3)), (1, _SALUTE), (1.5, _SALUTE.but(lean=0, nod=-3, wind=10)), (2.1, STAND),
                 (3.2, STAND.but(wind=8)), (4, STAND), blinks=True)


def _flashes(colour):
    """What shows at the striking point, by the names that moves use."""
    bright, soft = light(colour, 0.75), alpha(colour, 0.6)
    return dict(
        burst=line("M0-26v-16", bright, 5).around(5, 130).turn(90).at(-16, 0),
        wave=group(glow(0, 0, 78, colour), (line(f"M{x} {-r}q{r * 0.7} {r} 0 {2 * r}", bright, 6) for x, r in ((-26, 30), (-6, 46), (16, 62)))),
        streak=group(leaf(-90, 0, 150, 16, soft, 90), leaf(-70, 0, 120, 7, bright, 90), sparkle(30, 0, 26, bright)),
        slash=path("M-110-140C30-130 90 0-10 96C40 0-10-100-110-140z", soft) + path("M-90-136C34-120 84 0-10 96C62 0 14-108-90-136z", bright),
        rake=path("M-30-56Q30-16 6 56Q14-10-30-56z", bright).at(-16, 4).row(3, 18, -6) + glow(0, 0, 56, colour, 0.5),
        darts=group(line("M-70 0h50", soft, 3), leaf(-22, 0, 40, 12, bright, 90)).at(70, 0).around(3, 24).at(-70, 0),
    )


def _figure(name, costume, moves, animations, props=(), aura=GOLD):
    used = {hit[3] for move in moves for hit in move.hits}
    flashes = [bone(kind, (0, 0), drawing.flat(), parent="body", hidden=True) for kind, drawing in _flashes(aura).items() if kind in used]
    return skeleton(name, costume.bones(props), flashes, bone("Hit", (0, 0), parent="body"), animations)


def _move(attack):
    return attack if isinstance(attack, Move) else ATTACKS[attack]


def _fighting_set(costume, attack):
    moves = dict(idle=IDLE, walk=WALK, attack=attack, hit=HIT, Blocking=BLOCK, death=DEATH)
    return [move.played(f"0/{name}", costume.size) for name, move in moves.items()]


def fighter(name, costume, attack=None, aura=GOLD):
    """An enemy. `attack` is a name in ATTACKS or a Move, by default what suits its weapon; `aura` colours its strikes."""
    move = _move(attack or costume.arms()[1])
    return _figure(name, costume, [move], _fighting_set(costume, move), aura=aura)


def hero(name, costume, aura=GOLD):
    """A fighter with an attack for every kungfu action. It takes up the weapon that an action needs."""
    animations = _fighting_set(costume, ATTACKS["punch"])
    moves = {action: _move(attack) for action, attack in ACTIONS.items()}
    for action, move in moves.items():
        armed = dict(idle=IDLE, walk=WALK, hit=HIT, Blocking=BLOCK) if move.prop else {}
        animations += [each.played(f"{action}/{kind}", costume.size, move.prop) for kind, each in (dict(attack=move) | armed).items()]
        animations.append(move.played(f"{action}/attack_1", costume.size, move.prop, events=False))
    return _figure(name, costume, moves.values(), animations, sorted({move.prop for move in moves.values() if move.prop}), aura)


def person(name, costume, moves=None):
    """Someone who does not fight: stands at ease, walks and salutes. `moves` adds or replaces Moves by animation name."""
    moves = {"0/idle": _AT_EASE, "0/idle_01": _AT_EASE, "0/idle_02": _GREETING, "0/walk": WALK} | (moves or {})
    return _figure(name, costume, moves.values(), [move.played(each, costume.size) for each, move in moves.items()])
