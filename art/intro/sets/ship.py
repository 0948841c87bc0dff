"""The Perpetua alone, as she lies in the bay."""

from intro.sets import bay
from intro.sets.props import perpetua

VIEW, MOOD = bay.VIEW, bay.MOOD


def build(stage):
    stage.put(perpetua, -7, 92, turn=-26)
