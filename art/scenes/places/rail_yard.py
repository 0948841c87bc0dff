"""The rail yard under a red, smoky sky, with a derailed tanker burning among the sidings."""

from scenes.mood import Mood
from scenes.props import buildings, clutter, cordon, harbour, railway, structures
from scenes.surfaces import BLOOD, BONE, surface
from scenes.view import BATTLE_VIEW

VIEW = BATTLE_VIEW
MOOD = Mood(sun_bearing=-7.5, sun_height=5.6, sun="#FF8A50", sun_power=7, glow="#F06C30", dusk="#86686A",
            zenith="#284858", cloud="#2C303A", cover=0.4, fill="#88B4C4", fill_power=1.25, visibility=300, wetness=0.5,
            seed=3)
BALLAST = surface("ballast", "#746C64")


def sidings(stage):
    clutter.pave(stage, BALLAST)
    for x in (-11.4, -7.4, -2.2, 1.9, 6.6, 10.8):
        stage.put(railway.track, x)
    stage.put(railway.track, -2.2, z=0.003, bend=lambda y: 4.1 * min(1, max(0, (y - 9) / 20)) ** 1.5, end=29)
    clutter.litter(stage)
    clutter.scatter(stage, clutter.pebble, 9000, (-5.5, 5.5), (3.7, 12), scale=1.35)
    for x in ((-6, -3.5), (-0.7, 0.4), (3.3, 5.2)):
        clutter.scatter(stage, clutter.weeds, 60, x, (4, 40), height=0.14 if abs(x[0]) < 1 else 0.4, colour="#8A7A44")


def trains(stage):
    stage.put(railway.boxcar, -7.4, 15.5)
    stage.put(railway.tank_car, -7.4, 26.6, colour="#3A3C40")
    stage.put(railway.boxcar, -11.4, 36, colour="#3E5E6A")
    stage.put(railway.tank_car, 6.6, 16.5)
    stage.put(railway.boxcar, 6.6, 27.6, colour="#9A7A34", words="MARROWGATE COAL")
    stage.put(railway.boxcar, 10.8, 14, colour="#44604A")
    stage.put(railway.locomotive, 1.9, 45)
    stage.put(railway.boxcar, 1.9, 58)
    with stage.at(-6.5, 43, 0.4, turn=58):
        stage.put(railway.tank_car, roll=-32, colour="#6A625A")
    stage.effect("smoke", (-8, 42, 2), height=36, drift=-0.45, colour="#18181C", density=1)
    for x, size in ((-7.6, 2.9), (-5.9, 1.7), (-3.9, 1.0)):
        stage.effect("fire", (x, 38, 0), size=size)
    stage.lamp((-5, 36, 1.6), "#FF7028", 2200)


def works(stage):
    stage.put(railway.signal_gantry, y=33, legs=(-9.4, 8.8))
    stage.put(cordon.sign, -0.3, 32.3, 6.95, lines=["GOODS YARD EAST"], width=4.6, height=0.85, board="#22384A",
              ink=BONE)
    stage.put(railway.semaphore, -4.9, 18, height=5.2)
    stage.put(structures.water_tower, 12.5, 62, height=8.5, radius=2.6)
    stage.put(buildings.building, -18, 52, width=12, floors=3, gabled=True, wall=buildings.WALLS[2], lit=0.4)
    stage.put(buildings.building, 21, 44, width=16, floors=4, wall=buildings.WALLS[0], lit=0.3)
    for x in (4, 15, 26):
        stage.put(buildings.building, x, 100, width=11, floors=2, gabled=True, wall=buildings.WALLS[2], lit=0.4)
    for x, y, height in ((6, 135, 22), (14, 150, 27), (-42, 140, 30)):
        stage.put(buildings.smokestack, x, y, height=height)
    buildings.skyline(stage, (-170, 170), (190, 300), (6, 16), 60)
    structures.pole_line(stage, [(4.7, y) for y in (-2, 21, 42, 64)], 7.5)
    structures.pole_line(stage, [(-13.6, y) for y in (4, 24, 44, 66)], 9)
    stage.put(clutter.flock, -3, 70, 12)


def stores(stage):
    stage.put(clutter.brazier, 4.3, 13, power=200)
    stage.put(clutter.drums, -5.1, 9.0)
    stage.put(clutter.pallets, 4.4, 7.2, count=3, turn=25)
    stage.put(clutter.crates, -5.3, 22, turn=15)
    stage.put(harbour.cable_drum, 4.6, 24, turn=-30)
    stage.put(cordon.trestle, -4.6, 13.5, turn=20)
    stage.put(cordon.sign, 4.9, 9.4, turn=-18, roll=-5, lines=["STOP", "LOOK AND LISTEN"], width=1.0, height=0.7,
              board=BLOOD, ink=BONE, legs=1.1)
    stage.put(clutter.suitcase, -3.7, 6.4, turn=50)
    cordon.tape(stage, (-4.9, 18, 1.4), (-3.9, 13.8, 1.0))
    stage.put(cordon.floodlight, 4.3, 29.5, height=4.4, angle=-135, power=1300)


def build(stage):
    sidings(stage)
    trains(stage)
    works(stage)
    stores(stage)
