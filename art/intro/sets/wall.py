"""The army's wall from outside, with the town burning beyond its open gateway."""

from scenes.mood import Mood
from scenes.props import buildings, clutter, cordon, structures, vehicles
from scenes.stage import steps
from scenes.surfaces import AMBER, CONCRETE, FLOODLIGHT, IRON, surface
from scenes.view import View

VIEW = View(1360, 640, focal=1000, eye=(0, 0, 1.5), rise=95)
MOOD = Mood(sun_bearing=1, sun_height=3, sun="#FF6A30", sun_power=3, glow="#E8501E", dusk="#3A4850", zenith="#0E2230",
            cloud="#161E26", cover=0.6, fill="#6C9CB8", fill_power=0.5, visibility=90, wetness=0.7, seed=13)
ROAD = surface("asphalt", "#505256")
WALL, HALF_GATEWAY = 16, 3.5


def floodlit(stage):
    for side in (-1, 1):
        stage.lamp((side * 5, WALL - 4.5, 4.6), FLOODLIGHT, 520)


def build(stage):
    clutter.pave(stage, ROAD)
    clutter.litter(stage)
    floodlit(stage)
    clutter.pave(stage, clutter.marking(ROAD, AMBER), (-0.07, 0.07), (0, 70), 0.002)
    for side in (-1, 1):
        for x in steps(HALF_GATEWAY + 0.75, HALF_GATEWAY + 11.25, 8):
            stage.box(CONCRETE.shaded(stage.between(0.5, 0.9)), (side * x - 0.73, side * x + 0.73),
                      (WALL + 0.3, WALL + 0.9), (0, 4.3), 0.06)
        stage.put(cordon.razor_wire, side * 9.5, WALL + 0.5, 4.4, length=11)
        stage.put(cordon.beacon, side * 4.1, WALL - 0.5, 5.2, radius=1.2)
        stage.put(cordon.watchtower, side * 11, WALL + 4, height=5.4, angle=-90 - side * 55)
        stage.put(cordon.sandbags, side * 6.2, 8.6, turn=side * -20)
        buildings.terrace(stage, side * 7.5, 25, (8, 7, 8, 9, 8), floors=(3, 2, 3), gabled=0.6)
    structures.lattice(stage, IRON, (-8, WALL, 4.8), (8, WALL, 4.8), 0.6, 0.05)
    stage.put(cordon.sign, 0, WALL - 0.5, 5.15, lines=["QUARANTINE ZONE"], width=6.4, height=1.15)
    stage.put(vehicles.burning_car, 4.2, 29, turn=-150)
    stage.put(clutter.brazier, -3.9, 24)
    stage.effect("smoke", (-9, 55, 6), height=35, drift=-0.4)
