"""The player's gloved hands and sleeves: chains of spheres, melted together by a voxel remesh."""

import math

import bpy
from mathutils import Vector, noise

from common.finishes import COLD_LIGHT, PARKERISED, RUBBER, STEEL, Finish, material
from common.hardsurface import around, spaced

LEATHER = Finish("#6C5638", roughness=0.68, pattern="weave", grime=0.55)
ARMOUR = Finish("#26272A", roughness=0.38)
SLEEVE = Finish("#4C5838", roughness=0.85, pattern="weave", grime=0.65)
SKIN = Finish("#BA8566", roughness=0.48, grime=0.45)
NAIL = Finish("#D6A894", roughness=0.3, grime=0.2)
TRIM = Finish("#2E2820", roughness=0.7)
SIZE = 0.9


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


def _digit(gun, joints, radii, back):
    """A bare finger or thumb through its last joints, with its nail."""
    _melt(gun, [list(zip(joints, radii))], SKIN, voxel=0.1)
    along = (joints[-1] - joints[-2]).normalized()
    outward = (back - along * back.dot(along)).normalized() * radii[-1] * 0.42
    _melt(gun, [[(joints[-1] + outward - along * reach, radii[-1] * 0.64) for reach in (-0.1, 0.55)]], NAIL, voxel=0.08)


def _hem(gun, at, towards, radius):
    """The stitched end of a glove's finger."""
    with _along(gun, at, towards):
        gun.lathe([(-0.3, radius * 0.95), (-0.15, radius * 1.06), (0.45, radius * 1.04), (0.6, radius * 0.85)], TRIM,
                  sides=16, bevel=0)


def _along(gun, start, end):
    """Places what is made inside at `start`, with its x axis towards `end`."""
    turn = (Vector(end) - Vector(start)).to_track_quat("X", "Z").to_euler()
    return gun.placed(start, [math.degrees(angle) for angle in turn])


def _hand(gun, wrist, fingers, thumb, back):
    """A hand in a fingerless glove, from its joints.

    Fingers run from the index to the little one. `back` points out of the back of the hand.
    """
    wrist, back = Vector(wrist), Vector(back).normalized()
    fingers = [[Vector(joint) for joint in finger] for finger in fingers]
    ball, thumb_knuckle, thumb_joint, thumb_tip = map(Vector, thumb)
    across = (fingers[0][0] - fingers[-1][0]).normalized()
    roots = [wrist + across * offset for offset in spaced(1.0, -1.0, 4)]
    glove, pads = [], [[(finger[0] + back * 0.6, 0.8) for finger in fingers]]

    for root, finger in zip(roots, fingers):
        knuckle, middle = finger[:2]
        end = knuckle.lerp(middle, 0.62)
        glove.append([(root, 1.8), (knuckle, 1.25), (end, 1.02)])
        _hem(gun, end, middle, 1.05)
        _digit(gun, [end, *finger[1:]], (0.86, 0.95, 0.84, 0.76), finger[2] * 2 - finger[1] - finger[3])
        pads.append([(knuckle + back * 0.7, 0.95), (knuckle.lerp(root, 0.1) + back * 0.75, 0.88)])
        pads.append([(knuckle.lerp(root, share) + back * (0.95 + share * 0.55), 0.5) for share in (0.34, 0.7)])

    end = thumb_knuckle.lerp(thumb_joint, 0.45)
    glove += [[(roots[0], 1.9), (ball, 1.9), (thumb_knuckle, 1.4), (end, 1.16)], [(ball, 1.5), (fingers[0][0], 1.1)]]
    _hem(gun, end, thumb_joint, 1.2)
    _digit(gun, [end, thumb_joint, thumb_tip], (0.98, 1.08, 0.9), Vector((0, 1, 0.8)))
    pads.append([(ball.lerp(thumb_knuckle, share) + Vector((0, 0.7, 0.7)) * (1.25 - share * 0.45), 0.85)
                 for share in (0.25, 0.9)])
    _melt(gun, glove, LEATHER)
    _melt(gun, pads, ARMOUR, voxel=0.1)


def _forearm(gun, wrist, elbow, watch):
    """A cuff, a strip of bare wrist and a creased sleeve."""
    with _along(gun, wrist, elbow):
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
    fingers = [[(2.6, -2.8, -1), (7, -2.2, -0.8), (7.8, -0.4, -1.4), (7.2, 0.8, -1.6)]]
    fingers += [[(2.2 - row * 0.6, -3, z), (5.6 - row * 0.6, -1.8, z - 0.6), (5.6 - row * 0.6, 1, z - 0.7),
                 (3.8 - row * 0.6, 2.2, z - 0.6)] for row, z in enumerate((-3.1, -5, -6.9))]
    wrist = (-4.8, -1.6, -5.2)
    _hand(gun, wrist, fingers, [(-2.2, 0.2, -2.8), (0, 1.8, -1.3), (3, 2.6, -0.5), (5.4, 2.3, -0.3)], (-0.2, -1, 0.3))
    _forearm(gun, wrist, (-28, -13, -16), watch=False)


def _cupping_hand(gun):
    """The left hand closed over the right one."""
    fingers = [[(x, 4.3, z), (x + 3.7, 3.6, z + 1), (x + 5.4, 1.4, z + 1.1), (x + 5.2, -0.8, z + 1)]
               for x, z in ((3.6, -3.9), (4.2, -5.9), (4.2, -7.8), (3.8, -9.6))]
    wrist = (-3, 4.6, -9.4)
    _hand(gun, wrist, fingers, [(-1.4, 2.6, -6.4), (1.4, 2.4, -3.8), (4.6, 2.4, -2.2), (7.2, 2.1, -1.2)],
          (-0.1, 1, 0.1))
    _forearm(gun, wrist, (-22, 18, -24), watch=True)


def _supporting_hand(gun):
    """The left hand on a hand guard whose near flank passes through the origin."""
    fingers = [[(x, 1.5, -4.4 - sag), (x + 1.7 + fan, 1.6, -0.9 - sag), (x + 2.6 + fan * 1.6, 0.7, 1 - sag),
                (x + 3.1 + fan * 2, -0.6, 1.8 - sag)]
               for x, sag, fan in ((-4, 0.1, -0.5), (-1.7, -0.1, -0.15), (0.6, 0.1, 0.2), (2.7, 0.8, 0.5))]
    wrist = (-4.8, 2.6, -10.4)
    _hand(gun, wrist, fingers, [(-4.6, 0.4, -7.4), (-3.8, -2, -6), (-2, -4.6, -5.6), (0, -6, -4.4)], (-0.15, 1, 0.15))
    _forearm(gun, wrist, (-20, 17, -27), watch=True)


def hold(gun, how):
    """Puts both hands on a gun."""
    with gun.group("hands"):
        with gun.placed((how.grip[0], 0, how.grip[1] - 0.15), scale=SIZE):
            _trigger_hand(gun)
            if not how.support:
                _cupping_hand(gun)
        if how.support:
            x, z, half_width = how.support
            with gun.placed((x, half_width, z - 0.5), scale=SIZE):
                _supporting_hand(gun)
