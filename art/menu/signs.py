"""The small pictures: the flag and the sights of the map, difficulty marks, the loading ring, the sign-in keys."""

import numpy as np

from common.pictures import save_png
from kit import controls
from kit.canvas import Canvas
from kit.lettering import text_mask
from kit.palette import AMBER, INK, Finish


def flag():
    """Stands in a cleared region; its foot is at (20, 76)."""
    canvas = Canvas(76, 84)
    canvas.shadow(canvas.svg('<ellipse cx="24" cy="75" rx="17" ry="4"/>'), 1, 1.5)
    canvas.raised(canvas.svg('<ellipse cx="20" cy="74" rx="10" ry="4.5"/>'), Finish.STEEL, 1.5)
    canvas.raised(canvas.svg('<path d="M21 12Q34 5 46 12T72 13L64 29L71 46Q58 52 45 45T21 46Z"/>'), Finish.GREEN, 1.5,
                  0.5, outline=1.5)
    canvas.emboss(canvas.symbol("tick", 43, 28, 24), Finish.BONE, 0.8, 1)
    canvas.raised(np.maximum(canvas.box(17.5, 8, 53.5, 10), canvas.disc(20, 7, 4.2)), Finish.CHROME, 1.4, 0, 1.3)
    return canvas


def sight_line():
    """A piece of the glowing line that sweeps the map; it is stretched to its length."""
    canvas = Canvas(16, 24)
    distance = np.abs(canvas.y - 12)
    canvas.paint(np.exp(-(distance / 5) ** 2), AMBER, 0.5)
    canvas.paint(np.clip(1.6 - distance, 0, 1), "#FFE9B0")
    return canvas


def sight():
    canvas = Canvas(132, 132)
    corners = canvas.box(8) * (1 - canvas.box(12.5)) * (np.abs(canvas.x - 66) > 32) * (np.abs(canvas.y - 66) > 32)
    canvas.glow(corners, AMBER, 3)
    canvas.paint(corners, "#FFE9B0")
    return canvas


def sign_in_key(network, signed_in):
    canvas = controls.button((256, 62), Finish.GREEN if signed_in else Finish.STEEL)
    canvas.emboss(canvas.symbol("tick" if signed_in else "personAdd", 42, 30, 32), Finish.BONE, 0.8, 1.3)
    canvas.emboss(text_mask(canvas, network, 146, 30, 32), Finish.BONE, 0.7, 1.8)
    return canvas


def plus_one():
    canvas = Canvas(64, 64)
    mask = text_mask(canvas, "+1", 31, 31, 62)
    canvas.paint(canvas.grow(mask, 2), INK)
    canvas.emboss(mask)
    return canvas


def bake():
    pictures = {
        "Menu/flag": flag(),
        "Menu/sightLine": sight_line(),
        "Menu/sight": sight(),
        "Menu/plusOne": plus_one(),
        "ImageView/ImageView06": controls.icon("skull", Finish.RED, 36),
        "ImageView/ImageView07": controls.icon("skull", Finish.DEAD, 36),
    }
    for network in ("Google", "Facebook"):
        pictures[f"Button/login{network[0].lower()}"] = sign_in_key(network, False)
        pictures[f"Button/logout{network[0].lower()}"] = sign_in_key(network, True)
    for name, canvas in pictures.items():
        save_png(canvas.image(), f"CUI/game/{name}.png")
