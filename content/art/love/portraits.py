"""Each heroine's portrait for her card: the still of her figure, from the waist up."""

from heroines import HEROINES
from lib import *

for tag, heroine in HEROINES.items():
    picture(f"portrait_{tag}", (300, 400), heroine.still().at(138, 640))
