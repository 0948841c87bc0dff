"""The six battle scenes with their hit maps, and the backdrops of the full-screen windows."""

from PIL import Image, ImageFilter

from common.paths import ASSETS
from common.pictures import save_jpeg
from scenes.hitmap import save_hit_map
from scenes.shot import shoot
from scenes.textures import write_textures

SCENES = {"map1": "main_street", "map2": "container_dock", "map3": "rail_yard", "map4": "hospital",
          "map5": "market_hall", "map6": "sea_wall"}
BACKDROP_SIZE = (1704, 960)
INTERIORS = ("armoury", "barracks")


def save_small_copy(name):
    """For the windows that only give a glimpse of a scene, and must not wait for the whole picture."""
    save_jpeg(Image.open(ASSETS / f"CUI/sence/{name}.jpg").reduce(2), f"CUI/sence/{name}_small.jpg", quality=85)


def save_scene(name, shot):
    save_jpeg(shot.picture(), f"CUI/sence/{name}.jpg", quality=91)
    save_small_copy(name)
    save_hit_map(shot, f"CUI/sence/{name}.tmx")


def save_backdrop(name, shot):
    picture = shot.picture().resize(BACKDROP_SIZE)
    if name in INTERIORS:
        # Out of focus and dim, so that the windows lying on them stay the subject.
        picture = picture.filter(ImageFilter.GaussianBlur(2.5)).point(lambda level: 10 + level * 0.6).reduce(2)
    save_jpeg(picture, f"CUI/game/Backdrop/{name}.jpg")


def bake(pieces):
    write_textures()
    for name in pieces or [*SCENES, "title", *INTERIORS]:
        if name in SCENES:
            save_scene(name, shoot(f"scenes.places.{SCENES[name]}"))
        else:
            save_backdrop(name, shoot(f"scenes.places.{name}", scale=0.6 if name in INTERIORS else 1))
