"""The old town in the blue hour: canals, lamps and fog."""

from maps import lots
from maps.regions import MAP_VIEW
from maps.town import Town, bridge
from scenes.mood import Mood
from scenes.props import buildings, harbour, market
from scenes.stage import steps

VIEW = MAP_VIEW
MOOD = Mood(sun_bearing=-60, sun_height=17, sun="#FFA080", sun_power=4.5, glow="#B87458", dusk="#5A84A0",
            zenith="#22486C", fill="#7CA8DC", fill_power=0.95, visibility=4000, ground_mist=0.04, shafts=0, wetness=0,
            bank=0.6, exposure=1.7, seed=13)


def build(stage):
    town = Town(stage,
                [(-150, -100), (900, -100), (830, 120), (800, 345), (560, 365), (330, 325), (-150, 350)],
                [(-150, 410), (330, 380), (560, 420), (790, 400), (770, 560), (860, 850), (-150, 850)],
                [(975, -100), (1550, -100), (1550, 480), (1300, 540), (1150, 640), (900, 660), (835, 560), (862, 370),
                 (900, 130)])
    for start, end in (((430, 330), (425, 410)), ((690, 342), (695, 420)), ((800, 220), (900, 230)),
                       ((765, 500), (860, 505)), ((120, 328), (125, 405))):
        town.line(bridge, start, end, 3)
    town.landmark(market.hall, (560, 110), 12, turn=55, ys=steps(-12, 12, 7))
    town.landmark(buildings.clock_tower, (1270, 380), 5, turn=-35)
    town.landmark(buildings.clock_tower, (200, 540), 5, turn=-35, height=12)
    town.landmark(harbour.trawler, (1290, 620), z=-2, turn=160)
    town.fill(-35, lambda at: lots.HOMES, lamps=0.7)
