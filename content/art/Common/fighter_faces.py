"""The round portraits of the hero and of the opponents."""

from enemies import ENEMIES
from heroes import RANKS
from lib import *


def face(name, costume):
    picture(f"face_{name}", 96, costume.portrait().magnified(0.6).at(-1, 2).inside(circle(0, 4, 44, None), rect(-48, -48, 96, 50, None, 30)), centred=True)


for rank, costume in enumerate(RANKS, 1):
    face(f"hero_{rank}", costume)
for tag, (costume, *_) in ENEMIES.items():
    face(tag, costume)
