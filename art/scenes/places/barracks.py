"""The mercenaries' quarters, a backdrop for the windows about people and tasks."""

from scenes.props import clutter, cordon, interior, structures
from scenes.stage import steps
from scenes.surfaces import surface, wood

VIEW, MOOD = interior.ROOM_VIEW, interior.ROOM_MOOD


def build(stage):
    interior.room(stage, surface("brick", "#7C6454"))
    for x in steps(-2.6, -1.04, 4):
        stage.put(interior.locker, x, 6.7)
    stage.box(wood("#54402C"), (-0.4, 2.2), (6.9, 7), (1.3, 2.7))
    for _ in range(16):
        stage.put(clutter.paper, stage.between(-0.2, 2), 6.89, stage.between(1.55, 2.45), tilt=90,
                  roll=stage.between(-10, 10), scale=1.3)
    stage.put(interior.table, 0.9, 6.2, width=2.2)
    for side in (-1, 1):
        stage.put(interior.bunk, side * 3.6, 5.5, turn=-side * 55)
    stage.put(clutter.suitcase, -2.1, 4.9, turn=20, colour=interior.OLIVE, scale=1.4)
    stage.put(cordon.sandbags, 2.6, 4.2, turn=-20, length=1.7, rows=3)
    structures.wire(stage, (-5, 6, 3.7), (5, 6.4, 3.7), 0.4)
