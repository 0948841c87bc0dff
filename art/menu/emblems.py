"""The menu's six large buttons: riveted portholes, each lit in a colour of its own."""

import numpy as np

from common.pictures import save_png
from kit.canvas import Canvas
from kit.palette import Finish, rgb

SIZE = 136
MIDDLE = SIZE / 2
GLASS = 51

# Each button's light, symbol and the symbol's finish.
EMBLEMS = {
    "achievements": ("#2F92C0", "trophy", Finish.GOLD),
    "mercenaries": ("#6FA838", "soldier", Finish.BONE),
    "weapons": ("#F2A324", "gun", Finish.CHROME),
    "lottery": ("#A050D8", "slots", Finish.GOLD),
    "missions": ("#27A898", "clipboard", Finish.BONE),
    "endless": ("#E0381E", "skull", Finish.BONE),
}


def porthole(colour):
    canvas = Canvas(SIZE, SIZE)
    rim = canvas.disc(MIDDLE, MIDDLE, 62)
    canvas.shadow(rim, 2, 2, 0.9)
    canvas.raised(rim, Finish.STEEL, 3, 1, outline=1.5)
    for turn in np.radians(np.arange(22.5, 360, 45)):
        canvas.rivet(MIDDLE + 56.5 * np.cos(turn), MIDDLE + 56.5 * np.sin(turn), 2.1)
    glass = canvas.disc(MIDDLE, MIDDLE, GLASS)
    canvas.sunk(glass)
    across, down = canvas.x - MIDDLE, canvas.y - MIDDLE - 6
    rays = 1 + 0.16 * np.tanh(5 * np.sin(12 * np.arctan2(down, across)))
    shine = np.clip(1.3 - np.hypot(across, down) / GLASS, 0, 1) * rays
    canvas.paint(glass * shine, rgb(colour) * (0.7 + 0.5 * shine[..., None]))
    return canvas


def bake():
    for name, (colour, symbol, finish) in EMBLEMS.items():
        canvas = porthole(colour)
        size = 68
        if name == "endless":
            canvas.emboss(canvas.symbol("knives", MIDDLE, MIDDLE - 8, 86), Finish.CHROME, 1.4, 2, wear=0.3)
            size = 52
        canvas.emboss(canvas.symbol(symbol, MIDDLE, MIDDLE - 9, size), finish, 1.8, 2.2, wear=0.3)
        save_png(canvas.image(), f"CUI/game/Menu/{name}.png")
