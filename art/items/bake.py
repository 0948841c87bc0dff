"""Item icons: money, supplies and battle props. The pieces are the names of the models in things.py."""

from pathlib import Path

from PIL import Image, ImageChops

from common.blender import run_blender
from common.paths import scratch
from common.pictures import contact_sheet, outlined, render_svg, save_png

FOLDER = "CUI/game/ImageView/Stop"
DENSITY = 2
FULL, SMALL = 100, 50

# The files that show each thing, with their design sizes.
ICONS = {
    "cash": {"cash": FULL},
    "cash_stack": {"cash_1": FULL},
    "cash_pile": {"cash_2": FULL},
    "cash_case": {"cash_3": FULL},
    "gold": {"gold": FULL},
    "gold_stack": {"gold_1": FULL},
    "gold_pile": {"gold_2": FULL},
    "gold_chest": {"gold_3": FULL},
    "medkit": {"box": FULL, "Arrow_17": FULL},
    "grenade": {"grenade_1": FULL, "Arrow_16": FULL},
    "ammunition": {"Clip": FULL},
    "vest": {"armor": FULL},
    "endless_ammunition": {"Arrow_7": FULL},
    "instant_reload": {"Arrow_4": FULL},
    "dog_tags": {"Arrow_5": FULL},
    "piercing": {"Arrow_6": FULL, "Arrow_14": SMALL},
    "rapid_fire": {"Arrow": FULL, "Arrow_8": SMALL},
    "double_dollars": {"Arrow_1": FULL, "Arrow_9": SMALL},
    "double_experience": {"Arrow_2": FULL, "Arrow_10": SMALL},
    "squad_patch": {"Arrow_3": FULL, "Arrow_11": SMALL},
}

SHEEN = """<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <linearGradient id="light" x1="0.3" x2="0.7" y2="1">
    <stop stop-color="#B4B0A8"/><stop offset="0.5" stop-color="#8A8A8A"/><stop offset="1" stop-color="#585C68"/>
  </linearGradient>
  <rect width="100" height="100" fill="url(#light)"/>
</svg>"""


def finish(render):
    """Brightens a render from the top left and outlines it, so that it still reads at half size."""
    icon = ImageChops.overlay(render.convert("RGB"), render_svg(SHEEN, render.width / 100).convert("RGB"))
    icon.putalpha(render.getchannel("A"))
    return outlined(icon, 7)


def bake(pieces):
    renders = scratch("items")
    names = pieces or list(ICONS)
    run_blender(Path(__file__).with_name("render.py"), renders, *names)
    icons = {name: finish(Image.open(renders / f"{name}.png")) for name in names}
    for name, icon in icons.items():
        for file, size in ICONS[name].items():
            save_png(icon.resize((size * DENSITY, size * DENSITY), Image.LANCZOS), f"{FOLDER}/{file}.png", DENSITY)
    contact_sheet(icons, renders / "sheet.jpg", columns=5, cell=(230, 230))
