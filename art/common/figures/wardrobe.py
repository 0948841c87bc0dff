"""Cloth, footwear, hair and hardware to dress the bodies of anatomy.py in."""

import numpy as np

from common.figures.clay import Clay, Material
from common.figures.shapes import SIDES, ball, between, box, curve, limb, noise, ring, turn

LEATHER = Material("#4A3222", roughness=0.5)
RUBBER = Material("#1E2022", roughness=0.55)
STEEL = Material("#A9AFB2", roughness=0.38, metal=0.65)
BRASS = Material("#D6A04A", roughness=0.36, metal=0.65)


def creases(depth=1.3, size=(15, 4.6, 15), slant=0.55, seed=0):
    """A height for `Clay.emboss`: ridges of slack cloth, which sag toward the middle by `slant`."""
    def height(x, y, z):
        sagging = y - slant * np.sqrt(x * x + 6) + 3.5 * noise(x, y, z, 12, seed + 1)
        ridge = np.clip(1 - 1.7 * np.sqrt(noise(x, sagging, z, size, seed) ** 2 + 0.006), 0, 1)
        return depth * ridge * ridge * (0.8 + 0.6 * noise(x, y, z, 14, seed + 2))

    return height


def drapes(depth=2.0, seed=0):
    """A height for `Clay.emboss`: the long folds of hanging cloth."""
    return creases(depth, (5, 45, 9), 0, seed)


def garment(body, material, slack=1.2, folds=None):
    """Cloth over the whole of a body, to be cut to shape."""
    return body.shell(slack, material).emboss(folds or creases())


def belt(body, height, material=LEATHER, half_width=2.2):
    strap = body.shell(0.9, material).keep(between(height - half_width, height + half_width), blend=0.4)
    place = strap.front(1, height)
    buckle = Clay(STEEL, 0.25).add(box(place, (3.6, half_width + 0.7, 1), 0.7))
    return [strap, buckle.cut(box(place, (2.3, half_width - 0.5, 3), 0.4))]


def studs(cloth, places, material, radius=1.1):
    """Buttons or rivets at (x, y) places on a surface."""
    return Clay(material, 0.3).add(*[ball(cloth.front(x, y), radius) for x, y in places])


def boot(material, size=1.0, toecap=None, laced=True):
    """A boot, level, around its ankle. Turn it by `anatomy.stance`."""
    upper = Clay(material, 0.3).add(limb((0, 5, 0, 5), (0, -3, -1, 5.4)))
    upper.add(limb((0, -1, 2, 4.6), (0, -4.5, 11, 4.4)), ball((0, -4.6, 12.5), (6.2, 4.3, 6)), blend=2.5)
    upper.emboss(creases(0.5, (9, 2.5, 4), 0)).keep(between(-7.5, 12))
    if toecap:
        upper.stain(toecap, lambda x, y, z: 12.5 - z, soft=0.3)
    sole = Clay(RUBBER, 0.3).add(box((0, -8, 6.5), (6.6, 1.9, 13), 1.8)).keep(ball((0, -8, 7), (8.2, 30, 13.6)))
    lumps = [upper, sole]
    if laced:
        laces = Clay(Material("#B9A784"), 0.25)
        for height in (3.5, 1.5, -0.2):
            laces.add(*[limb((*upper.front(-side * 2.4, height), 0.5), (*upper.front(side * 2.4, height + 1.8), 0.5))
                        for side in SIDES])
        lumps.append(laces)
    return [lump.move(matrix=np.eye(3) * size) for lump in lumps]


def locks(material, paths, strands=5, scatter=1.6, seed=0):
    """Hair or weed: around each path of (x, y, z, radius) spheres, strands that part toward their tips."""
    random = np.random.default_rng(seed)
    hair = Clay(material, 0.28)
    for path in paths:
        for _ in range(strands):
            spheres = np.array(path, float)
            looseness = np.linspace(0.35, 1.3, len(path))[:, None]
            spheres[:, :3] += random.normal(0, scatter, (len(path), 3)) * looseness * (0.8, 1.3, 0.5)
            hair.add(curve(*spheres), blend=0.3)
    return hair


def links(material, points, size=2.4):
    """A chain with one link at each point."""
    metal = Clay(material, 0.3)
    for index, point in enumerate(points):
        step = np.subtract(points[min(index + 1, len(points) - 1)], points[max(index - 1, 0)])
        lie = turn(pitch=15 + 55 * (index % 2), roll=np.degrees(np.arctan2(step[1], step[0])))
        metal.add(ring(point, size, size * 0.34, lie))
    return metal
