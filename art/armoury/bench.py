"""The gunsmith's bench: a pegboard under a strip light, above a steel counter."""

import numpy as np

from kit.canvas import Canvas
from kit.palette import INK, Finish, Material

WIDTH, HEIGHT = 784, 268
LAMP_X = 452
COUNTER_TOP = 206
COUNTER_EDGE = 224
PEG_PITCH = 22

BOARD = Material(("#3F5258", "#33444A", "#26343A"), "#8FA6AC", "#5A6A70", 0.2)
LAMPLIGHT = "#FFE2B0"


def _pegboard(canvas, inside):
    canvas.raised(inside, BOARD, 1, 0.5, 0)
    across, down = canvas.x % PEG_PITCH - PEG_PITCH / 2, canvas.y % PEG_PITCH - PEG_PITCH / 2
    holes = np.clip((2.3 - np.hypot(across, down)) * canvas.scale, 0, 1) * inside
    canvas.paint(canvas.shift(holes, 0, 1), "#9FB4B8", 0.3)
    canvas.paint(holes, INK, 0.7)


def _counter(canvas, inside):
    top = inside * canvas.box(0, COUNTER_TOP, 0, HEIGHT - COUNTER_EDGE)
    canvas.paint(inside * canvas.blur(top, 8), INK, 0.7)
    canvas.raised(top, Finish.STEEL, 1, 0.8, 0.6)


def _light(canvas, inside):
    """A cone that widens from the lamp, and the dark outside it."""
    cone = np.exp(-np.abs((canvas.x - LAMP_X) / (190 + canvas.y * 0.62)) ** 3)
    canvas.paint(inside * (1 - cone), "#04080B", 0.8)
    canvas.paint(inside * cone * np.exp(-canvas.y / 230), LAMPLIGHT, 0.5)
    pool = np.exp(-((canvas.x - LAMP_X) / 250) ** 2) * (canvas.y > COUNTER_TOP)
    canvas.paint(inside * pool, LAMPLIGHT, 0.35)


def _lamp(canvas):
    left, right = LAMP_X - 170, WIDTH - LAMP_X - 170
    tube = canvas.box(left + 12, 10, right + 12, HEIGHT - 18, radius=4)
    canvas.glow(canvas.grow(tube, 4), LAMPLIGHT, 9, 0.8)
    canvas.paint(tube, "#FFFBEE")
    canvas.raised(canvas.box(left, 1, right, HEIGHT - 13, cut=4), Finish.STEEL, 1.5, 0.6)


def bench():
    canvas = Canvas(WIDTH, HEIGHT)
    inside = canvas.box(7, cut=9)
    canvas.raised(canvas.box(1, cut=12), Finish.GUNMETAL, 2, 0.7)
    _pegboard(canvas, inside)
    _counter(canvas, inside)
    _light(canvas, inside)
    canvas.raised(canvas.box(1, COUNTER_EDGE, 1, 1, cut=6), Finish.DARK, 2, 0.6)
    for x in (17, WIDTH - 17):
        canvas.rivet(x, (COUNTER_EDGE + HEIGHT) / 2)
    _lamp(canvas)
    return canvas
