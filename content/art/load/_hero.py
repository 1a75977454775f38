"""The hero in the middle of a kick, as a still drawing."""

from heroes import NOVICE
from rig import *

KICKING = fighter("kicking", NOVICE, "kick").still("0/attack", 0.5)
