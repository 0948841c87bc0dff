"""The market hall: green ironwork with its glass fallen in, lantern-lit stalls and dusty shafts of sun."""

from scenes.mood import Mood
from scenes.props import buildings, clutter, cordon, harbour, market, structures, vehicles
from scenes.stage import steps
from scenes.surfaces import BONE, surface
from scenes.view import BATTLE_VIEW

VIEW = BATTLE_VIEW
MOOD = Mood(sun_bearing=-9, sun_height=15, sun="#FFD08A", sun_power=5, glow="#FFB860", dusk="#8EA498",
            zenith="#2A6070", cloud="#3C5054", cover=0.1, fill="#8CBCC0", fill_power=1.1, visibility=210, shafts=0.2,
            wetness=0.42, seed=5)
FLOOR = surface("setts", "#6C665C")
STALLS = ((-5.3, 9.6, "FRESH EELS", "#2C6660"), (5.4, 10.4, "FRUIT & VEG", "#A03428"), (-5.0, 16, "OYSTERS", "#B8862C"),
          (5.0, 17.5, "SMOKED FISH", "#2E5478"), (-4.6, 23, "BUTCHER", "#A03428"), (4.7, 25, "CHEESE", "#2C6660"),
          (-5.2, 31, "BREAD", "#2E5478"), (5.2, 32, "TEA", "#B8862C"))


def hall(stage):
    stage.put(market.hall, ys=steps(15, 42, 7))
    stage.put(market.fanlight, y=42)
    stage.put(buildings.clock, 0, 41.7, 5.0, radius=1.0)
    stage.put(cordon.sign, 0.2, 27, 5.2, roll=-5, lines=["FISH MARKET"], width=4.6, height=0.95, board="#6A2420",
              ink="#F0D898")
    for x in (-1.8, 2.2):
        stage.rod(market.IRONWORK, (x, 27.05, 5.4), (x, 28.5, 8), 0.015)
    buildings.terrace(stage, -8.6, 5, (8, 7, 8, 7, 7), floors=(3, 2, 2, 2, 2), gabled=0.2)
    buildings.terrace(stage, 8.6, 5, (7, 8, 8, 7, 7), floors=(3, 2, 2, 2, 2), gabled=0.2)
    for side in (-1, 1):
        stage.put(buildings.building, side * 6.6, 43, width=7, floors=1, shop="ICE HOUSE" if side < 0 else "CUSTOMS")
    stage.put(vehicles.army_lorry, 1.2, 50, turn=-125)
    for x in (-9, 0, 9):
        stage.put(buildings.building, x + 2, 66, width=9, floors=2, gabled=True, shop="SALT & ICE", lit=0.5)
    for y in (15, 24, 33):
        structures.festoon(stage, (-7.2, y, 4.9), (7.2, y + 4.5, 4.9), 0.9, 22)
    structures.bunting(stage, (-7.2, 19.5, 5.6), (7.2, 15, 5.8))
    stage.put(clutter.flock, 0, 30, 5.5, scale=0.6)
    for x, y in ((-3.6, 34), (-2.2, 27), (-3.6, 20)):
        stage.effect("beam", (x, y, 8.2), colour="#FFD890", length=11, angle=-66, spread=0.1, power=0.22)


def trade(stage):
    for index, (x, y, words, colour) in enumerate(STALLS):
        stage.put(market.stall, x, y, turn=48 if x < 0 else -48, words=words, colour=colour, power=70 * (index < 4))
    stage.put(market.handcart, 3.7, 13.4, turn=-25)
    stage.put(harbour.lobster_pots, -3.9, 13, turn=30, scale=0.85)
    stage.put(clutter.crates, 3.6, 21.5, turn=-20)
    stage.put(clutter.pallets, 4.6, 6.9, count=2, turn=20)
    stage.put(market.produce_box, 3.5, 6.6, turn=40, colour=market.PRODUCE[1])
    for x, y in ((-4.2, 7.0), (-4.8, 6.8), (-3.5, 19.5), (3.6, 29)):
        stage.put(market.cask, x, y)
    stage.put(market.cask, 3.0, 8.4, 0.35, tilt=90, turn=60)
    stage.put(clutter.bin_bags, -5.6, 7.6)
    stage.put(clutter.rubble, 5.6, 7.9, radius=0.9)
    stage.put(clutter.brazier, 3.2, 33, power=500)
    stage.put(cordon.trestle, -3.2, 35, turn=15)
    stage.put(cordon.banner, -5.2, 19.4, 3.9, turn=15, words="NO RATIONS", width=3.0, height=0.9, colour=BONE)
    cordon.tape(stage, (3.9, 9.0, 1.1), (3.9, 16, 1.2), 0.4)


def build(stage):
    clutter.pave(stage, FLOOR)
    clutter.pave(stage, surface("flags", "#77705F"), (-0.55, 0.35), (0, 60), 0.002)
    clutter.litter(stage)
    for colour in market.PRODUCE[:3]:
        clutter.scatter(stage, market.fruit, 22, (-4.5, 4.5), (4.5, 20), colour=colour)
    clutter.scatter(stage, clutter.leaf, 300, (-6, 6), (4, 20))
    stage.put(clutter.stain, -1.9, 6.5, paving=FLOOR)
    hall(stage)
    trade(stage)
