"""What a figure looks like, and the bones that carry it."""

from dataclasses import dataclass, replace

from lib import *

from .moves import HIP, LEG_SOCKET, SHIN, THIGH
from .wardrobe import BEARDS, HAIR, HATS, WEAPONS

# name: (width of the body, thickness of the limbs, size of the whole)
BUILDS = dict(normal=(1, 1, 1), slim=(0.86, 0.86, 1), stout=(1.36, 1.12, 1), burly=(1.28, 1.28, 1.08), giant=(1.45, 1.4, 1.2),
              small=(0.92, 0.92, 0.82))
SHOULDER, NECK, UPPER_ARM, FOREARM = HIP - 62, HIP - 72, 31, 33


def _pick(table, name):
    if name not in table:
        raise ValueError(f"{name!r} is none of {', '.join(table)}")
    return table[name]


def _limb(x, top, length, upper, lower, colour):
    """Hangs from (x, top) with round ends of the two radii."""
    return path(f"M{-upper} 0a{upper} {upper} 0 0 1 {2 * upper} 0L{lower} {length}a{lower} {lower} 0 0 1 {-2 * lower} 0z", colour, ink=4).at(x, top)


@dataclass(frozen=True)
class Costume:
    robe: str = PAPER
    trim: str = RED
    trousers: str = NAVY
    shoes: str = COAL
    skin: str = SKIN
    build: str = "normal"
    hair: str = "topknot"
    hair_colour: str = COAL
    hat: str = None
    hat_colour: str = None
    beard: str = None
    beard_colour: str = None
    eyes: str = "keen"  # keen, fierce, kind, narrow or lady
    mark: str = None  # scar, patch or dot
    weapon: str = None
    weapon_colour: str = None
    sleeves: str = "bound"  # bound, wide or bare
    gown: bool = False  # a robe down to the ankles
    vest: str = None  # this and the next two are colours
    armour: str = None
    cape: str = None
    on_head: Part = None  # further drawings: about the neck,
    on_chest: Part = None  # about the hip, in front of the body,
    on_back: Part = None  # and about the hip, behind it

    def but(self, **changes):
        return replace(self, **changes)

    @property
    def size(self):
        return _pick(BUILDS, self.build)[2]

    def arms(self, name=None):
        """The drawing of a weapon, its own by default, and the attack that suits it."""
        name = name or self.weapon
        return (name, "sword") if isinstance(name, Part) else _pick(WEAPONS, name)(self, self.weapon_colour) if name else (None, "punch")

    def portrait(self, cropped=True):
        """Head and shoulders, about (0, 0) and some 150 across: icon("face1", costume.portrait()). Uncropped, it keeps all of a wide hat."""
        behind, front, tail, ribbon = self._head()
        bust = group(self._torso().at(0, -NECK), self.on_chest and self.on_chest.at(0, HIP - NECK))
        left, top, right, _ = (-86, -146, 86, 0) if cropped else group(tail, ribbon, behind, front).bounds()
        margin = 0 if cropped else 5
        window = rect(left - margin, top - margin, right - left + 2 * margin, 36 - top + margin, None)
        return group(group(tail, ribbon, bust, behind, front, self._eyes(), self._mouth()).inside(window)).at(0, 55)

    def _head(self):
        """(behind the head, the head without eyes and mouth, hanging hair, a hat's ribbon)."""
        behind, hair, tail = _pick(HAIR, self.hair)(self)
        hat, ribbon, covers = _pick(HATS, self.hat)(self, self.hat_colour or self.trim) if self.hat else (None, None, False)
        whiskers = self.beard_colour or (dark(self.robe) if self.beard == "mask" else self.hair_colour)
        marks = dict(scar=line("M-12-36l12 18M-11-25l10-5", dark(self.skin, 0.45), 2.5), dot=leaf(20, -58, 11, 7, RED, flat=True),
                     patch=line("M-40-70L56-34", INK, 3) + ellipse(37, -41, 12, 13, COAL))
        front = group(ellipse(0, -48, 56, 52, self.skin, shade=False).marked(ring(7, -55, 63, dark(self.skin, 0.09), 12, 59)),
                      self.eyes != "fierce" and ellipse(-13, -23, 10, 6, alpha(BLUSH, 0.7), flat=True), hair,
                      self.beard and _pick(BEARDS, self.beard)(whiskers), circle(-45, -36, 10, self.skin),
                      self.eyes == "lady" and circle(-46, -21, 4, self.trim), self.mark and _pick(marks, self.mark), hat, self.on_head)
        return None if covers else behind, front, tail, ribbon

    def _pair(self, eye):
        return group(eye.at(2, -40), self.mark != "patch" and eye.flip().at(36, -40))

    def _brows(self, slope, width=4):
        colour = self.hair_colour if sum(channels(self.hair_colour)[:3]) < 400 else dark(self.hair_colour, 0.45)
        return self._pair(line(f"M-11 {-15 - slope}L8 {-15 + slope}", colour, width))

    def _eyes(self):
        def open_eyes(height, width=6.5):
            return self._pair(ellipse(0, 0, width, height, INK, flat=True)) + \
                circle(4, -40 - height * 0.4, 2.6, WHITE, flat=True).row(1 if self.mark == "patch" else 2, 34)

        return _pick(dict(
            keen=open_eyes(10) + self._brows(3),
            kind=open_eyes(9) + self._brows(-1.5, 3.5),
            fierce=self._pair(path("M-10-7L9 0Q7 9-1 8Q-10 6-10-7z", WHITE, ink=2.5, shade=False)) + self._pair(circle(0, 2, 3.6, INK, flat=True)) +
            self._brows(5, 6).at(0, 3),
            narrow=self._pair(line("M-9-1q9 6 17 1", INK, 4)) + self._brows(1.5),
            lady=open_eyes(9, 6) + self._pair(line("M-11-9q2 3 6 2q6-5 11 1", INK, 3) + line("M-9-18q8-4 15-1", self.hair_colour, 2)),
        ), self.eyes)

    def _mouth(self, opened=False):
        if self.beard == "mask":
            return None
        if opened:
            return ellipse(21, -15, 8, 7, WINE, ink=2.5, shade=False)
        if self.beard in ("full", "long"):
            return self.beard == "full" and path("M10-17q11-6 22 0q-11 5-22 0z", WHITE, flat=True)
        return line("M14-17q6 4 12-1", RED, 3.5) if self.eyes == "lady" else line("M12-14q8-5 17-1" if self.eyes == "fierce" else "M12-18q8 5 16-1")

    def _faces(self):
        """Bones for the expressions, of which one shows at a time."""
        faces = dict(calm=self._mouth(), shout=group(self._eyes(), self._mouth(True)),
                     hurt=group(self._pair(line("M-7-7L6 0-7 7", INK, 4)), self._brows(-3), self._mouth(True)),
                     out=group(self._pair(line("M-7-7L7 7M7-7L-7 7", INK, 3.5)), self._mouth(True)))
        return [bone(name, (2, NECK), drawing and drawing.at(2, NECK), parent="head", hidden=name != "calm") for name, drawing in faces.items()] + \
            [bone("eyes", (20, NECK - 42), self._eyes().at(2, NECK), parent="calm")]

    def _torso(self):
        girth, belly = _pick(BUILDS, self.build)[0], 10 if self.build == "stout" else 1
        chest = sym(f"M0-80Q20-80 31-72Q{35 + belly} -40 34-4H0", self.robe, ink=4).marked(
            poly([(-8, -82), (18, -82), (6, -58)], self.skin, flat=True), line("M-12-80L22-24M21-80L6-54", self.trim, 8),
            self.vest and path("M-50-90h34Q-4-50-6 0h-44zM50-90H26Q22-50 24 0h26z", self.vest, ink=3),
            self.armour and sym("M0-60q20 0 26-14l20 10V0H0", self.armour, ink=3).marked(
                line("M-42-48" + "q6 9 12 0" * 8, dark(self.armour, 0.3), 2).row(3, 0, 10)) + circle(8, -44, 11, GOLD))
        return chest.scale(girth, 1).at(0, HIP)

    def _skirt(self):
        girth, hem, flare = _pick(BUILDS, self.build)[0], 66 if self.gown else 24, 54 if self.gown else 44
        cloth = sym(f"M0-14h34L{flare} {hem}Q{flare / 2} {hem + 7} 0 {hem + 7}", self.vest or self.robe, ink=4).marked(
            self.gown and poly([(4, -14), (20, -14), (34, 80), (-4, 80)], self.robe if self.vest else light(self.robe), ink=2),
            (self.gown or self.vest) and line(f"M-60 {hem - 5}Q0 {hem + 10} 60 {hem - 5}", self.trim, 7),
            self.armour and rect(-50, -14, 46, 38, self.armour, 8, ink=3).both(8))
        return group(cloth, box(0, -13, 74, 16, self.trim, 4, ink=3)).scale(girth, 1).at(0, HIP)

    def _arm(self, side, x):
        thick, elbow = _pick(BUILDS, self.build)[1], SHOULDER + UPPER_ARM
        cloth = self.skin if self.sleeves == "bare" else self.robe
        cloth = dark(cloth, 0.07) if side == "lead" else cloth
        if self.sleeves == "wide":
            forearm = path("M-13 0a13 13 0 0 1 26 0l3 24q-22 10-46 2z", cloth, ink=4).marked(line("M-34 23q26 8 54-2", self.trim, 7)).scale(thick, 1).at(x, elbow)
        else:
            forearm = _limb(x, elbow, 22, 12 * thick, 11 * thick, cloth) + box(x, elbow + 17, 24 * thick, 17, self.trim, 4, ink=3)
        pauldron = self.armour and path("M-19 12Q-22-18 0-18T19 12Q0 4-19 12z", self.armour).scale(thick, 1).at(x, SHOULDER)
        return (bone(f"{side}_forearm", (x, elbow), forearm, parent=f"{side}_arm"),
                bone(f"{side}_arm", (x, SHOULDER), _limb(x, SHOULDER, UPPER_ARM - 3, 13 * thick, 13.5 * thick, cloth), pauldron, parent="torso"),
                bone(f"{side}_hand", (x, elbow + FOREARM), circle(x, elbow + FOREARM, 13.5 * thick**0.7, self.skin, ink=3.5), parent=f"{side}_forearm"))

    def _leg(self, side, x):
        thick, top = _pick(BUILDS, self.build)[1] ** 0.7, HIP + LEG_SOCKET[1]
        knee, ankle = top + THIGH, top + THIGH + SHIN
        wraps = group(_limb(x, knee, SHIN - 6, 13 * thick, 11 * thick, self.trousers if self.gown or self.armour else SAND),
                      line(f"M{x - 9} {knee + 17}l18 4m-18 3l18 4", alpha(INK, 0.35), 2))
        shoe = path("M-13-5h21q21 4 24 19h-46z", self.shoes, ink=4).marked(line("M-14 11h48", PAPER, 5)).at(x, ankle)
        return (bone(f"{side}_shin", (x, knee), wraps, parent=f"{side}_thigh"), bone(f"{side}_foot", (x, ankle), shoe, parent=f"{side}_shin"),
                bone(f"{side}_thigh", (x, top), _limb(x, top, THIGH - 2, 16 * thick, 16.5 * thick, self.trousers), parent="hip"))

    def bones(self, props=()):
        """Back to front. The lead side is the far one, and holds the weapon; `props` are weapons that only some moves show."""
        girth = _pick(BUILDS, self.build)[0]
        behind, front, tail, ribbon = self._head()
        *lead_arm, lead_hand = self._arm("lead", 21 * girth)
        held = [("weapon", self.arms()[0])] + [(f"prop_{name}", self.arms(name)[0]) for name in props]
        cape = self.cape and path("M-26-76Q-70-30-78 52q24-8 34 6q18-12 44-2L24-74z", self.cape).scale(girth, 1).at(0, HIP)
        sash = path("M0 0l-9 38 14-3 2-30 13 26 10-8L6-2z", self.trim, ink=3) + circle(3, 0, 6, self.trim)

        def on(name, parent, pivot, drawing, origin=(2, NECK), **options):
            return bone(name, pivot, drawing and drawing.at(*origin), parent=parent, **options)

        return [
            bone("shadow", (0, 0), shadow(0, 1, 66 * girth**0.6), parent="body"), bone("body", (0, 0)), bone("hip", (0, HIP), parent="body"),
            bone("cape", (-10, NECK), cape, parent="torso"), on("pack", "torso", (0, HIP), self.on_back, (0, HIP)),
            on("tail", "head", (-34, NECK - 84), tail), on("ribbon", "head", (-46, NECK - 70), ribbon), lead_arm,
            [on(name, "lead_hand", lead_hand.pivot, drawing, lead_hand.pivot, hidden=name != "weapon") for name, drawing in held], lead_hand,
            self._leg("lead", LEG_SOCKET[0]), self._leg("rear", -LEG_SOCKET[0]),
            bone("torso", (0, HIP - 10), self._torso(), self.on_chest and self.on_chest.at(0, HIP), parent="hip"),
            bone("skirt", (0, HIP - 12), self._skirt(), parent="hip"), on("sash", "skirt", (10, HIP - 12), sash, (10, HIP - 12)),
            on("head", "torso", (2, NECK), group(behind, front)), self._faces(), self._arm("rear", -20 * girth),
        ]
