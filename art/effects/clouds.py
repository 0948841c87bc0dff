"""Fire, smoke and dust: billowing volumes, lit by the low sun and seen from the front."""

from functools import cache

import numpy as np
from scipy import ndimage, spatial

from common.noise import smoothstep
from effects.frame import fire_colour
from kit.palette import rgb

_SLICES = 64
_TILE = 64


@cache
def _billows():
    """A repeating block of round bumps, 1 on their tops and 0 in the creases between."""
    centres = np.random.default_rng(5).random((130, 3)) * _TILE
    distance, _ = spatial.cKDTree(centres, boxsize=_TILE).query(np.indices((_TILE,) * 3).reshape(3, -1).T)
    return np.float32(1 - np.clip(distance / 11, 0, 1) ** 1.5).reshape((_TILE,) * 3)


def _fullness(frame, puffs, depths):
    """1 at the heart of a puff, 0 on its skin and negative outside."""
    fullness = np.full((_SLICES, *frame.shape), -1, np.float32)
    for x, y, z, radius in np.float32(puffs):
        squares = (frame.x - x) ** 2 + (frame.y - y) ** 2
        near = squares < (1.5 * radius) ** 2
        inside = 1 - np.sqrt(squares[near] + (depths[:, None] - z) ** 2) / radius
        fullness[:, near] = np.maximum(fullness[:, near], inside)
    return fullness


def paint_cloud(frame, puffs, size, colour, heat=0.0, decay=0.0, thickness=1.0, rise=0.0):
    """Paints the cloud of `puffs` (x, y, z, radius).

    Its billows grow with `size`, the cloud's radius, and climb with `rise`. `decay` (0 to 1) eats it away.
    """
    depths = np.linspace(-1.15 * size, 1.15 * size, _SLICES, dtype=np.float32)
    fullness = _fullness(frame, puffs, depths)
    near = np.nonzero(fullness > -0.45)
    points = np.stack([depths[near[0]], frame.y[near[1:]] - rise, frame.x[near[1:]]]) / size
    bumps = sum(weight * (ndimage.map_coordinates(_billows(), points * pitch + pitch, order=1, mode="grid-wrap") - 0.5)
                for pitch, weight in ((24, 0.6), (58, 0.36), (135, 0.2)))
    body = fullness[near] + bumps * (0.9 + decay) - decay * 0.6

    opacity, temperature = np.zeros_like(fullness), np.zeros_like(fullness)
    opacity[near] = smoothstep(0, 0.16 + decay * 0.7, body) * 0.75 * thickness
    # The tops of the billows cool to soot first, while the creases still show the fire within.
    temperature[near] = heat + 0.5 * fullness[near] - 0.8 * bumps - 0.22 if heat else 0

    reach = 9 / (size * frame.density)
    sun = np.exp(-np.cumsum(opacity, axis=1) * reach * 1.3)
    side = np.exp(-np.cumsum(opacity, axis=2) * reach)
    for index in reversed(range(_SLICES)):
        light = rgb("#50626A") + sun[index, ..., None] * rgb("#C8B8A0") + side[index, ..., None] * rgb("#9A6A3C")
        glow = fire_colour(temperature[index]) if heat else 0
        frame.paint(opacity[index], rgb(colour) * light * (1 - temperature[index, ..., None].clip(0, 1)) + glow)
