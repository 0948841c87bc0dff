"""Seeded noise for pictures that are computed rather than drawn."""

import numpy as np
from PIL import Image


def smoothstep(start, end, value):
    """0 at `start`, 1 at `end`, and an S-curve between; `end` may be the smaller."""
    along = np.clip((value - start) / (end - start), 0, 1)
    return along * along * (3 - 2 * along)


def fractal(random, shape, size, octaves=4, roughness=0.62):
    """Cloudy noise around 0 with a spread of 1. `size` is that of its largest blots: a number or (rows, columns)."""
    total = np.zeros(shape, np.float32)
    for octave in range(octaves):
        cells = np.ceil(np.array(shape) / np.maximum(np.array(size) / 2 ** octave, 1)).astype(int) + 1
        grid = Image.fromarray(random.standard_normal(cells, np.float32))
        total += np.asarray(grid.resize(shape[::-1], Image.BICUBIC)) * roughness ** octave
    return (total - total.mean()) / total.std()
