"""Seeded noise fields that tile, and the small array helpers that go with them."""

from functools import lru_cache

import numpy as np
from scipy import fft, ndimage, spatial


@lru_cache(maxsize=None)
def fractal(seed, size=1024, falloff=1.5, lowest=3, stretch=1):
    """Noise of deviation 1 from `lowest` cycles a tile upwards. `stretch` draws it out along the columns."""
    white = np.random.default_rng(seed).standard_normal((size, size), np.float32)
    cycles = np.hypot(fft.fftfreq(size, 1 / size)[:, None] * stretch, fft.rfftfreq(size, 1 / size))
    gain = (cycles ** 2 + lowest ** 2) ** (-falloff / 2)
    gain[0, 0] = 0
    field = fft.irfft2(fft.rfft2(white) * gain)
    return (field / field.std()).astype(np.float32)


def cells(seed, size, count, warp=0.0):
    """Irregular cells: each pixel's distance from a cell's border in cell widths, and a random value a cell."""
    random = np.random.default_rng(seed)
    points = np.stack(np.mgrid[:size, :size], -1) / size
    points += warp * np.stack([fractal(seed + axis, size, 1.6, 8) for axis in (1, 2)], -1)
    distances, owners = spatial.cKDTree(random.random((count, 2)), boxsize=1).query(points % 1, 2)
    return (distances[..., 1] - distances[..., 0]) * count ** 0.5, random.random(count)[owners[..., 0]]


def sample(field, u, v):
    """Reads a field at tile coordinates."""
    return ndimage.map_coordinates(field, [v * len(field), u * len(field)], order=1, mode="grid-wrap")


def ramp(values, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    share = np.clip((values - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def mix(first, second, share):
    """Blends two colours or pictures by a mask."""
    return first + (second - first) * share[..., None]


def linear(colour, gain=1.0):
    """The linear light of "#RRGGBB"."""
    return np.array([(int(colour[at:at + 2], 16) / 255) ** 2.2 * gain for at in (1, 3, 5)], np.float32)
