"""Rifles and the shotgun."""

from common.finishes import (AMBER, BLUED, LENS, OLIVE, PARKERISED, POLYMER, RED, RED_LIGHT, RUBBER, STEEL, STIPPLE,
                             TAN, WOOD, Finish)
from common.hardsurface import spaced
from guns import attachments, parts
from guns.parts import Hold


def _service_receiver(gun, finish, furniture):
    """The receiver and grip that the carbine and the long rifle share."""
    upper = gun.beam(0, 19.5, -1.7, 2.4, 3.3, finish, chamfer=0.8)
    parts.port(gun, upper, 10, 17, 0.4, 3.3)
    gun.box(9.8, 17.2, -1.3, -0.6, 3.8, finish)
    gun.lathe([(1, 0.8), (2, 0.8), (2, 0.6), (3, 0.75), (7.5, 0.75)], finish, z=0.4, y=-1.8)
    gun.box(-1.4, 0.4, 1.4, 2.2, 4.6, BLUED, radius=0.3)
    lower = gun.slab([(-0.6, 1.2), (0.4, 1.2), (0.4, -1.7), (19, -1.7), (18.6, -7), (11, -8.2), (10.8, -4.8),
                      (2.4, -4.8), (1.4, -2.6, 1.4), (-0.6, -2)], 3.0, finish, bevel=0.2)
    with gun.cutting(lower):
        gun.slab([(12.2, -3.6, 0.4), (17.6, -3.6, 0.4), (17.5, -6, 0.4), (12.2, -6.8, 0.4)], 0.3, PARKERISED, y=1.5,
                 mirror=True)
    gun.slab([(10.7, -7.6), (18.9, -6.4), (19, -7.2), (10.7, -8.4)], 3.5, finish)
    gun.slab([(9, -0.6, 0.3), (10, -0.6, 0.3), (10, -3.6), (9.3, -3.6)], 0.5, STEEL, y=1.75)
    parts.pistol_grip(gun, 1.6, -4.7, furniture)
    parts.selector(gun, 4.4, -3.2, 3.0)
    parts.screws(gun, 3.0, (1.8, -2.2), (18, -2.4), (8.2, -3.5))
    parts.marking(gun, "CAL 5.56", 14.8, -2.6, 3.0, 0.95)
    gun.lathe([(19.3, 2.3), (20, 2.7), (21.6, 2.3)], BLUED)


def _sight_tower(gun, x):
    tower = gun.slab([(x - 4, 0), (x + 1.2, 0), (x + 0.9, 5), (x - 0.9, 5)], 1.3, PARKERISED)
    with gun.cutting(tower):
        gun.slab([(x - 2.1, 1.6, 0.3), (x + 0.2, 1.6, 0.3), (x + 0.1, 4, 0.3), (x - 0.6, 4, 0.3)], 3)
    for clamp in (x - 3.4, x + 0.5):
        gun.tube(clamp - 0.8, clamp + 0.8, 1.3, PARKERISED)
    gun.box(x - 1, x + 2, -2.1, -1, 0.9, PARKERISED)
    parts.front_sight(gun, x, 4.6, 6.6)


def m4(gun):
    _service_receiver(gun, BLUED, POLYMER)
    parts.magazine(gun, 14.8, -6, 6.2, 14, 20, TAN, rake=2)
    parts.rail(gun, 0.6, 19, 2.4)
    parts.rear_sight(gun, 3, 3.3)
    guard = gun.beam(21.4, 40, -2.4, 2.4, 4.8, PARKERISED, chamfer=1.4)
    with gun.cutting(guard):
        for roll in (45, 135):
            with gun.placed(turn=(roll, 0, 0)):
                parts.slots(gun, 23.4, 38, 8, 0, 1.3, 1.0)
    for roll in (0, 90, 180, 270):
        parts.rail(gun, 21.6, 39.8, 2.4, roll=roll)
    gun.lathe([(21, 1), (48, 1), (48.4, 0.75), (51, 0.75), (51.4, 0.95), (55, 0.95)], BLUED)
    _sight_tower(gun, 44.5)
    parts.flash_hider(gun, 59)
    parts.sliding_stock(gun, 0, 22)
    with gun.group("level2"):
        attachments.foregrip(gun, 33, -3.2)
    with gun.group("level3"):
        attachments.reflex_sight(gun, 12.5, 3.4)
    with gun.group("level4"):
        attachments.laser(gun, 33, 4.8)
    with gun.group("level5"):
        attachments.suppressor(gun, 52, 16, finish=TAN)
    return Hold(59, 104, (1.6, -4.7), (32, 1.4, 3.1))


def m16(gun):
    _service_receiver(gun, BLUED._replace(color="#5A6068"), POLYMER)
    parts.magazine(gun, 14.8, -6, 6.2, 13, 16, STEEL._replace(color="#70767C"), rake=2)
    handle = gun.slab([(0.8, 2), (18.6, 2), (17.6, 5.8, 1), (1.4, 6.6, 0.6)], 2.0, BLUED, bevel=0.2)
    with gun.cutting(handle):
        gun.slab([(5.6, 2.9, 0.6), (16.6, 2.9, 0.6), (16.2, 4.7, 0.8), (5.6, 5.1, 0.8)], 4, PARKERISED)
        gun.box(0, 19, 5.7, 8, 1.1, PARKERISED)
    parts.hoop(gun, 2.8, 3.2, 0.6, 6.4, wall=0.3)
    gun.disc(3.2, 5, 0.9, 3, PARKERISED, sides=12)
    guard = parts.ribbed(gun, 21.5, 51, 3.0, OLIVE._replace(color="#3C452C"), 18, front=2.3)
    with gun.cutting(guard):
        for x in spaced(24, 48.5, 9):
            gun.box(x - 0.6, x + 0.6, 1.6, 4, 0.9)
    gun.tube(50.8, 51.6, 2.3, STEEL)
    gun.tube(50, 70, 0.9, BLUED)
    _sight_tower(gun, 55.8)
    parts.flash_hider(gun, 73)
    parts.solid_stock(gun, -0.6, 25, OLIVE._replace(color="#3C452C"), top=1.8, drop=0.3)
    with gun.group("level2"):
        attachments.scope(gun, 10, 6.2, 0.9)
    with gun.group("level3"):
        attachments.drum(gun, 16.4, -15, 6.8)
        attachments.spare_drum(gun, 17.5, -2.5, 2.0, 5.5)
    with gun.group("level4"):
        gun.box(25, 47, -4, -2, 2.6, PARKERISED)
        gun.slab([(20, -3), (29, -3), (29, -8.6), (24, -8.6), (20, -6)], 4.4, BLUED, bevel=0.3)
        gun.tube(28, 53, 2.3, BLUED, z=-6)
        parts.ribbed(gun, 32, 46, 2.75, TAN, 8, z=-6)
        gun.tube(50.5, 51.7, 2.38, AMBER, z=-6)
        parts.screws(gun, 4.4, (23, -5), (27, -7))
    return Hold(73, 120, (1.6, -4.7), (36, 1.2, 2.7))


def scar(gun):
    upper = gun.beam(0, 42, -2.2, 3.4, 4.2, TAN, chamfer=0.8)
    with gun.cutting(upper):
        parts.slots(gun, 28, 39, 4, 1.7, 2.6, 0.8)
        gun.box(8, 25, 1.5, 2.1, 1.2, y=2.1, mirror=True, radius=0.3)
    parts.port(gun, upper, 11, 18.5, 0, 4.2)
    gun.disc(23, 1.8, 0.6, 7.4, POLYMER)
    parts.rail(gun, 0.4, 41.6, 3.4, TAN)
    parts.rail(gun, 25, 41.6, 2.2, roll=180)
    with gun.placed((0, 0, -0.4)):
        for roll in (-90, 90):
            parts.rail(gun, 29, 41, 2.0, roll=roll)
    parts.screws(gun, 4.2, (2, 1.6), (2, -0.6), (5, -0.6), (22, -0.6), (26, -0.6), radius=0.45)
    earth = TAN._replace(color="#7D6642", metallic=0.0)
    gun.slab([(0, -2), (21.5, -2), (20.6, -7.2), (12, -8.4), (11.6, -5), (1.6, -5, 1)], 3.6, earth, bevel=0.3)
    parts.pistol_grip(gun, 2.4, -4.9)
    parts.selector(gun, 5, -3.5, 3.6)
    parts.marking(gun, "CAL 7.62", 16.4, -4, 3.6)
    parts.magazine(gun, 16.2, -6, 7.2, 12, 6, PARKERISED, rake=5, ribs=2)
    parts.rear_sight(gun, 3, 4.3)
    gun.tube(41, 56, 0.95, BLUED)
    gun.box(42, 45.5, -1.3, 3, 2.4, PARKERISED, radius=0.6)
    gun.tube(45, 47, 0.8, STEEL, z=2)
    parts.front_sight(gun, 43.6, 2.6, 7)
    parts.flash_hider(gun, 60, 6, 1.3)
    gun.slab([(0, 3), (-11, 3), (-11, -3.4), (0, -4.4)], 3.8, earth, crown=0.5)
    gun.slab([(-9, 2.2), (-22, 2.2), (-22, -10), (-18, -10, 1), (-15, -4.6, 2), (-9, -3.8)], 4.2, TAN, crown=0.7)
    gun.slab([(-4, 1.4), (-5, 4.4, 1), (-17, 4.4, 1), (-18, 1, 1)], 4.6, earth, crown=0.7)
    parts.screws(gun, 4.1, (-12, -1.4), (-19, -7), radius=0.7)
    gun.box(-1, 0, -4.4, 3.2, 4.3, POLYMER)
    parts.butt_pad(gun, -22, -10.3, 2.5)
    with gun.group("level2"):
        attachments.foregrip(gun, 34, -3, POLYMER)
    with gun.group("level3"):
        attachments.scope(gun, 18, 4.4, 0.95)
    with gun.group("level4"):
        attachments.suppressor(gun, 53, 17, 2.1)
    return Hold(60, 110, (2.4, -4.9), (34, 1.6, 2.8))


def ak47(gun):
    receiver = gun.slab([(0, 0.8), (25, 0.8), (25, -3.4), (0, -4.2)], 3.4, BLUED, bevel=0.15)
    with gun.cutting(receiver):
        gun.box(15, 22, -2.4, -0.9, 0.4, PARKERISED, y=1.7, mirror=True, radius=0.5)
    cover = gun.slab([(0.2, 0), (22, 0), (22, 3.1), (2.4, 3.1, 1.6)], 3.3, BLUED._replace(color="#626972"), crown=1.0)
    parts.port(gun, cover, 14, 21.5, 1.6, 3.3, 1.3)
    for x in (5, 8.5, 12):
        gun.beam(x - 0.3, x + 0.3, 0.2, 3.2, 3.45, BLUED, chamfer=0.75)
    gun.disc(20, 1.5, 0.5, 3, STEEL, y=-2.6)
    gun.slab([(3, -0.4, 0.5), (13, 0.5), (13, -0.6), (11, -0.9), (3, -1.6, 0.5)], 0.3, STEEL, y=-1.85)
    parts.screws(gun, 3.3, (1.5, -1), (2, -3), (7, -2.8), (10, -2.8), (23.5, -0.6), (23.5, -2.4), radius=0.28)
    gun.slab([(22, 0), (28, 0), (28, 3.6), (22, 3.2)], 2.7, PARKERISED, bevel=0.2)
    gun.slab([(21, 3.9), (28, 3.4), (28, 3.9), (21, 4.3)], 1.4, STEEL)
    gun.box(20.8, 21.3, 4, 4.9, 0.7, PARKERISED, y=0.55, mirror=True, bevel=0.06)
    gun.slab([(25, 1), (41, 1), (41, -2.2, 1), (29, -3, 3), (26.5, -4.2, 1), (25, -3.6)], 4.3, WOOD, crown=1.0)
    gun.lathe([(28.4, 1.4), (29, 1.65), (39, 1.55), (39.6, 1.3)], WOOD, z=2.4)
    gun.box(40.4, 41.6, -2.4, 1.2, 3.8, BLUED, radius=0.5, bevel=0.4)
    gun.tube(27, 48, 0.95, BLUED, z=2.4)
    gun.tube(39.4, 40.4, 1.55, BLUED, z=2.4)
    gun.slab([(47, 3.4), (49, 3.4), (52, 0.8), (52, -1.2), (48.5, -1.2), (48.5, 1), (47, 1.4)], 2.1, BLUED, bevel=0.3)
    gun.tube(40, 62, 0.85, BLUED)
    gun.tube(41, 59, 0.3, STEEL, z=-1.6)
    gun.slab([(57, -1.9), (60, -1.9), (60, 3.6), (58.6, 3.6), (57, 1)], 1.9, BLUED, bevel=0.25)
    parts.front_sight(gun, 59.2, 3, 5.4)
    gun.lathe([(60.4, 1.1), (62.6, 1.1), (63, 0.8)], STEEL)
    parts.pistol_grip(gun, 2.4, -4, WOOD, None)
    parts.magazine(gun, 17, -3, 6, 20, 46, Finish("#8E3C16", 0.0, 0.34, "#D88A50"), rake=6)
    parts.solid_stock(gun, 0, 23, WOOD, top=0.6, drop=1.8)
    with gun.group("level2"):
        parts.rail(gun, 6, 19, 3.2)
        attachments.dot_sight(gun, 12, 4.1)
    with gun.group("level3"):
        attachments.foregrip(gun, 36.5, -2.4)
        attachments.laser(gun, 34, 5.3, scale=0.9)
    with gun.group("level4"):
        attachments.drum(gun, 22, -14.6, 8.8)
        attachments.spare_drum(gun, 18, -3, 1.9, 5.2)
    with gun.group("level5"):
        attachments.bayonet(gun, 60.4, -3.3)
    return Hold(63, 114, (2.4, -4), (34, 1.0, 2.2))


def aug(gun):
    shell = OLIVE._replace(color="#586840", metallic=0.0, roughness=0.34)
    stock = gun.slab([(-24, 2.6), (14, 2.6), (18, 0.6, 1), (18, -3.4, 1), (-3, -4, 2), (-4, -6.2), (-12, -7, 2),
                      (-16, -6, 3), (-21, -10, 2), (-24, -10)], 4.8, shell, crown=1.1)
    parts.port(gun, stock, -12, -4.5, 0.4, 4.8)
    gun.box(-21, -14, -0.6, 1.2, 4.9, STIPPLE, radius=0.6)
    gun.box(-2, 15, -0.2, 0.1, 4.86, RUBBER, bevel=0)
    parts.marking(gun, "5.56 BULLPUP", 4, -1.5, 4.8, 1.2)
    parts.butt_pad(gun, -24, -10.2, 2.8, 4.6)
    guard = gun.slab([(5, -3), (17.6, -3), (13.4, -14, 1.6), (2, -14.4, 1)], 2.2, shell, crown=0.45)
    with gun.cutting(guard):
        gun.slab([(6, -4.2), (15.6, -4.2, 1), (12.4, -12.8, 1.2), (4, -13)], 4, shell)
    gun.slab([(3.4, -3), (9, -3), (6.6, -14.4, 1), (1, -14.4, 1), (4.2, -5, 2)], 3.3, shell, crown=0.8)
    gun.slab([(8, -3.6), (10.6, -3.6), (10, -5.6, 1), (10.6, -7), (8, -7)], 1.2, POLYMER)
    parts.magazine(gun, -8, -5, 6, 13, 18, Finish("#6B5A3A", 0.1, 0.25, "#B39B6A"), rake=3)
    parts.screws(gun, 4.7, (-1, -1.6), (-19, -3), (9, -1.6), radius=0.55)
    receiver = gun.beam(5, 27, -1.8, 3, 3.9, BLUED, chamfer=1.0)
    with gun.cutting(receiver):
        parts.slots(gun, 20, 24.6, 3, 0.6, 1.3, 1.6)
    gun.disc(22, 2.2, 0.6, 2.6, POLYMER, y=2.8)
    gun.slab([(3, 2), (8, 2), (8, 6), (5.6, 6)], 1.8, shell, crown=0.3)
    gun.slab([(18, 2.5), (25, 2.5), (19, 6), (16.6, 6)], 1.8, shell, crown=0.3)
    gun.lathe([(1, 1.7), (4, 1.7), (5, 1.4), (17, 1.4), (19, 1.8), (22, 1.8)], BLUED, z=6.8)
    for x in (6.8, 17.6):
        gun.tube(x - 1.3, x + 1.3, 1.72, shell, z=6.8)
    gun.tube(20.4, 21, 1.85, AMBER, z=6.8)
    parts.screws(gun, 1.8, (6.2, 3.8), (20.4, 3.8))
    parts.ribbed(gun, 0, 2.4, 1.85, RUBBER, 3, z=6.8)
    gun.ball((0.05, 0, 6.8), 1.3, LENS._replace(color="#17566E"), stretch=0.3)
    gun.box(-0.4, 0, 6.76, 6.84, 2.0, RED_LIGHT, bevel=0)
    gun.box(-0.4, 0, 5.8, 7.8, 0.08, RED_LIGHT, bevel=0)
    gun.ball((22, 0, 6.8), 1.5, LENS, stretch=0.25)
    gun.disc(11, 6.8, 0.85, 3.8, BLUED, sides=12)
    gun.tube(26, 48, 0.95, BLUED)
    parts.ribbed(gun, 27, 34, 1.5, BLUED, 7)
    parts.flash_hider(gun, 52, 5.5, 1.25)
    gun.disc(25, -2.4, 1.3, 2.8, PARKERISED)
    with gun.placed((25, 0, -3), (0, 82, 0)):
        gun.lathe([(0, 1.2), (2, 1.5), (6, 1.75), (9, 1.5), (9.6, 1.8), (10.2, 1.6)], shell)
    with gun.group("level2"):
        attachments.torch(gun, 35, -3.4)
    with gun.group("level3"):
        attachments.reflex_sight(gun, 11, 8.4, 0.7)
    with gun.group("level4"):
        attachments.drum(gun, -6.6, -13.4, 6.4)
        attachments.spare_drum(gun, 11, 0.2, 2.45, 4.3)
    with gun.group("level5"):
        attachments.suppressor(gun, 45, 16)
    return Hold(52, 112, (3.6, -4), (25, 0.4, 2.0))


def fn(gun):
    receiver = gun.slab([(0, -3.8), (23, -4.4), (23, 1.9), (5, 1.9, 4), (0, 0)], 3.9, BLUED, bevel=0.45)
    parts.port(gun, receiver, 12, 20.5, -0.2, 3.9, 2.2)
    gun.tube(13, 18, 0.9, RED, z=-0.2, y=-1)
    gun.disc(19, -0.2, 0.45, 6, STEEL)
    parts.screws(gun, 3.9, (3, -2.6), (10, -3), radius=0.4)
    parts.marking(gun, "12 GAUGE", 16.5, -2.8, 3.9)
    parts.rail(gun, 6, 22, 1.9)
    parts.rear_sight(gun, 7.5, 2.7)
    gun.tube(22, 64, 1.25, BLUED)
    parts.shroud(gun, 24, 52, 1.85, STEEL._replace(color="#737A82"), 11, hole=0.48)
    gun.tube(22, 60, 1.25, PARKERISED, z=-3)
    gun.tube(59, 61, 1.45, STEEL, z=-3, sides=12)
    gun.box(55, 57, -4.5, 1.5, 3, PARKERISED, radius=1.2)
    parts.ribbed(gun, 28, 47, 2.6, WOOD, 11, z=-3.2)
    parts.front_sight(gun, 61.5, 1, 4)
    parts.pistol_grip(gun, 0.8, -3.8)
    parts.solid_stock(gun, 0, 24, WOOD, top=0.4, drop=1.2)
    gun.slab([(-8, -1), (-9, 1.4, 1), (-20, 1.4, 1), (-21, -1)], 4.3, STIPPLE, crown=0.7)
    with gun.group("level2"):
        attachments.shell_carrier(gun, -20, -4.6, -2.3, 5)
        # And a side saddle on the near flank of the receiver, which the hands show.
        attachments.shell_carrier(gun, 15.5, -0.4, 2.1, 3)
    with gun.group("level3"):
        attachments.reflex_sight(gun, 16.5, 2.9)
    with gun.group("level4"):
        attachments.muzzle_brake(gun, 63, 8, 3.8)
        attachments.torch(gun, 55, -6.6)
    return Hold(64, 108, (0.8, -3.8), (38, -0.4, 2.6))
