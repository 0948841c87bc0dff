"""The dock by night, where tank seven has split."""

from intro.sets.props import TOXIC, tank
from scenes.mood import Mood
from scenes.props import clutter, cordon, harbour
from scenes.stage import steps
from scenes.surfaces import STEEL, VOID, glow, lit_pane, surface
from scenes.view import View

VIEW = View(1360, 640, focal=1000, eye=(0, 0, 1.15), rise=70)
MOOD = Mood(sun_bearing=-17, sun_height=16, sun="#A8D0F0", sun_power=1.5, glow="#2C5866", dusk="#1C3640",
            zenith="#08161E", cloud="#0E1A22", cover=0.3, fill="#4A7C94", fill_power=0.4, visibility=110,
            ground_mist=0.4, shafts=0.1, wetness=0.7, seed=12)
# (x, z, half width) down the split.
CRACK = ((0.36, 2.85, 0), (0.27, 2.4, 0.02), (0.08, 2.2, 0.05), (0.17, 1.92, 0.09), (-0.08, 1.68, 0.15),
         (0.07, 1.42, 0.24), (-0.05, 1.15, 0.17), (0.02, 0.9, 0.2), (-0.2, 0.6, 0))
QUAY = surface("slabs", "#66665F")


def split_tank(stage):
    tank(stage, 7, lit=False)
    for share, finish, y in ((1.5, VOID, -1.16), (1, lit_pane(TOXIC, 1.1), -1.18)):
        stage.prism(finish, [(x + side * half * share, z) for side in (-1, 1) for x, z, half in CRACK[::side]],
                    (y, -0.8))
    for x, z, half in CRACK[2:-1]:
        for side in (-1, 1):
            root = (x + side * half * 1.5, -1.15, z)
            tip = (root[0] + side * stage.between(0.05, 0.25), -1.4, z + stage.between(-0.2, 0.2))
            stage.rod(STEEL, root, tip, 0.08, 3, 0.1)
    for _ in range(40):
        x, throw, top = stage.between(-0.16, 0.16), stage.between(0.15, 0.8), stage.between(0.8, 1.15)
        stage.tube(glow(TOXIC, stage.between(0.15, 1.1)), [(x * (1 + 1.2 * t), -1.15 - throw * t, top - 1.3 * t * t)
                                                           for t in steps(0, 1, 8)], stage.between(0.01, 0.035))
    for _ in range(70):
        with stage.at(stage.between(-0.8, 0.8), stage.between(-2.3, -1.4), 0.1 + 0.6 * stage.between(0, 1) ** 3):
            stage.lump(glow(TOXIC, 1.5), (stage.between(0.006, 0.025),) * 3, sides=6)
    stage.effect("halo", (0, -1.6, 1.4), colour=TOXIC, radius=1.7, power=0.25)
    stage.lamp((0, -2.1, 1.3), TOXIC, 190)


def spill(stage):
    for _ in range(46):
        along = stage.between(0, 1)
        with stage.at(2.2 - 2.6 * along + stage.between(-0.9, 0.9), 7.7 - 2 * along + stage.between(-0.6, 0.6)):
            size = stage.between(0.1, 0.75 - 0.5 * along)
            stage.lump(lit_pane(TOXIC, stage.between(0.12, 0.45)), (size, size, 0.012), rough=0.5, sides=20)


def build(stage):
    clutter.pave(stage, QUAY)
    clutter.litter(stage)
    stage.put(split_tank, 2.6, 9.2, -0.08, turn=-20, roll=-6)
    spill(stage)
    for number, (x, y) in enumerate(((5.6, 10.5), (8.2, 12.5), (4.6, 14.5), (0.2, 17), (-2.4, 20)), 8):
        stage.put(tank, x, y, turn=-15, number=number)
    for x, y, levels in ((-9, 14, 2), (-11.8, 13, 3), (-10, 23, 2), (12, 22, 3), (-4, 36, 1), (7, 30, 2)):
        stage.put(harbour.container_stack, x, y, levels=levels)
    stage.put(harbour.gantry_crane, -2, 62, load=False)
    stage.put(cordon.floodlight, -6, 17, height=5, angle=-42, power=500)
    stage.put(cordon.beacon, -7.6, 11, 2.9)
    stage.put(harbour.forklift, -5.4, 12.5, turn=-25)
    stage.put(clutter.drums, -4.6, 6.6)
    stage.put(clutter.pallets, 4.2, 5.8, count=3, turn=20)
    stage.put(clutter.cone, -2.2, 5.2, 0.12, tilt=80, turn=60)
