"""Steelwork and street furniture."""

import math

from mathutils import Vector

from scenes.stage import sagging, steps
from scenes.surfaces import BLOOD, BONE, IRON, LAMPLIGHT, RUST, STEEL, VOID, glow, matte, metal, wood


def lattice(stage, surface, start, end, width, radius):
    """A square truss."""
    start, end = Vector(start), Vector(end)
    along = (end - start).normalized()
    across = along.cross(Vector((0, 1, 0) if abs(along.y) < 0.9 else (1, 0, 0))).normalized() * width / 2
    corners = [across * a + along.cross(across) * b for a, b in ((1, 1), (1, -1), (-1, -1), (-1, 1))]
    joints = [start.lerp(end, t) for t in steps(0, 1, round((end - start).length / width) + 1)]
    for corner, neighbour in zip(corners, corners[1:] + corners[:1]):
        stage.rod(surface, start + corner, end + corner, radius, 4)
        for index, (low, high) in enumerate(zip(joints, joints[1:])):
            first, second = (corner, neighbour) if index % 2 else (neighbour, corner)
            stage.rod(surface, low + first, high + second, radius * 0.6, 4)


def railing(stage, surface, start, end, height=1.0, gap=1.4, radius=0.02):
    start, end, up = Vector(start), Vector(end), Vector((0, 0, height))
    for t in steps(0, 1, round((end - start).length / gap) + 1):
        stage.rod(surface, start.lerp(end, t), start.lerp(end, t) + up, radius)
    for share in (0.5, 1):
        stage.rod(surface, start + up * share, end + up * share, radius)


def ladder(stage, surface, start, end):
    start, end, half = Vector(start), Vector(end), Vector((0.22, 0, 0))
    for side in (-half, half):
        stage.rod(surface, start + side, end + side, 0.02, 4)
    for t in steps(0.04, 0.96, round((end - start).length / 0.3)):
        stage.rod(surface, start.lerp(end, t) - half, start.lerp(end, t) + half, 0.014, 4)


def ribbed(stage, surface, width, height, pitch=0.28):
    """An upright corrugated sheet."""
    xs = steps(-width / 2, width / 2, round(width / pitch) * 4 + 1)
    stage.loft(surface, [[(x, -pitch * 0.18 * (index // 2 % 2), z) for index, x in enumerate(xs)]
                         for z in (0, height)], closed=False)


def wire(stage, start, end, sag=0.6, radius=0.014):
    stage.tube(VOID, sagging(start, end, sag), radius, 4)


def festoon(stage, start, end, sag=0.7, count=16):
    """A string of bulbs, some of them dead."""
    wire(stage, start, end, sag)
    for point in sagging(start, end, sag, count):
        if stage.chance(0.7):
            with stage.at(*point), stage.at(z=-0.08):
                stage.lump(glow(LAMPLIGHT, 7), (0.045, 0.045, 0.06), rough=0, sides=6)
                stage.effect("halo", (0, 0, 0), colour=LAMPLIGHT, radius=0.2, power=0.5)


def bunting(stage, start, end, sag=0.8):
    wire(stage, start, end, sag, 0.008)
    points = sagging(start, end, sag, 34)
    for left, right in zip(points, points[1:]):
        if stage.chance(0.75):
            tip = left.lerp(right, 0.5) + Vector((stage.between(-0.1, 0.1), stage.between(-0.1, 0.1), -0.42))
            stage.face(matte(stage.pick((BLOOD, BONE, "#2F6F80", "#D09A30"))), left, left.lerp(right, 0.8), tip)


def street_lamp(stage, lit=True, power=0):
    """A tall lamp whose arm reaches towards -y."""
    stage.lathe(IRON, [(0.14, 0), (0.13, 0.9), (0.08, 1.0), (0.055, 5.2)], 10)
    stage.tube(IRON, [(0, math.cos(t) * 1.1 - 1.1, 5.2 + math.sin(t) * 0.8) for t in steps(0, 1.9, 8)], 0.04)
    with stage.at(0, -1.7, 5.9):
        stage.lump(IRON, (0.19, 0.42, 0.11), 0.7, 0)
        if lit:
            stage.box(glow(LAMPLIGHT, 12), 0.2, 0.45, (-0.15, -0.05), bevel=0.03)
            stage.effect("halo", (0, 0, -0.15), colour=LAMPLIGHT, radius=1.1, power=0.9)
            stage.effect("beam", (0, 0, -0.1), colour=LAMPLIGHT, length=6, angle=-90, spread=0.5, power=0.1)
        if power:
            stage.lamp((0, 0, -0.5), LAMPLIGHT, power)


def lantern(stage, lit=True, power=0):
    stage.lathe(glow(LAMPLIGHT, 4) if lit else VOID, [(0.1, 0), (0.18, 0.4)], 4)
    stage.lathe(IRON, [(0.25, 0.4), (0.07, 0.56), (0.02, 0.72)], 4)
    for x, y in ((1, 0), (0, 1), (-1, 0), (0, -1)):
        stage.rod(IRON, (x * 0.1, y * 0.1, 0), (x * 0.19, y * 0.19, 0.4), 0.016, 4)
    if lit:
        stage.effect("halo", (0, -0.2, 0.2), colour=LAMPLIGHT, radius=0.8, power=0.8)
    if power:
        stage.lamp((0, -0.45, 0.1), LAMPLIGHT, power)


def lantern_post(stage, **options):
    stage.lathe(IRON, [(0.17, 0), (0.16, 0.25), (0.1, 0.35), (0.09, 0.95), (0.12, 1.0), (0.055, 1.1), (0.04, 3.1),
                       (0.1, 3.2)], 12)
    stage.rod(IRON, (-0.3, 0, 2.9), (0.3, 0, 2.9), 0.02)
    stage.put(lantern, z=3.2, turn=20, **options)


def traffic_light(stage, reach=4.5):
    """A signal whose arm reaches along x."""
    stage.lathe(IRON, [(0.15, 0), (0.1, 0.6), (0.075, 5.3)], 10)
    stage.rod(IRON, (0, 0, 4.6), (reach, 0, 5.0), 0.06, taper=0.6)
    stage.rod(IRON, (0, 0, 5.3), (reach * 0.6, 0, 4.85), 0.015)
    with stage.at(reach * 0.92, -0.1, 4.55, roll=7):
        stage.box(metal("#B08420", 0.5), 0.4, 0.3, 1.1, bevel=0.04)
        for z, lens in ((0.33, glow("#FF2814", 7)), (0, VOID), (-0.33, VOID)):
            stage.rod(lens, (0, -0.17, z), (0, 0, z), 0.115, 12)
        stage.effect("halo", (0, -0.3, 0.33), colour="#FF2814", radius=0.6)


def utility_pole(stage, height=8):
    stage.rod(wood("#4A3C30"), (0, 0, 0), (0, 0, height), 0.14, 10, taper=0.7)
    for z in (height - 0.4, height - 1.1):
        stage.box(wood("#4A3C30"), 2.0, (-0.16, -0.08), (z, z + 0.11))
        for x in (-0.9, -0.4, 0.4, 0.9):
            stage.rod(STEEL, (x, -0.12, z), (x, -0.12, z + 0.28), 0.035)
    stage.rod(STEEL, (0.35, 0, height - 2.6), (0.35, 0, height - 1.7), 0.24, 12)


def pole_line(stage, spots, height=8):
    for x, y in spots:
        stage.put(utility_pole, x, y, height=height)
    for (x0, y0), (x1, y1) in zip(spots, spots[1:]):
        for offset in (-0.9, -0.4, 0.4, 0.9):
            wire(stage, (x0 + offset, y0, height - 0.15), (x1 + offset, y1, height - 0.15), stage.between(0.4, 1.1))


def hydrant(stage):
    red = metal(BLOOD, 0.5)
    stage.lathe(red, [(0.16, 0), (0.16, 0.05), (0.11, 0.06), (0.11, 0.55), (0.15, 0.56), (0.15, 0.6), (0.09, 0.72),
                      (0.03, 0.75), (0.03, 0.8)])
    stage.rod(red, (-0.19, 0, 0.43), (0.19, 0, 0.43), 0.055, 10)


def bench(stage):
    for at in (0, 0.14, 0.28):
        stage.box(wood(), 1.8, (at - 0.2, at - 0.09), (0.42, 0.46))
        stage.box(wood(), 1.8, (0.22, 0.25), (0.54 + at, 0.65 + at))
    for x in (-0.75, 0.75):
        stage.tube(IRON, [(x, -0.22, 0), (x, -0.18, 0.4), (x, 0.24, 0.4), (x, 0.28, 0.92)], 0.028)
        stage.rod(IRON, (x, 0.22, 0.4), (x, 0.32, 0), 0.028)


def water_tower(stage, height=3, radius=1.5):
    lattice(stage, IRON, (0, 0, 0), (0, 0, height), radius * 1.3, radius * 0.05)
    with stage.at(z=height, scale=radius):
        stage.lathe(RUST, [(0.5, -0.2), (1, 0.05), (1, 1.6), (1.12, 1.6), (0.05, 2.2), (0.02, 2.5)], 20)
        for z in (0.1, 0.6, 1.1):
            stage.lathe(IRON, [(1.02, z), (1.02, z + 0.05)], 20)
