"""The bottom menu."""

from lib import *

picture("menu_lit", (146, 156), rect(2, 2, 142, 180, gloss(RED), 22, ink=4, shade=False), glow(73, 62, 62, GOLD))
icon("menu_house", hall())
icon("menu_town", pavilion())
icon("menu_battle", sword().turn(40).both(0))
icon("menu_tower", pagoda())
icon("menu_bag", pouch())
