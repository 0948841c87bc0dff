"""The stage map: four districts seen from the air, and the overlays of their regions."""

from PIL import ImageEnhance

from common.pictures import save_jpeg, save_png
from maps.regions import overlay, region_depths
from scenes.shot import shoot
from scenes.textures import write_textures

FOLDER = "CUI/game/ImageView/Checkpoint"
DISTRICTS = {"ditu0": "cordon", "ditu1": "docks", "ditu2": "old_town", "ditu3": "headland"}
OVERLAYS = ("0", "1", "1-2", "1-2-3", "1-2-3-4", "00")  # By the number of regions cleared.


def save_district(name, shot):
    # A little less contrast than a battle scene, so that the markers stand out.
    save_jpeg(ImageEnhance.Contrast(shot.picture()).enhance(0.97), f"{FOLDER}/{name}.jpg")


def save_overlays():
    depths = region_depths()
    for cleared, name in enumerate(OVERLAYS):
        save_png(overlay(depths, cleared), f"{FOLDER}/{name}.png", density=1, palette=True)


def bake(pieces):
    write_textures()
    for name in pieces or [*DISTRICTS, "overlays"]:
        if name == "overlays":
            save_overlays()
        else:
            save_district(name, shoot(f"maps.districts.{DISTRICTS[name]}"))
