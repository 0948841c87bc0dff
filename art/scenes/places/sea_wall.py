"""The sea wall under a violet storm sky: fishermen's houses, a stranded trawler and the lighthouse."""

from scenes.mood import Mood
from scenes.props import buildings, clutter, cordon, harbour, market, structures, vehicles
from scenes.stage import steps
from scenes.surfaces import BLOOD, BONE, IRON, STONE, matte, surface
from scenes.view import BATTLE_VIEW

VIEW = BATTLE_VIEW
MOOD = Mood(sun_bearing=25, sun_height=4.2, sun="#FFA078", sun_power=6, glow="#FF8E6A", dusk="#7C849C",
            zenith="#244064", cloud="#2C364C", cover=0.6, fill="#88B0D0", fill_power=0.95, bank=1.2, shafts=0.12,
            visibility=520, ground_mist=0.25, wetness=0.6, seed=6)
PROMENADE = surface("flags", "#6C6A6C")
EDGE = 5.4


def sea_front(stage):
    clutter.pave(stage, harbour.SEA, (-4000, 4000), (-20, 6000), -1.3)
    clutter.pave(stage, PROMENADE, (-200, EDGE), (-5, 86))
    for y in steps(3, 90, 73):
        stage.box(STONE.shaded(stage.between(0.5, 0.9)), (EDGE - 0.45, EDGE + 0.2), (y, y + 1.18), (-2, 0.3),
                  bevel=0.04)
    for start, end in ((3, 12), (15, 90)):
        structures.railing(stage, IRON, (EDGE - 0.1, start, 0.3), (EDGE - 0.1, end, 0.3), 0.8, 1.8, 0.028)
    harbour.boulders(stage, (EDGE + 0.8, EDGE + 4), (6, 90), -1.2, 150, 0.8)
    harbour.boulders(stage, (4, 14), (72, 86), -0.5, 50, 2)
    stage.put(harbour.lighthouse, 7.5, 84, height=11.5)
    stage.put(harbour.trawler, 10.5, 36, -0.5, turn=-125, tilt=-17)
    stage.put(harbour.trawler, 27, 42, -1.3, turn=170, tilt=5, colour="#7A3428")
    stage.put(harbour.freighter, 130, 260, -4, turn=160, roll=-5, tilt=8)
    stage.effect("smoke", (140, 255, 10), height=90, drift=0.5)
    stage.put(clutter.flock, 12, 45, 6)
    # Spray from the breakers.
    for y, height in ((14, 3.2), (27, 4.5), (52, 5)):
        for drift in (-0.35, 0.1, 0.4):
            stage.effect("smoke", (EDGE + 1.6 + drift, y + drift, -1), height=height, drift=drift, colour="#A8949C",
                         density=0.3)
    lamps = [(EDGE - 0.7, y) for y in (11, 22, 34, 48, 64)]
    for index, (x, y) in enumerate(lamps):
        stage.put(structures.lantern_post, x, y, power=170 * (index < 2))
    for (x, near), (_, far) in zip(lamps, lamps[1:]):
        structures.festoon(stage, (x, near, 3), (x, far, 3), 0.5, 10)


def houses(stage):
    buildings.terrace(stage, -8, 6, (6, 6.5, 6, 7, 6, 6), floors=(2, 3, 2, 2, 3), gabled=0.9)
    stage.put(buildings.building, -5.6, 46, width=7, floors=2, gabled=True, shop="LIFEBOAT STATION",
              wall=buildings.WALLS[3], lit=0.6)
    stage.put(buildings.neon, -7.0, 24.5, 6.2, word="INN", colour="#FFB040", size=0.6)
    stage.put(buildings.building, -2.5, 74, width=6, floors=1, gabled=True, lit=0.7)
    structures.pole_line(stage, [(-6.4, y) for y in (0, 19, 38)], 7.5)
    with stage.at(-150, 420):
        stage.lump(matte("#30383A"), (170, 60, 44), rough=0.4, sides=40)


def flotsam(stage):
    clutter.litter(stage, (-7, EDGE - 0.6))
    clutter.scatter(stage, clutter.weeds, 70, (EDGE - 0.7, EDGE - 0.45), (6, 30), colour="#4A5A34")
    stage.put(clutter.stain, 1.2, 7.5, paving=PROMENADE)
    stage.put(harbour.trawler, -4.9, 27, 0.15, turn=-58, tilt=-14, scale=0.5, colour="#B08A30")
    stage.put(vehicles.car, -5.2, 15.5, turn=-55, colour="#4A7A70", lit=True)
    stage.put(harbour.lobster_pots, -4.6, 8.4, turn=25)
    stage.put(harbour.lobster_pots, 3.9, 19, turn=-30, scale=0.8)
    stage.put(harbour.rope_coil, -3.3, 6.3)
    stage.put(harbour.bollard, 4.0, 6.4)
    stage.put(harbour.lifebuoy, 4.7, 8.6, turn=-35)
    stage.put(structures.bench, 4.2, 15.6, turn=-80)
    stage.put(clutter.brazier, -3.4, 20.5)
    stage.put(market.cask, -5.9, 10.6)
    stage.put(cordon.sandbags, -2.9, 36, length=3.4, rows=5)
    stage.put(cordon.barrier, 3.6, 42, turn=-10)
    stage.put(cordon.sign, 4.6, 27, turn=-15, roll=5, lines=["NO BOATS", "BY ORDER"], width=1.3, height=0.85,
              board=BLOOD, ink=BONE, legs=1.3)
    cordon.tape(stage, (EDGE - 0.1, 12, 1.1), (EDGE - 0.1, 15, 1.05))
    cordon.tape(stage, (EDGE - 0.1, 12, 0.6), (EDGE - 0.1, 15, 1.0))


def build(stage):
    sea_front(stage)
    houses(stage)
    flotsam(stage)
