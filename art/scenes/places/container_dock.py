"""The container dock in golden light: an alley of stacks that ends under the bow of a freighter."""

from scenes.mood import Mood
from scenes.props import buildings, clutter, cordon, harbour, structures
from scenes.stage import sagging
from scenes.surfaces import AMBER, BLOOD, BONE, surface
from scenes.view import BATTLE_VIEW

VIEW = BATTLE_VIEW
MOOD = Mood(sun_bearing=9.4, sun_height=6.6, sun="#FFB868", sun_power=3.2, glow="#FFB84C", dusk="#84B0AC",
            zenith="#1E6480", cloud="#34525E", cover=0.05, fill="#78B8CC", fill_power=0.9, bank=1.2, visibility=380,
            shafts=0.14, ground_mist=0.14, wetness=0.7, glare=0.8, exposure=1.1, seed=2)
QUAY = surface("slabs", "#5E5E5C")
EDGE, END = 26, 52


def quay(stage):
    clutter.pave(stage, QUAY, (-300, EDGE), (-5, END))
    clutter.pave(stage, harbour.SEA, z=-1.2)
    stage.box(QUAY, (EDGE - 0.3, EDGE), (0, END), (-2, 0.18))
    yellow = clutter.marking(QUAY, AMBER)
    for x in (-3.0, 2.8):
        clutter.pave(stage, yellow, (x, x + 0.16), (0, END), 0.002)
    for y in range(4, 50, 4):
        clutter.pave(stage, clutter.marking(QUAY, BONE), (-0.16, -0.04), (y + 3.6, y + 5.4), 0.002)
    stage.put(clutter.ground_text, -0.1, 5.8, paint=yellow, words="BERTH 9", height=1.5)
    for x, y, colour in ((1.9, 8.5, "#141414"), (-1.6, 11, "#4A1410"), (-2.8, 4.9, "#141414")):
        stage.put(clutter.stain, x, y, paving=QUAY, colour=colour)
    clutter.litter(stage)
    clutter.scatter(stage, clutter.weeds, 40, (-5.6, -4.6), (6, 22))
    for x in range(-8, 24, 5):
        stage.put(harbour.bollard, x, END - 1, scale=1.3)
    for x, bow in ((-3, (-1, 66, 8)), (2, (2.5, 65, 8.6)), (7, (3, 65, 8.6))):
        stage.tube(harbour.ROPE, sagging((x, END - 1, 0.5), bow, 1.4), 0.06)


def stacks(stage):
    for x, y, levels in ((-7.2, 12.5, 2), (-9.9, 11, 3), (-7.6, 20.5, 1), (-10.2, 19, 3), (-8.4, 29, 3), (-11, 27, 4),
                         (-8.2, 37, 2), (-10.8, 36, 4), (-11, 46, 3), (11.5, 30, 2), (7.4, 13.5, 1), (10.2, 13, 2)):
        stage.put(harbour.container_stack, x, y, levels=levels)
    stage.put(harbour.container, -6.9, 21, harbour.CONTAINER_HEIGHT, turn=-17, colour="#C48A28")
    stage.put(harbour.container, 8.8, 40, turn=-48, colour="#A8402A", ajar=True)
    stage.put(harbour.container, -5.4, 41, turn=38, colour="#2A6478", ajar=True)
    stage.put(harbour.gantry_crane, 16.5, 47, turn=180, height=15, scale=0.9)
    for x, y in ((30, 190), (75, 230)):
        stage.put(harbour.gantry_crane, x, y, colour="#3A6A78", load=False)
    stage.put(harbour.freighter, -24, 93, -2.4, turn=-46)
    stage.put(harbour.trawler, 13, 90, -1.2, turn=20)
    buildings.skyline(stage, (0, 380), (380, 480), (6, 22), 70)
    stage.put(clutter.flock, 9, 40, 9)
    stage.effect("smoke", (-14, 88, 9), height=42, drift=-0.5)


def cargo(stage):
    stage.put(harbour.forklift, 5.4, 17.5, turn=-160)
    stage.put(clutter.pallets, 3.9, 15.3, count=2, turn=20)
    stage.put(clutter.pallets, -4.7, 8.2, count=5, turn=12)
    stage.put(clutter.crates, -5.2, 17.5, turn=20)
    stage.put(clutter.drums, 4.3, 8.6, count=4)
    stage.put(clutter.drum, 3.5, 11.5, 0.3, tilt=90, turn=50)
    stage.put(harbour.cable_drum, -5.4, 24.5, turn=35)
    stage.put(harbour.rope_coil, 3.7, 6.1)
    stage.put(clutter.tyres, -4.3, 12.3)
    stage.put(clutter.brazier, -4.4, 20.5)
    stage.put(clutter.crates, 1.2, 46, turn=-15, scale=1.3)
    stage.put(clutter.drums, -1.2, 44, count=5)
    stage.put(cordon.floodlight, -6.2, 31, height=5.5, angle=-50, power=700)
    stage.put(cordon.barrier, 5.3, 26, turn=-15, words="PORT CLOSED")
    stage.put(cordon.sign, -5.9, 14.2, 1.5, turn=90, lines=["CONDEMNED", "DO NOT OPEN"], board=BLOOD, ink=BONE)
    stage.put(cordon.fence, 9, 24, turn=-20, length=4.5)
    cordon.tape(stage, (-5.9, 9.6, 1.6), (-5.9, 15.4, 0.9))
    cordon.tape(stage, (6.2, 10.4, 1.9), (8.6, 10.4, 0.7), 0.05)
    cordon.tape(stage, (6.2, 10.4, 0.7), (8.6, 10.4, 1.9), 0.05)
    structures.wire(stage, (-7.2, 26, 7.6), (10.3, 28, 5.2), 0.7)
    for x, y in ((-3.3, 7), (3.2, 13.5), (-3.4, 15)):
        stage.put(clutter.cone, x, y)


def build(stage):
    quay(stage)
    stacks(stage)
    cargo(stage)
