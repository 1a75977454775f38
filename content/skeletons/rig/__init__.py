"""The shared human rig. A script starts with `from rig import *`, which also brings the art library."""

from lib import *

from .costume import Costume
from .figures import fighter, hero, person
from .moves import ATTACKS, GUARD, STAND, Move, breathing
from .wardrobe import BEARDS, HAIR, HATS, WEAPONS
