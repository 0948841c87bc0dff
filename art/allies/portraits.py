"""The portraits on the mercenaries' cards, and the little faces under them."""

import numpy as np
from PIL import Image, ImageFilter, ImageOps

from allies.posing import head_place
from allies.sitting import Camera, Photo
from common.pictures import outlined, save_png

FOLDER = "CUI/game/ImageView/head"
SIZE = (600, 720)
TILE = 92
# Rendered larger than it is kept, so that taking the grain out costs no detail.
OVERSIZE = 1.5
CAMERA = Camera((0, 42, 260), (0, 50, 0), 7.5 * OVERSIZE, (900, 1080), (290 * OVERSIZE, 485 * OVERSIZE))


def photo(ally, renders):
    lights = (((-0.5, 0.55, 0.8), "#FFE6C8", 3.6), ((0.7, -0.1, 0.7), "#9CC4E0", 0.6),
              ((0.9, 0.35, -0.6), ally.accent, 9), ((0.7, 0.6, -0.7), "#FFFFFF", 2.5),
              ((-0.9, 0.3, -0.65), "#FFA85C", 8))
    return Photo(renders / f"{ally.model}-portrait.png", ally.portrait_pose, CAMERA, lights)


def _tile(ally, render):
    x, y = CAMERA.project(head_place(ally.portrait_pose)[:3, 3] + (0, 1, 4))
    half = 16 * CAMERA.zoom
    box = np.round((x - half, render.height - y - half, x + half, render.height - y + half))
    face = render.crop(tuple(box)).resize((TILE, TILE), Image.LANCZOS)
    tile = ImageOps.colorize(Image.radial_gradient("L").resize(face.size), ally.accent, "#10141A").convert("RGBA")
    tile.alpha_composite(outlined(face, 1))
    return ImageOps.expand(tile.crop((3, 3, TILE - 3, TILE - 3)), 3, "#0C0E11")


def write(ally, renders):
    """Saves both pictures and answers the portrait."""
    render = Image.open(photo(ally, renders).path).filter(ImageFilter.MedianFilter(3))
    portrait = outlined(render, 2.2).resize(SIZE, Image.LANCZOS).filter(ImageFilter.UnsharpMask(1.4, 60, 4))
    save_png(portrait, f"{FOLDER}/{ally.portrait}.png")
    save_png(_tile(ally, render), f"{FOLDER}/{ally.tile}.png")
    return portrait
