"""Pistols and submachine guns.

Like every gun, each builds its bare form into the group "body" and one more part into each of "level2"
and up, and answers its Hold. What moves at a shot is in the group "action".
"""

from common.finishes import (AMBER, BLUED, GOLD, GREEN_LIGHT, PARKERISED, POLYMER, STEEL, STIPPLE, TAN, WOOD, Finish)
from common.hardsurface import spaced
from guns import attachments, parts
from guns.parts import Hold

NICKEL = Finish("#868B92", 0.95, 0.3, "#FFFFFF")


def _pistol_frame(gun, finish, panel, front, width):
    """Frame, grip, trigger and hammer, under a slide whose underside is at -1.1."""
    gun.slab([(-0.7, -2, 0.6), (0.4, -1.15), (front, -1.15), (front, -2.2, 0.5), (front - 1, -2.8), (6.4, -2.9),
              (5.6, -6, 1), (4.6, -12.3), (-1.1, -12.3, 0.6), (-0.6, -8.5, 3), (1.6, -3.2, 1.6)], width,
             finish, bevel=0.25)
    gun.slab([(1.9, -2.5, 0.6), (5.4, -2.5, 0.6), (5, -6, 1), (3.9, -11.6, 0.6), (-0.5, -11.6, 0.6), (0, -8.4, 3),
              (1.9, -4.4, 1)], width + 0.9, panel, crown=0.4)
    parts.screws(gun, width + 0.7, (3.6, -4), (1.8, -10.2), radius=0.3)
    gun.disc(2.7, -7.1, 0.7, width + 1, GOLD)
    gun.box(-0.8, 5.2, -12.9, -12.3, width + 0.1, POLYMER, radius=0.25)
    with gun.placed((5.6, 0, -2.7), scale=0.9):
        parts.trigger(gun, 0, 0, finish)
    gun.slab([(0.8, -1.2), (0.4, 0.4), (-0.9, 1, 0.5), (-1.4, 0.2, 0.5), (-0.3, -0.3), (-0.3, -1.4)], 0.8, STEEL)
    gun.slab([(4.4, -1.3), (7.8, -1.5), (7.8, -2.1, 0.3), (4.4, -1.9)], width + 0.5, BLUED)
    parts.screws(gun, width, (10.4, -1.95), (0.9, -1.8), radius=0.3)


def _sight_posts(gun, x, z, *sides):
    """Posts with a glowing dot each: one at the front of a pistol, two at its rear."""
    for y in sides:
        gun.slab([(x, z - 0.3), (x + 1.3, z - 0.3), (x + 1, z + 0.55), (x, z + 0.6)], 0.55, PARKERISED, y, bevel=0.06)
        gun.ball((x, y, z + 0.32), 0.14, GREEN_LIGHT)


def _serrations(gun, first, last, count, z0, z1, width):
    for x in spaced(first, last, count):
        gun.slab([(x - 0.3, z0), (x - 0.08, z0), (x + 0.3, z1), (x + 0.08, z1)], 0.3, y=width / 2, mirror=True)


def m92f(gun):
    _pistol_frame(gun, PARKERISED, WOOD, 17, 2.7)
    gun.tube(8, 21.2, 0.78, STEEL, z=0.1)
    gun.tube(21, 21.22, 0.48, z=0.1)
    with gun.group("action"):
        slide = gun.beam(0.3, 20.3, -1.1, 1.25, 2.8, BLUED._replace(color="#646C76"), chamfer=0.55)
        with gun.cutting(slide):
            gun.slab([(7.6, 2), (8.4, 0.1, 0.6), (18, 0.1, 0.6), (18.6, 2)], 4, BLUED)
            _serrations(gun, 3.4, 6.4, 7, -0.9, 0.6, 2.8)
        gun.slab([(1.2, 0.6, 0.4), (3.2, 0.2, 0.3), (3.2, -0.3, 0.3), (1.2, -0.4, 0.4)], 3.5, PARKERISED)
        gun.disc(1.7, -0.68, 0.16, 2.84, Finish("#E03020"), bevel=0)
        parts.marking(gun, "MOD 92F  CAL 9 MM", 12.6, -0.28, 2.8, 0.6)
        _sight_posts(gun, 1.2, 1.25, -0.55, 0.55)
        _sight_posts(gun, 18.8, 1.25, 0)
    with gun.group("level2"):
        attachments.laser(gun, 14.6, -3.9, scale=0.75)
    with gun.group("level3"):
        attachments.reflex_sight(gun, 5, 1.35, scale=0.55)
    with gun.group("level4"):
        attachments.suppressor(gun, 20.6, 12, 1.6)
    return Hold(21.2, 67, (1.2, -2.6), riding=("level3",))


def de(gun):
    _pistol_frame(gun, STEEL, STIPPLE, 20, 3.1)
    barrel = gun.beam(11, 25.5, -1.0, 1.7, 3.1, NICKEL, chamfer=0.9)
    with gun.cutting(barrel):
        gun.box(13, 22, -0.1, 0.55, 0.5, STEEL, y=1.55, mirror=True, radius=0.3)
        gun.tube(24, 26, 0.7, z=0.3)
        for x in spaced(13, 21, 7):
            gun.box(x - 0.25, x + 0.25, 1.4, 2, 4)
    gun.slab([(19.6, -0.9), (25.5, -0.9), (24.6, -2.3), (19.6, -2.3)], 2.7, NICKEL, bevel=0.25)
    with gun.group("action"):
        slide = gun.slab([(-0.4, -1.1), (22, -1.1), (22, -0.35), (12, -0.35), (10.9, 1.7), (1, 1.7)], 3.4, NICKEL,
                         bevel=0.3)
        with gun.cutting(slide):
            _serrations(gun, 3.4, 7.4, 8, -0.8, 1.2, 3.4)
        gun.slab([(1, 1.1, 0.4), (3.2, 0.7, 0.3), (3.2, 0.1, 0.3), (1, 0, 0.4)], 4.1, PARKERISED)
        gun.text(".50", (9.3, -1.71, 0.2), 1.3, PARKERISED)
        _sight_posts(gun, 1.3, 1.7, -0.55, 0.55)
    _sight_posts(gun, 23.6, 1.7, 0)
    with gun.group("level2"):
        attachments.muzzle_brake(gun, 25.3, 5.5, 3.3, GOLD)
    with gun.group("level3"):
        attachments.laser(gun, 16, -4, scale=0.8)
    with gun.group("level4"):
        attachments.scope(gun, 15, 1.8, scale=0.68)
    return Hold(25.5, 72, (1.2, -2.6))


def mp5(gun):
    receiver = gun.slab([(0, -2.2), (25, -2.2), (25, 3.6), (2, 3.6, 1.5), (0, 2)], 3.8, BLUED, crown=0.9)
    parts.port(gun, receiver, 16.5, 22, 1.2, 3.8, 1.5)
    gun.box(0.5, 24.5, -1.1, -0.2, 4.3, BLUED, bevel=0.3)
    gun.tube(24, 41, 1.15, BLUED, z=2.5)
    gun.box(29, 37, 2.6, 3.1, 2.2, bevel=0)
    gun.wire([(36, 0, 2.7), (36.2, 2.4, 4)], 0.35, STEEL)
    gun.ball((36.2, 2.7, 4.2), 0.7, POLYMER)
    guard = gun.slab([(25, 1.6), (40, 1.6), (40, -2, 1), (25, -3.8, 1)], 4.8, POLYMER, crown=1.1)
    with gun.cutting(guard):
        parts.slots(gun, 28.5, 36.5, 4, 0.1, 1.9, 0.7)
    gun.tube(39, 49, 0.85, BLUED)
    gun.lathe([(45.6, 1.15), (47, 1.15), (47.2, 0.9)], STEEL)
    gun.box(40, 42, -1.3, 4, 2.3, PARKERISED, radius=0.5, bevel=0.3)
    parts.hoop(gun, 40.2, 41.8, 1.45, 5.2)
    parts.front_sight(gun, 41, 3, 5.3)
    gun.box(2.2, 6, 3.3, 4.3, 2.4, PARKERISED)
    with gun.placed((4, 0, 4.1), (0, -80, 0)):
        gun.lathe([(0, 0.8), (0.3, 1.05), (1.3, 1.05), (1.6, 0.8)], PARKERISED)
    gun.disc(4.2, 4.95, 0.22, 2.14, STEEL)
    parts.rail(gun, 8, 21, 3.6)
    gun.slab([(0.5, -2), (17.5, -2), (17.5, -4.8), (3, -4.8, 1), (0.5, -3.6)], 3.5, POLYMER, bevel=0.3)
    parts.pistol_grip(gun, 4, -4.7)
    parts.selector(gun, 7, -3.4, 3.5)
    gun.slab([(17.5, -2), (23, -2), (23, -5.2), (17.5, -6)], 3.2, BLUED, bevel=0.2)
    parts.magazine(gun, 20.2, -4, 3.6, 16, 32, width=2.1, rake=4, ribs=1)
    parts.screws(gun, 3.6, (1.8, -2.8), (16.6, -3))
    parts.marking(gun, "KAL 9 X 19", 10, 1.3, 3.8)
    gun.beam(-1.6, 0.5, -3.2, 2.6, 4.1, STIPPLE, chamfer=1.1)
    gun.box(-16, 6, -1, -0.1, 0.5, STEEL, y=2.25, mirror=True)
    gun.slab([(-14.5, 1.6, 1), (-17.5, 2), (-16.8, -3, 4), (-17.8, -8.5), (-16, -8.5, 1), (-14.5, -2, 2)], 4.8, POLYMER,
             crown=0.5)
    with gun.group("level2"):
        attachments.dot_sight(gun, 14.5, 4.5, 0.9)
    with gun.group("level3"):
        attachments.torch(gun, 39, -4.4)
    with gun.group("level4"):
        attachments.suppressor(gun, 44, 14)
    return Hold(49, 94, (4, -4.7), (29.5, 1.2, 2.4))


def ump(gun):
    shell = Finish("#525C66", 0.2, 0.36, "#AEB6BE")
    receiver = gun.beam(0, 38, -2.8, 3.8, 4.4, shell, chamfer=0.9)
    with gun.cutting(receiver):
        gun.box(22, 35, 2, 2.7, 1, y=2.2, mirror=True, radius=0.3)
        gun.box(1.5, 12, 0.4, 2.2, 0.4, POLYMER, y=2.2, mirror=True, radius=0.6)
        parts.slots(gun, 27, 35, 4, 0.9, 1.8, 0.7)
    parts.port(gun, receiver, 14, 20.5, 1, 4.4, 1.9)
    gun.disc(33.5, 2.4, 0.65, 7, POLYMER)
    gun.tube(37, 48, 0.95, BLUED)
    gun.lathe([(45.6, 1.2), (46.6, 1.2), (46.8, 1)], STEEL)
    parts.rail(gun, 6, 23, 3.8)
    parts.rail(gun, 26, 36, 2.8, roll=180)
    with gun.placed((0, 0, -1)):
        for roll in (-90, 90):
            parts.rail(gun, 26, 36, 2.0, roll=roll)
    parts.rear_sight(gun, 2.8, 4)
    parts.hoop(gun, 35.2, 36.8, 1.4, 5.5, POLYMER)
    parts.front_sight(gun, 36, 3.6, 5.7)
    gun.slab([(0.5, -2.4), (23.5, -2.4), (23.5, -7.4), (16.6, -8.6), (15.6, -5), (2, -5, 1)], 3.9, TAN, bevel=0.3)
    gun.slab([(36, -2.5), (38, -2.5), (38, -5.6, 0.6), (37, -5.6)], 3, POLYMER, crown=0.4)
    parts.pistol_grip(gun, 4, -4.9, TAN)
    parts.selector(gun, 6.5, -3.8, 3.9)
    parts.magazine(gun, 19.6, -6, 4.4, 17, 1, POLYMER, rake=11, ribs=0)
    with gun.placed((19.6, 0, -6), (0, -11, 0)):
        for z in spaced(-4, -14.5, 10):
            gun.box(-0.5, 0.7, z - 0.4, z + 0.4, 2.5, AMBER, radius=0.3)
    parts.screws(gun, 4.4, (1.6, -1.2), (13, -1.2), (23.6, -1.2))
    parts.marking(gun, "CAL .45", 7, -0.9, 4.4)
    stock = gun.slab([(0, 3), (-21, 2.4), (-21, -9.5), (-18, -9.5, 1), (-10, -3.6, 4), (0, -2.6)], 2.8, shell,
                     crown=0.5)
    with gun.cutting(stock):
        gun.slab([(-3, 0.8, 0.6), (-18.6, 0.3, 1), (-18.6, -7.2, 1.4), (-10.6, -1.7, 4), (-3, -0.9, 0.6)], 5, POLYMER)
    parts.butt_pad(gun, -21, -9.8, 2.7)
    with gun.group("level2"):
        attachments.foregrip(gun, 31, -3.6)
        # The hand hides the grip in first person, so lamps on the side rails come with it.
        for y in (-3.4, 3.4):
            attachments.torch(gun, 34, -1, y)
    with gun.group("level3"):
        attachments.reflex_sight(gun, 15, 4.8)
    with gun.group("level4"):
        attachments.suppressor(gun, 42, 16, 2.2)
    return Hold(48, 100, (4, -4.9), (27, 1.0, 2.6))
