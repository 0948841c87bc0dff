"""The working harbour: quays, cranes, sheds and the railway behind them."""

from maps import lots
from maps.regions import MAP_VIEW
from maps.town import Town, pier, sidings, wreck
from scenes.mood import Mood
from scenes.props import buildings, clutter, harbour

VIEW = MAP_VIEW
MOOD = Mood(sun_bearing=70, sun_height=24, sun="#FFCC88", sun_power=7, glow="#FFBE58", zenith="#2A7084", fill_power=0.8,
            visibility=4000, ground_mist=0.04, shafts=0, wetness=0, bank=0.6, exposure=1.7, seed=12)


def zoning(at):
    """Containers by the water, sheds behind them, homes beyond."""
    if at.y > 52 or at.x < -75:
        return [lots.HOMES]
    return [lots.shed, lots.containers, lots.HOMES if at.y > -5 else lots.containers]


def build(stage):
    town = Town(stage, [(-150, 420), (150, 330), (160, 90), (470, 70), (480, 215), (600, 215), (615, 105), (790, 100),
                        (800, 270), (985, 262), (1000, 100), (1230, 100), (1260, 380), (1550, 440), (1550, 850),
                        (-150, 850)], oddments=(clutter.crates, clutter.drums, harbour.cable_drum, wreck))
    town.line(sidings, (-100, 560), (1500, 630), 7)
    town.landmark(harbour.freighter, (890, 95), z=-4, turn=88, scale=0.72)
    town.landmark(harbour.gantry_crane, (785, 195), 6, scale=0.75, load=False)
    town.landmark(harbour.gantry_crane, (1225, 215), 6, scale=0.75, load=False, colour="#3A6A78")
    town.landmark(harbour.trawler, (545, 140), z=-2, turn=80)
    town.landmark(harbour.trawler, (1340, 120), z=-2, turn=30, colour="#8A3226")
    town.landmark(buildings.smokestack, (180, 450), 3, height=22)
    town.line(pier, (155, 230), (30, 235), 0)
    town.line(pier, (1100, 100), (1105, 0), 0)
    town.fill(-14, lambda at: stage.pick(zoning(at)))
