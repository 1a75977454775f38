"""The view out of the gate, where a visitor stands."""

from lib import *

picture("gateway", (580, 320), rect(2, 2, 576, 316, DAY, 18, flat=True).marked(
    mountains(190, 130, width=580), cloud().at(480, 40, 0.6), wall(190, 100, width=580), paving(280, 330, width=580), tree().at(40, 290, 0.9), bush(flowers=PINK).at(530, 306),
    glow(140, 200, 140)))
picture("gateway_frame", (580, 320), rect(2, 2, 576, 316, None, 18, ink=4).marked(rect(-4, 304, 590, 20, RED)))
