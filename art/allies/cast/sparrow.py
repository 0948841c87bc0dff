"""Sparrow, the harbour cop: peaked cap, mirrored shades, a red ponytail and a heavy pistol."""

import numpy as np

from allies import faces, gear
from allies.body import Physique
from allies.posing import Person, Pose, Weapon
from common.figures.clay import Clay, Material
from common.figures.shapes import SIDES, above, ball, between, box, curve, disc, limb, ring, turn

SKIN = Material("#D9A484", roughness=0.52, grime=0.1)
SHIRT = Material("#6E9CCB", grime=0.35)
NAVY = Material("#24365A", grime=0.35)
LEATHER = Material("#26221F", roughness=0.42)
HAIR = "#9A3E18"
PHYSIQUE = Physique(SKIN, shoulders=17.5, waist=11.5, girth=0.8, bust=5.8)


def chequers(across, y, size):
    return np.sin(across * np.pi / size) * np.sin(y * np.pi / size)


def star(size):
    points = [box((0, 0, 0), (size, size, 0.35), 0.15, turn(roll=roll)) for roll in (0, 45)]
    return Clay(gear.GOLD, 0.1).add(*points, ball((0, 0, 0.2), (size * 0.7, size * 0.7, 0.6)))


def cap():
    crown = Clay(NAVY, 0.16).add(disc((0, 2, 0), 8.3, 2.4, 0.4, gear.UPRIGHT))
    crown.add(ball((0, 5.8, 0.6), (10.4, 2.3, 10.6), turn(pitch=-9)), blend=2.2)
    crown.stain(gear.BONE, lambda x, y, z: np.maximum(chequers(np.arctan2(x, z) * 8.4, y - 0.4, 1.2),
                                                      np.abs(y - 1.6) - 1.2), soft=0.08)
    peak = Clay(Material("#111318", roughness=0.2, grime=0.1), 0.14)
    peak.add(ball((0, -0.2, 6.2), (8.1, 0.7, 6.6), turn(pitch=22)))
    badge = star(1.35).move((0, 4.6, 9.3))
    return [lump.move((0, 4.6, -0.7), turn(pitch=-3) @ np.diag((0.97, 1, 1.16))) for lump in (crown, peak, badge)]


def shades():
    lenses, frame = Clay(gear.glass("#59402A"), 0.1), Clay(gear.GOLD, 0.08)
    for side in SIDES:
        facing = turn(yaw=side * 13)
        lenses.add(ball((side * 3.3, 0, 9.2), (2.65, 1.55, 0.45), facing),
                   ball((side * 3.7, -0.7, 9.1), (2.1, 1.75, 0.45), facing), blend=0.3)
        frame.add(curve((0, 1.2, 9.8, 0.16), (side * 3.4, 1.75, 9.5, 0.18), (side * 6.4, 1.1, 8.6, 0.18),
                        (side * 7.4, 1, 4, 0.16), (side * 7.5, 1, -1, 0.16)), limb((0, 0.4, 9.7, 0.14),
                                                                                  (side, 0.2, 9.7, 0.14)))
    return [lenses, frame]


def head():
    face = faces.Face(SKIN, "#5A2410", "#A83A34", smirk=0.6).sculpt()
    tail = faces.tress(HAIR, [(0, 0.5, -9, 1.8), (0, 1.5, -13, 1.6), (-1, -3, -16.5, 3.4), (-3.5, -12, -15, 3.2),
                              (-7, -19, -15.5, 1.8), (-11, -22, -15, 0.3)], 40)
    wisps = [faces.tress(HAIR, [(side * 4.6, 3.6, 6.2, 0.8), (side * 7, 1, 4.8, 1.2), (side * 7.2, -5, 3.8, 0.8),
                                (side * 6, -9, 4.6, 0.1)], 8, side + 1) for side in SIDES]
    tie = Clay(NAVY, 0.15).add(ring((0, 1, -11.4), 1.9, 0.7))
    return [*face, faces.scalp(HAIR, 0.45).cut(above(7)), tail, tie, *wisps, *cap(), *shades()]


def collar():
    """Buttoned up, with a chequered cravat."""
    points = Clay(SHIRT, 0.2).add(*[box((side * 3.4, 41.2, 7.2), (2.6, 2.2, 0.4), 0.35, turn(-28, side * 32, side * 35))
                                    for side in SIDES])
    cravat = Clay(NAVY, 0.2).add(ball((0, 41.8, 7.2), 1.3), ball((0, 37.5, 8.6), (2.3, 4.6, 1), turn(pitch=-20)),
                                 blend=0.4)
    cravat.stain(gear.BONE, lambda x, y, z: chequers(x + y, y - x, 1.6), soft=0.2)
    return [gear.collar(SHIRT, 6.2, 47, 0.3), points, cravat]


def trunk():
    vest = gear.vest(PHYSIQUE, NAVY, 2.0)
    vest.stain(gear.BONE, gear.printed("POLICE", 0, 27.5, 6.4, gear.BACK), soft=0.3)
    vest.stain("#D6E040", between(19.5, 22), soft=0.15).stain("#E4E8E6", between(20.3, 21.2), soft=0.15)
    vest.cut(box(vest.front(0, 22), (0.25, 14, 3), 0.1))
    shirt = gear.jacket(PHYSIQUE, SHIRT, 0.6).cut(lambda x, y, z: 44.5 - 0.25 * z - y, blend=1)
    badge = star(1.9).move(vest.front(8, 29, 0.4), turn(-25, 15))
    pouches = [lump for x in (-7.5, 0, 7.5)
               for lump in gear.pouch(LEATHER, vest.front(x, 10, 1), (2.9, 4.6, 1.8), x * 4)]
    return [shirt,
            *collar(), vest, badge, *gear.radio(vest.front(11, 36, 1.6)), *pouches]


def dress_arm(arm):
    sleeve = arm.sleeve(SHIRT, 33, 0.6)
    patch = ball((arm.side * 6, -8, 0), (4, 4, 3.2))
    sleeve.stain(gear.AMBER, patch, soft=0.15).stain(NAVY.colour, lambda *point: patch(*point) + 0.6, soft=0.15)
    return [arm.bare(), sleeve]


PERSON = Person(PHYSIQUE, head, trunk, lambda: gear.hips(PHYSIQUE, NAVY, LEATHER), dress_arm, LEATHER,
                Weapon("de", 25.5, (3.2, -7), size=1.2))
PORTRAIT = Pose((-28, 39, 19), (-78, -50, -32), look=(4, -4, -5), stance=(0, 18, 2), free_hand=(14, -19, 12),
                flare=0.25)
