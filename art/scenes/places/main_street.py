"""The high street at sunset, looking towards the broken quarantine gate and the clock tower."""

from scenes.mood import Mood
from scenes.props import buildings, clutter, cordon, harbour, structures, vehicles
from scenes.stage import steps
from scenes.surfaces import AMBER, BLOOD, BONE, CONCRETE, surface
from scenes.view import BATTLE_VIEW

VIEW = BATTLE_VIEW
MOOD = Mood(sun_bearing=5.5, sun_height=9.3, sun_power=5, wetness=0.55, seed=1)
ROAD = surface("asphalt", "#55565A")
KERB, FRONTS = 5.6, 8.2


def road(stage):
    clutter.pave(stage, ROAD)
    white, yellow = clutter.marking(ROAD, "#C8C4B4"), clutter.marking(ROAD, AMBER)
    for x in (-0.32, -0.08):
        clutter.pave(stage, yellow, (x, x + 0.11), (0, 7.4), 0.002)
        clutter.pave(stage, yellow, (x, x + 0.11), (11.4, 80), 0.002)
    for x in steps(-4.9, 4.4, 10):
        clutter.pave(stage, white, (x, x + 0.52), (8, 10.8), 0.002)
    for side in (-1, 1):
        clutter.pave(stage, surface("flags", "#77746C"), (side * KERB, side * 30), (0, 44), 0.13)
        for y in range(2, 44):
            stage.box(CONCRETE.shaded(stage.between(0.5, 0.9)), (side * (KERB - 0.18), side * KERB), (y, y + 0.98),
                      (0, 0.15), bevel=0.02)
        clutter.scatter(stage, clutter.weeds, 45, (side * (KERB - 0.3), side * (KERB - 0.2)), (6, 40))
    stage.put(clutter.ground_text, 1.9, 6.0, paint=white, words="SLOW", height=1.7)
    stage.put(clutter.manhole, -1.5, 6.2)
    for x, y in ((-2.6, 5.2), (0.9, 12), (-1.8, 17)):
        stage.put(clutter.stain, x, y, paving=ROAD)
    clutter.litter(stage)


def town(stage):
    buildings.terrace(stage, -FRONTS, 5, (8, 7, 8, 7, 8), floors=(3, 3, 4, 3, 3))
    buildings.terrace(stage, FRONTS, 6, (7, 8, 7), floors=(3, 2, 3))
    stage.put(buildings.building, 13.2, 36, width=10, floors=2, shop="HARBOUR STORES", depth=6)
    buildings.terrace(stage, -14, 52, (8, 9, 8, 9), floors=(3, 4), gabled=0.6)
    buildings.terrace(stage, 15, 54, (8, 9, 8, 9), floors=(2, 3), gabled=0.8)
    stage.put(buildings.clock_tower, -8.2, 92, turn=25, height=17.5)
    buildings.terrace(stage, -7.5, 100, (8, 9, 8), floors=(2, 3), gabled=0.8)
    stage.put(harbour.gantry_crane, -4, 190, height=13, load=False)
    for x in ((-70, -18), (14, 70)):
        buildings.skyline(stage, x, (130, 240), (6, 15), 20)
    buildings.skyline(stage, (-40, 40), (300, 380), (5, 13), 16)
    structures.pole_line(stage, [(3.5, y) for y in (48, 66, 86, 110)], 7)
    stage.put(buildings.neon, -7.2, 25, 7.2, word="HOTEL", colour="#FF4030", size=0.56)
    stage.put(buildings.neon, 7.3, 27, 5.9, word="BAR", colour="#40E0D0", size=0.55)
    for y, lit in ((14, False), (29, True)):
        stage.put(structures.street_lamp, -6.0, y, turn=90, lit=lit)
    stage.put(structures.street_lamp, 6.0, 17, turn=-90, power=260)
    stage.put(structures.traffic_light, 6.0, 28, reach=-3.6)
    for y, z in ((12, 7.4), (19, 6.8), (19.4, 7.2), (26, 7.6)):
        structures.wire(stage, (-FRONTS, y, z), (FRONTS, y + stage.between(-3, 3), z - 0.4), stage.between(0.5, 1.2))
    structures.bunting(stage, (-FRONTS, 23, 6.9), (FRONTS, 21, 6.6), 1.1)
    stage.put(clutter.flock, 2, 60, 12)


def blockade(stage):
    stage.put(cordon.gate, -0.8, 40)
    stage.lamp((-2.5, 35, 4.5), "#9CDCFF", 600)
    stage.put(cordon.watchtower, -7.6, 43, height=5)
    stage.put(vehicles.bus, 4.2, 56, turn=215)
    stage.put(vehicles.burning_car, 5.2, 24.5, turn=-140)
    stage.put(vehicles.car, -4.7, 16.5, turn=-62, colour=BONE, police=True, lit=True, open_door=True, rust=0.3)
    stage.put(vehicles.car, 5.1, 10.6, turn=72, colour="#8A3226")
    stage.put(vehicles.army_lorry, -6.0, 33, turn=-50)
    stage.put(cordon.barrier, 4.2, 33, turn=-12, words="TURN BACK")
    stage.put(cordon.barrier, -5.0, 24.5, turn=20)
    stage.put(cordon.barrier, -4.9, 8.6, turn=28, words="NO ENTRY")
    stage.put(cordon.trestle, 4.6, 15.5, turn=-25)
    stage.put(cordon.sandbags, -5.2, 11.5, turn=15, length=2.4)
    stage.put(cordon.sign, 6.2, 14.5, turn=-20, roll=4, lines=["CURFEW", "STAY INDOORS", "AFTER SUNSET"], width=1.2,
              board=BLOOD, ink=BONE, legs=1.6)
    cordon.tape(stage, (-6, 14, 1.5), (-4.0, 9.0, 0.9))
    cordon.tape(stage, (6, 17, 1.5), (3.9, 15.8, 1.0))
    stage.put(clutter.brazier, -6.4, 20.5, 0.13)
    stage.put(clutter.dumpster, 7.1, 19.5, 0.13, turn=-80)
    stage.put(clutter.bin_bags, -6.9, 10.5, 0.13)
    stage.put(structures.hydrant, -6.1, 12.8, 0.13)
    stage.put(clutter.rubble, 4.3, 6.6, radius=0.9)
    stage.put(clutter.suitcase, -3.3, 7.0, turn=30)
    for x, y in ((-3.2, 12.2), (3.1, 8.2), (3.2, 19), (-3.7, 21)):
        stage.put(clutter.cone, x, y, turn=x * 20)


def build(stage):
    road(stage)
    town(stage)
    blockade(stage)
