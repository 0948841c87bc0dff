"""What upgrades add to a gun. Each carries some colour, so that it is seen even on a small card."""

import math

from common.finishes import (AMBER, BLUED, BRASS, CANVAS, CHROME, COLD_LIGHT, LENS, PARKERISED, POLYMER, RED,
                             RED_LIGHT, RUBBER, STEEL, STIPPLE, TAN)
from common.hardsurface import around, spaced
from guns.parts import ribbed, screws, slots


def reflex_sight(gun, x, z, scale=1.0):
    with gun.placed((x, 0, z), scale=scale):
        gun.slab([(-4.5, -0.3), (4.5, -0.3), (4.5, 1.8, 0.6), (-3.4, 1.8), (-4.5, 1)], 3.2, POLYMER, bevel=0.2)
        hood = gun.slab([(-1.6, 0.8), (4, 0.8), (3.6, 5.2, 0.8), (-0.4, 5.2, 0.8)], 3.7, TAN, bevel=0.25)
        with gun.cutting(hood):
            gun.box(-3, 6, 2, 4.7, 2.9)
            gun.slab([(0, 2.5, 0.4), (2.9, 2.5, 0.4), (2.7, 4.3, 0.4), (0.5, 4.3, 0.4)], 5)
        gun.box(0.3, 2.9, 2, 4.7, 2.8, LENS, bevel=0)
        gun.disc(-2.8, 0.8, 0.4, 3.4, RED_LIGHT)
        screws(gun, 3.7, (0, 1.5), (2.8, 1.5))


def dot_sight(gun, x, z, scale=1.0):
    with gun.placed((x, 0, z), scale=scale):
        gun.slab([(-2.6, -0.3), (2.6, -0.3), (1.8, 2), (-1.8, 2)], 2.6, PARKERISED)
        gun.lathe([(-5, 1.9), (-3.4, 1.9), (-3, 1.6), (2.6, 1.6), (3.4, 2.1), (5.4, 2.1)], BLUED, z=3.2)
        gun.tube(-1.3, 1.3, 1.9, PARKERISED, z=3.2)
        gun.tube(3.7, 4.5, 2.16, RED, z=3.2)
        gun.ball((5.3, 0, 3.2), 1.8, RED_LIGHT, stretch=0.35)
        gun.disc(0, 3.2, 1.0, 5, STEEL, sides=12)
        gun.box(-0.9, 0.9, 5, 5.9, 1.8, BLUED)
        screws(gun, 2.6, (0, 0.6), radius=0.5)


def scope(gun, x, z, scale=1.0):
    with gun.placed((x, 0, z), scale=scale):
        gun.lathe([(-12, 2.1), (-8, 2.1), (-6.4, 1.4), (5, 1.4), (9, 2.6), (13.5, 2.6)], BLUED, z=3.4)
        ribbed(gun, -12.6, -9.6, 2.3, RUBBER, 4, z=3.4)
        gun.tube(11.4, 12.4, 2.68, AMBER, z=3.4)
        gun.ball((13.4, 0, 3.4), 2.3, LENS, stretch=0.35)
        gun.ball((-0.5, 0, 3.4), 2.0, BLUED)
        gun.disc(-0.5, 3.4, 1.15, 5.4, PARKERISED, sides=14)
        gun.disc(-0.5, 3.4, 0.6, 5.6, AMBER)
        with gun.placed((-0.5, 0, 5), (0, -90, 0)):
            gun.lathe([(0, 1.0), (0.8, 1.0), (0.8, 1.25), (1.9, 1.25)], PARKERISED, sides=14)
        for mount in (-4.4, 3.4):
            gun.tube(mount - 0.8, mount + 0.8, 1.8, PARKERISED, z=3.4)
            gun.box(mount - 1, mount + 1, -0.3, 2, 2.6, PARKERISED)
            screws(gun, 2.6, (mount, 0.6), radius=0.5)


def suppressor(gun, x, length=15.0, radius=2.0, finish=PARKERISED):
    """Screwed on from x."""
    end = x + length
    can = gun.lathe([(x, radius * 0.75), (x + 1, radius), (end - 0.7, radius), (end, radius * 0.8)], finish)
    with gun.cutting(can):
        slots(gun, x + length * 0.46, end - length * 0.2, 3, 0, length * 0.13, radius * 0.35, 0.5, y=radius)
    ribbed(gun, x + 1, x + length * 0.28, radius + 0.14, BLUED, 5)
    gun.tube(end - 1.6, end - 0.9, radius + 0.05, AMBER)


def muzzle_brake(gun, x, length=8.0, size=3.6, finish=STEEL):
    block = gun.beam(x, x + length, -size / 2, size / 2, size * 1.1, finish, chamfer=size * 0.2)
    with gun.cutting(block):
        slots(gun, x + length * 0.36, x + length * 0.82, 3, 0, length * 0.13, size * 0.55, width=size * 2)
    gun.beam(x + 0.4, x + length * 0.18, -size / 2 - 0.1, size / 2 + 0.1, size * 1.1 + 0.2, AMBER, chamfer=size * 0.2)


def laser(gun, x, z, y=0.0, scale=1.0):
    """A lamp and laser in one housing, centred on (x, y, z)."""
    with gun.placed((x, y, z), scale=scale):
        gun.box(-4, 3, -1.5, 1.5, 2.8, TAN, radius=0.7, bevel=0.3)
        gun.lathe([(3, 0.9), (3.8, 1.3), (5.4, 1.3)], BLUED)
        gun.ball((5.4, 0, 0), 1.05, RED_LIGHT, stretch=0.6)
        gun.box(-1.6, 1.2, -0.5, 0.5, 3.0, RED_LIGHT._replace(glow=1.0), radius=0.4, bevel=0)
        screws(gun, 2.8, (-2.9, 0), (2.1, 0))


def torch(gun, x, z, y=0.0):
    gun.lathe([(x - 6, 1.2), (x + 2, 1.2), (x + 4, 2), (x + 6.5, 2)], BLUED, z, y)
    gun.tube(x + 4.6, x + 5.5, 2.08, AMBER, z, y)
    gun.ball((x + 6.5, y, z), 1.7, COLD_LIGHT, stretch=0.45)
    for clamp in (x - 3.5, x):
        gun.box(clamp - 0.8, clamp + 0.8, z - 1.5, z + 2.6, 2.9, TAN, y=y, radius=0.5)


def foregrip(gun, x, z, finish=TAN):
    gun.box(x - 2.6, x + 2.6, z - 1.3, z + 0.4, 3.0, PARKERISED, radius=0.4)
    screws(gun, 3.0, (x, z - 0.4), radius=0.5)
    with gun.placed((x, 0, z - 1.2), (0, 90, 0)):
        gun.lathe([(0, 2), (1.2, 1.5), (7.6, 1.65), (8.2, 2), (9, 1.9)], finish)
        ribbed(gun, 2.2, 7.2, 1.9, STIPPLE, 4)


def drum(gun, x, z, radius=7.0, width=6.0, y=0.0, facing=-1):
    """A drum magazine centred on (x, y, z), showing its rounds through the face toward `facing` y."""
    gun.disc(x, z, radius, width, PARKERISED, y=y, sides=48, bevel=0.5)
    gun.disc(x, z, radius * 0.84, width + 0.3, AMBER, y=y, sides=48)
    face = gun.disc(x, z, radius * 0.76, width + 0.8, BLUED, y=y, sides=48, bevel=0.2)
    with gun.cutting(face):
        for across, up in around(10, radius * 0.53):
            gun.disc(x + across, z + up, radius * 0.125, 0.6, BRASS, y=y + facing * (width / 2 + 0.4), sides=14)
    gun.disc(x, z, radius * 0.24, width + 1.6, STEEL, y=y, bevel=0.2)
    gun.box(x - radius * 0.2, x + radius * 0.2, z - 0.3, z + 0.3, width + 2.4, PARKERISED, y=y)


def spare_drum(gun, x, z, flank, radius=5.0, width=3.6):
    """A second drum clamped to the near flank, whose face at `flank` y is the gun's side. The hands never see under
    the receiver, where the drum in use hangs, but they see this one."""
    middle = flank + 0.4 + width / 2
    drum(gun, x, z, radius, width, y=middle, facing=1)
    for offset in (-radius * 0.55, radius * 0.55):
        gun.box(x + offset - 0.7, x + offset + 0.7, z - radius * 0.3, z + radius * 0.3, 1.2, PARKERISED,
                y=flank + 0.4, radius=0.3)


def bipod(gun, x, z, length=17.0):
    gun.box(x - 2, x + 2, z - 2, z + 0.4, 3.4, PARKERISED, radius=0.6)
    screws(gun, 3.4, (x, z - 0.9), radius=0.6)
    for side, lean in ((-1, 58), (1, 44)):
        with gun.placed((x, side * 1.5, z - 1), (0, lean, side * 18)):
            gun.tube(0, length * 0.55, 0.85, BLUED)
            gun.tube(length * 0.5, length * 0.6, 1.0, AMBER)
            gun.tube(0, length, 0.55, STEEL)
            ribbed(gun, length - 2, length, 1.05, RUBBER, 3)


def bayonet(gun, x, z):
    """A knife whose guard stands at x."""
    ribbed(gun, x - 10, x, 1.25, RED, 6, z=z)
    gun.box(x - 0.3, x + 0.5, z - 2.4, z + 3.6, 2.2, BLUED, radius=0.4)
    blade = gun.slab([(x, z + 1.2), (x + 10, z + 1.2), (x + 12, z + 0.5, 2), (x + 16, z + 0.6),
                      (x + 12, z - 1.7, 4), (x, z - 1.7)], 0.6, CHROME, bevel=0.25)
    with gun.cutting(blade):
        gun.box(x + 1.6, x + 9, z - 0.2, z + 0.4, 0.3, PARKERISED, y=-0.3, radius=0.3)
        for tooth in spaced(x + 2, x + 8, 6):
            gun.disc(tooth, z + 1.3, 0.35, 2, STEEL, sides=4)


def shell_carrier(gun, x, z, y, count, radius=1.0, length=6.4, finish=RED):
    """Spare shells in loops on the flank at y."""
    last = x + (count - 1) * radius * 2.3
    gun.box(x - radius * 1.5, last + radius * 1.5, z - length * 0.36, z + length * 0.36, 0.6, POLYMER, y=y, radius=0.6)
    for place in spaced(x, last, count):
        with gun.placed((place, y + math.copysign(radius, y), z + length / 2), (0, 90, 0)):
            gun.lathe([(0, radius * 1.1), (0.25, radius * 1.1), (0.3, radius), (length * 0.26, radius)], BRASS)
            gun.lathe([(0.5, radius * 0.96), (length * 0.9, radius * 0.96), (length, radius * 0.6)], finish)
            gun.tube(length * 0.42, length * 0.68, radius * 1.1, CANVAS)


def hazard_plate(gun, x0, x1, z0, z1, width):
    """Bolted armour in warning stripes."""
    gun.box(x0, x1, z0, z1, width, BLUED, radius=0.8, bevel=0.2)
    gun.box(x0 + 1.8, x1 - 1.8, z0 + 0.5, z1 - 0.5, width + 0.2, AMBER, bevel=0)
    lean = (z1 - z0) * 0.45
    for x in spaced(x0 + 2.2, x1 - 3.5 - lean, round((x1 - x0 - 3) / 3)):
        gun.slab([(x, z0 + 0.5), (x + 1.3, z0 + 0.5), (x + 1.3 + lean, z1 - 0.5), (x + lean, z1 - 0.5)], width + 0.26,
                 RUBBER, bevel=0)
    screws(gun, width, (x0 + 0.95, (z0 + z1) / 2), (x1 - 0.95, (z0 + z1) / 2), radius=0.5)
