"""The container dock in golden side light: an alley of stacks that ends under the cranes."""

from scenes.mood import Mood
from scenes.props import buildings, clutter, cordon, harbour, structures
from scenes.surfaces import AMBER, BLOOD, BONE, surface
from scenes.view import BATTLE_VIEW

VIEW = BATTLE_VIEW
MOOD = Mood(sun_bearing=33, sun_height=15, sun="#FFC478", sun_power=9, glow="#FFBE58", dusk="#A8B4A0",
            zenith="#2A7084", cloud="#4A6068", cover=0.1, fill="#8CC0CC", visibility=330, ground_mist=0.2, seed=2)
QUAY = surface("slabs", "#6E6C66")
EDGE = 11


def quay(stage):
    clutter.pave(stage, QUAY, (-300, EDGE), (-5, 130))
    clutter.pave(stage, harbour.SEA, z=-1.2)
    stage.box(QUAY, (EDGE - 0.3, EDGE), (0, 130), (-2, 0.18))
    yellow = clutter.marking(QUAY, AMBER)
    for x in (-3.0, 2.8):
        clutter.pave(stage, yellow, (x, x + 0.16), (0, 90), 0.002)
    for y in range(4, 50, 4):
        clutter.pave(stage, clutter.marking(QUAY, BONE), (-0.16, -0.04), (y + 3.6, y + 5.4), 0.002)
    stage.put(clutter.ground_text, -0.1, 5.8, paint=yellow, words="BERTH 9", height=1.5)
    for x, y, colour in ((1.9, 8.5, "#141414"), (-1.6, 11, "#4A1410"), (-2.8, 4.9, "#141414")):
        stage.put(clutter.stain, x, y, paving=QUAY, colour=colour)
    clutter.litter(stage)
    clutter.scatter(stage, clutter.weeds, 40, (-5.6, -4.6), (6, 22))
    for y in range(14, 70, 7):
        stage.put(harbour.bollard, EDGE - 0.9, y)


def stacks(stage):
    for x, y, levels in ((-7.2, 12.5, 2), (-9.9, 11, 3), (-7.6, 20.5, 1), (-10.2, 19, 3), (-8.4, 29, 3), (-11, 27, 4),
                         (-8.2, 37, 2), (-10.8, 36, 4), (-7.4, 46, 3), (-10, 60, 4), (8.2, 31, 2), (7.4, 13.5, 1)):
        stage.put(harbour.container_stack, x, y, levels=levels)
    stage.put(harbour.container, -6.9, 21, harbour.CONTAINER_HEIGHT, turn=-17, colour="#C48A28")
    stage.put(harbour.container, 5.6, 38, turn=-22, colour="#A8402A", ajar=True)
    stage.put(harbour.container, -3.6, 41, turn=14, colour="#46704C", ajar=True)
    for x, y, levels in ((-3.5, 72, 3), (3, 76, 2), (-10, 80, 4)):
        stage.put(harbour.container_stack, x, y, turn=90, levels=levels)
    stage.put(harbour.gantry_crane, 1.5, 58, height=15)
    stage.put(harbour.gantry_crane, 3, 112, colour="#3A6A78", load=False)
    stage.put(harbour.freighter, 23, 88, -1.2, turn=-97)
    buildings.skyline(stage, (-120, 10), (150, 260), (8, 22))
    buildings.skyline(stage, (120, 420), (420, 520), (8, 30))
    stage.put(clutter.flock, 9, 40, 9)
    stage.effect("smoke", (-5, 90, 5), height=42, drift=-0.5)


def cargo(stage):
    stage.put(harbour.forklift, 4.9, 19, turn=-155)
    stage.put(clutter.pallets, 3.9, 16.3, count=2, turn=20)
    stage.put(clutter.pallets, -4.7, 8.2, count=5, turn=12)
    stage.put(clutter.crates, -5.2, 17.5, turn=20)
    stage.put(clutter.drums, 4.3, 8.6, count=4)
    stage.put(clutter.drum, 3.5, 11.5, 0.3, tilt=90, turn=50)
    stage.put(harbour.cable_drum, -5.4, 24.5, turn=35)
    stage.put(harbour.rope_coil, 3.7, 6.1)
    stage.put(clutter.tyres, -4.3, 12.3)
    stage.put(clutter.brazier, -4.4, 20.5)
    stage.put(cordon.floodlight, -6.2, 31, height=5.5, angle=-50)
    stage.put(cordon.barrier, 5.3, 26, turn=-15, words="PORT CLOSED")
    stage.put(cordon.sign, -5.9, 14.2, 1.5, turn=90, lines=["CONDEMNED", "DO NOT OPEN"], board=BLOOD, ink=BONE)
    stage.put(cordon.fence, 8, 23, turn=-20, length=4.5)
    cordon.tape(stage, (-5.9, 9.6, 1.6), (-5.9, 15.4, 0.9))
    cordon.tape(stage, (6.2, 10.4, 1.9), (8.6, 10.4, 0.7), 0.05)
    cordon.tape(stage, (6.2, 10.4, 0.7), (8.6, 10.4, 1.9), 0.05)
    structures.festoon(stage, (-7.2, 26, 6.8), (7, 28, 5.2), 0.9)
    for x, y in ((-3.3, 7), (3.2, 13.5), (-3.4, 15)):
        stage.put(clutter.cone, x, y)


def build(stage):
    quay(stage)
    stacks(stage)
    cargo(stage)
