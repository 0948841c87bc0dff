"""The streets behind the quarantine wall, cut in two by the river."""

from maps import lots
from maps.regions import MAP_VIEW
from maps.town import Town, bridge, cordon_wall, pier
from scenes.mood import Mood
from scenes.props import buildings, cordon, harbour

VIEW = MAP_VIEW
MOOD = Mood(sun_bearing=-75, sun_height=21, sun_power=8, fill_power=0.8, visibility=4000, ground_mist=0.04, shafts=0,
            wetness=0, bank=0.6, exposure=1.7, seed=11)


def build(stage):
    town = Town(stage,
                [(-150, 330), (90, 260), (150, 110), (330, 60), (560, 85), (750, 70), (795, 230), (785, 400),
                 (735, 570), (760, 850), (-150, 850)],
                [(900, 60), (1150, 75), (1300, -80), (1550, -80), (1550, 850), (830, 850), (805, 580), (850, 410),
                 (870, 240)])
    town.line(bridge, (770, 330), (875, 345), 3)
    town.line(bridge, (730, 590), (825, 600), 3)
    town.line(cordon_wall, (1120, 760), (1270, 470), 3)
    town.line(cordon_wall, (1270, 470), (1300, -40), 3)
    for point in ((1195, 620), (1270, 470), (1285, 220)):
        town.landmark(cordon.watchtower, point, scale=1.5, angle=-150)
    town.landmark(buildings.clock_tower, (610, 385), 5, turn=28)
    town.line(pier, (540, 85), (520, -10), 0)
    town.line(pier, (130, 170), (20, 130), 0)
    town.landmark(harbour.trawler, (830, 110), z=-2, turn=110)
    town.fill(28, lambda at: lots.mixed(lots.camp, lots.camp, lots.garden) if at.x > 82 else lots.HOMES)
