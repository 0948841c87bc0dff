"""The title: cracked letters before the harbour's last sun, taped off in each language."""

import copy

import numpy as np
from scipy import ndimage

from common.noise import smoothstep
from common.pictures import save_png
from kit.canvas import Canvas
from kit.lettering import LANGUAGES, text_mask
from kit.palette import INK, Finish, Material, rgb

_WARNINGS = ("隔 离 区", "QUARANTINE ZONE", "隔 離 區", "隔 離 区 域", "ZONA DE CUARENTENA", "ZONA DI QUARANTENA",
             "ZONE DE QUARANTAINE", "ZONA DE QUARENTENA", "QUARANTÄNEZONE")
_OLD_BONE = Material(("#FFFBEA", "#EFE4C8", "#C9A877", "#8A4A22"), "#FFFFFF", "#3A2A20", 0.2)
_CAP_LINE = 132

_CRANE = """<g stroke="#fff" fill="none" stroke-width="3.4">
<path d="M0 0V-62H26V0M0 -22L26 -44M0 -44H26M4 -62L12 -92 22 -62"/>
<path d="M-22 -62H78" stroke-width="6"/>
<path d="M-20 -62L12 -92 74 -62M12 -92L46 -62M60 -62V-38" stroke-width="1.4"/></g>
<path d="M48 -39H72V-28H48ZM-20 -62H-6V-52H-20Z"/>"""
_LIGHTHOUSE = """<path d="M-12 0L-7 -56H-12V-61H-7V-72H-10L0 -83 10 -72H7V-61H12V-56H7L12 0Z"/>
<path d="M-40 0V-20L-26 -30 -12 -20V0Z"/>"""
_GULL = '<path d="M-9 -2Q-4 -6 0 0Q4 -7 10 -4Q4 -4 0 3Q-4 -3 -9 -2Z"/>'


def _sunset(canvas):
    sun = canvas.disc(340, 150, 130) * (canvas.y < 160)
    canvas.glow(sun, "#E8541A", 8, 0.8)
    height = smoothstep(10, 150, canvas.y)[..., None]
    haze = 1 - 0.3 * smoothstep(0.2, 1.6, canvas.noise(9, 3, stretch=12))[..., None] * (0.5, 1.1, 1)
    canvas.paint(sun, (rgb("#C4301A") * (1 - height) + rgb("#FFC544") * height) * haze)
    harbour = [(_CRANE, 268, 140, 1.08), (_LIGHTHOUSE, 412, 140, 1), (_GULL, 362, 48, 1), (_GULL, 385, 60, 0.7)]
    canvas.paint(canvas.svg("".join(f'<g transform="translate({x} {y}) scale({scale})">{shape}</g>'
                                    for shape, x, y, scale in harbour)), "#140E10")


def _letters(canvas):
    """The name, with its first and last letters dropping below the rest."""
    middle = text_mask(canvas, "ARROWGAT", 356, _CAP_LINE + 49, 140)
    columns = canvas.x[0, middle.max(axis=0) > 0.5]
    first = text_mask(canvas, "M", columns[0] - 53, _CAP_LINE + 63, 196)
    last = text_mask(canvas, "E", columns[-1] + 36, _CAP_LINE + 63, 196)
    letters = canvas.grow(np.maximum.reduce([first, middle, last]), 1)
    return letters * smoothstep(0.3, 0.6, canvas.blur(letters, 2) + 0.075 * canvas.noise(7))


def _cracks(canvas):
    paths = []
    for x in range(70, 630, 43):
        steps = canvas.random.normal((2, 9), (6, 3), (canvas.random.integers(4, 10), 2))
        points = np.cumsum(steps, axis=0) + (x, _CAP_LINE - 14 + canvas.random.choice((0, 0, 55)))
        for index, (start, end) in enumerate(zip(points, points[1:])):
            paths.append(f'<path d="M{start[0]} {start[1]}L{end[0]} {end[1]}" stroke="#fff" stroke-linecap="round" '
                         f'stroke-width="{2.3 * (1 - index / len(points))}"/>')
    return canvas.svg("".join(paths))


def _title(canvas):
    letters = _letters(canvas)
    sides = np.maximum.reduce([canvas.shift(letters, 0, depth) for depth in range(9)])
    canvas.shadow(canvas.grow(sides, 6), 4, 6, 0.9)
    canvas.paint(canvas.grow(ndimage.binary_fill_holes(canvas.grow(sides, 11) > 0.5), -6.5), INK)
    canvas.raised(sides, Material(("#7A2416", "#5A1810", "#3A100C"), "#E8641E"), 1, 0.5, 0)
    face = letters * (1 - _cracks(canvas))
    canvas.raised(face, _OLD_BONE, 2.6, 0.85, 0.6)
    runs = smoothstep(0.5, 2.2, canvas.noise(50, 3, stretch=0.08))
    canvas.paint(face * runs, "#7A3414", 0.5)
    spatter = canvas.noise(9, 4) + 3.4 * np.exp(-((canvas.x - 560) / 110) ** 2 - ((canvas.y - 240) / 55) ** 2)
    canvas.paint(face * smoothstep(2.3, 2.5, spatter), "#8E1712", 0.92)


def _tape(canvas):
    tape = canvas.polygon((140, 247), (574, 247), (568, 256), (575, 265), (569, 272), (573, 283),
                          (138, 283), (144, 274), (137, 266), (143, 257))
    canvas.shadow(tape, 3, 3, 0.9)
    canvas.raised(tape, Finish.AMBER, 0.8, 0.8, 1.8)
    canvas.hazard(canvas.grow(tape, -1) * (np.abs(canvas.x - 356) > 132), 28)


def bake_logo():
    title = Canvas(680, 300, seed=12)
    _sunset(title)
    _title(title)
    _tape(title)
    for language, warning in zip(LANGUAGES, _WARNINGS, strict=True):
        canvas = copy.deepcopy(title)
        canvas.paint(text_mask(canvas, warning, 356, 265, 31, 244, language), "#17120E")
        save_png(canvas.image(), f"CUI/game/Font/{language}/ImageView/logo.png", palette=True)
