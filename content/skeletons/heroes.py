"""The hero."""

from rig import *

NOVICE = Costume(hat="band")

hero(1, NOVICE)
