"""Signed distance shapes and noise, the vocabulary of sculpting.

Space is x to the right, y up and z toward the viewer. A *region* is any function of (x, y, z) arrays that is
negative inside; a `Shape` is a region that also knows its bounding box.
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy import ndimage
from scipy.spatial.transform import Rotation

SIDES = (-1, 1)
_LATTICE = np.random.default_rng(7).uniform(-1, 1, (32, 32, 32)).astype(np.float32)


@dataclass(frozen=True)
class Shape:
    distance: Callable
    low: np.ndarray
    high: np.ndarray

    def __call__(self, x, y, z):
        return self.distance(x, y, z)


def turn(pitch=0, yaw=0, roll=0):
    """A rotation matrix, in degrees. Pitch tips the front down, yaw turns it right, roll is anticlockwise."""
    return Rotation.from_euler("xyz", (pitch, yaw, roll), degrees=True).as_matrix()


def _placed(distance, centre, reach, rotation):
    """Moves a distance function from the origin, where it spans plus and minus `reach`, to its place."""
    centre = np.asarray(centre, float)
    reach = np.abs(turn() if rotation is None else rotation) @ np.broadcast_to(reach, 3)

    def moved(x, y, z):
        local = [axis - float(origin) for axis, origin in zip((x, y, z), centre)]
        if rotation is not None:
            local = [sum(float(weight) * axis for weight, axis in zip(row, local)) for row in rotation.T]
        return distance(*local)

    return Shape(moved, centre - reach, centre + reach)


def ball(centre, radii, rotation=None):
    """A sphere, or an ellipsoid when given three radii."""
    a, b, c = map(float, np.broadcast_to(radii, 3))

    def distance(x, y, z):
        scaled = np.sqrt((x / a) ** 2 + (y / b) ** 2 + (z / c) ** 2) + 1e-6
        slope = np.sqrt((x / a ** 2) ** 2 + (y / b ** 2) ** 2 + (z / c ** 2) ** 2) + 1e-6 / min(a, b, c)
        return scaled * (scaled - 1) / slope

    return _placed(distance, centre, (a, b, c), rotation)


def box(centre, half, rounding=0.5, rotation=None):
    def distance(*point):
        x, y, z = (np.abs(axis) - (size - rounding) for axis, size in zip(point, half))
        outside = np.sqrt(np.maximum(x, 0) ** 2 + np.maximum(y, 0) ** 2 + np.maximum(z, 0) ** 2)
        return outside + np.minimum(np.maximum(np.maximum(x, y), z), 0) - rounding

    return _placed(distance, centre, half, rotation)


def ring(centre, radius, thickness, rotation=None):
    """A torus that faces the viewer."""
    return _placed(lambda x, y, z: np.hypot(np.hypot(x, y) - radius, z) - thickness, centre,
                   (radius + thickness, radius + thickness, thickness), rotation)


def disc(centre, radius, half_depth, rounding=0.5, rotation=None):
    """A cylinder whose flat side faces the viewer."""
    def distance(x, y, z):
        across, along = np.hypot(x, y) - radius + rounding, np.abs(z) - half_depth + rounding
        outside = np.hypot(np.maximum(across, 0), np.maximum(along, 0))
        return outside + np.minimum(np.maximum(across, along), 0) - rounding

    return _placed(distance, centre, (radius, radius, half_depth), rotation)


def limb(start, end):
    """A tapered capsule between two spheres, each (x, y, z, radius)."""
    start, end = np.asarray(start, float), np.asarray(end, float)
    dx, dy, dz, growth = map(float, end - start)
    squared = dx * dx + dy * dy + dz * dz + 1e-9

    def distance(x, y, z):
        x, y, z = x - float(start[0]), y - float(start[1]), z - float(start[2])
        along = np.clip((x * dx + y * dy + z * dz) / squared, 0, 1)
        gap = np.sqrt((x - along * dx) ** 2 + (y - along * dy) ** 2 + (z - along * dz) ** 2)
        return gap - float(start[3]) - along * growth

    return Shape(distance, np.minimum(start[:3] - start[3], end[:3] - end[3]),
                 np.maximum(start[:3] + start[3], end[:3] + end[3]))


def union(shapes):
    shapes = list(shapes)

    def distance(x, y, z):
        nearest = shapes[0](x, y, z)
        for shape in shapes[1:]:
            nearest = np.minimum(nearest, shape(x, y, z))
        return nearest

    return Shape(distance, np.min([shape.low for shape in shapes], 0), np.max([shape.high for shape in shapes], 0))


def chain(*spheres):
    """Limbs through a run of spheres, with a corner at each."""
    return union(map(limb, spheres, spheres[1:]))


def curve(*spheres):
    """A chain with its corners rounded off."""
    points = np.asarray(spheres, float)
    for _ in range(2):
        cuts = np.stack([0.75 * points[:-1] + 0.25 * points[1:], 0.25 * points[:-1] + 0.75 * points[1:]], 1)
        points = np.vstack([points[0], cuts.reshape(-1, 4)[1:-1], points[-1]])
    return chain(*points)


def noise(x, y, z, size, seed=0):
    """Smooth noise from -1 to 1 whose bumps are `size` (one number or three) across."""
    coordinates = []
    skewed = (x + 0.21 * z, y + 0.13 * x, z - 0.17 * x)  # Keeps the lattice from showing.
    for axis, span, shift in zip(np.broadcast_arrays(*skewed), np.broadcast_to(size, 3), (5.3, 11.7, 17.1)):
        position = axis / span + seed * shift
        cell = np.floor(position)
        within = position - cell
        coordinates.append(cell % 32 + within * within * (3 - 2 * within))
    return ndimage.map_coordinates(_LATTICE, coordinates, order=1, mode="grid-wrap")


def rough(x, y, z, size, seed=0):
    """Noise with finer noise on it."""
    return sum(noise(x, y, z, np.divide(size, 2.3 ** octave), seed + octave) * 0.72 * 0.5 ** octave
               for octave in range(3))


def ragged(region, depth=2.5, size=4, seed=0):
    """A region with a torn edge."""
    return lambda x, y, z: region(x, y, z) + depth * rough(x, y, z, size, seed)


def blotches(size, level=0.25, seed=0):
    """Scattered patches, fewer as `level` rises."""
    return lambda x, y, z: (level - rough(x, y, z, size, seed)) * float(np.min(size))


def below(height):
    return lambda x, y, z: y - height


def above(height):
    return lambda x, y, z: height - y


def between(low, high):
    return lambda x, y, z: np.abs(y - (low + high) / 2) - (high - low) / 2


def stripe(start, end, half_width):
    """A band from one (x, y) to another, through the whole depth."""
    line = limb((*start, 0, half_width), (*end, 0, half_width))
    return lambda x, y, z: line(x, y, 0)
