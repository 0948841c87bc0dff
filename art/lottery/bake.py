"""The lottery's slot machine. Pieces: cabinet, fittings.

The cabinet carries the blank drums. The prizes roll over them, and the glass, which darkens towards its upper and
lower edge, lies over both and makes them look round. The measures agree with CUI/game/CJ_Lottery.json.
"""

import numpy as np
from PIL import Image

from common.noise import smoothstep
from common.pictures import save_png
from kit.canvas import Canvas
from kit.lettering import text_mask
from kit.palette import BLOOD, GOLD, INK, Finish, Material, rgb

FOLDER = "CUI/game/ImageView/Lottery"
WIDTH, HEIGHT = 960, 556
CABINET_DENSITY = 1.5  # It is too large a picture to keep at the kit's density.
REEL_WIDTH, REEL_HEIGHT = 258, 314
REEL_CENTRES = (202, 480, 758)
PAY_LINE = 261

ENAMEL = Material(("#C8382A", "#8E1A16", "#4E0D0C"), "#FFC0A4", "#33282A", 0.2)
DRUM = Material(("#F4ECD8", "#FFF9E8", "#EADFC4"), "#FFFFFF", "#A89C80", 0.07)


def _plate(c, x, y, width, height, **shape):
    """The mask of a box centred on (x, y)."""
    return c.box(x - width / 2, y - height / 2, c.width - x - width / 2, c.height - y - height / 2, **shape)


def _body(c):
    c.raised(c.box(2, 26, 2, -40, radius=44), Finish.CHROME, bevel=4, wear=0.5)
    c.raised(c.box(9, 33, 9, -40, radius=38), ENAMEL, bevel=3, wear=0.9)


def _marquee(c):
    rim = _plate(c, WIDTH / 2, 46, 560, 86, radius=40)
    c.shadow(rim, drop=4, blur=3)
    c.raised(rim, Finish.GOLD, bevel=4, wear=0.4)
    c.sunk(_plate(c, WIDTH / 2, 46, 540, 66, radius=32), Finish.EMBER)
    sevens = text_mask(c, "777", 136, 63, 56, slant=0.18) + text_mask(c, "777", WIDTH - 136, 63, 56, slant=0.18)
    c.emboss(sevens + c.symbol("skull", 254, 46, 44) + c.symbol("skull", WIDTH - 254, 46, 44), Finish.GOLD)


def _drums(c):
    frame = _plate(c, WIDTH / 2, PAY_LINE, 852, REEL_HEIGHT + 28, radius=16)
    c.shadow(frame, drop=4, blur=3)
    c.raised(frame, Finish.CHROME, bevel=5, wear=0.6)
    c.sunk(sum(_plate(c, x, PAY_LINE, REEL_WIDTH, REEL_HEIGHT) for x in REEL_CENTRES), DRUM, depth=1)
    for x in REEL_CENTRES:
        for side in (-1, 1):
            c.paint(_plate(c, x + side * (REEL_WIDTH / 2 - 4), PAY_LINE, 8, REEL_HEIGHT), "#2A2422")
            c.paint(_plate(c, x + side * (REEL_WIDTH / 2 - 13), PAY_LINE, 3, REEL_HEIGHT), BLOOD, 0.85)


def _deck(c):
    deck = c.polygon((22, 442), (WIDTH - 22, 442), (WIDTH - 2, 540), (WIDTH - 2, HEIGHT), (2, HEIGHT), (2, 540))
    c.shadow(deck, drop=-2, blur=3)
    c.raised(deck, Finish.GUNMETAL, bevel=4, wear=0.9)
    c.hazard(c.box(3, 542, 3, 0))
    c.sunk(sum(_plate(c, x, 492, 254, 82, cut=12) for x in REEL_CENTRES))
    for x in (46, WIDTH - 46):
        c.rivet(x, 462, 4.5)
        c.rivet(x, 522, 4.5)


def cabinet():
    c = Canvas(WIDTH, HEIGHT, seed=7)
    for part in (_body, _drums, _marquee, _deck):
        part(c)
    size = (round(WIDTH * CABINET_DENSITY), round(HEIGHT * CABINET_DENSITY))
    save_png(c.image().resize(size, Image.LANCZOS), f"{FOLDER}/cabinet.png", CABINET_DENSITY)


def glass():
    c = Canvas(REEL_WIDTH, REEL_HEIGHT, density=1)
    away = np.abs(c.y / REEL_HEIGHT * 2 - 1)
    c.paint(0.3 * smoothstep(0.3, 0.5, away) + 0.62 * smoothstep(0.4, 1.08, away) ** 1.5, "#140A06")
    c.paint(np.exp(-((c.y - 74) / 9) ** 2), "#FFFFFF", 0.16)
    return c


def pay_line():
    """The gold frame around the winning row, with an arrow at each end."""
    c = Canvas(REEL_WIDTH + 16, 136)
    frame = c.box(5, 7, radius=8) * (1 - c.box(11, 13, radius=4))
    c.shadow(frame)
    c.raised(frame, Finish.GOLD, bevel=2, wear=0)
    right = c.width
    c.emboss(c.polygon((3, 52), (25, 68), (3, 84)) + c.polygon((right - 3, 52), (right - 25, 68), (right - 3, 84)),
             Finish.RED)
    return c


def bulb(lit):
    c = Canvas(48, 48)
    if lit:
        c.glow(c.disc(24, 24, 13), GOLD, blur=4.5)
    else:
        c.raised(c.disc(24, 24, 11), Finish.BRONZE, bevel=2, wear=0)
    core = np.exp(-((c.x - 22.5) ** 2 + (c.y - 22) ** 2) / (60 if lit else 9))[..., None]
    c.paint(c.disc(24, 24, 8), rgb(GOLD if lit else "#5A3410") + core * (1 if lit else 0.45))
    return c


def lever_mount():
    c = Canvas(64, 120)
    c.raised(c.box(-10, 30, 8, 30, radius=10), Finish.CHROME, bevel=5)
    c.raised(c.box(-10, 4, 44, 4, radius=8), Finish.STEEL, bevel=3)
    c.paint(c.box(30, 38, 18, 38, radius=5), INK)
    return c


def lever_rod():
    c = Canvas(16, 170)
    shine = np.exp(-((c.x - 6.5) / 3) ** 2)[..., None]
    c.paint(c.box(1, radius=6), INK)
    c.paint(c.box(2, radius=5), rgb("#3C454C") + shine * 0.7)
    return c


def lever_knob():
    c = Canvas(64, 64)
    distance = np.hypot(c.x - 25, c.y - 22)[..., None]
    c.paint(c.disc(32, 32, 29), INK)
    c.paint(c.disc(32, 32, 27.5), rgb("#F0402C") * (1.05 - distance / 52) + np.exp(-(distance / 6) ** 2) * 0.9)
    return c


def fittings():
    pictures = {"glass": glass(), "payLine": pay_line(), "bulbOff": bulb(False), "bulbOn": bulb(True),
                "leverMount": lever_mount(), "leverRod": lever_rod(), "leverKnob": lever_knob()}
    for name, canvas in pictures.items():
        save_png(canvas.image(), f"{FOLDER}/{name}.png", canvas.density)


PIECES = {"fittings": fittings, "cabinet": cabinet}


def bake(pieces):
    for piece in pieces or PIECES:
        PIECES[piece]()
