"""Key art: the town gate from outside, with the dead coming through it and open sky above for the logo."""

from scenes.mood import Mood
from scenes.props import buildings, clutter, cordon, harbour, structures, vehicles
from scenes.stage import circle, steps
from scenes.surfaces import AMBER, BONE, glow, matte, surface
from scenes.view import View

VIEW = View(1704, 960, focal=1150, eye=(0, 0, 0.9), rise=190)
MOOD = Mood(sun_bearing=1.5, sun_height=5.2, sun="#FF9C50", sun_power=6, glow="#FF8434", dusk="#5E7478",
            zenith="#12323E", cloud="#1A2830", cover=0.3, fill_power=0.65, bank=1, visibility=170, shafts=0.35,
            wetness=0.62, seed=7)
ROAD = surface("asphalt", "#4C4E52")
TORSO = ((0.19, -0.05), (0.15, 0.2), (0.2, 0.46), (0.21, 0.55), (0.05, 0.63), (0.045, 0.72))  # Half width, height.


def rags(stage, body, point, radius):
    """A torn hem."""
    with stage.at(*point):
        for x, y in circle(12):
            stage.rod(body, (x * radius * 0.8, y * radius * 0.6, 0),
                      (x * radius * stage.between(1, 1.5), y * radius, -stage.between(0.1, 0.15 + radius * 1.6)),
                      0.035, 4, 0.1)


def shambler(stage):
    """A ragged figure, only ever seen against the light."""
    body = matte("#25282A")
    stride = stage.pick((-1, 1)) * stage.between(0.15, 0.3)
    for side in (-1, 1):
        foot = (side * stage.between(0.1, 0.26), side * stride, 0.03 + 0.08 * (side * stride > 0))
        knee = (side * stage.between(0.05, 0.2), side * stride * 0.6 - 0.15, 0.5)
        stage.tube(body, [(side * 0.08, 0, 1.0), knee, foot], 0.1, 8, 0.5)
        rags(stage, body, (foot[0], foot[1], 0.32), 0.06)
        with stage.at(*foot):
            stage.lump(body, (0.07, 0.13, 0.05))
    with stage.at(z=0.92, tilt=stage.between(24, 38), roll=stage.pick((-1, 1)) * stage.between(7, 17)):
        stage.loft(body, [[(x * half, y * 0.12, z) for x, y in circle(12)] for half, z in TORSO])
        rags(stage, body, (0, 0, 0.1), 0.19)
        for side in (-1, 1):
            arm(stage, body, side, stage.pick((0, 0, 0.3, 0.6)))
        with stage.at(0, -0.07, 0.72, roll=stage.between(-35, 35), tilt=-30):
            stage.lump(body, (0.088, 0.1, 0.122), rough=0.1)
            for x in (-0.036, 0.036):
                stage.rod(glow("#FFD040", 14), (x, -0.105, 0.01), (x, -0.08, 0.01), 0.011)


def arm(stage, body, side, lift):
    wrist = (side * stage.between(0.26, 0.45), -lift * 0.8, -0.08 + lift)
    stage.tube(body, [(side * 0.17, 0, 0.54), (side * 0.31, -lift * 0.3, 0.24 + lift * 0.2), wrist], 0.06, 8, 0.45)
    rags(stage, body, (side * 0.29, -lift * 0.3, 0.33 + lift * 0.2), 0.04)
    with stage.at(*wrist):
        for spread in steps(-0.05, 0.05, 4):
            stage.rod(body, (0, 0, 0.02), (spread, -0.04, -0.15), 0.016, 4, 0.4)


def build(stage):
    clutter.pave(stage, ROAD)
    for x in (-0.2, 0.08):
        clutter.pave(stage, clutter.marking(ROAD, AMBER), (x, x + 0.12), (0, 60), 0.002)
    clutter.litter(stage, y=(3, 24))
    stage.put(cordon.gate, 0, 25, width=11, height=6.4)
    stage.put(cordon.watchtower, -9.5, 27, height=6.5, angle=-48)
    stage.put(cordon.watchtower, 11.5, 28, height=6, angle=-128)
    buildings.terrace(stage, -10, 44, (8, 7, 8, 9, 8), floors=(2, 3, 2), gabled=0.7)
    buildings.terrace(stage, 12, 48, (8, 7, 8, 9), floors=(2, 3), gabled=0.7)
    stage.put(buildings.clock_tower, -38, 62, turn=25, height=21)
    stage.put(harbour.gantry_crane, 52, 85, turn=195, height=22, load=False)
    buildings.skyline(stage, (-130, 130), (170, 260), (5, 13), 50)
    stage.effect("smoke", (-24, 70, 8), height=42, drift=-0.4)
    stage.put(clutter.flock, 16, 42, 13)
    stage.put(vehicles.car, -5.4, 10.5, turn=-35, colour=BONE, police=True, lit=True, open_door=True)
    stage.put(vehicles.burning_car, 7.2, 15, turn=-160)
    stage.put(cordon.barrier, 4.1, 7.2, turn=-24, words="TURN BACK")
    stage.put(cordon.sandbags, -7, 19, length=4)
    stage.put(clutter.cone, -2.7, 4.6)
    structures.pole_line(stage, [(-12, 4), (-16, 22)], 9)
    for x, y in ((0.95, 8.0), (-0.9, 9.6), (2.5, 12), (-0.3, 14), (-2.9, 15), (1.6, 17), (3.6, 18), (-1.5, 19)):
        stage.put(shambler, x, y, turn=stage.between(-25, 25))
    clutter.scatter(stage, shambler, 16, (-3.5, 3.5), (21, 40))
