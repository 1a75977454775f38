"""The settings screen: its icons, and the hero's portrait at each rank."""

from heroes import RANKS
from lib import *

for rank, (costume, colour) in enumerate(zip(RANKS, (*QUALITY, GOLD)), 1):
    picture(f"face_hero_{rank}_2", 160, circle(0, 0, 77, gloss(GOLD), ink=4),
            circle(0, 0, 68, light(colour, 0.3), ink=3, shade=False).marked(rays(0, 0, 90, CREAM), costume.portrait().at(0, 2, 0.8)), centred=True)

icon("icon_music", group(union(WOOD, ellipse(0, 18, 25, 28, None), path("M-18 2L-5-30v-22H5v22L18 2z", None)), stick("M-12-46h24M-12-38h24", CREAM, 3, 2),
                         line("M-3-32v62M3-32v62", CREAM, 1.5), box(0, 31, 22, 7, BARK)).turn(35), size=64, margin=3)
icon("icon_sound", stick("M-9-30a9 10 0 1 1 18 0", BARK, 4), sym("M0-32q26 0 26 34q0 16 9 26H0", GOLD).marked(line("M-40 16h80M-40-10h80", AMBER, 4)), circle(0, 34, 8, RED), size=64, margin=3)
icon("icon_letter", group(box(0, 0, 58, 88, PAPER, 4), box(0, -2, 24, 62, RED, 2), text(0, -2, "亲启", 19, CREAM, upright=True)).turn(-10), leaf(24, 42, 70, 20, WHITE, 18))
icon("icon_code", box(0, 14, 74, 54, RED, 5), box(0, -16, 86, 20, SCARLET, 5), box(0, 8, 16, 66, GOLD), path("M0-27C10-58 44-44 24-29z", GOLD).both(), circle(0, -28, 7, GOLD), size=128)
cup = group(sym("M0-18h26Q24 14 9 16l3 8H0", STEEL).marked(line("M-30-4h60", INDIGO, 5)), ellipse(0, -18, 26, 6, GOLD))
icon("icon_friends", cup.at(-26, 10, 1, 18).both(), sparkle(0, -32, 14, GOLD), circle(18, -32, 4, GOLD).both())
icon("icon_language", scroll(INDIGO, "文"))
