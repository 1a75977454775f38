"""The chests of the turntable's invitations, richer as the team grows."""

from lib import *

icon("invite_chest_1", chest(WOOD, IRON))
icon("invite_chest_2", chest(JADE, BRONZE), tassel().at(0, 10, 0.7))
icon("invite_chest_3", chest(BLUE, STEEL), gem().at(0, -22, 0.3))
icon("invite_chest_4", chest(PURPLE), blossom(GOLD, RED).at(0, -36, 0.4), sparkle(40, -32))
icon("invite_chest_5", chest(RED), ingot().at(0, -42, 0.56), sparkle(42, -36), sparkle(-42, -30, 7))
