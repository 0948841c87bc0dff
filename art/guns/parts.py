"""Parts that guns share. A gun's bore lies on the x axis with its muzzle towards +x."""

import math
from typing import NamedTuple

from common.finishes import (BLUED, BRASS, COPPER, GREEN_LIGHT, PARKERISED, POLYMER, RUBBER, STEEL, STIPPLE,
                             Finish)
from common.hardsurface import around, spaced

ENGRAVING = Finish("#B4B8BA", roughness=0.6)


class Hold(NamedTuple):
    """How a gun is held in first person.

    `muzzle` is the barrel's end and `reach` its distance from the eye. `grip` is the top of the back of
    the grip as (x, z). `support` is the left hand's place as (x, top z, half width); a pistol has none.
    `riding` names the upgrades that are fixed to what moves at a shot, such as a sight on a pistol's slide.
    """

    muzzle: float
    reach: float
    grip: tuple
    support: tuple = ()
    riding: tuple = ()


def screws(gun, width, *places, radius=0.36):
    """Slotted heads on both flanks of a part `width` wide."""
    for x, z in places:
        gun.disc(x, z, radius, width + 0.3, STEEL, sides=14)
        with gun.placed((x, 0, z), (0, x * 47, 0)):
            gun.box(-radius * 0.9, radius * 0.9, -0.06, 0.06, width + 0.33, bevel=0)


def marking(gun, words, x, z, width, size=1.1):
    gun.text(words, (x, -width / 2 - 0.01, z), size, ENGRAVING)
    gun.text(words, (x, width / 2 + 0.01, z), size, ENGRAVING, turn=(90, 0, 180))


def slots(gun, first, last, count, z, length, height, width=12.0, y=0.0):
    """A row of round-ended cutters, for vents."""
    for x in spaced(first, last, count):
        gun.box(x - length / 2, x + length / 2, z - height / 2, z + height / 2, width, y=y, mirror=bool(y),
                radius=min(length, height) / 2)


def rail(gun, x0, x1, z, finish=PARKERISED, roll=0):
    """A toothed accessory rail standing on height z, rolled about the bore by `roll` degrees."""
    with gun.placed(turn=(roll, 0, 0)):
        gun.box(x0, x1, z - 0.3, z + 0.5, 1.6, finish, bevel=0.06)
        for x in spaced(x0 + 0.35, x1 - 0.35, round((x1 - x0) / 1.15)):
            gun.box(x - 0.32, x + 0.32, z + 0.35, z + 0.9, 2.15, finish, bevel=0.1)


def pistol_grip(gun, x, z, finish=POLYMER, panel=STIPPLE):
    """A raked grip whose back begins at (x, z), with its trigger and guard."""
    with gun.placed((x, 0, z)):
        gun.slab([(-1.2, 0.6), (5, 0.6), (4.4, -2.8, 1), (3.2, -4.2, 0.6), (3.5, -5, 0.5), (2.5, -6, 1),
                  (1.2, -10.4, 0.8), (-4, -9.2, 1), (-2.4, -5, 3), (0.2, -1.2, 1.5)], 3.0, finish, crown=0.6)
        if panel:
            gun.slab([(0.5, -2.6, 0.6), (3, -3.2, 0.6), (0.6, -9.2, 0.6), (-2.7, -8.4, 0.6)], 3.2, panel, crown=0.15)
        trigger(gun, 4.2, 0)


def trigger(gun, x, z, finish=PARKERISED):
    with gun.placed((x, 0, z)):
        gun.slab([(0, -2.9), (0, -3.4), (5.3, -3.6, 1.2), (5.5, 0.3), (5, 0.3), (4.8, -3.1, 1)], 1.3, finish,
                 bevel=0.08)
        gun.slab([(1.2, 0.3), (2.2, 0.3), (2, -1.5, 1), (2.9, -2.6), (1.4, -1.8, 1)], 0.7, STEEL, bevel=0.06)


def magazine(gun, x, z, depth, length, bend, finish=BLUED, width=2.4, rake=0, ribs=3):
    """A box magazine hanging from (x, z), its middle, and curving forwards by `bend` degrees."""
    def point(across, share):
        radius, angle = length / math.radians(bend), math.radians(bend) * share
        return radius - (radius - across) * math.cos(angle), -(radius - across) * math.sin(angle)

    def strip(back, front, top, bottom):
        shares = spaced(top, bottom, 9 if bottom - top > 0.2 else 2)
        return [point(back, share) for share in shares] + [point(front, share) for share in reversed(shares)]

    with gun.placed((x, 0, z), (0, -rake, 0)):
        gun.slab(strip(-depth / 2, depth / 2, 0, 1), width, finish, bevel=0.2)
        gun.slab(strip(-depth / 2 - 0.25, depth / 2 + 0.25, 0.96, 1.02), width + 0.4, POLYMER)
        for index in range(ribs):
            across = depth * ((index + 1) / (ribs + 1) - 0.5)
            gun.slab(strip(across - 0.27, across + 0.27, 0.2, 0.9), width + 0.36, finish, bevel=0.15)


def flash_hider(gun, x, length=5.0, radius=1.2):
    """A slotted muzzle ending at x."""
    start = x - length
    cage = gun.lathe([(start, radius * 0.85), (start + 0.6, radius), (x - 0.3, radius), (x, radius * 0.85)], BLUED)
    with gun.cutting(cage):
        for roll in (0, 60, 120):
            with gun.placed(turn=(roll, 0, 0)):
                gun.box(start + length * 0.35, x - 0.6, -0.2, 0.2, radius * 3)
    gun.tube(start + 0.2, x + 0.01, radius * 0.55)


def hoop(gun, x0, x1, radius, z, finish=PARKERISED, wall=0.25, y=0.0):
    """An open tube."""
    ring = gun.tube(x0, x1, radius, finish, z, y)
    with gun.cutting(ring):
        gun.tube(x0 - 1, x1 + 1, radius - wall, PARKERISED, z, y)


def front_sight(gun, x, foot, top):
    """A glowing post between two guards."""
    gun.box(x - 1.1, x + 1.1, foot, top - 1.6, 1.6, PARKERISED)
    gun.slab([(x - 1, top - 1.9), (x + 1, top - 1.9), (x + 0.5, top + 0.3, 0.4), (x - 0.5, top + 0.3, 0.4)], 0.25,
             PARKERISED, y=0.8, mirror=True, bevel=0.06)
    gun.box(x - 0.15, x + 0.15, top - 1.7, top - 0.3, 0.25, STEEL, bevel=0)
    gun.ball((x, 0, top - 0.25), 0.22, GREEN_LIGHT)


def rear_sight(gun, x, z):
    """A flip-up ring clamped to a rail whose top is at z."""
    gun.box(x - 1.6, x + 1.6, z - 0.5, z + 0.6, 2.5, PARKERISED, radius=0.3)
    gun.slab([(x - 1.3, z), (x + 1.3, z), (x + 0.5, z + 2.3, 0.4), (x - 0.6, z + 2.3, 0.4)], 0.25, PARKERISED, y=0.95,
             mirror=True, bevel=0.06)
    gun.box(x - 0.15, x + 0.15, z, z + 1.3, 0.7, PARKERISED, bevel=0.04)
    hoop(gun, x - 0.15, x + 0.15, 0.52, z + 1.65, wall=0.24)
    gun.disc(x, z + 0.7, 0.5, 3.0, STEEL, sides=10)


def selector(gun, x, z, width):
    gun.disc(x, z, 0.62, width + 0.5, BLUED)
    gun.slab([(x, z + 0.35), (x + 2.2, z - 0.5, 0.3), (x + 2, z - 1, 0.3), (x, z - 0.35)], width + 0.7, BLUED)
    for across, up, color in ((-1.1, 0.5, "#EFE8D8"), (0, 1.1, "#D8301E"), (1.1, 0.7, "#D8301E")):
        gun.disc(x + across, z + up, 0.2, width + 0.04, Finish(color), sides=10, bevel=0)


def port(gun, receiver, x0, x1, z, width, height=1.7):
    """An ejection port, with the bolt showing in it."""
    with gun.cutting(receiver):
        gun.box(x0, x1, z - height / 2, z + height / 2, 1.4, y=width / 2, mirror=True, radius=0.4)
    gun.box(x0 + 0.3, x1 - 0.9, z - height / 2 + 0.25, z + height / 2 - 0.25, width - 0.6, STEEL, bevel=0.3)


def butt_pad(gun, x, z0, z1, width=3.8):
    gun.box(x - 1.2, x + 0.3, z0, z1, width, RUBBER, radius=0.6, crown=0.35)
    for z in spaced(z0 + 1, z1 - 1, 9):
        gun.box(x - 1.5, x - 1, z - 0.28, z + 0.28, width - 0.8, RUBBER)


def sliding_stock(gun, x, length, finish=POLYMER):
    """A buffer tube that begins at x, with a skeleton butt."""
    back = x - length
    gun.tube(back + 2, x, 1.5, BLUED)
    gun.tube(x - 1.4, x - 0.4, 1.85, PARKERISED, sides=10)
    gun.beam(back, back + 15, -2.1, 2.1, 4.2, finish, chamfer=1.2)
    frame = gun.slab([(back, 0), (back + 14, 0), (back + 14, -3.2, 1), (back + 7, -4.6, 2), (back + 2.4, -10),
                      (back, -10)], 2.6, finish, bevel=0.25)
    with gun.cutting(frame):
        gun.slab([(back + 1.8, -3, 0.5), (back + 6.4, -3, 0.5), (back + 1.8, -8, 0.7)], 5)
    gun.slab([(back + 7.5, -3), (back + 13, -3), (back + 12.5, -4.6), (back + 7.5, -5.2)], 1.4, PARKERISED)
    screws(gun, 2.6, (back + 11, -2.7))
    butt_pad(gun, back, -10.3, 2.3)


def solid_stock(gun, x, length, finish, top=1.6, drop=1.0):
    back = x - length
    gun.slab([(x + 0.5, top), (back + length * 0.65, top - drop, 4), (back + length * 0.55, top - drop * 0.4, 3),
              (back, top - drop), (back, top - drop - 12), (back + length * 0.7, top - drop - 5.6, 8),
              (x + 0.5, top - 4.8)], 4.0, finish, crown=0.8)
    butt_pad(gun, back, top - drop - 12.2, top - drop + 0.2, 4.0)
    screws(gun, 3.9, (back + 4, top - drop - 8), radius=0.6)


def cartridge(gun, length=6.0, radius=0.5):
    """One round, its base at the origin."""
    gun.lathe([(0, radius), (length * 0.6, radius * 0.95), (length * 0.68, radius * 0.62),
               (length * 0.76, radius * 0.62)], BRASS, sides=12, bevel=0)
    gun.lathe([(length * 0.76, radius * 0.58), (length * 0.88, radius * 0.46), (length, 0.04)], COPPER, sides=12,
              bevel=0)


def belt(gun, x, y, z, count, length=7.0, radius=0.58):
    """Linked rounds that leave the feed at (±y, z) and curl downwards."""
    for side in (-1, 1):
        across, up = y, z
        for index in range(count):
            with gun.placed((x, side * across, up)):
                cartridge(gun, length, radius)
                gun.tube(length * 0.2, length * 0.42, radius * 1.16, PARKERISED, sides=12, bevel=0)
            slope = math.radians(min(95, index * 24 - 10))
            across, up = across + 2.15 * radius * math.cos(slope), up - 2.15 * radius * math.sin(slope)


def shroud(gun, x0, x1, radius, finish, holes, z=0.0, hole=0.55):
    """A drilled cooling jacket."""
    jacket = gun.tube(x0, x1, radius, finish, z)
    stations = spaced(x0 + 1.8, x1 - 1.8, holes)
    with gun.cutting(jacket):
        for roll in (0, 45, 90, 135):
            with gun.placed((0, 0, z), (roll, 0, 0)):
                for x in stations if roll % 90 == 0 else [sum(pair) / 2 for pair in zip(stations, stations[1:])]:
                    gun.disc(x, 0, hole, 1.0, y=radius, sides=12)
                    gun.disc(x, 0, hole, 1.0, y=-radius, sides=12)


def ribbed(gun, x0, x1, radius, finish, ribs, z=0.0, front=None):
    """A round hand guard with grooves, tapering to the radius `front`."""
    step = (x1 - x0) / ribs
    profile = []
    for index, size in enumerate(spaced(radius, front or radius, ribs)):
        x = x0 + index * step
        profile += [(x, size - 0.3), (x + step * 0.15, size), (x + step * 0.7, size), (x + step * 0.85, size - 0.3)]
    return gun.lathe(profile + [(x1, profile[-1][1])], finish, z, bevel=0.05)


def flutes(gun, x0, x1, radius, count, size, finish, z=0.0):
    """Rods spaced round an axis."""
    for across, up in around(count, radius, 90):
        gun.tube(x0, x1, size, finish, z + up, across, sides=14)
