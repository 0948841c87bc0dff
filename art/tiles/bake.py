"""The tile side game: its tiles, the pictures of its skills, and its diamonds. Pieces: tiles, skills, diamonds."""

from functools import partial

import numpy as np

from common.noise import smoothstep
from common.pictures import save_png
from kit.canvas import Canvas
from kit.palette import BONE, INK, Finish, Material

PURPLE = Material(("#C58AF0", "#8A48C4", "#4A2080"), "#F6E4FF", "#38264A", 0.12)
BLUE = Material(("#5CB8F4", "#2A74CC", "#163E86"), "#E0F4FF", "#283E4C", 0.12)

# Each colour has a symbol of its own, so that tiles can be told apart without seeing colour.
TILES = {
    "orange": (Finish.AMBER, "flame"),
    "red": (Finish.RED, "heart"),
    "green": (Finish.GREEN, "skull"),
    "blue": (BLUE, "bolt"),
    "purple": (PURPLE, "star"),
}

# A cut stone in a box from -1 to 1: each facet's corners and colour.
FACETS = [
    ([(-1, -0.3), (-0.55, -0.8), (-0.42, -0.3)], "#9BE8FA"),
    ([(-0.55, -0.8), (0, -0.8), (-0.42, -0.3)], "#F2FEFF"),
    ([(0, -0.8), (0.42, -0.3), (-0.42, -0.3)], "#B8F2FF"),
    ([(0, -0.8), (0.55, -0.8), (0.42, -0.3)], "#7AD8F4"),
    ([(0.55, -0.8), (1, -0.3), (0.42, -0.3)], "#3FA8DC"),
    ([(-1, -0.3), (-0.42, -0.3), (0, 0.9)], "#3CA6DE"),
    ([(-0.42, -0.3), (0.42, -0.3), (0, 0.9)], "#72D8F8"),
    ([(0.42, -0.3), (1, -0.3), (0, 0.9)], "#1C68AC"),
]

# The stones of each pack in the shop, back to front: x, y, size and tilt.
PACKS = [
    [(90, 68, 44, -8)],
    [(54, 66, 33, -22), (126, 66, 33, 20), (90, 78, 42, 0)],
    [(66, 40, 27, -14), (114, 38, 27, 16), (36, 80, 28, -28), (144, 80, 28, 26), (90, 82, 46, 0)],
]


def tile(material, symbol, lit=False):
    """An enamelled plate; a `lit` one is about to pop."""
    canvas = Canvas(64, 64, seed=len(symbol))
    plate = canvas.box(2, cut=6, radius=5)
    canvas.raised(plate, material, 4, 0.3, gloss=0.26)
    canvas.paint(canvas.box(8, cut=4) * (1 - canvas.box(9, cut=3.5)), INK, 0.16)
    if lit:
        canvas.paint(plate, material.glint, 0.6)
    canvas.emboss(canvas.symbol(symbol, 32, 31.5, 42 if lit else 35), outline=1.3)
    return canvas


def socket():
    canvas = Canvas(64, 64)
    canvas.sunk(canvas.box(4, cut=6), Finish.DARK)
    return canvas


def spark():
    """Pale, since a burst tints it."""
    canvas = Canvas(32, 32)
    star = canvas.symbol("star", 16, 16, 26)
    canvas.raised(star, Finish.BONE, 5, 0, 1.2)
    return canvas


def bomb():
    canvas = Canvas(100, 100)
    fuse = canvas.svg('<path d="M62 32Q70 12 82 20" fill="none" stroke="#fff" stroke-width="5"/>')
    canvas.emboss(fuse, Finish.BRONZE)
    canvas.emboss(canvas.polygon((51, 28), (58, 21), (73, 34), (66, 42)), Finish.CHROME)
    shell = canvas.disc(44, 59, 33)
    canvas.shadow(shell)
    canvas.raised(shell, Finish.STEEL, 14, 0.4, 1.6)
    canvas.emboss(canvas.symbol("skull", 44, 60, 34), Finish.AMBER, outline=1.2)
    canvas.glow(canvas.disc(83, 19, 9), "#FF8A1E", 3)
    canvas.raised(canvas.symbol("blast", 83, 19, 26), Finish.GOLD, 1, 0, 0)
    return canvas


def paint():
    canvas = Canvas(100, 100)

    def part(shape):
        return canvas.svg(f'<g transform="rotate(40 50 50)">{shape}</g>')

    canvas.emboss(part('<path d="M43 8Q50-4 57 8L55 34 70 44V50H30V44L45 34Z"/>'), Finish.BRONZE, 2.5, wear=0.4)
    canvas.emboss(part('<path d="M31 60H69L72 90H28Z"/>'), Finish.BONE)
    for x in range(36, 68, 7):
        canvas.paint(part(f'<rect x="{x}" y="62" width="1" height="24"/>'), INK, 0.35)
    wet = part('<path d="M29 76Q36 68 43 76T57 75 71 73L73 92Q50 98 27 92Z"/>')
    canvas.raised(wet, Finish.RED, 2.5, 0, 1.2, gloss=0.2)
    canvas.emboss(part('<rect x="28" y="48" width="44" height="14" rx="2"/>'), Finish.CHROME, 2)
    return canvas


def rainbow():
    canvas = Canvas(100, 100)
    above_ground = smoothstep(74.3, 73.7, canvas.y)
    canvas.shadow(canvas.disc(50, 70, 47) * (1 - canvas.disc(50, 70, 12)) * above_ground)
    for band, name in enumerate(("red", "orange", "green", "blue", "purple")):
        outer = 46 - 7 * band
        arch = canvas.disc(50, 70, outer) * (1 - canvas.disc(50, 70, outer - 6.6)) * above_ground
        canvas.raised(arch, TILES[name][0], 1.6, 0, 1)
    for x in (21, 79):
        cloud = np.maximum.reduce([canvas.disc(x - 10, 77, 7), canvas.disc(x, 74, 10), canvas.disc(x + 10, 77, 7)])
        canvas.emboss(cloud * smoothstep(83.3, 82.7, canvas.y), bevel=2.5)
    return canvas


def _stone(canvas, x, y, size, tilt):
    cos, sin = np.cos(np.radians(tilt)), np.sin(np.radians(tilt))

    def mask(corners):
        return canvas.polygon(*[(x + size * (a * cos - b * sin), y + size * (a * sin + b * cos)) for a, b in corners])

    outline = mask([(-1, -0.3), (-0.55, -0.8), (0.55, -0.8), (1, -0.3), (0, 0.9)])
    canvas.shadow(outline)
    canvas.paint(canvas.grow(outline, 1.8), INK)
    canvas.paint(outline, "#E4FBFF")
    for corners, colour in FACETS:
        facet = canvas.grow(mask(corners), -0.4)
        canvas.paint(facet, colour)
        canvas.paint(facet * smoothstep(y - size / 2, y + size, canvas.y), "#0E3C80", 0.45)
    canvas.paint(mask([(-0.55, -1), (-0.5, -0.7), (-0.25, -0.65), (-0.5, -0.6), (-0.55, -0.3), (-0.6, -0.6),
                       (-0.85, -0.65), (-0.6, -0.7)]), BONE)


def diamonds(size, stones):
    canvas = Canvas(*size)
    for stone in stones:
        _stone(canvas, *stone)
    return canvas


PIECES = {
    "tiles": {
        **{name: partial(tile, *look) for name, look in TILES.items()},
        **{f"{name}_heart": partial(tile, *look, lit=True) for name, look in TILES.items()},
        "star": spark,
        "tiles/socket": socket,
    },
    "skills": {"tiles/bomb": bomb, "tiles/paint": paint, "tiles/rainbow": rainbow},
    "diamonds": {
        "tiles/diamond": partial(diamonds, (48, 48), [(24, 23, 21, 0)]),
        **{f"tiles/pack{number}": partial(diamonds, (180, 132), stones) for number, stones in enumerate(PACKS, 1)},
    },
}


def bake(pieces):
    for piece in pieces or PIECES:
        for name, painter in PIECES[piece].items():
            save_png(painter().image(), f"CUI/{name}.png")
