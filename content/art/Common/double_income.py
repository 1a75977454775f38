"""The face of the battle page's video button."""

from lib import *

icon("double_income", coin().at(-20, -12, 0.8), coin().at(16, -2, 0.9), text(4, 30, "×2", 52, WHITE, RED), size=72, margin=2)
