"""Tiling surface textures. Each is a grey shade (0.5 is neutral) with a height, tinted where it is used."""

import numpy as np
from PIL import Image

from common.paths import scratch
from scenes.noise import cells, fractal, ramp

SIZE = 1024


def courses(seed, rows, columns, joint, wobble=0.0004):
    """Staggered blocks: a mask that is 0 in the joints, and a random value for each block."""
    v, u = np.mgrid[:SIZE, :SIZE] / SIZE
    v = (v + wobble * fractal(seed, lowest=20)) % 1 * rows
    row = v.astype(int) % rows
    u = (u + wobble * fractal(seed + 1, lowest=20) + row % 2 * 0.5 / columns) % 1 * columns
    border = np.minimum((0.5 - abs(u % 1 - 0.5)) / columns, (0.5 - abs(v % 1 - 0.5)) / rows) * SIZE
    values = np.random.default_rng(seed).random((rows, columns))
    return ramp(border, joint * 0.25, joint), values[row, u.astype(int) % columns]


def grit(seed):
    return fractal(seed, falloff=0.7, lowest=30)


def cracks(seed, count):
    """Hairline cracks that come and go."""
    border, _ = cells(seed, SIZE, count, warp=0.008)
    return ramp(border, 0.035, 0.006) * ramp(fractal(seed + 5), -0.5, 0.6)


def brick():
    face, value = courses(1, 36, 12, 3.5)
    return face * (0.25 + 0.45 * value) + (1 - face) * 0.16 + 0.04 * grit(2), face


def ashlar():
    face, value = courses(3, 8, 4, 5, wobble=0.001)
    return (0.25 + 0.75 * face) * (0.38 + 0.24 * value) + 0.05 * grit(4), face


def plaster():
    peeled = ramp(fractal(5, falloff=1.4), 1.5, 1.57)
    coat = 0.55 + 0.025 * grit(6) - 0.3 * cracks(7, 14)
    return coat * (1 - peeled) + brick()[0] * 0.6 * peeled, 1 - peeled


def timber():
    return 0.5 + 0.13 * fractal(8, falloff=0.8, lowest=10, stretch=14).T, grit(9)


def asphalt():
    broken = np.maximum(cracks(10, 16), cracks(11, 260) * ramp(fractal(12), 0.2, 1.0))
    shade = 0.5 + 0.13 * grit(13) + 0.3 * ramp(grit(14), 1.7, 2.4) + 0.05 * fractal(15)
    return shade * (1 - 0.92 * broken), 0.62 + 0.035 * grit(13) - 0.6 * broken


def slabs():
    face, value = courses(16, 2, 2, 5)
    sound = face * (1 - cracks(17, 20))
    shade = 0.42 + 0.14 * value + 0.06 * grit(18) + 0.05 * fractal(19, falloff=1.2)
    return shade * (0.12 + 0.88 * sound), 0.62 * sound + 0.02 * grit(18)


def setts():
    face, value = courses(20, 24, 16, 8, wobble=0.0016)
    return (0.3 + 0.45 * value + 0.07 * grit(21)) * (0.2 + 0.8 * face), face * (0.5 + 0.3 * value) + 0.02 * grit(21)


def flags():
    face, value = courses(22, 8, 5, 6, wobble=0.0012)
    sound = face * (1 - cracks(23, 30))
    shade = 0.32 + 0.35 * value + 0.06 * grit(24) + 0.05 * fractal(25, falloff=1.1)
    return shade * (0.12 + 0.88 * sound), sound * (0.5 + 0.2 * value) + 0.03 * fractal(25, falloff=1.1)


def ballast():
    border, value = cells(26, SIZE, 7000)
    stone = ramp(border, 0, 0.4)
    return (0.25 + 0.7 * value ** 2) * (0.25 + 0.9 * stone) + 0.04 * grit(27), stone * (0.4 + 0.6 * value)


def swell():
    return np.full((SIZE, SIZE), 0.5), 0.5 + 0.9 * fractal(28, falloff=2.0, lowest=10, stretch=0.5)


PATTERNS = (brick, ashlar, plaster, timber, asphalt, slabs, setts, flags, ballast, swell)


def texture_path(name):
    return scratch("scenes") / f"texture-{name}.png"


def write(name, channels):
    pixels = (np.clip(np.stack(channels, -1), 0, 1) * 255).astype(np.uint8)
    Image.fromarray(pixels).save(texture_path(name), compress_level=1)


def write_textures():
    """Writes each pattern as (shade, slope x, slope y, height), and the grime as (blotches, streaks, pools)."""
    for pattern in PATTERNS:
        shade, height = pattern()
        down, across = np.gradient(height)
        write(pattern.__name__, [shade, 0.5 - across, 0.5 + down, height])
    layers = fractal(30, falloff=1.25), fractal(31, falloff=1.15, lowest=8, stretch=9), fractal(32, 1024, 1.9, 6)
    write("grime", [0.5 + 0.15 * layer for layer in layers])
