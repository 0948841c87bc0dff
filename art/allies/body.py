"""Living bodies, in centimetres. A person faces +z with the waist at the origin, so their right side is -x."""

from dataclasses import dataclass

import numpy as np

from common.figures import anatomy, wardrobe
from common.figures.clay import Clay, Material
from common.figures.shapes import SIDES, ball, chain, curve, limb, noise, turn

UPPER_ARM, FOREARM = 29.0, 26.0
# Where the wrist lies from the middle of what a right hand grips.
WRIST = np.array((-7.5, -1.8, -1.6))


@dataclass(frozen=True)
class Physique:
    skin: Material
    shoulders: float = 20
    waist: float = 14.5
    girth: float = 0.95
    bust: float = 0

    def trunk(self):
        build = anatomy.Build(self.shoulders, self.waist, 0, 36, 0, 0, 0, 0, self.girth * 0.9, self.bust)
        return anatomy.trunk(build, self.skin)

    def shoulder(self, side):
        return np.array((side * self.shoulders, 34.0, -1))

    def trousers(self, material):
        """Hips and legs as far as the knees, which no picture passes."""
        hip, thigh = self.waist * 0.55, 8 + self.girth * 1.6
        cloth = Clay(material, 0.5).add(ball((0, -6, 0), (self.waist + 1.6, 14, self.waist * 0.8)))
        for side in SIDES:
            cloth.add(ball((side * hip, -16, -3), (9.5, 11, 10.5)),
                      limb((side * hip, -15, 0, thigh), (side * 18, -60, side * 9, 7)), blend=3)
        return cloth.emboss(wardrobe.creases(1.1, (16, 5, 16), 0.7))


class Arm:
    """An arm that hangs from the origin, its forearm swung `bend` degrees toward +z."""

    def __init__(self, physique, side, bend):
        self.physique, self.side = physique, side
        self.swing = turn(pitch=-bend)

    def lower(self, along, out=0.0, front=0.0):
        """A point `along` the forearm from the elbow."""
        return self.swing @ (self.side * out, -along, front) + (0, -UPPER_ARM, 0)

    def reach(self, x, y, z):
        """How far down the arm a point lies."""
        heading = self.swing @ (0, -1, 0)
        below_elbow = (y + UPPER_ARM) * heading[1] + z * heading[2]
        share = np.clip(0.5 + (below_elbow - y - UPPER_ARM) / 6, 0, 1)
        return -y + share * (UPPER_ARM + below_elbow + y)

    def stretch(self, start, end):
        """The region between two reaches."""
        return lambda *point: np.abs(self.reach(*point) - (start + end) / 2) - (end - start) / 2

    def bare(self):
        girth, side = self.physique.girth, self.side
        flesh = Clay(self.physique.skin, 0.32).add(chain((0, 0, 0, 5.2 * girth), (0, -UPPER_ARM, 0, 3.9 * girth),
                                                         (*self.lower(FOREARM), 2.7)))
        return flesh.add(ball((side * 0.6, -3, 0), np.multiply((6.2, 9.4, 6.4), girth)),
                         ball((0, -17, 1.9 * girth), (4.1 * girth, 8.5, 4.4 * girth)),
                         ball((side * 0.7, -14, -1.8 * girth), (4.4 * girth, 9.5, 4.3 * girth)),
                         ball(self.lower(8, 0.5, 0.4), (4.4 * girth, 10.5, 4.4 * girth), self.swing), blend=1.2)

    def sleeve(self, material, length=52, slack=0.8):
        """Cloth that bunches at the elbow and ends in a cuff."""
        def folds(x, y, z):
            along = self.reach(x, y, z)
            wave = noise(x, along + 0.45 * z + 2.5 * noise(x, y, z, 8, 4), z, (10, 3.4, 12), self.side + 2)
            ridge = np.clip(1 - 1.7 * np.sqrt(wave ** 2 + 0.01), 0, 1) ** 2
            cuff = np.clip(3 - np.abs(along - length + 2) * 1.2, 0, 0.8)
            return np.maximum(ridge * (0.45 + 1.1 * np.exp(-((along - UPPER_ARM) / 13) ** 2)), cuff * 1.2)

        return self.bare().shell(slack, material).emboss(folds).keep(self.stretch(-20, length), blend=0.5)


def glove(material, side, radius=2.0):
    """A hand closed round a bar that runs along z, index finger uppermost, wrist toward -x."""
    flip = np.array((1, -side, 1))

    def around(degrees, z, thickness, gap=0.0):
        angle, reach = np.radians(degrees), radius + thickness + gap
        return (*(flip * (reach * np.cos(angle) * 1.15, reach * np.sin(angle), z)), thickness)

    wrist = (*(WRIST * flip), 2.7)
    hand = Clay(material, 0.2).add(ball(wrist[:3], 3.25))
    lanes = (3.0, 0.95, -1.1, -3.05)
    hand.add(*[limb((*wrist[:2], wrist[2] + z * 0.3, 2), around(-88, z, 1.25, 0.3)) for z in lanes], blend=1)
    for z in lanes:
        hand.add(chain(around(-88, z, 1.3, 0.5), around(-18, z - 0.3, 1.04, 0.4), around(42, z - 0.4, 0.96),
                       around(88, z - 0.4, 0.86)), ball(around(-88, z, 1.3, 1.3)[:3], 0.9), blend=0.15)
    thumb = curve((*wrist[:3], 2.3), around(175, 2, 1.8), around(115, 4, 1.2), around(55, 4.2, 0.95))
    return hand.add(thumb, blend=0.8)
