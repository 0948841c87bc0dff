"""A brick store room and its furniture."""

from scenes.mood import Mood
from scenes.props import clutter
from scenes.stage import steps
from scenes.surfaces import IRON, LAMPLIGHT, STEEL, VOID, glow, lit_pane, matte, metal, surface, wood
from scenes.view import View

ROOM_VIEW = View(1704, 960, focal=1150, eye=(0, 0, 1.5))
ROOM_MOOD = Mood(sun_bearing=0, sun_height=40, sun_power=0, fill_power=0.75, visibility=45, ground_mist=0, shafts=0,
                 wetness=0.2, glow="#50707A", seed=8)
BACK = 7
OLIVE = "#56624A"


def room(stage, wall):
    """Open behind the viewer, so that the sky's cold fill comes in."""
    clutter.pave(stage, surface("slabs", "#5C5C58"))
    stage.box(wall, 11, (BACK, BACK + 0.3), (0, 4.4))
    stage.box(matte("#3A3C3E"), 11, (2.5, BACK), (4.2, 4.4))
    for side in (-1, 1):
        stage.box(wall, (side * 5, side * 5.3), (2, BACK), (0, 4.4))
        stage.box(lit_pane("#70B8C8", 0.5), (side * 2.4, side * 4), (BACK - 0.02, BACK), (3, 3.7))
        for x in steps(2.4, 4, 7):
            stage.rod(IRON, (side * x, BACK - 0.05, 3), (side * x, BACK - 0.05, 3.7), 0.025)
        stage.put(pendant, side * 2.3, 5.2, 3.1)
    for y in (4.2, 5.6):
        stage.box(IRON, 10, (y, y + 0.2), (3.9, 4.2))
    for z in (3.85, 4.02):
        stage.rod(STEEL, (-5, BACK - 0.15, z), (5, BACK - 0.15, z), 0.06, 10)


def pendant(stage):
    stage.rod(VOID, (0, 0, 0.2), (0, 0, 1.2), 0.01)
    stage.lathe(metal(OLIVE), [(0.3, 0), (0.2, 0.13), (0.05, 0.22)])
    stage.lathe(glow(LAMPLIGHT, 1.5), [(0.04, -0.06), (0.1, 0)])
    stage.effect("beam", (0, 0, 0), colour=LAMPLIGHT, length=3.4, angle=-90, spread=0.7, power=0.04)
    stage.lamp((0, 0, -0.35), LAMPLIGHT, 150)


def rifle(stage):
    """Stands on its butt."""
    stage.prism(wood("#6A4428"), [(-0.06, 0), (0.07, 0), (0.03, 0.32), (-0.025, 0.32)], 0.04)
    stage.box(VOID, 0.07, 0.045, (0.3, 0.6))
    stage.box(wood("#6A4428"), 0.06, 0.05, (0.6, 0.8))
    stage.rod(VOID, (0, 0, 0.8), (0, 0, 1.08), 0.013)
    stage.prism(VOID, [(0, 0.47), (0.18, 0.51), (0.16, 0.58), (0, 0.54)], 0.03)
    stage.prism(VOID, [(0, 0.34), (0.13, 0.3), (0.13, 0.34), (0, 0.39)], 0.03)


def gun_rack(stage):
    stage.box(metal("#788078"), 3.6, 0.05, (1.15, 2.6))
    for z in (1.2, 1.95):
        stage.box(wood(), 3.6, (-0.16, 0), (z, z + 0.05))
    for x in steps(-1.6, 1.55, 11):
        if stage.chance(0.88):
            stage.put(rifle, x, -0.1, 1.25, scale=stage.between(0.95, 1.2))


def table(stage, width=3.4):
    stage.box(wood(), width, 0.9, (0.82, 0.9), bevel=0.01)
    for x in (0.1 - width / 2, width / 2 - 0.1):
        for y in (-0.38, 0.38):
            stage.rod(IRON, (x, y, 0), (x, y, 0.82), 0.035)
    for _ in range(4):
        stage.put(ammunition_box, stage.between(-0.4, 0.4) * width, 0, 0.9, turn=stage.between(-30, 30), scale=0.7)


def ammunition_box(stage):
    stage.box(metal(OLIVE).shaded(stage.between(0.6, 1.4)), 0.46, 0.26, (0, 0.28), bevel=0.015)
    stage.text(matte("#D8B848"), "7.62", 0, -0.135, 0.14, 0.1)


def shelves(stage):
    for x in (-1, 1):
        for y in (-0.25, 0.25):
            stage.rod(STEEL, (x, y, 0), (x, y, 2.7), 0.03, 4)
    for z in steps(0.15, 2.35, 5):
        stage.box(STEEL, 2, 0.5, (z - 0.04, z))
        for x in steps(-0.72, 0.72, 4):
            if stage.chance(0.8):
                stage.put(ammunition_box, x, 0, z, turn=stage.between(-10, 10))


def locker(stage):
    paint = metal("#4E6A70", 0.5).shaded(stage.between(0.7, 1.1))
    stage.box(paint, 0.5, 0.5, (0, 2), bevel=0.02)
    for z in steps(1.55, 1.8, 4):
        stage.box(VOID, 0.28, (-0.255, 0), (z, z + 0.03))
    stage.box(STEEL, (0.15, 0.18), (-0.28, 0), (0.95, 1.15))


def bunk(stage):
    for x in (-1, 1):
        stage.tube(IRON, [(x, -0.42, 0), (x, -0.42, 2), (x, 0.42, 2), (x, 0.42, 0)], 0.03)
    for z in (0.45, 1.5):
        stage.box(IRON, 2, 0.84, (z - 0.06, z))
        stage.box(matte(OLIVE), 1.92, 0.8, (z, z + 0.16), bevel=0.05)
        stage.cloth(matte("#6A5A48"), [(-0.9, -0.44, z + 0.19), (0.2, -0.44, z + 0.19), (0.1, -0.46, z - 0.2),
                                       (-0.8, -0.46, z - 0.3)], 0.02)
        with stage.at(0.68, 0, z + 0.22):
            stage.lump(matte("#B8B4A4"), (0.22, 0.32, 0.08), 0.6)
