"""The camera, shared by the renderer and by everything that is painted over a render."""

import math
from dataclasses import dataclass, replace

import numpy as np


@dataclass(frozen=True)
class View:
    """A pinhole camera looking along +y, with z up. Lengths are metres, `focal` and `rise` are pixels."""

    width: int
    height: int
    focal: float
    eye: tuple
    pitch: float = 0  # Degrees above the level.
    rise: float = 0  # How far the optical axis lies below the picture's middle; verticals stay upright.

    def scaled(self, factor):
        return replace(self, width=round(self.width * factor), height=round(self.height * factor),
                       focal=self.focal * factor, rise=self.rise * factor)

    def axes(self):
        """The rows are the camera's right, forward and up."""
        cos, sin = math.cos(math.radians(self.pitch)), math.sin(math.radians(self.pitch))
        return np.array([[1, 0, 0], [0, cos, sin], [0, -sin, cos]], np.float32)

    def project(self, point):
        """The column and row of a point, and its depth."""
        right, forward, up = self.axes() @ np.subtract(point, self.eye)
        return (self.width / 2 + self.focal * right / forward,
                self.height / 2 + self.rise - self.focal * up / forward, forward)

    def ray(self, column, row):
        """The unit direction through a pixel, or through arrays of them."""
        right = (column - self.width / 2) / self.focal
        up = (self.height / 2 + self.rise - row) / self.focal
        ray = np.stack([right, np.ones_like(right), up], -1) @ self.axes()
        return ray / np.linalg.norm(ray, axis=-1, keepdims=True)

    def rays(self):
        rows, columns = np.mgrid[:self.height, :self.width].astype(np.float32) + 0.5
        return self.ray(columns, rows)

    def ground_point(self, x, y):
        """The (x, y) on the ground that a picture point shows; picture points count from the bottom left."""
        ray = self.ray(float(x), float(self.height - y))
        return tuple(np.array(self.eye[:2]) - ray[:2] * self.eye[2] / ray[2])


# The horizon lies 512 pixels above the bottom edge, and from this height a monster at the game's scale stands
# about as tall as a man. Monsters appear some 30 m away, within 6 m of the axis, and attack from 4.3 m.
BATTLE_VIEW = View(2304, 1152, focal=1400, eye=(0, 0, 1.4), rise=64)
