"""The player's gloved hands and sleeves: chains of spheres, melted together by a voxel remesh."""

import math

import bpy
from mathutils import Vector, noise

from common.finishes import COLD_LIGHT, PARKERISED, RUBBER, STEEL, Finish, material
from common.hardsurface import around, spaced

LEATHER = Finish("#8C6A44", roughness=0.52, pattern="weave", grime=0.55)
ARMOUR = Finish("#26272A", roughness=0.38)
SLEEVE = Finish("#4C5838", roughness=0.85, pattern="weave", grime=0.65)
SKIN = Finish("#C08562", roughness=0.5, grime=0.3)
FINGER = 0.98


def _melt(gun, chains, finish, voxel=0.15):
    """One smooth body round chains of (point, radius)."""
    directions = [Vector((x * reach, y * reach, z)) for reach, z in ((0.45, -0.89), (0.89, -0.45), (1, 0),
                                                                     (0.89, 0.45), (0.45, 0.89))
                  for x, y in around(10, 1)]
    quads = [(row * 10 + (at - 1) % 10, row * 10 + at, row * 10 + 10 + at, row * 10 + 10 + (at - 1) % 10)
             for row in range(4) for at in range(10)] + [tuple(range(9, -1, -1)), tuple(range(40, 50))]
    vertices, faces = [], []
    for chain in chains:
        for (start, first), (end, last) in zip(chain, chain[1:]):
            for share in spaced(0, 1, 2 + int((end - start).length / 0.3)):
                faces += [[len(vertices) + index for index in quad] for quad in quads]
                vertices += [start.lerp(end, share) + way * (first + (last - first) * share) for way in directions]
    mesh = bpy.data.meshes.new("hand")
    mesh.from_pydata(vertices, [], faces)
    mesh.materials.append(material(finish))
    part = gun.add(mesh)
    remesh = part.modifiers.new("melt", "REMESH")
    remesh.voxel_size, remesh.use_smooth_shade = voxel, True
    part.modifiers.new("relax", "SMOOTH").iterations = 6


def _hand(gun, wrist, fingers, thumb, back):
    """A glove from its joints. Fingers run from the index to the little one; `back` points out of its back."""
    wrist, back = Vector(wrist), Vector(back).normalized()
    fingers = [[Vector(joint) for joint in finger] for finger in fingers]
    thumb = [Vector(joint) for joint in thumb]
    across = (fingers[0][0] - fingers[-1][0]).normalized()
    roots = [wrist + across * offset for offset in spaced(1.0, -1.0, 4)]
    chains = [[(root, 1.8), (finger[0], 1.25)] for root, finger in zip(roots, fingers)]
    chains += [list(zip(finger, (1.15, FINGER * 1.06, FINGER * 0.96, FINGER * 0.86))) for finger in fingers]
    chains += [list(zip([roots[0], *thumb], (1.9, 1.6, 1.18, 1.0))), [(thumb[0], 1.2), (fingers[0][0], 0.9)]]
    _melt(gun, chains, LEATHER)

    pads = [[(finger[0] + back * 0.55, 0.78) for finger in fingers]]
    for root, (knuckle, middle, *_) in zip(roots, fingers):
        pads.append([(knuckle + back * 0.7, 0.92), (knuckle.lerp(root, 0.1) + back * 0.75, 0.85)])
        pads.append([(knuckle.lerp(middle, share) + back * 0.52, 0.68) for share in (0.52, 0.82)])
        pads.append([(knuckle.lerp(root, share) + back * (0.95 + share * 0.55), 0.48) for share in (0.32, 0.7)])
    pads.append([(thumb[0].lerp(thumb[1], share) + back * (1.05 - share * 0.4), 0.7) for share in (0.3, 0.9)])
    _melt(gun, pads, ARMOUR, voxel=0.1)


def _forearm(gun, wrist, elbow, watch):
    """A cuff, a strip of bare wrist and a creased sleeve."""
    turn = (Vector(elbow) - Vector(wrist)).to_track_quat("X", "Z").to_euler()
    with gun.placed(wrist, [math.degrees(angle) for angle in turn]):
        gun.lathe([(-0.6, 2.3), (0.2, 2.7), (2.2, 2.8), (2.5, 2.5)], LEATHER, bevel=0)
        gun.tube(0.5, 1.8, 2.92, ARMOUR, bevel=0.15)
        gun.lathe([(2, 2.5), (5, 2.7), (9, 3.3)], SKIN, bevel=0)
        if watch:
            gun.tube(3, 4.7, 2.82, RUBBER)
            with gun.placed((3.85, 0, 0), (0, -90, 0)):
                gun.lathe([(2.5, 1.6), (3.4, 1.6), (3.6, 1.35)], STEEL, sides=12)
                gun.tube(3, 3.63, 1.15, PARKERISED)
                gun.text("18:42", (3.65, 0, 0), 1.0, COLD_LIGHT, turn=(0, 90, 0))
        rings = []
        for x in spaced(6, 40, 110):
            radius = 3.3 + (x - 6) * 0.06 + 0.6 * math.exp(-((x - 7.4) / 1.3) ** 4)
            folds = [1 - 2 * abs(noise.noise((x * 0.33 + y * 0.5, y * 0.9, z * 0.9))) for y, z in around(48, 1)]
            rings.append([(x, y * (radius + fold * 0.5), z * (radius + fold * 0.5))
                          for (y, z), fold in zip(around(48, 1), folds)])
        gun.loft(rings, SLEEVE, bevel=0).data.use_auto_smooth = False


def _trigger_hand(gun):
    """The right hand round a grip whose back begins at the origin."""
    fingers = [[(3.2, -2.9, -0.6), (7.2, -2.2, -0.8), (7.8, -0.4, -1.4), (7.2, 0.8, -1.6)]]
    fingers += [[(2.6 - row * 0.6, -3, z), (5.8 - row * 0.7, -1.8, z - 0.8), (5.8 - row * 0.7, 1, z - 0.9),
                 (3.8 - row * 0.7, 2.2, z - 0.7)] for row, z in enumerate((-3, -5, -7))]
    wrist = (-5, -1.9, -4.2)
    _hand(gun, wrist, fingers, [(-1.6, 1.1, -1.4), (1.6, 2.4, -0.2), (4.4, 2.3, 0.1)], back=(-0.2, -1, 0.3))
    _forearm(gun, wrist, (-30, -11, -15), watch=False)


def _cupping_hand(gun):
    """The left hand closed over the right one."""
    fingers = [[(5.2 - row * 0.7, 3.7, z), (8.2 - row * 0.8, 2.2, z - 1), (8.2 - row * 0.8, -0.8, z - 1.2),
                (6.6 - row * 0.8, -2.8, z - 1)] for row, z in enumerate((-2.7, -4.7, -6.7, -8.5))]
    wrist = (-2.6, 5.4, -6.2)
    _hand(gun, wrist, fingers, [(1.4, 3.9, -2.6), (5, 2.8, -0.7), (8, 2.2, -0.1)], back=(0, 1, 0.2))
    _forearm(gun, wrist, (-22, 22, -18), watch=True)


def _supporting_hand(gun):
    """The left hand on a hand guard whose near flank passes through the origin."""
    fingers = [[(x, 1.9, -3.3 - sag), (x + 1.3, 1.5, 0.2 - sag), (x + 1.9, 0.2, 1.9 - sag), (x + 2.2, -1.0, 2.3 - sag)]
               for x, sag in ((-3.6, 0.1), (-1.3, -0.1), (1, 0.1), (3.1, 0.7))]
    wrist = (-4.2, 3.4, -10)
    _hand(gun, wrist, fingers, [(-6, 0.8, -7), (-6, -2, -5.8), (-4.6, -4.6, -5)], back=(-0.15, 1, 0.15))
    _forearm(gun, wrist, (-20, 17, -27), watch=True)


def hold(gun, how):
    """Puts both hands on a gun."""
    with gun.group("hands"):
        with gun.placed((how.grip[0], 0, how.grip[1])):
            _trigger_hand(gun)
            if not how.support:
                _cupping_hand(gun)
        if how.support:
            x, z, half_width = how.support
            with gun.placed((x, half_width, z)):
                _supporting_hand(gun)
