"""Machine guns and grenade launchers."""

from common.finishes import (AMBER, AMBER_LIGHT, BLUED, BRASS, CANVAS, COLD_LIGHT, OLIVE, PARKERISED, POLYMER, RED,
                             STEEL, STIPPLE, TAN, WOOD, Finish)
from common.hardsurface import around, spaced
from guns import attachments, parts
from guns.parts import Hold


def _carrying_handle(gun, x, z, finish):
    gun.wire([(x, 0, z), (x - 0.6, -1.4, z + 5), (x - 4, -1.6, z + 5.6)], 0.45, STEEL, smooth=False)
    with gun.placed((0, -1.6, 0)):
        parts.ribbed(gun, x - 12, x - 2.6, 1.15, finish, 6, z=z + 5.6)


def m249(gun):
    receiver = gun.box(0, 29, -4.4, 1.8, 5, BLUED, bevel=0.25)
    with gun.cutting(receiver):
        gun.box(2, 13, -1.4, -0.6, 1, y=2.5, mirror=True, radius=0.35)
    gun.box(1, 28, -3.8, -2.6, 5.5, PARKERISED)
    parts.screws(gun, 5.4, *[(x, -3.2) for x in spaced(2.5, 26.5, 7)])
    gun.beam(2, 25, 1.5, 4.2, 5.2, PARKERISED, chamfer=1.0)
    gun.beam(14, 24, 1.2, 3.6, 7, BLUED, chamfer=0.7)
    parts.rail(gun, 7, 23, 4.2)
    parts.rear_sight(gun, 4, 4.5)
    parts.marking(gun, "5.56 BELT FED", 7.6, 0.5, 5)
    parts.belt(gun, 15.4, 3.2, 0.5, 9)
    gun.box(13.6, 25.6, -18, -6.6, 11, CANVAS, radius=1.4, crown=0.9)
    gun.box(13.3, 25.9, -9.8, -6.2, 11.6, CANVAS._replace(color="#484A2E"), radius=0.8, crown=0.5)
    gun.box(18.6, 20.6, -16, -6.6, 11.9, POLYMER)
    gun.box(18.1, 21.1, -12.4, -10.6, 12.3, STEEL, radius=0.3)
    guard = gun.slab([(29, -0.6), (46, -0.6), (46, -4.6, 1), (29, -6.4, 1)], 5.6, TAN, crown=0.8)
    with gun.cutting(guard):
        parts.slots(gun, 31.5, 43.5, 8, -3, 0.6, 2.6, 0.6, y=2.8)
    shield = gun.beam(29, 46, -0.4, 2.8, 4.2, PARKERISED, chamfer=1.1)
    with gun.cutting(shield):
        parts.slots(gun, 31.5, 43.5, 5, 1.1, 2, 0.9)
    gun.tube(28, 64, 1.1, BLUED)
    gun.tube(45, 54, 1.0, PARKERISED, z=-2.8)
    gun.box(51, 53.6, -4, 1.5, 2.6, BLUED, radius=0.9)
    parts.front_sight(gun, 52.3, 1, 6)
    parts.hoop(gun, 51.6, 53, 1.4, 5.7)
    parts.flash_hider(gun, 68, 6, 1.45)
    _carrying_handle(gun, 36, 1.6, POLYMER)
    parts.pistol_grip(gun, 2.4, -4.3)
    parts.solid_stock(gun, 0, 22, TAN, top=1.4, drop=0.8)
    with gun.group("level2"):
        attachments.bipod(gun, 49, -3.4)
    with gun.group("level3"):
        attachments.dot_sight(gun, 14.5, 5.1, 1.15)
    with gun.group("level4"):
        attachments.muzzle_brake(gun, 61, 10, 4)
        attachments.laser(gun, 38, -3, y=-4)
    return Hold(68, 124, (2.4, -4.3), (39, -0.2, 2.8))


def aat(gun):
    receiver = gun.beam(0, 32, -4.8, 3, 6.4, OLIVE, chamfer=0.8)
    with gun.cutting(receiver):
        gun.box(2, 14, -3.2, 1.4, 0.6, PARKERISED, y=3.2, mirror=True, radius=0.8)
        parts.slots(gun, 27.4, 30.4, 3, -0.8, 0.8, 4, 1.2, y=3.2)
    parts.marking(gun, "AAT  12.7", 8, -0.9, 5.8, 2.2)
    parts.screws(gun, 6.4, (1, -3.5), (1, 1.6), (15, -3.5), (15, 1.6), (26, 1.6), (26, -3.5), radius=0.42)
    gun.beam(4, 27, 2.8, 4.8, 5.4, BLUED, chamfer=0.8)
    gun.beam(15.6, 25.6, 1.2, 3.6, 8, PARKERISED, chamfer=0.6)
    gun.disc(27, 3.6, 0.9, 6, STEEL)
    parts.rail(gun, 8, 24, 4.8)
    parts.rear_sight(gun, 5.6, 5.2)
    parts.belt(gun, 16.2, 3.8, 0.4, 7, length=9, radius=0.78)
    gun.box(14, 28, -18, -7, 12, OLIVE, bevel=0.4)
    gun.box(13.6, 28.4, -8.6, -6.6, 12.6, OLIVE, bevel=0.3)
    gun.box(15.4, 26.6, -16.4, -10.4, 12.3, OLIVE, radius=0.8, bevel=0.15)
    gun.text("200 RDS", (21, -6.17, -13.4), 3.6, AMBER)
    gun.lathe([(32, 3.5), (34, 3.5), (35, 2.9)], BLUED)
    parts.shroud(gun, 34, 61, 2.7, BLUED, 9, hole=0.75)
    gun.lathe([(60.6, 2.9), (62.4, 2.9), (64, 1.5), (67, 1.4), (72, 2.3)], PARKERISED)
    gun.tube(60.9, 61.9, 2.96, RED)
    gun.slab([(34, -2), (48, -2), (47, -5, 1), (34, -5.6, 1)], 4.8, WOOD, crown=0.8)
    parts.front_sight(gun, 59, 2.4, 6.8)
    _carrying_handle(gun, 42, 2.2, WOOD)
    parts.pistol_grip(gun, 2.4, -4.7, WOOD, None)
    parts.sliding_stock(gun, 0, 19, OLIVE)
    with gun.group("level2"):
        attachments.bipod(gun, 53, -2.8)
    with gun.group("level3"):
        attachments.scope(gun, 15, 5.8, 0.9)
    with gun.group("level4"):
        attachments.muzzle_brake(gun, 66, 11, 5.2)
        attachments.hazard_plate(gun, 34.5, 49, -2.4, 2, 6.2)
    return Hold(72, 122, (2.4, -4.7), (42, -0.2, 2.7))


def kam40(gun):
    receiver = gun.slab([(0, -5.4), (23, -7.8), (23, 3.2), (5, 3.2, 3), (0, 1)], 6, OLIVE, bevel=0.7)
    with gun.cutting(receiver):
        gun.box(9, 20.5, -2.2, 2, 3.4, y=3, mirror=True, radius=0.8)
    for side in (-1, 1):
        gun.tube(9.6, 14.4, 1.8, BRASS, y=side * 1.0)
        gun.lathe([(14.4, 1.75), (17.5, 1.7), (19.2, 1.1), (20, 0.3)], RED, y=side * 1.0)
    parts.screws(gun, 6, (2.4, -3.4), (6, 0), (21, -5.6), radius=0.5)
    parts.marking(gun, "40 MM  HE", 13.5, -4, 6, 1.8)
    gun.lathe([(23, 3.1), (26, 3.1), (26.6, 2.6), (50, 2.6), (50.4, 3), (54, 3)], BLUED, sides=36)
    gun.tube(53, 54.02, 2.2)
    for x in (46, 47.8):
        gun.tube(x, x + 1, 2.65, AMBER)
    gun.tube(23, 49, 2.3, PARKERISED, z=-5.2)
    gun.lathe([(49, 2.5), (50.6, 2.5), (51.4, 1.4)], STEEL, z=-5.2)
    parts.ribbed(gun, 27, 43, 3.3, WOOD, 8, z=-5.2)
    gun.box(43.6, 45.4, -7.8, 2.9, 5.6, PARKERISED, radius=2.2, bevel=0.4)
    parts.rail(gun, 7, 22, 3.2)
    gun.box(27, 31, 2.4, 3.6, 2.8, PARKERISED)
    gun.box(28.6, 29.2, 3, 9.4, 0.4, STEEL, y=1.1, mirror=True)
    for z in spaced(5, 9.2, 4):
        gun.box(28.6, 29.2, z - 0.15, z + 0.15, 2.4, AMBER, bevel=0.05)
    parts.front_sight(gun, 52, 2.8, 5.8)
    parts.pistol_grip(gun, 1.4, -5.5)
    parts.solid_stock(gun, 0, 22, WOOD, top=0.4, drop=0.8)
    with gun.group("level2"):
        attachments.reflex_sight(gun, 14.5, 4.2, 1.15)
        attachments.shell_carrier(gun, -18, -4.8, -2.3, 3, radius=1.7, length=9)
    return Hold(54, 116, (1.4, -5.5), (35, -1.6, 3.2))


def m32(gun):
    axis = -4.8
    gun.tube(9, 23, 5.6, PARKERISED, axis)
    for across, up in around(6, 4.8, 90):
        gun.lathe([(9.2, 2.3), (10, 2.55), (22, 2.55), (22.8, 2.3)], TAN, axis + up, across)
        gun.tube(19.4, 20.4, 2.6, POLYMER, axis + up, across)
        gun.tube(8.3, 9.4, 2.1, BRASS, axis + up, across)
        gun.tube(8.2, 9, 0.55, RED, axis + up, across)
    gun.tube(23, 24.2, 7.3, BLUED, axis, sides=48, bevel=0.25)
    gun.tube(6.6, 9, 3.0, BLUED, axis, bevel=0.25)
    gun.slab([(-2, 1), (3, 3.8), (26, 3.8), (26, 2.6), (8, 2.6), (8, -12), (6, -12), (5, -5), (-2, -4)], 3.2, BLUED,
             bevel=0.25)
    parts.screws(gun, 3.2, (6.6, -10), (5, 1.6), radius=0.5)
    parts.marking(gun, "40 MM", 4, -1.6, 3.2, 1.5)
    parts.selector(gun, 0.6, -0.2, 3.2)
    parts.rail(gun, 4, 25, 3.8)
    parts.rear_sight(gun, 6, 4.6)
    gun.lathe([(24, 2.5), (47, 2.5), (47.4, 2.8), (50, 2.8)], BLUED, sides=36)
    gun.tube(49, 50.02, 2.1)
    guard = gun.beam(24.2, 40, -3.1, 3.1, 6.2, TAN, chamfer=1.8)
    with gun.cutting(guard):
        for roll in (45, 135):
            with gun.placed(turn=(roll, 0, 0)):
                parts.slots(gun, 27, 37.4, 4, 0, 2.4, 1.1)
    for roll in (0, 90, 180, 270):
        parts.rail(gun, 25.5, 39.5, 3.1, roll=roll)
    parts.front_sight(gun, 38, 3.8, 7.2)
    parts.pistol_grip(gun, -3.6, -4)
    gun.box(-5, 0, -4.2, 1.6, 3.4, BLUED, radius=1, bevel=0.3)
    parts.sliding_stock(gun, -5, 19, TAN)
    with gun.group("level2"):
        attachments.foregrip(gun, 34, -3.9)
        # The hand hides the grip in first person, so lamps on the side rails come with it.
        for y in (-5.2, 5.2):
            attachments.torch(gun, 40, 0, y)
    with gun.group("level3"):
        attachments.dot_sight(gun, 16, 4.8, 1.25)
    with gun.group("level4"):
        attachments.muzzle_brake(gun, 44, 10, 6.2, BLUED)
        attachments.laser(gun, 30, -2.4, y=-5)
    return Hold(50, 116, (-3.6, -4), (34, 1.2, 3.8))


def aax(gun):
    armour = Finish("#8E959C", 0.4, 0.34, "#FFFFFF")
    with gun.group("action"):
        parts.flutes(gun, 30, 66, 2.7, 6, 0.95, BLUED)
        parts.flutes(gun, 65, 66.02, 2.7, 6, 0.55, AMBER_LIGHT)
        for x in (46, 55):
            gun.tube(x, x + 1.4, 4.05, STEEL, sides=12, bevel=0.2)
        parts.shroud(gun, 59.5, 65, 4.1, PARKERISED, 2, hole=0.6)
    gun.tube(30, 60, 1.1, COLD_LIGHT)
    gun.lathe([(27, 5.2), (35, 5.2), (37.5, 4.2), (39, 4.2)], PARKERISED, sides=36, bevel=0.2)
    for x in (30.6, 32.6):
        gun.tube(x, x + 0.6, 5.26, COLD_LIGHT, sides=36)
    gun.beam(-6, 29, -5, 4.6, 8, BLUED, chamfer=2)
    shell = gun.slab([(-4, -1.6), (9, -1.6), (12, 1), (27, 1), (29.6, 3.4), (26, 5.6), (1, 5.6), (-4, 3)], 9, armour,
                     bevel=0.7)
    with gun.cutting(shell):
        for x in spaced(14, 23, 5):
            gun.slab([(x, 2), (x + 1, 2), (x + 2.2, 4.3), (x + 1.2, 4.3)], 1.2, COLD_LIGHT, y=4.5, mirror=True)
    gun.box(-1.6, 8.4, -0.6, 0.1, 9.06, AMBER, bevel=0)
    for side in (-1, 1):
        gun.text("AAX 01", (4, side * 4.52, 2.4), 3.2, POLYMER, turn=(90, 0, 90 + side * 90))
    parts.screws(gun, 9, (-2.4, 1.4), (10.6, 3.6), (27, 3), radius=0.45)
    parts.rail(gun, 3, 24, 5.6)
    parts.rear_sight(gun, 5, 6.4)
    parts.front_sight(gun, 33.5, 5, 9)
    parts.belt(gun, 15, 4.4, -0.4, 7, length=8, radius=0.68)
    gun.tube(12, 27, 5.6, PARKERISED, z=-11.4, sides=36, bevel=0.5)
    for x in (13.2, 24.6):
        gun.tube(x, x + 1.2, 5.72, AMBER, z=-11.4, sides=36)
    gun.slab([(28, -4), (42, -4), (41, -7.4, 1), (28, -8, 1)], 5, STIPPLE, crown=0.7)
    parts.pistol_grip(gun, -1, -4.9)
    gun.slab([(-5, 3.4), (-17, 2.6), (-17, -8.6), (-14, -8.6, 1), (-10, -4, 2), (-5, -4)], 5, armour, bevel=0.6)
    gun.box(-15, -8, -1.4, -0.6, 5.08, COLD_LIGHT, bevel=0)
    parts.butt_pad(gun, -17, -8.9, 2.9, 5)
    with gun.group("level2"):
        attachments.reflex_sight(gun, 16, 6.6, 1.25)
    with gun.group("level3"):
        # A cheek plate on the stock: the barrels must stay in view, for they are what makes it a rotary gun.
        attachments.hazard_plate(gun, -15.6, -6, -0.2, 2.4, 5.4)
        # And one low on the receiver, which the player sees in the hands.
        attachments.hazard_plate(gun, 11, 27, -0.6, 1.9, 9.4)
    with gun.group("level4"):
        for flip in (0, 180):
            with gun.placed(turn=(flip, 0, 0)):
                gun.slab([(42, 4.2), (72, 4.2), (75, 2.6), (72, 6, 2), (46, 7)], 3, armour, bevel=0.35)
                gun.box(49, 69, 4.9, 5.5, 3.1, COLD_LIGHT, bevel=0)
    return Hold(66, 112, (-1, -4.9), (36, -2, 4.2))
