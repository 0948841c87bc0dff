"""The pictures of the reward windows: the login reward's cards and the level medal."""

import math

import numpy as np

from common.pictures import save_png
from kit.canvas import Canvas
from kit.palette import Finish

FOLDER = "CUI/game/ImageView/qita"
CARD_COLOURS = (("#2C5A1C", "#B4F06A"), ("#7A4A0C", "#FFD870"), ("#164A66", "#7CD8FF"))


def cards():
    """A steel frame with a strip for the day, a lit window for the reward and a strip for its name.

    The name's strip is wide enough for "救急キット" and holds two lines, since some names need them.
    """
    for number, (ground, light) in enumerate(CARD_COLOURS, 1):
        card = Canvas(132, 210, seed=number)
        card.raised(card.box(2, cut=9), Finish.STEEL, bevel=3, wear=0.8)
        card.sunk(card.box(8, 8, 8, 172, cut=5), depth=3)
        card.sunk(card.box(8, 138, 8, 8, cut=5), depth=3)

        window = card.box(8, 42, 8, 76, cut=3)
        card.sunk(window, depth=3)
        across, down = card.x - 66, card.y - 88
        falloff = np.exp(-(np.hypot(across, down) / 46) ** 2)
        rays = np.clip(np.cos(np.arctan2(down, across) * 12) * 4, 0, 1)
        card.paint(card.grow(window, -1), ground, 0.7)
        card.paint(window * falloff * (0.6 + 0.4 * rays), light, 0.9)
        save_png(card.image(), f"{FOLDER}/ship_{number}.png", palette=True)


def medal():
    """A golden star with two ribbon tails and a dark field for the level."""
    canvas = Canvas(160, 160)
    centre_x, centre_y = 80, 74
    for side in (-1, 1):
        corners = ((6, 100), (40, 92), (58, 148), (39, 143), (27, 158))
        canvas.raised(canvas.polygon(*((centre_x + side * x, y) for x, y in corners)), Finish.RED, bevel=2)
    spikes = (((70, 58)[index % 2], index * math.tau / 24) for index in range(24))
    star = canvas.polygon(*((centre_x + reach * math.sin(turn), centre_y - reach * math.cos(turn))
                            for reach, turn in spikes))
    canvas.shadow(star, drop=3, blur=2)
    canvas.raised(star, Finish.BRONZE, bevel=4, wear=0.5)
    canvas.raised(canvas.disc(centre_x, centre_y, 54), Finish.GOLD, bevel=4, wear=0.4, gloss=0.3)
    canvas.sunk(canvas.disc(centre_x, centre_y, 44), depth=6)
    save_png(canvas.image(), f"{FOLDER}/levelMedal.png")


def bake(pieces):
    for piece in (cards, medal):
        if not pieces or piece.__name__ in pieces:
            piece()
