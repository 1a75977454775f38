"""The old master who gives advice, and the hand that points."""

from lib import *
from rig import *

MASTER = Costume(CREAM, PINE, hair="topknot", hair_colour="#f1eee8", beard="long", eyes="narrow", vest=JADE, gown=True, sleeves="wide")
picture("master", (250, 230), MASTER.portrait().at(120, 106, 1.3))

# Drawn pointing down, with its fingertip at the origin.
hand = group(union(SKIN, rect(-10, -70, 20, 70, None, 10), rect(-12, -96, 62, 54, None, 18), box(-18, -72, 18, 40, None, 9).turn(-24, -18, -72), ink=3.5),
             line("M12-44v-14M26-43v-13M39-45v-11", INK, 2.5), box(19, -102, 68, 22, RED, 6), line("M-10-102h58", GOLD))
picture("hand", (140, 130), hand.at(14, 104, 0.95, 42))
