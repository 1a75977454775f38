"""The hero."""

from rig import *

NOVICE = Costume(hat="band")

hero(101, NOVICE)

# What a fighter looks like until its first set-up.
fighter(1, NOVICE)
