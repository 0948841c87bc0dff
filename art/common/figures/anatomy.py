"""Bare bodies, piece by piece, for a person about 200 units tall who faces the viewer.

A limb hangs from its joint at the origin; a trunk stands on its waist. `side` is -1 for the viewer's left.
"""

from dataclasses import dataclass

import numpy as np

from common.figures.clay import Clay, Material
from common.figures.shapes import SIDES, ball, box, chain, curve, limb, turn

NAIL = Material("#2E2620", roughness=0.35)


@dataclass(frozen=True)
class Build:
    """A body's proportions. Widths run from the middle to the joint; `girth` thickens the limbs."""
    shoulders: float
    waist: float
    hips: float
    trunk: float
    upper_arm: float
    forearm: float
    thigh: float
    shin: float
    girth: float = 1.0
    bust: float = 0.0


def trunk(build, skin, ribs=0.0):
    """Waist to neck. `ribs` from 0 to 1 starves it."""
    width, height, girth = build.shoulders, build.trunk, build.girth
    depth = 0.58 * width
    body = Clay(skin).add(ball((0, 0.6 * height, 0), (0.84 * width, 0.47 * height, depth)))
    body.add(ball((0, 0.1 * height, 0), (build.waist, 0.36 * height, 0.7 * build.waist)), blend=7)
    body.add(limb((0, height - 4, -2, 7 * girth), (0, height + 12, 2, 5.5 * girth)), blend=3)
    for side in SIDES:
        body.add(limb((side * 3, height + 7, -4, 5 * girth), (side * (width - 1), height - 2, -1, 6 * girth)), blend=5)
        body.add(ball((side * 0.4 * width, 0.74 * height, 0.6 * depth), (0.42 * width, 0.15 * height, 0.42 * depth),
                      turn(roll=side * 14)), blend=2)
        if build.bust:
            body.add(ball((side * 0.38 * width, 0.62 * height, 0.8 * depth), build.bust), blend=4)
        collarbone = [(*body.front(side * share * width, height + rise, -0.5), 1.5)
                      for share, rise in ((0.1, -4), (0.45, -2), (0.85, 1))]
        body.add(curve(*collarbone), limb(collarbone[0], (side * 5, height + 13, 4, 1.8)), blend=1.5)
    if ribs:
        body.cut(ball(body.front(0, 0.2 * height, 4), (0.45 * width, 0.22 * height, 7)), blend=4)
        body.emboss(lambda x, y, z: ribs * 1.1 * _rib_pattern(x, y / height))
    return body


def _rib_pattern(x, rise):
    arc = rise + 0.011 * np.abs(x) - 0.0005 * x * x
    cage = np.clip((0.3 - np.abs(arc - 0.6)) * 14, 0, 1) * np.clip(np.abs(x) / 2 - 0.5, 0, 1)
    return cage * (np.abs(np.sin(arc * 36)) - 0.7) * 1.4


def upper_arm(build, skin, side):
    length, girth = build.upper_arm, build.girth
    arm = Clay(skin).add(limb((0, 0, 0, 6 * girth), (0, -length, 0, 4.9 * girth)))
    return arm.add(ball((side * 0.6 * girth, -4, 0), (6.6 * girth, 10.5, 6.8 * girth)),
                   ball((-side * 0.6, -0.58 * length, 2.6 * girth), (4.9 * girth, 0.3 * length, 4.8 * girth)),
                   ball((side * 2 * girth, -0.48 * length, -1), (4.6 * girth, 0.3 * length, 5 * girth)), blend=1.5)


def forearm(build, skin, side):
    """Runs on above the elbow, for a seam."""
    length, girth = build.forearm, build.girth
    arm = Clay(skin, 0.3).add(chain((0, 9, 0, 4.9 * girth), (0, 0, 0, 4.9 * girth), (0, -length, 0, 3.2 * girth)))
    arm.add(ball((side * 1.9 * girth, -0.24 * length, girth), (4.3 * girth, 0.33 * length, 4.4 * girth),
                 turn(roll=-side * 6)),
            ball((-side * 1.7 * girth, -0.32 * length, 0), (3.8 * girth, 0.32 * length, 4 * girth)), blend=1.4)
    for lane in (-1.4, 1.2):
        sinew = [(*arm.front(lane * girth * spread, -share * length, -0.35), 0.7)
                 for share, spread in ((0.3, 1.9), (0.55, 0.6), (0.75, 1.2), (0.98, 0.9))]
        arm.add(curve(*sinew), blend=0.8)
    return arm


def hand(skin, side, curl=25, spread=11, claws=2.5):
    """The back of a hand hanging from its wrist; it runs on above, for a seam. Answers the flesh and the nails.

    Each joint bends away from the viewer by `curl` degrees, and the fingers fan out `spread` degrees apart.
    """
    flesh = Clay(skin, 0.22).add(limb((0, 6, 0, 3.3), (0, -1, 0, 3.1)))
    flesh.add(box((0, -6.5, 0), (4.5, 4.8, 2), 1.9), blend=2.5)
    nails = Clay(NAIL, 0.2)
    digits = [((side * lane * 2.6, -11.2 + 0.4 * lane * lane, 0.5), side * lane * spread, length)
              for lane, length in ((-1.5, 4.6), (-0.5, 5.1), (0.5, 4.8), (1.5, 3.8))]
    for root, fan, length in digits + [((-side * 3.6, -4, 0), -side * (32 + spread), 4.0)]:
        joints = [np.array(root, float)]
        for index, share in enumerate((1.15, 0.85, 0.65)):
            heading = turn(pitch=curl * (index + 0.2), roll=fan * (1 - 0.22 * index)) @ (0, -1, 0)
            joints.append(joints[-1] + heading * length * share)
        flesh.add(limb((root[0] * 0.3, -1.5, 1.7, 0.6), (*np.add(root, (0, 0, 1.2)), 0.7)), blend=0.9)
        flesh.add(chain(*[(*joint, radius) for joint, radius in zip(joints, (1.45, 1.15, 1.05, 0.9))]),
                  *[ball(joint, radius) for joint, radius in zip(joints, (1.85, 1.5, 1.25))], blend=0.5)
        nails.add(limb((*(joints[-1] + (0, 0, 0.25)), 0.85), (*(joints[-1] + heading * claws), 0.25)))
    return [flesh, nails]


def pelvis(build, skin):
    """Hangs from the waist; the hip joints lie 12 below it, and the legs run on for a seam."""
    seat = Clay(skin).add(ball((0, -4, 0), (build.waist, 13, 0.72 * build.waist)))
    return seat.add(*[limb((side * build.hips * 0.85, -10, 0, 8.2 * build.girth),
                           (side * build.hips, -30, 0, 8.2 * build.girth)) for side in SIDES],
                    ball((0, -15, 2), 7), blend=3)


def thigh(build, skin, side):
    """Runs on below the knee, for a seam."""
    length, girth = build.thigh, build.girth
    leg = Clay(skin).add(chain((0, 0, 0, 8.6 * girth), (0, -length, 0, 5.7 * girth), (0, -length - 11, 0, 5.7 * girth)))
    return leg.add(ball((side * 1.8, -0.4 * length, 2), (7.4 * girth, 0.4 * length, 7.5 * girth)),
                   ball((-side * 2.6, -0.74 * length, 2), (4.4 * girth, 0.18 * length, 5 * girth)),
                   ball((0, -length + 1, 4.2 * girth), (3.4 * girth, 4, 2.6)), blend=2)


def shin(build, skin, side):
    length, girth = build.shin, build.girth
    leg = Clay(skin).add(limb((0, 0, 0, 5.6 * girth), (0, -length, 0, 3.3 * girth)))
    return leg.add(ball((-side * 0.6, -0.3 * length, -2), (6.5 * girth, 0.3 * length, 6 * girth)),
                   limb((0, -4, 4.4 * girth, 1.6), (0, -length + 2, 2.2 * girth, 1.2)), blend=2)


def stance(side):
    """Turns a foot out, and tips it as if seen from standing height."""
    return turn(pitch=24) @ turn(yaw=side * 24)


def foot(skin, side):
    """A bare foot, level, under its ankle. Turn it by `stance`."""
    flesh = Clay(skin, 0.28).add(limb((0, 3, 0, 3.1), (0, -4, -1, 3.8)))
    flesh.add(limb((0, -1, 1, 3), (0, -5.5, 10, 2.8)), box((0, -6, 9), (5, 2, 5), 1.9),
              *[ball((edge * 2.8, 0, 0), 1.6) for edge in SIDES], blend=2)
    for index in range(5):
        x, size = side * (index * 2.15 - 3.9), 1.65 - 0.14 * index
        flesh.add(chain((x * 0.5, -3, 5, 0.7), (x, -5, 13 - index * 0.6, size * 0.8),
                        (x * 1.2, -6.6, 18 - index, size)), blend=0.5)
    return flesh


def moved(lumps, offset=(0, 0, 0), matrix=np.eye(3)):
    """Moves several lumps as one."""
    return [lump.move(offset, matrix) for lump in lumps]
