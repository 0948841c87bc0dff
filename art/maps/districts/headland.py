"""The burnt quarter on the headland, with the lighthouse at its tip."""

from maps import lots
from maps.regions import MAP_VIEW
from maps.town import Town, cordon_wall, pier, spot
from scenes.mood import Mood
from scenes.props import buildings, harbour
from scenes.stage import steps

VIEW = MAP_VIEW
MOOD = Mood(sun_bearing=-95, sun_height=17, sun="#FFA070", sun_power=8, glow="#F8642C", dusk="#966C70",
            zenith="#3C405C", fill="#90ACC0", fill_power=0.85, visibility=4000, ground_mist=0.04, shafts=0, wetness=0,
            bank=0.6, exposure=1.7, seed=14)
COAST = [(1550, 850), (820, 850), (700, 620), (470, 590), (250, 560), (110, 470), (150, 400), (250, 350), (130, 220),
         (190, 90), (420, 45), (600, 100), (820, 80), (900, 150), (1030, 85), (1280, 120), (1550, 30)]


def build(stage):
    town = Town(stage, COAST)
    for start, end in zip(COAST[1:], COAST[2:]):
        for t in steps(0, 1, 9):
            x, y = spot(*start).lerp(spot(*end), t)
            harbour.boulders(stage, (x - 3, x + 3), (y - 3, y + 3), -1.2, 7, 1.7)
    town.landmark(harbour.lighthouse, (185, 460), 7, scale=1.15)
    town.landmark(harbour.freighter, (330, 660), z=-5, turn=12, tilt=22, scale=0.6)
    town.landmark(buildings.smokestack, (1290, 480), 3, height=20)
    town.line(cordon_wall, (800, 640), (835, 110), 2)
    town.line(pier, (900, 150), (915, 20), 0)
    burnt = lots.mixed(lots.ruin, lots.ruin, lots.house)
    town.fill(40, lambda at: lots.mixed(lots.garden, lots.house) if at.x < -55 else stage.pick((burnt, lots.HOMES)))
