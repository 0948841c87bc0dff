"""Puts a person and a gun into a pose. Everything here is in the trunk's space until `stance` turns it."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from allies import body
from common.figures.clay import Material
from common.figures.shapes import SIDES, turn

NECK = np.array((0, 50.0, -0.5))
HEAD_ON_NECK = (0, 8.0, 2.5)
HEAD_SIZE = 1.12
# Between the shoulders, a little towards the right one that the stock rests against: the gun and both hands
# swing round it, and the arms reach after them from shoulders that stay where they are.
SWING_PIVOT = np.array((-6, 38.0, 0))
# Guns are modelled with the bore along x and z up.
GUN_AXES = np.array(((0, 1, 0), (0, 0, 1), (1, 0, 0)), float)


@dataclass(frozen=True)
class Weapon:
    """A gun of the armoury with its fitted upgrades. Hands close round `grip` and `support`, each an (x, z)."""
    name: str
    muzzle: float
    grip: tuple
    support: tuple = ()
    upgrades: tuple = ()
    size: float = 1.0


@dataclass(frozen=True)
class Person:
    """`head`, `trunk` and `hips` answer lumps; so does `arm`, given a `body.Arm`."""
    physique: body.Physique
    head: Callable
    trunk: Callable
    hips: Callable
    arm: Callable
    gloves: Material
    weapon: Weapon


@dataclass(frozen=True)
class Pose:
    """`grip` places the trigger hand. Angles are (pitch down, yaw to their left, roll); `stance` turns the trunk.

    The left hand holds the gun unless `free_hand` puts it elsewhere. `flare` lifts the elbows outward. `swing`
    (pitch down, yaw) turns the gun and the hands on it round the chest, away from where `grip` and `aim` put them.
    """
    grip: tuple
    aim: tuple
    look: tuple = (0, 0, 0)
    stance: tuple = (0, 0, 0)
    free_hand: tuple = ()
    flare: float = 0.4
    swing: tuple = (0, 0)


def transform(offset=(0, 0, 0), matrix=np.eye(3)):
    result = np.eye(4)
    result[:3, :3], result[:3, 3] = matrix, offset
    return result


def carried(matrix, point):
    return matrix[:3, :3] @ point + matrix[:3, 3]


def unit(vector):
    return np.divide(vector, np.linalg.norm(vector))


def head_place(pose):
    return (transform(matrix=turn(*pose.stance)) @ transform(NECK, turn(*pose.look))
            @ transform(HEAD_ON_NECK, np.eye(3) * HEAD_SIZE))


def gun_place(weapon, pose):
    pitch, yaw, roll = pose.aim
    axes = turn(pitch, yaw) @ turn(roll=roll) @ GUN_AXES * weapon.size
    origin = pose.grip - axes @ (weapon.grip[0], 0, weapon.grip[1])
    swing = transform(SWING_PIVOT) @ transform(matrix=turn(*pose.swing)) @ transform(-SWING_PIVOT)
    return transform(matrix=turn(*pose.stance)) @ swing @ transform(origin, axes)


def _hand_places(weapon, pose):
    """{side: matrix} for the gloves."""
    gun = gun_place(weapon, pose)

    def on_gun(x, y, z, axes):
        return gun @ transform((x, y, z), axes / weapon.size)

    right = on_gun(weapon.grip[0], 0, weapon.grip[1], turn(yaw=14))
    if pose.free_hand:
        left = transform(matrix=turn(*pose.stance)) @ transform(pose.free_hand, turn(-35, -40) @ GUN_AXES)
    elif weapon.support:
        cradle = np.array(((0, 0, 1), (-0.6, -0.8, 0), (0.8, -0.6, 0)))
        left = on_gun(weapon.support[0], 0, weapon.support[1], turn(yaw=22) @ cradle)
    else:
        left = on_gun(weapon.grip[0] + 1, 0.8, weapon.grip[1] - 2.2, turn(roll=-16) * 1.12)
    return {-1: right, 1: left}


def _reach(shoulder, wrist, outward):
    """The matrix of an arm whose elbow points `outward`, and the bend that brings it to a wrist."""
    way = unit(wrist - shoulder)
    span = min(np.linalg.norm(wrist - shoulder), body.UPPER_ARM + body.FOREARM - 0.5)
    shoulder = wrist - way * span
    along = (span ** 2 + body.UPPER_ARM ** 2 - body.FOREARM ** 2) / (2 * span)
    elbow = shoulder + way * along + unit(outward - way * (outward @ way)) * np.sqrt(body.UPPER_ARM ** 2 - along ** 2)
    up, forearm = unit(shoulder - elbow), unit(wrist - elbow)
    front = unit(forearm - up * (forearm @ up))
    return transform(shoulder, np.column_stack((np.cross(up, front), up, front))), np.degrees(np.arccos(-up @ forearm))


class Puppet:
    """A person's meshes, each sculpted once however many poses need it."""

    def __init__(self, person):
        self.person = person
        self.pieces = {}

    def _piece(self, name, sculpt):
        if name not in self.pieces:
            self.pieces[name] = [mesh for mesh in (lump.mesh() for lump in sculpt()) if len(mesh.quads)]
        return name

    def posed(self, pose):
        """{piece: matrix} for one pose."""
        person, trunk = self.person, transform(matrix=turn(*pose.stance))
        places = {self._piece("head", person.head): head_place(pose), self._piece("trunk", person.trunk): trunk,
                  self._piece("hips", person.hips): transform(matrix=turn(yaw=pose.stance[1]))}
        hands = _hand_places(person.weapon, pose)
        for side in SIDES:
            places[self._piece(f"hand {side}", lambda: [body.glove(person.gloves, side)])] = hands[side]
            place, bend = _reach(carried(trunk, person.physique.shoulder(side)),
                                 carried(hands[side], body.WRIST * (1, -side, 1)),
                                 trunk[:3, :3] @ (side * pose.flare, -1, -0.2))
            arm = body.Arm(person.physique, side, 4 * round(bend / 4))
            places[self._piece(f"arm {side} {round(bend / 4)}", lambda: person.arm(arm))] = place
        return places
