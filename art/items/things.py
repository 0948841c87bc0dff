"""The models behind the item icons. Each function builds one into a model that is seen from -y."""

import math

from common.finishes import (AMBER, AMBER_LIGHT, BLUED, BONE, BRASS, CANVAS, CHROME, COLD_LIGHT, COPPER, GOLD,
                             OLIVE, PARKERISED, POLYMER, RED, RUBBER, STEEL, VOID, WOOD, Finish)
from common.hardsurface import around, spaced

NOTE = Finish("#6FB23A", roughness=0.55, grime=0.2)
NOTE_INK = Finish("#24561E", roughness=0.6, grime=0.1)
PAPER = Finish("#CFE3AE", roughness=0.7, grime=0.2)
STAMP = Finish("#B87410", 0.7, 0.4, grime=0.0)
SCARLET = Finish("#D22A20", 0.1, 0.28, "#FFB4A0", grime=0.2)
GREEN = Finish("#5FA82A", 0.1, 0.3, "#D8F5A8", grime=0.15)
BLUE = Finish("#1F7FD0", 0.2, 0.3, "#BFE4FF", grime=0.2)
DRAB = Finish("#667A34", 0.25, 0.32, "#C4CE9A", grime=0.3)
NAVY = Finish("#24508A", roughness=0.7, pattern="weave")
UPRIGHT = (0, -90, 0)
FLAT = (0, 0, 0)


def star(radius, centre=(0, 0)):
    return [(centre[0] + x, centre[1] + z)
            for pair in zip(around(5, radius, 90), around(5, radius * 0.47, 126)) for x, z in pair]


def bundle(model, at, turn=0):
    """A banded wad of notes, lying flat."""
    with model.placed(at, (-90, 0, turn)):
        for leaf in range(6):
            with model.placed((0.14 * math.sin(leaf * 2.4), -0.42 * leaf - 0.2, 0), (0, 1.4 * math.sin(leaf * 5), 0)):
                model.box(-7, 7, -3.6, 3.6, 0.36, NOTE if leaf % 2 else PAPER, bevel=0.05)
        model.box(-6.4, 6.4, -3.05, 3.05, 0.06, NOTE_INK, y=-2.5, radius=0.8, bevel=0)
        model.box(-6.05, 6.05, -2.7, 2.7, 0.1, NOTE, y=-2.5, radius=0.8, bevel=0)
        for x in (-4.1, 4.1):
            model.disc(x, 0, 1.5, 0.14, NOTE_INK, y=-2.5, bevel=0)
            model.disc(x, 0, 1.05, 0.18, PAPER, y=-2.5, bevel=0)
        model.box(-2.1, 2.1, -3.8, 3.8, 2.8, BONE, y=-1.3, bevel=0.15)
        model.text("$", (0, -2.72, 0), 7.5, NOTE_INK)


def ingot(model, at, turn=0):
    with model.placed(at, (0, 0, turn)):
        model.loft([[(-x, -y, z), (x, -y, z), (x, y, z), (-x, y, z)] for x, y, z in ((7, 3.3, 0), (6, 2.3, 3.4))],
                   GOLD, bevel=0.32)
        with model.placed((0, 0, 3.4), (-90, 0, 0)):
            model.slab(star(1.7), 0.1, STAMP, bevel=0)
            for x in (-3.6, 3.6):
                model.box(x - 1.3, x + 1.3, -0.2, 0.2, 0.1, STAMP, bevel=0)


def cartridge(model, at, turn=UPRIGHT, scale=1.0, tip=COPPER):
    with model.placed(at, turn, scale):
        model.lathe([(0, 1.1), (0.35, 1.1), (0.4, 0.9), (0.7, 0.9), (0.9, 1.1), (6, 1.02), (6.9, 0.7), (7.9, 0.7)],
                    BRASS)
        model.lathe([(7.9, 0.64), (9, 0.6), (10, 0.42), (10.7, 0.2), (11, 0.04)], tip, bevel=0)


def pyramid(model, piece, rows, step, rise, z=0.0):
    """Stacks pieces end on, `rows` of them at the bottom."""
    for layer in range(rows):
        for index in range(rows - layer):
            piece(model, ((index - (rows - layer - 1) / 2) * step, 0, z + layer * rise), 90)


def open_case(model, finish, trim, depth):
    """An open case 32 by 20, its lid thrown back."""
    case = model.box(-16, 16, 0, depth, 20, finish, bevel=0.6)
    with model.cutting(case):
        model.box(-15, 15, 1, depth + 1, 18)
    for x in (-11, 11):
        model.box(x - 1.3, x + 1.3, 0, depth, 0.7, trim, y=-10.1)
        model.box(x - 0.8, x + 0.8, depth - 3.4, depth - 1, 1.0, BRASS, y=-10.5)
    model.wire([(-5, -10, depth - 2), (-4.5, -12, depth - 3.5), (4.5, -12, depth - 3.5), (5, -10, depth - 2)],
               0.7, trim, smooth=False)
    with model.placed((0, 10.5, depth), (-14, 0, 0)):
        lid = model.box(-16, 16, 0, 17, 2.6, finish, bevel=0.5)
        with model.cutting(lid):
            model.box(-14.6, 14.6, 1.4, 15.6, 2, RED, y=-1.3)


def cash(model):
    with model.placed(turn=(22, -12, 0)):
        bundle(model, (0, 0.6, 0), -14)
        bundle(model, (0, 0, 2.7), 6)


def cash_stack(model):
    for at, turn in (((-4, 3, 0), 0), ((-4, 3, 2.7), 6), ((-4, 3, 5.4), -5), ((-4, 3, 8.1), 8), ((2, -6, 0), 8)):
        bundle(model, at, turn)
    with model.placed((5, -4.5, 5.2), (42, 0, 14)):
        bundle(model, (0, 0, 0))


def cash_pile(model):
    for x, y, height in ((-7.3, 4, 5), (7.3, 4, 4), (-7.3, -4, 2), (7.3, -4, 1)):
        for layer in range(height):
            bundle(model, (x, y, layer * 2.7), 5 * math.sin(x + layer * 2))
    with model.placed((3, -5, 6), (40, 8, 10)):
        bundle(model, (0, 0, 0))


def cash_case(model):
    open_case(model, STEEL, POLYMER, 7)
    for x, y, z, turn in ((-7.4, 4, 6, 0), (7.4, 4, 6, 0), (-7.4, -4, 5.5, 0), (7.4, -4, 5.5, 0), (-6, 4, 8.7, 8),
                          (7, 3, 8.7, -9), (0, 3, 11.4, 4), (12, -16, 0, 20)):
        bundle(model, (x, y, z), turn)


def gold(model):
    with model.placed(turn=(-4, -6, -6)):
        ingot(model, (0, 3.4, 0))
        ingot(model, (0, -3.4, 0))
        ingot(model, (0, 0.6, 3.4))


def gold_stack(model):
    with model.placed(turn=(0, 0, -8)):
        pyramid(model, ingot, 3, 6.8, 3.4)


def gold_pile(model):
    pyramid(model, ingot, 4, 6.8, 3.4)
    ingot(model, (-4, -12, 0), -8)
    ingot(model, (10, -12.5, 0), 22)


def gold_chest(model):
    open_case(model, WOOD, PARKERISED, 11)
    pyramid(model, ingot, 4, 7, 3.4, z=9)
    ingot(model, (-6, -15.5, 0), -6)
    ingot(model, (10, -16, 0), 16)


def medkit(model):
    """A red case with a white cross."""
    for y in (-1.6, 1.6):
        model.box(-9, 9, 0, 13, 3.1, SCARLET, y=y, radius=2.2, crown=0.9)
    model.box(-9.15, 9.15, -0.15, 13.15, 0.7, POLYMER, radius=2.2)
    model.wire([(-3.6, 0, 12.8), (-3, 0, 15.6), (3, 0, 15.6), (3.6, 0, 12.8)], 0.75, POLYMER, smooth=False)
    for x in (-6, 6):
        model.box(x - 0.9, x + 0.9, 11.4, 13.5, 6.5, STEEL, bevel=0.25)
    arm, reach = 1.45, 4.3
    quarter = [(reach, -arm), (reach, arm), (arm, arm)]
    cross = [point for x, z in ((1, 0), (0, 1), (-1, 0), (0, -1))
             for point in [(a * x - b * z, 6.3 + a * z + b * x) for a, b in quarter]]
    model.slab(cross, 0.7, BONE, y=-3.3, bevel=0.2)


def grenade(model):
    with model.placed(turn=(0, 14, 0)):
        with model.placed(turn=UPRIGHT):
            model.ball((0, 0, 0), 3.9, VOID, stretch=1.25)
            model.lathe([(4.3, 2.2), (5.2, 2.0), (5.3, 1.4)], AMBER)
            model.tube(5, 7.4, 1.3, STEEL)
        bands = spaced(-66, 62, 6)
        for low, high in zip(bands, bands[1:]):
            for sector in range(0, 360, 40):
                model.loft([_patch(radius, low + gap, high - gap, sector + gap, sector + 40 - gap)
                            for radius, gap in ((3.7, 0.5), (4.65, 3.5))], DRAB, bevel=0.16)
        model.slab([(-1.8, 7), (-1.8, 8.2, 0.5), (2.2, 8.2, 1.5), (5.6, 3, 3), (5.9, -2.8), (5.2, -2.8), (4.8, 2.8, 3),
                    (1.8, 7)], 2.0, STEEL)
        model.wire([(x - 2.6, -1.9, z + 5.6) for x, z in around(8, 2.1)], 0.26, STEEL, closed=True)
        model.disc(-1, 7, 0.4, 4, STEEL)


def _patch(radius, low, high, left, right):
    """Four corners on an egg, between two latitudes and two longitudes."""
    corners = [map(math.radians, corner) for corner in ((low, left), (low, right), (high, right), (high, left))]
    return [(radius * math.cos(up) * math.cos(about), radius * math.cos(up) * math.sin(about),
             1.22 * radius * math.sin(up)) for up, about in corners]


def magazine(model):
    model.slab([(-3, 7), (3, 7), (3, 0, 6), (5.4, -7), (-0.4, -9), (-3, -1, 6)], 2.6,
               STEEL._replace(metallic=0.6), bevel=0.25)
    model.slab([(-0.9, -8.6), (5.7, -6.3), (6.1, -7.4), (-0.5, -9.7)], 3.1, AMBER, bevel=0.2)
    for x in (-1.5, 0, 1.5):
        model.wire([(x, -1.25, 5), (x + 0.15, -1.25, -1), (x + 1.8, -1.25, -6.6 + x * 0.35)], 0.3, BLUED)
    cartridge(model, (-2.9, 0, 7.6), FLAT, 0.72)


def ammunition(model):
    with model.placed((-2, 1, 0), (0, 8, 0)):
        magazine(model)
    for x, y in ((4.2, -3), (7.2, -2)):
        cartridge(model, (x, y, -9.5), scale=1.2)


def vest(model):
    half = [(2.4, 6, 2), (3.4, 10), (6.4, 9.6), (6.2, 4, 3), (8.4, 1.5), (8, -8, 1.5)]
    outline = half + [(-point[0], *point[1:]) for point in reversed(half)]
    model.slab(outline, 4, NAVY, crown=1.0)
    model.slab([(-3.6, 5), (3.6, 5), (5.2, 2), (5.2, -1.6), (-5.2, -1.6), (-5.2, 2)], 1.2, STEEL, y=-2.2, bevel=0.35)
    for z in (2.6, 0.8):
        model.slab([(-2.6, z - 0.6), (0, z + 0.6), (2.6, z - 0.6), (2.6, z + 0.4), (0, z + 1.6), (-2.6, z + 0.4)],
                   0.4, AMBER, y=-2.9)
    for x in (-4.6, 0, 4.6):
        model.box(x - 2, x + 2, -7.6, -2.4, 2.2, CANVAS, y=-2.6, radius=0.8, crown=0.5)
        model.box(x - 2.1, x + 2.1, -4.2, -2.2, 2.6, CANVAS, y=-2.7, radius=0.7, crown=0.3)
        model.disc(x, -3.4, 0.45, 0.5, BRASS, y=-4)
    for x in (-4.8, 4.8):
        model.box(x - 1.3, x + 1.3, 6.6, 8, 4.5, STEEL)


def endless_ammunition(model):
    """An ammunition can that overflows, under the sign of infinity."""
    model.box(-8, 8, 0, 10, 7, OLIVE, bevel=0.5)
    model.box(-8.4, 8.4, 8.8, 10.2, 7.8, OLIVE, bevel=0.3)
    for index, x in enumerate(spaced(-6, 6, 5)):
        cartridge(model, (x, -0.6, 3.6 - 0.6 * abs(index - 2)), (0, -90 + x * 1.2, 0), 1.3)
    angles = [math.radians(angle) for angle in range(0, 360, 30)]
    model.wire([(5.6 * math.cos(angle), -4.2 + 0.4 * math.sin(angle), 4.4 + 2.3 * math.sin(2 * angle))
                for angle in angles], 0.8, AMBER_LIGHT._replace(glow=0.6), closed=True)


def instant_reload(model):
    """A magazine inside two circling arrows."""
    with model.placed((-0.6, -1.5, 0.4), (0, 12, 0), 0.92):
        magazine(model)
    for turn in (20, 200):
        with model.placed(turn=(0, turn, 0)):
            arc = [(math.cos(math.radians(angle)), math.sin(math.radians(angle))) for angle in spaced(170, 45, 14)]
            outer = [(10.6 * x, 10.6 * z) for x, z in arc]
            inner = [(7.8 * x, 7.8 * z) for x, z in reversed(arc)]
            model.slab(outer + [(9, 9), (9.4, 1.6), (4, 4)] + inner, 1.6, GREEN, bevel=0.3)


def piercing(model):
    """A round bursting through a steel plate."""
    with model.placed(turn=(0, -32, -22)):
        with model.placed((0, 0, 0), (0, 0, 90)):
            plate = model.box(-7, 7, -7.5, 7.5, 1.2, BLUE, radius=1.6, bevel=0.3)
            with model.cutting(plate):
                model.disc(0, 0, 2.6, 3)
            for x, z in around(4, 7.4, 45):
                model.disc(x, z, 0.7, 1.9, STEEL)
        for angle in range(0, 360, 45):
            with model.placed(turn=(angle, 0, 0)):
                model.slab([(0.4, 2.2), (6, 7.4), (0.4, 3.8)], 0.6, AMBER_LIGHT._replace(glow=0.8), bevel=0)
        cartridge(model, (-10.5, 0, 0), FLAT, 2.1, tip=SCARLET)


def rapid_fire(model):
    """Three rounds in flight behind a bolt of lightning."""
    with model.placed(turn=(0, -24, 0)):
        for x, z in ((-8, 4.6), (-5.5, 0), (-8, -4.6)):
            cartridge(model, (x, 1, z), FLAT, 1.65)
    model.slab([(0, 10), (-6.5, -1), (-2.6, -1), (-5, -10.5), (3, 2.2), (-1, 2.2), (3.8, 10)], 1.4,
               COLD_LIGHT._replace(color="#2AB4FF", glow=0.55, edge="#FFFFFF"), y=-2.2, bevel=0.3)


def doubled(model, at):
    """The mark of a doubled reward."""
    model.disc(at[0], at[2], 4.5, 0.9, BONE, y=at[1], sides=40, bevel=0.2)
    model.disc(at[0], at[2], 3.95, 1.3, SCARLET, y=at[1], sides=40, bevel=0.2)
    model.text("X2", (at[0], at[1] - 0.7, at[2]), 7, BONE, depth=0.15)


def double_dollars(model):
    """A tied sack of money."""
    profile = [(0, 3), (0.6, 6), (3, 7.8), (6.5, 7.9), (10, 6), (12.6, 2.8), (13.6, 2.2), (15, 3.2), (17, 4.8)]
    pleats = [0.02, 0.02, 0.015, 0.02, 0.05, 0.12, 0.1, 0.2, 0.24]
    sack = model.loft([[(x * (1 + pleat * math.sin(index * math.pi / 2.5)),
                         y * 0.8 * (1 + pleat * math.sin(index * math.pi / 2.5)), z)
                        for index, (x, y) in enumerate(around(40, radius))]
                       for (z, radius), pleat in zip(profile, pleats)], NOTE._replace(color="#4E8F2C"), bevel=0)
    sack.data.use_auto_smooth = False
    sack.modifiers.new("soften", "SUBSURF")
    model.wire([(x, y * 0.85, 13.4) for x, y in around(8, 2.8)], 0.55, GOLD, closed=True)
    model.text("$", (-1, -6.3, 6), 11, GOLD, depth=0.5)
    doubled(model, (6.4, -7.5, 3.4))


def double_experience(model):
    """A medal on its ribbon."""
    for side in (-1, 1):
        model.slab([(0, 2), (side * 7.5, 11.5), (side * 2.8, 12), (side * -2.5, 5)], 0.5, BLUE, y=1 + side * 0.3)
    model.loft([[(x * size, y, z * size - 1.5) for x, z in star(9)] for y, size in ((0.5, 1), (-0.5, 1), (-2.4, 0.3))],
               GOLD)
    doubled(model, (6, -3.5, -5))


def dog_tags(model):
    """Two tags on a bead chain."""
    for turn, y, finish in ((-28, 0.8, BRASS), (14, -0.6, CHROME)):
        with model.placed((0, y, 4), (0, turn, 0)):
            model.box(-4.4, 4.4, -13, 1.6, 0.6, RUBBER, radius=3.8)
            model.box(-3.8, 3.8, -12.4, 1, 0.9, finish, radius=3.3, bevel=0.2)
            model.disc(0, -0.6, 0.7, 1.1)
            model.slab(star(2.7, (0, -4.8)), 1.2, SCARLET, bevel=0)
            for z, half in ((-8.4, 2.5), (-10, 1.7)):
                model.box(-half, half, z - 0.3, z + 0.3, 1.0, PARKERISED, bevel=0)
    for x, z in around(20, 1):
        model.ball((x * 5 + z * 1.5 + 1.2, -1.2, 6.8 + z * 3.2), 0.62, CHROME)


def squad_patch(model):
    """An embroidered shield with a star over two chevrons."""
    shield = [(0, 10), (-8, 8.4), (-8, -4, 4), (0, -10.5), (8, -4, 4), (8, 8.4)]
    model.slab(shield, 1.2, AMBER._replace(pattern="weave"), crown=0.4)
    model.slab([(x * 0.85, z * 0.87, *radius) for x, z, *radius in shield], 1.5, NAVY, bevel=0)
    model.slab(star(4, (0, 4)), 2.2, BONE, bevel=0.15)
    for z in (-3.6, -6.8):
        model.slab([(0, z), (5, z + 3), (5, z + 5), (0, z + 2), (-5, z + 5), (-5, z + 3)], 2.1, GOLD, bevel=0.2)
