"""The title screen."""

from lib import *

picture("title_scene", (750, 1624), sky(DAWN, 1200), sun(375, 760), mountains(900), hills(1100), ground(1180, 1624))
picture("logo", (600, 200), text(300, 100, "听松武馆", 130, GOLD, INK))
