"""The two leaves of the gate, shut."""

from intro.sets import wall
from intro.sets.props import sliding_leaf

VIEW, MOOD = wall.VIEW, wall.MOOD
WIDTH = wall.HALF_GATEWAY + 0.3


def build(stage):
    wall.floodlit(stage)
    for side, word in ((-1, "KEEP"), (1, "OUT")):
        stage.put(sliding_leaf, side * WIDTH / 2, wall.WALL, width=WIDTH, word=word)
