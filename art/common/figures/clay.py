"""Sculpting in a voxel field: blend shapes on, carve them off, peel cloth from a body, and paint the result."""

import copy
from dataclasses import dataclass

import numpy as np
from scipy import ndimage

from common.figures.shapes import Shape, noise, rough

_FAR = 12.0


def linear(colour):
    """A "#RRGGBB" colour as linear light."""
    return (np.array([int(colour[index:index + 2], 16) for index in (1, 3, 5)]) / 255) ** 2.2


@dataclass(frozen=True)
class Material:
    colour: str
    roughness: float = 0.8
    metal: float = 0.0
    glow: float = 0.0
    grime: float = 0.5  # How much dirt mottles the surface.


@dataclass
class Mesh:
    vertices: np.ndarray
    quads: np.ndarray
    colours: np.ndarray
    material: Material


def _smooth_minimum(a, b, blend):
    if blend == 0:
        return np.minimum(a, b)
    overlap = np.maximum(blend - np.abs(a - b), 0)
    return np.minimum(a, b) - overlap * overlap / (4 * blend)


class Clay:
    """A lump of one material. Its grid grows as shapes are added, and every tool answers the lump, so calls chain."""

    def __init__(self, material, voxel=0.4):
        self.material = material
        self.voxel = voxel
        self._field = None
        self._corner = None
        self._stains = []
        self._matrix = np.eye(3)
        self._offset = np.zeros(3)

    def add(self, *shapes, blend=0.0):
        """Joins shapes on, filling the creases to about `blend` wide."""
        for shape in shapes:
            low, high = self._cells(shape, blend)
            self._grow(low, high)
            window, points = self._window(low, high)
            self._field[window] = _smooth_minimum(self._field[window], shape(*points), blend)
        return self

    def cut(self, *regions, blend=0.0):
        for region in regions:
            if isinstance(region, Shape):
                window, points = self._window(*self._cells(region, blend))
            else:
                window, points = self._where(self._field < 2 + blend)
            self._field[window] = -_smooth_minimum(-self._field[window], region(*points), blend)
        return self

    def keep(self, region, blend=0.0):
        """Cuts away all that lies outside a region."""
        return self.cut(lambda x, y, z: -region(x, y, z), blend=blend)

    def emboss(self, height):
        """Raises the surface by `height(x, y, z)`, which must stay within about 3."""
        window, points = self._where(np.abs(self._field) < 4)
        self._field[window] -= height(*points)
        return self

    def shell(self, thickness, material):
        """A new lump that coats this one. Wherever it is cut, this one shows through."""
        coat = copy.copy(self)
        coat.material, coat._field, coat._stains = material, self._field - thickness, []
        return coat

    def stain(self, colour, region, strength=1.0, soft=0.4):
        """Paints a region, fading over `soft` either side of its edge."""
        self._stains.append((linear(colour), region, strength, soft))
        return self

    def move(self, offset=(0, 0, 0), matrix=np.eye(3)):
        """Turns or scales the finished lump about the origin, then shifts it. The tools still work unmoved."""
        self._matrix, self._offset = matrix @ self._matrix, matrix @ self._offset + offset
        return self

    def front(self, x, y, lift=0.0):
        """The point `lift` before the surface that the viewer sees at (x, y): where to sew a button."""
        column, row = np.clip(np.round(np.array((x, y)) / self.voxel).astype(int) - self._corner[:2], 0,
                              np.array(self._field.shape[:2]) - 1)
        depths = self._field[column, row]
        layer = np.flatnonzero(depths <= max(depths.min(), 0))[-1]
        return x, y, (layer + self._corner[2]) * self.voxel + lift

    def mesh(self):
        cells, quads = _surface_net(np.pad(self._field, 1, constant_values=_FAR))
        cells -= 1
        points = (cells + self._corner) * self.voxel
        return Mesh((points @ self._matrix.T + self._offset).astype(np.float32), quads,
                    self._paint(points, cells).astype(np.float32), self.material)

    def _paint(self, points, cells):
        x, y, z = points.T
        colours = np.tile(linear(self.material.colour), (len(points), 1))
        for colour, region, strength, soft in self._stains:
            share = np.clip(0.5 - region(x, y, z) / (2 * soft), 0, 1)
            colours += (colour - colours) * (strength * share * share * (3 - 2 * share))[:, None]
        if self.material.glow:
            return colours
        dirt = np.clip(0.35 + 0.9 * rough(x, y, z, (7, 11, 7), 3) + 0.25 * noise(x, y, z, 0.7), 0, 1)
        colours *= 1 - self.material.grime * dirt[:, None] * np.array((0.8, 0.88, 1.0))
        # A blurred field bulges out of creases and sinks into ridges: darken the first and wear the second bright.
        blurred = ndimage.uniform_filter(np.clip(self._field, -2, 2), 7)
        ridge = ndimage.map_coordinates(blurred, cells.T, order=1) / self.voxel
        return np.clip(colours * np.clip(0.92 + 1.1 * ridge, 0.3, 1.22)[:, None], 0, 0.95)

    def _cells(self, shape, blend):
        margin = blend + 13 * self.voxel
        return (np.floor((shape.low - margin) / self.voxel).astype(int),
                np.ceil((shape.high + margin) / self.voxel).astype(int))

    def _grow(self, low, high):
        if self._field is None:
            self._field, self._corner = np.full(high - low, _FAR, np.float32), low
        before = np.maximum(self._corner - low, 0)
        after = np.maximum(high - self._corner - self._field.shape, 0)
        if before.any() or after.any():
            self._field = np.pad(self._field, list(zip(before, after)), constant_values=_FAR)
            self._corner = self._corner - before

    def _window(self, low, high):
        low, high = (np.clip(cell - self._corner, 0, self._field.shape) for cell in (low, high))
        axes = [((np.arange(start, end) + corner) * self.voxel).astype(np.float32)
                for start, end, corner in zip(low, high, self._corner)]
        return tuple(map(slice, low, high)), np.meshgrid(*axes, indexing="ij", sparse=True)

    def _where(self, chosen):
        cells = np.nonzero(chosen)
        return cells, [((axis + corner) * self.voxel).astype(np.float32) for axis, corner in zip(cells, self._corner)]


def _surface_net(field):
    """Meshes the zero level: a quad across each grid edge that it crosses, a vertex in each cell that it enters."""
    crossings, corners = [], []
    steps = np.eye(3, dtype=int)
    inside = field < 0
    for axis in range(3):
        edges = np.argwhere(np.diff(inside, axis=axis))
        near, far = field[tuple(edges.T)], field[tuple((edges + steps[axis]).T)]
        crossings.append(edges + np.outer(near / (near - far), steps[axis]))
        u, v = steps[(axis + 1) % 3], steps[(axis + 2) % 3]
        around = np.stack([np.ravel_multi_index((edges - back).T, field.shape) for back in (u + v, v, 0, u)], 1)
        corners.append(np.where((near < 0)[:, None], around, around[:, ::-1]))
    _, quads = np.unique(np.concatenate(corners), return_inverse=True)
    quads = quads.ravel()
    sums = [np.bincount(quads, np.repeat(axis, 4)) for axis in np.concatenate(crossings).T]
    return np.stack(sums, 1) / np.bincount(quads)[:, None], quads.reshape(-1, 4).astype(np.int32)
