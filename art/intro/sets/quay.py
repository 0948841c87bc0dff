"""The corner of the quay from which the bay is seen."""

from intro.sets import bay
from scenes.props import clutter, harbour, structures
from scenes.surfaces import surface

VIEW, MOOD = bay.VIEW, bay.MOOD


def build(stage):
    with stage.at(z=3.55):
        stage.box(surface("slabs", "#56544E"), (1.2, 12), (2, 10.4), (-4, 0), bevel=0.05)
        stage.put(harbour.bollard, 1.9, 9.6)
        stage.put(harbour.rope_coil, 2.5, 8.4)
        stage.put(clutter.drums, 4.1, 8.6)
        stage.put(harbour.lobster_pots, 3.2, 9.8)
        stage.put(structures.lantern_post, 4.9, 9.9, power=120)
        stage.put(clutter.crates, 5.3, 8)
