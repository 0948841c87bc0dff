"""The gun store, a backdrop for the windows about weapons and supplies."""

from scenes.props import clutter, cordon, interior
from scenes.surfaces import surface

VIEW, MOOD = interior.ROOM_VIEW, interior.ROOM_MOOD


def build(stage):
    interior.room(stage, surface("brick", "#6C6C68"))
    stage.put(interior.gun_rack, 0, interior.BACK - 0.1)
    stage.put(interior.table, 0, 6.2)
    cordon.hazard_band(stage, (-5, 5), interior.BACK - 0.01, (2.72, 2.9))
    for side in (-1, 1):
        stage.put(interior.shelves, side * 3.3, 6.5, turn=-side * 8)
    stage.put(clutter.crates, -3.3, 4.4, turn=25, colour=interior.OLIVE)
    stage.put(clutter.drums, 2.9, 4.5)
