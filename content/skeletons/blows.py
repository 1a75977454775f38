"""What flashes where a blow lands: on the body, and on a guard."""

from lib import *

_SPARKS = leaf(0, -70, 56, 9, CREAM, flat=True).around(9).turn(14)
_FLYING = keys("out", scale=(0.4, 1.5), alpha={0.5: 1, 1: 0})

skeleton("dajitexiao2",
         bone("light", (0, 0), glow(0, 0, 170)), bone("sparks", (0, 0), _SPARKS.scale(1.2)),
         bone("burst", (0, 0), poly([polar(reach, 22.5 * i) for i, reach in enumerate((124, 44, 84, 40, 112, 46, 78, 38, 120, 44, 88, 40, 108, 44, 76, 38))],
                                    "#fff8d0", ink=7, edge=GOLD, shade=False)),
         animation("flash", 0.3, light=keys(alpha=(1, 0.8, 0)), sparks=_FLYING,
                   burst=keys("out", scale={0: 0.4, 0.25: 1.1, 0.6: 1, 1: 0.5}, turn=(0, 16), alpha={0.6: 1, 1: 0})))

skeleton("dajitexiao4",
         bone("light", (0, 0), glow(0, 0, 110, ICE)), bone("sparks", (0, 0), _SPARKS.tint(ICE, 0.3).scale(0.7)),
         bone("guard", (0, 0), ellipse(0, 0, 40, 84, alpha(ICE, 0.45), ink=6, edge=WHITE), ring(0, 0, 22, WHITE, 3, 54), sparkle(0, 0, 44)),
         animation("flash", 0.34, light=keys(alpha=(1, 0)), sparks=_FLYING, guard=keys("out", scale={0: 0.5, 0.3: 1, 1: 1.2}, alpha={0.5: 1, 1: 0})))
