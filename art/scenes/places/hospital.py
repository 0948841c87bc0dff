"""The hospital forecourt at nightfall: floodlit tents, ambulances and the red sign over the doors."""

from scenes.mood import Mood
from scenes.props import buildings, clutter, cordon, structures, vehicles
from scenes.stage import circle, steps
from scenes.surfaces import BLOOD, BONE, CONCRETE, IRON, STEEL, VOID, glow, lit_pane, matte, metal, surface
from scenes.view import BATTLE_VIEW

VIEW = BATTLE_VIEW
MOOD = Mood(sun_bearing=-27, sun_height=4, sun="#FF9860", sun_power=3, glow="#B87458", dusk="#3E7478",
            zenith="#12304A", cloud="#182A38", cover=0.2, fill="#6CA8C8", fill_power=0.7, visibility=170,
            bank=0.7, ground_mist=0.3, wetness=0.62, exposure=1.1, seed=4)
YARD = surface("asphalt", "#565C60")
WARD_LIGHT = "#C4F0C0"
WALL = surface("plaster", "#7C8E8C")


def trolley(stage):
    stage.box(matte("#5A8C88"), 1.9, 0.62, (0.74, 0.84), bevel=0.03)
    stage.cloth(matte(BONE), [(-0.9, -0.34, 0.9), (0.4, -0.34, 0.9), (0.4, 0.3, 0.9), (-0.9, 0.3, 0.9)], 0.02)
    stage.cloth(matte(BONE), [(-0.9, -0.34, 0.9), (0.4, -0.34, 0.9), (0.2, -0.38, 0.3), (-0.8, -0.38, 0.5)], 0.02)
    for y in (-0.28, 0.28):
        for x in (-0.7, 0.7):
            stage.rod(STEEL, (x, y, 0.1), (-x, y, 0.74), 0.018)
            stage.rod(VOID, (x, y - 0.02, 0.07), (x, y + 0.02, 0.07), 0.07, 12)
    stage.tube(STEEL, [(0.9, 0.3, 0.7), (0.9, 0.3, 1.8), (0.75, 0.3, 1.82)], 0.012)
    stage.box(matte(BLOOD), (0.7, 0.82), (0.28, 0.32), (1.55, 1.78), bevel=0.015)


def entrance(stage):
    stage.box(CONCRETE, 12, (-4.5, 0), (3.5, 4.7), bevel=0.08)
    stage.box(metal("#301414"), 8.4, (-4.6, -4.5), (3.55, 4.65))
    stage.text(glow("#FF3424", 6), "EMERGENCY", 0, -4.62, 4.1, 0.85)
    stage.effect("halo", (0, -5, 4.1), colour="#FF3020", radius=3.6, power=0.25)
    stage.lamp((0, -6, 3.6), "#FF4030", 500)
    stage.box(lit_pane("#60B098", 0.42), 8, (-0.2, 0), (0, 3.1))
    for x in steps(-4, 4, 9):
        stage.box(IRON, (x - 0.06, x + 0.06), (-0.3, 0), (0, 3.1))
    for z in (0.1, 1.0, 2.35):
        stage.box(IRON, 8, (-0.28, 0), (z - 0.08, z + 0.08))
    stage.box(VOID, 2, (-0.34, 0), (0, 2.35))
    stage.put(cordon.sandbags, -3.2, -4.8, length=3.4, rows=5)
    stage.put(cordon.trestle, 3.2, -4.8, turn=-12)
    for side in (-1, 1):
        stage.rod(CONCRETE, (side * 5.3, -4, 0), (side * 5.3, -4, 3.5), 0.28, 14)
        stage.put(buildings.boards, side * 2.9, -0.35, width=1.8, heights=(0.4, 2.4))


def wards(stage):
    lights = dict(wall=WALL, lit=0.28, light=WARD_LIGHT)
    with stage.at(0.3, 43):
        stage.put(buildings.building, width=15, floors=4, **lights)
        entrance(stage)
        stage.box(metal("#20343A"), 12.5, (-0.3, 0), (6.3, 7.35))
        stage.text(glow("#BFF4E8", 2.4), "MARROWGATE INFIRMARY", 0, -0.32, 6.82, 0.72)
        for x, z in ((2.4, 0.8), (0.8, 2.4)):
            stage.box(glow("#40F0A0", 3), x, (-0.6, -0.5 + x * 0.01), (11 - z / 2, 11 + z / 2))
        stage.effect("halo", (0, -1, 11), colour="#40F0A0", radius=3, power=0.35)
    stage.put(buildings.building, -14, 46, width=13.5, floors=2, **lights)
    stage.put(buildings.building, 17, 46, width=18, floors=5, **lights)
    stage.put(buildings.building, 13.5, 25, turn=-90, width=24, floors=3, escape=True, **lights)
    stage.put(cordon.banner, -11.5, 45.6, 6.2, roll=4, words="ALIVE INSIDE", width=5.5, height=1.4)
    buildings.skyline(stage, (-170, -30), (110, 200), (6, 18))
    stage.effect("smoke", (12, 52, 13), height=24, drift=0.5)


def forecourt(stage):
    clutter.pave(stage, YARD)
    yellow = clutter.marking(YARD, "#C8A838")
    stage.put(clutter.ground_text, 0, 5.7, paint=clutter.marking(YARD, BONE), words="KEEP CLEAR", height=1.5)
    ring = circle(48)
    with stage.at(0, 12.5, 0.002):
        stage.loft(yellow, [[(x * radius, y * radius, 0) for x, y in ring + ring[:1]] for radius in (3.9, 4.2)], False)
    for x, y in (((-1.5, -1.0), (10.4, 14.6)), ((1.0, 1.5), (10.4, 14.6)), ((-1.0, 1.0), (12.1, 12.9))):
        clutter.pave(stage, yellow, x, y, 0.002)
    for x, y in ((2.4, 7.3), (-1.2, 9.4), (0.8, 18)):
        stage.put(clutter.stain, x, y, paving=YARD)
    stage.put(clutter.manhole, -2.4, 5.0)
    clutter.litter(stage)
    clutter.scatter(stage, clutter.leaf, 900, (-8, 8), (4, 24))
    for x, y in ((-10.5, 19), (-11, 33), (9.5, 33)):
        stage.put(clutter.dead_tree, x, y, scale=1.2)


def camp(stage):
    stage.put(cordon.tent, -7.6, 23.5, turn=28)
    stage.put(cordon.tent, -8.2, 12.5, turn=48, colour="#A8A890", words="ISOLATION")
    stage.put(vehicles.ambulance, 5.8, 21, turn=-143)
    stage.put(vehicles.ambulance, -6.8, 35, turn=20)
    stage.put(vehicles.car, 7.0, 11, turn=-120, colour="#4A6A8A", open_door=True)
    stage.put(cordon.floodlight, -5.0, 17.5, height=4.2, angle=-45, power=900)
    stage.put(cordon.floodlight, 6.6, 30, height=5, angle=-135, power=1100)
    stage.put(structures.street_lamp, 7.4, 15, turn=-90, power=420)
    stage.put(trolley, 3.9, 9, turn=35)
    stage.put(trolley, -4.2, 26, turn=-20)
    stage.put(cordon.sandbags, -4.9, 7.8, turn=25)
    stage.put(cordon.barrier, 4.9, 33, turn=-10)
    stage.put(cordon.fence, -13, 27, turn=10, length=9)
    stage.put(clutter.crates, -5.2, 15, turn=25, colour="#5E6A4C")
    stage.put(clutter.bin_bags, 4.9, 14.2, count=7)
    stage.put(clutter.drums, -4.9, 11.2, count=2)
    stage.put(cordon.sign, 4.5, 12.6, turn=-20, lines=["INFECTED", "REPORT ALL BITES"], width=1.1, height=0.75,
              legs=1.2)
    cordon.tape(stage, (-5, 17.5, 1.3), (-4.9, 11.2, 0.9))
    for x, y in ((-3.3, 10), (3.5, 6.3), (3.4, 16)):
        stage.put(clutter.cone, x, y)


def build(stage):
    wards(stage)
    forecourt(stage)
    camp(stage)
