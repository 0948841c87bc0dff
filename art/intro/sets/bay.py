"""The bay at sunset, with the town along its far shore."""

from scenes.mood import Mood
from scenes.props import buildings, clutter, harbour
from scenes.view import View

VIEW = View(1360, 640, focal=1150, eye=(0, 0, 5), rise=95)
MOOD = Mood(sun_bearing=19, sun_height=5, sun="#FF9C50", sun_power=7, glow="#FF8A38", dusk="#6E8488", zenith="#16404E",
            cloud="#202E38", cover=0.45, fill_power=0.75, visibility=520, ground_mist=0, shafts=0.3, seed=11)


def build(stage):
    clutter.pave(stage, harbour.SEA)
    buildings.skyline(stage, (-60, 420), (560, 700), (10, 34), 70)
    stage.put(harbour.lighthouse, -100, 235, 1, scale=1.7)
    harbour.boulders(stage, (-190, -90), (228, 240), count=70, size=4)
    for x, y in ((150, 270), (170, 360), (120, 430)):
        stage.put(harbour.gantry_crane, x, y, turn=170, scale=1.6, load=False)
