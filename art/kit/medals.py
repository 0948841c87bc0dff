"""The achievement medals. Shape and enamel tell the kind; metal and stars tell the rank."""

import math
from functools import partial

import numpy as np

from common.noise import smoothstep
from kit.canvas import Canvas
from kit.lettering import text_mask
from kit.palette import Finish, Material

_SIZE = 100
_CRIMSON = Material(("#C43426", "#841812", "#480C0C"), "#FFB090")
_VIOLET = Material(("#8A46A8", "#52246E", "#2A1240"), "#E6C0FF")
_TEAL = Material(("#2A98A0", "#175C68", "#0C303C"), "#B0F4F0")


def _regular(canvas, radii, corners):
    angles = [2 * math.pi * corner / corners for corner in range(corners)]
    return canvas.polygon(*[(50 + radii[index % len(radii)] * math.sin(angle),
                             49 - radii[index % len(radii)] * math.cos(angle)) for index, angle in enumerate(angles)])


def _shield(canvas):
    return canvas.svg('<path d="M50 3Q68 13 90 12C93 56 80 82 50 96C20 82 7 56 10 12Q32 13 50 3Z"/>')


def _sunburst(canvas):
    return _regular(canvas, (48, 41), 32)


def _hexagon(canvas):
    return _regular(canvas, (47,), 6)


def _medal(outline, enamel, symbol, metal, stars=0, words=None):
    canvas = Canvas(_SIZE, _SIZE, seed=len(symbol) + stars)
    body = outline(canvas)
    canvas.emboss(body, metal, 2.5, 1.3, wear=0.6)
    field = canvas.grow(body, -6.5)
    canvas.sunk(field, enamel, 3)
    beams = smoothstep(-0.2, 0.2, np.sin(np.arctan2(canvas.y - 48, canvas.x - 50) * 12))
    canvas.paint(field * beams, enamel.glint, 0.1)
    canvas.emboss(canvas.symbol(symbol, 50, 45 if stars or words else 48, 52),
                  Finish.GOLD if metal is Finish.GOLD else Finish.BONE, 1.2, 1.4)
    for star in range(stars):
        aside = star - (stars - 1) / 2
        canvas.emboss(canvas.symbol("star", 50 + aside * 18, 82 - abs(aside) * 4, 20), Finish.GOLD, 1.5, 1.3)
    if words:
        canvas.emboss(text_mask(canvas, words, 50, 79, 28), Finish.GOLD, 0.8, 2)
    return canvas


def _kills(symbol, metal, stars):
    return partial(_medal, _shield, _CRIMSON, symbol, metal, stars)


def _bosses(symbol, metal, stars):
    return partial(_medal, _sunburst, _VIOLET, symbol, metal, stars)


def _props(symbol, words=None):
    return partial(_medal, _hexagon, _TEAL, symbol, Finish.CHROME, words=words)


# By the file names of the achievement table.
MEDALS = {
    "1": _kills("crosshair", Finish.BRONZE, 1),
    "2": _kills("knives", Finish.BRONZE, 2),
    "3": _kills("gun", Finish.CHROME, 1),
    "4": _kills("skull", Finish.CHROME, 2),
    "5": _kills("soldier", Finish.GOLD, 2),
    "12": _kills("skull", Finish.GOLD, 3),
    "17": _bosses("boss", Finish.BRONZE, 1),
    "6": _bosses("boss", Finish.CHROME, 2),
    "8": _bosses("trophy", Finish.GOLD, 2),
    "10": _bosses("crown", Finish.GOLD, 3),
    "7": _props("infinity"),
    "14": _props("reload"),
    "18": _props("medal"),
    "13": _props("bullet"),
    "15": _props("bolt"),
    "16": _props("dollar", words="×2"),
    "9": _props("rank", words="×2"),
    "11": _props("shield"),
}
