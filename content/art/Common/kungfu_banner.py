"""The stroke of ink behind a kungfu's name."""

from lib import *

picture("brush_stroke", (400, 96),
        path("M14 30Q120 4 330 12l44 4-34 8 56 6-48 9 40 8-44 7 34 12-52 3 22 10Q160 92 26 84L44 72 4 64l30-10L8 44l30-6z", alpha(NIGHT, 0.86), flat=True),
        line("M60 20Q180 10 300 17M80 80q120 5 230-2", alpha(RED, 0.9), 3))
