"""Living faces and hair. The origin lies between the ears at eye level; a head is 15 wide and 23 tall."""

from dataclasses import dataclass

import numpy as np

from common.figures.clay import Clay, Material
from common.figures.shapes import SIDES, ball, curve, limb, noise, turn

EYE = Material("#D8D0C4", roughness=0.2, grime=0)
LASHES = "#1A100C"


@dataclass(frozen=True)
class Face:
    """`rugged` runs from 0, a fine jaw and a small nose, to 1. `smirk` lifts one corner of the mouth."""
    skin: Material
    hair: str
    lips: str
    iris: str = "#4A3018"
    rugged: float = 0.0
    smirk: float = 0.0

    def sculpt(self):
        """Answers the skin, then the eyes."""
        skin = self._skull()
        self._nose(skin)
        self._mouth(skin)
        eyes = Clay(EYE, 0.07)
        for side in SIDES:
            self._eye(skin, eyes, side)
            self._ear(skin, side)
        return [skin, eyes]

    def _skull(self):
        heavy = self.rugged
        skin = Clay(self.skin, 0.13).add(ball((0, 2.6, -0.6), (7.2, 8.4, 9.4)))
        skin.add(ball((0, -2.6, 2.4), (6.1 + 0.5 * heavy, 6.2, 6.1)), ball((0, -6.2, 5.6), (2.9, 2.7, 3.2)), blend=1.6)
        for side in SIDES:
            skin.add(limb((side * (3.7 + 1.6 * heavy), -4.8 - 2.2 * heavy, 0.8, 1.3),
                          (side * (0.6 + heavy), -8.7 - 1.4 * heavy, 6.6, 1.35 + 0.15 * heavy)), blend=2.4)
        for side in SIDES:
            skin.add(ball((side * 4.2, -2.3, 5.6), (1.9, 1.4, 2.1), turn(roll=side * 20)), blend=1.3)
            skin.stain("#B4483C", ball((side * 4.3, -3.2, 7), 1.6), 0.2, 1.8)
        return skin.add(limb((0, -4, -1.8, 3.9 + 1.4 * heavy), (0, -14, -2.4, 4 + 1.8 * heavy)), blend=1)

    def _nose(self, skin):
        size = 1 + 0.28 * self.rugged
        skin.add(limb((0, 0.4, 8.0, 0.5 * size), (0, -3.0, 9.5 + size * 0.4, 0.74 * size)), blend=0.9)
        skin.add(*[ball((side * size, -3.55, 8.8), 0.68 * size) for side in SIDES], blend=0.4)
        for side in SIDES:
            skin.stain("#2A120E", ball((side * 0.8 * size, -4.2, 9.3), (0.42, 0.3, 0.5)), 0.9, 0.15)

    def _mouth(self, skin):
        full = 1 - 0.3 * self.rugged

        def line(x):
            return -6.15 + self.smirk * (0.07 * x + 0.045 * x * x)

        def lip(rise, thickness, z, bow):
            return curve(*[(x, line(x) + rise * share, z - 0.2 * x * x, 0.16 + thickness * share)
                           for x, share in ((-2.35, 0), (-0.9, 1), (0, bow), (0.9, 1), (2.35, 0))])

        for shape in (lip(0.4, 0.36 * full, 8.85, 0.7), lip(-0.52, 0.47 * full, 8.7, 1)):
            skin.add(shape, blend=0.35).stain(self.lips, lambda *point, shape=shape: shape(*point) - 0.12, 0.9, 0.12)
        skin.stain("#2A0E0C", lambda x, y, z: np.maximum(np.abs(y - line(x)) - 0.09,
                                                         np.maximum(np.abs(x) - 2.5, 5 - z)), 0.95, 0.08)

    def _eye(self, skin, eyes, side):
        centre = np.array((side * 3.1, 0, 6.35))
        skin.cut(ball((side * 3.1, 0.1, 9.3), (2.2, 1.2, 1.8)), blend=1.2).add(ball(centre, 1.72), blend=0.5)
        ridge = 0.5 + 0.35 * self.rugged
        skin.add(curve((side * 1.1, 1.1, 7.9, ridge), (side * 3.3, 1.75, 7.5, ridge), (side * 5.3, 1.6, 5.6, ridge)),
                 blend=0.8)

        def opening(x, y, z):
            across = side * x - 3.15
            lens = np.abs(y - 0.09 * across) - 0.5 * (1 - (across / 1.4) ** 2)
            return np.maximum(lens, 6.4 - z)

        skin.cut(opening, blend=0.1).stain("#4A2C28", ball(centre + (0, 0.1, 1), (2, 1.1, 2)), 0.45, 0.6)
        skin.stain(LASHES, lambda x, y, z: opening(x, y - 0.1, z) - 0.16, 0.95, 0.08)
        brow = curve((side * 1.1, 1.15, 0, 0.42), (side * 4.2, 2.25, 0, 0.38), (side * 5.7, 1.7, 0, 0.12))
        skin.stain(self.hair, lambda x, y, z: np.maximum(brow(x, y, 0) - 0.15 * self.rugged, 3 - z), 0.95, 0.12)
        pupil = centre + (-0.2, 0.12, 1.45)
        eyes.add(ball(centre, 1.48)).stain(LASHES, ball(pupil, 0.66), soft=0.05)
        eyes.stain(self.iris, ball(pupil, 0.54), soft=0.08).stain("#050303", ball(pupil, 0.26), soft=0.04)

    @staticmethod
    def _ear(skin, side):
        skin.add(ball((side * 7.3, -1.2, -0.6), (0.7, 2.7, 1.6), turn(pitch=-12, yaw=-side * 22)), blend=0.4)
        skin.cut(ball((side * 8, -1.1, -0.2), (0.7, 1.6, 0.85)), blend=0.3)


def hair(colour):
    return Material(colour, roughness=0.5, grime=0.35)


def scalp(colour, thickness=0.7):
    """Hair combed back from the brow, the temples and the nape."""
    cap = Clay(hair(colour), 0.16).add(ball((0, 2.4, -0.8), np.add((7.2, 8.6, 9.4), thickness)),
                                       ball((0, -2.5, -3.6), (6.3, 5.2, 5.6)), blend=1.5)
    cap.emboss(lambda x, y, z: 0.3 * noise(np.arctan2(x, y + 1) * 8, z, 0 * y, (0.35, 9, 1)))
    return cap.cut(ball((0, -2.5, 8), (7.6, 9.2, 7)), *[ball((side * 7.5, -2.6, 0), (3, 4.2, 2.8)) for side in SIDES],
                   blend=0.5)


def tress(colour, path, strands=26, seed=0):
    """A gathered lock that follows a path of (x, y, z, radius) spheres."""
    random = np.random.default_rng(seed)
    lock = Clay(hair(colour), 0.16).add(curve(*np.multiply(path, (1, 1, 1, 0.8))))
    for _ in range(strands):
        spheres = np.array(path, float)
        way = random.normal(size=3) + random.normal(0, 0.3, (len(path), 3))
        spheres[:, :3] += way / np.linalg.norm(way, axis=1, keepdims=True) * (spheres[:, 3:] * 0.8 + 0.2)
        spheres[:, 3] = spheres[:, 3] * 0.2 + 0.12
        lock.add(curve(*spheres), blend=0.1)
    return lock


def beard(colour):
    whiskers = Clay(hair(colour), 0.13).add(ball((0, -10.2, 5.6), (4.6, 4.2, 4.3)))
    for side in SIDES:
        whiskers.add(curve((side * 6.5, -1.5, 2, 0.7), (side * 5.6, -7, 2.6, 2), (side * 2, -10.4, 6, 2.4)), blend=1.5)
    whiskers.cut(ball((0, -6.2, 9), (2.5, 1.4, 3)), blend=0.5)
    whiskers.add(*[curve((side * 0.4, -4.9, 9.3, 0.6), (side * 2.6, -5.3, 8.6, 0.85), (side * 3.3, -8.4, 7.8, 0.7))
                   for side in SIDES], blend=0.3)
    whiskers.emboss(lambda x, y, z: 0.28 * noise(x, y, z, (0.3, 2.6, 0.4)))
    return whiskers.stain("#3E3A38", lambda x, y, z: 5 - np.abs(x) + 4 * noise(x, y, z, (0.3, 3, 0.4), 2), 0.8, 2)
