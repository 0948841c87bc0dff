"""Containers, cranes, ships and what else belongs on a quay."""

import math

from scenes.props.buildings import SLATE, TRIM, window
from scenes.props.clutter import tyre
from scenes.props.cordon import beacon, hazard_band
from scenes.props.structures import lattice, railing, ribbed, wire
from scenes.props.vehicles import wheel
from scenes.stage import circle, sagging, steps
from scenes.surfaces import (AMBER, BLOOD, BONE, GLASS, IRON, LAMPLIGHT, RUBBER, SOOT, STEEL, VOID, glow, matte, metal,
                             surface, wood)

SEA = surface("water", "#0C262C")
ROPE = matte("#9A8660")
CONTAINER_COLOURS = ("#A8402A", "#2A6478", "#C48A28", "#46704C", "#9AA09C", "#7A3428", "#2C4A70")
SHIPPING_LINES = ("MARROW LINE", "GREYTIDE", "NORDHOLM", "SALT & CO", "OSSUARY BAY", "KELP STAR", "FAR SHOAL")
CONTAINER_HEIGHT = 2.6


def container_door(stage, paint):
    """One leaf, hinged on the origin and reaching along +x."""
    stage.box(paint, (0, 1.1), (-0.02, 0.03), (0.14, 2.46))
    for z in steps(0.35, 2.1, 5):
        stage.box(paint, (0.08, 1.02), (-0.05, 0), (z, z + 0.22), bevel=0.018)
    for x in (0.4, 0.88):
        stage.rod(STEEL, (x, -0.08, 0.08), (x, -0.08, 2.52), 0.02)
        stage.rod(STEEL, (x, -0.09, 1.0), (x - 0.28, -0.09, 0.96), 0.016)


def container(stage, colour=None, ajar=False):
    """Six metres long on y, with its doors at the front."""
    paint = metal(colour or stage.pick(CONTAINER_COLOURS), stage.between(0.25, 0.6))
    line = stage.pick(SHIPPING_LINES)
    stage.box(VOID, 2.25, (-2.9, 3), (0.1, 2.5))
    for z in (0, 2.45):
        stage.box(paint.shaded(0.8), 2.44, 6.06, (z, z + 0.14), bevel=0.015)
    for side in (-1, 1):
        for y in (-2.96, 2.96):
            stage.box(paint.shaded(0.8), (side * 1.1, side * 1.225), (y - 0.08, y + 0.08), (0, 2.59))
        with stage.at(side * 1.15, turn=side * 90):
            ribbed(stage, paint, 5.9, 2.5)
            stage.text(metal(BONE, 0.3), line, 0, -0.056, 1.6, 0.72, 4.6)
        swing = side * stage.between(60, 110) if ajar else 0
        with stage.at(side * 1.11, -2.98, 2.6 * (side > 0), turn=swing, roll=180 * (side > 0)):
            container_door(stage, paint)
    if not ajar:
        stage.text(matte(BONE), f"MGU {stage.random.randint(1000, 9999)}", 0.55, -3.04, 2.2, 0.15)


def container_stack(stage, levels):
    for level in range(levels):
        stage.put(container, stage.between(-0.08, 0.08), stage.between(-0.2, 0.2), level * CONTAINER_HEIGHT,
                  turn=stage.between(-1.5, 1.5))


def gantry_crane(stage, colour="#C05A24", height=17, load=True):
    """A quayside crane whose boom reaches along +x."""
    paint = metal(colour, 0.45)
    for y in (-4, 4):
        for x in (-7, 7):
            with stage.at(x, y):
                stage.box(paint, 0.9, 0.9, (0, height), bevel=0.06)
                stage.box(IRON, 1.5, 2.6, (0, 1.1), bevel=0.1)
                hazard_band(stage, (-0.45, 0.45), -0.46, (1.2, 1.9))
            stage.rod(paint, (x, y, height * 0.55), (0, y, height), 0.22)
            stage.rod(paint, (x, y, height), (4, 0, height + 9), 0.25)
        stage.box(paint, 14, (y - 0.4, y + 0.4), (height * 0.55 - 0.6, height * 0.55 + 0.6))
        railing(stage, IRON, (-7, y - 0.4, height * 0.55 + 0.6), (7, y - 0.4, height * 0.55 + 0.6), radius=0.03)
        lattice(stage, paint, (-13, y * 0.6, height + 1), (27, y * 0.6, height + 1), 1.8, 0.14)
    stage.text(matte(BONE), "PORT OF MARROWGATE", 0, -4.42, height * 0.55, 0.85)
    for x in (-12, 15, 26):
        stage.rod(IRON, (4, 0, height + 9), (x, 0, height + 2), 0.07)
    stage.box(metal(BONE), (-12, -6), 5, (height + 1.9, height + 4.6), bevel=0.1)
    stage.put(beacon, 4, 0, height + 9.4, radius=1.6)
    if load:
        with stage.at(2, -7, 4.6, turn=75, tilt=14):
            container(stage, CONTAINER_COLOURS[1])
        for x in (-0.6, 4.4):
            stage.rod(IRON, (x, -7, 7), (2, -3, height), 0.04)


def ship_hull(stage, paint, length, beam, freeboard):
    """Lies along x with its bow at +x and its waterline at z 0."""

    def section(t, low, high):
        fullness = (1 - max(0, (t - 0.55) / 0.45) ** 2.2) * min(1, 0.75 + t * 2) + 0.01
        sheer = freeboard * (1 + 1.5 * max(0, t - 0.45) ** 2)
        side = [((t - 0.5) * length + share * t ** 4 * length * 0.08, beam / 2 * fullness * (0.75 + 0.25 * share),
                 sheer * share) for share in (low, high)]
        return side + [(x, -y, z) for x, y, z in reversed(side)]

    for coat, low, high in ((metal("#6A2A20", 0.7), -0.4, 0.22), (paint, 0.22, 0.9), (metal(BONE, 0.6), 0.9, 1)):
        stage.loft(coat, [section(t, low, high) for t in steps(0, 1, 24)])
    for corner in (0, 3):
        for share in (0.4, 0.58, 0.9):
            stage.tube(IRON, [section(t, share, share)[corner] for t in steps(0, 1, 24)], freeboard * 0.008 + 0.015, 4)
        for t in steps(0, 1, 24):
            stage.rod(IRON, section(t, 0.2, 0.2)[corner], section(t, 0.9, 0.9)[corner], freeboard * 0.005, 4)


def freighter(stage):
    ship_hull(stage, metal("#30505E", 0.55), 70, 13, 8)
    for side in (-1, 1):
        with stage.at(30.5, side * 3.35, 7.2, turn=90 + side * 71, tilt=6):
            stage.text(metal(BONE, 0.3), "LAST ORDERS", 0, -0.35, 0, 1.25)
        railing(stage, STEEL, (26, side * 4, 9.1), (40, 0, 11.5), radius=0.04)
        stage.tube(IRON, sagging((35.5, side * 1.6, 8), (44, side * 3, -1), 1), 0.12)
    for deck in range(5):
        z, half = 8 + deck * 2.4, 5.6 - deck * 0.3
        stage.box(metal(BONE, 0.5), (-31, -22), half * 2, (z, z + 2.3))
        for y in steps(1 - half, half - 1, 7):
            stage.box(glow(LAMPLIGHT) if stage.chance(0.3) else GLASS, (-22, -21.9), (y - 0.4, y + 0.4),
                      (z + 1, z + 1.8))
    stage.rod(metal(BLOOD), (-29, 0, 20), (-29.5, 0, 25), 1.6, 14)
    lattice(stage, STEEL, (30, 0, 9), (30, 0, 17), 0.6, 0.06)
    stage.rod(STEEL, (30, -2, 15), (30, 2, 15), 0.07)
    for end in ((40.5, 0, 11.6), (-24, 0, 21)):
        wire(stage, (30, 0, 17), end, 0.4, 0.035)
    for x in steps(-16, 20, 7):
        for y in (-3.8, -1.3, 1.3, 3.8):
            stage.put(container_stack, x, y, 8, turn=90, levels=stage.pick((1, 2, 2, 3)))


def trawler(stage, colour="#2A5868"):
    ship_hull(stage, metal(colour, 0.6), 11, 3.6, 1.5)
    stage.box(metal(BONE, 0.6), (-3, -0.4), 2.2, (1.4, 3.7), bevel=0.08)
    stage.box(metal(BLOOD), (-3.2, -0.1), 2.5, (3.7, 3.82))
    for x in (-2.4, -1.7, -1.0):
        stage.box(GLASS, (x - 0.26, x + 0.26), 2.22, (2.7, 3.35))
    for y in (-0.6, 0, 0.6):
        stage.box(GLASS, (-3.01, -0.39), (y - 0.24, y + 0.24), (2.7, 3.35))
    stage.rod(wood(), (1.5, 0, 1.4), (1.5, 0, 8), 0.09, taper=0.5)
    stage.rod(wood(), (1.5, 0, 3), (5, 0, 5.5), 0.05)
    stage.rod(wood(), (1.5, -1, 6.4), (1.5, 1, 6.4), 0.04)
    for end in ((6.2, 0, 2.2), (-5.3, 0, 1.6), (5, 0, 5.5), (1, 1.7, 1.5), (1, -1.7, 1.5)):
        wire(stage, (1.5, 0, 7.8), end, 0.2)
    for x in (-3, -1, 1):
        for y in (-1.75, 1.95):
            stage.put(tyre, x, y, 0.95, tilt=90)


def bollard(stage):
    stage.lathe(metal("#30343A", 0.6), [(0.3, 0), (0.28, 0.06), (0.19, 0.1), (0.17, 0.42), (0.28, 0.5), (0.27, 0.58),
                                        (0.12, 0.64)], 20)
    stage.tube(ROPE, [(0.21 * math.cos(t), 0.21 * math.sin(t), 0.12 + t * 0.01) for t in steps(0, 22, 60)], 0.028)


def rope_coil(stage):
    turns = [((0.16 + t * 0.009) * math.cos(t), (0.16 + t * 0.009) * math.sin(t), 0.05 + 0.02 * math.sin(t * 1.3))
             for t in steps(0, 36, 130)]
    stage.tube(ROPE, turns + [(0.7, -0.6, 0.03), (1.3, -0.5, 0.03)], 0.027)


def cable_drum(stage):
    for y in (-0.45, 0.39):
        stage.rod(wood(), (0, y, 0.8), (0, y + 0.06, 0.8), 0.8, 28)
    for y in steps(-0.36, 0.3, 9):
        stage.rod(RUBBER, (0, y, 0.8), (0, y + 0.065, 0.8), 0.58, 20)
    stage.rod(IRON, (0, -0.48, 0.8), (0, 0.48, 0.8), 0.14, 12)


def lobster_pot(stage):
    net = matte(stage.pick(("#3A7A68", "#B8602C")))
    stage.box(wood(), 0.8, 0.5, (0, 0.04))
    hoop = [(0.25 * math.cos(t), 0.42 * math.sin(t) ** 0.6) for t in steps(0.001, math.pi - 0.001, 13)]
    for index, x in enumerate(steps(-0.4, 0.4, 13)):
        stage.tube(net if index % 6 else IRON, [(x, y, z) for y, z in hoop], 0.006 if index % 6 else 0.018, 4)
    for y, z in hoop:
        stage.rod(net, (-0.4, y, z), (0.4, y, z), 0.006, 3)


def lobster_pots(stage):
    for x, z in ((-0.85, 0), (0, 0), (0.85, 0), (-0.4, 0.43), (0.45, 0.43), (0, 0.86)):
        stage.put(lobster_pot, x, 0, z, turn=stage.between(-14, 14))
    with stage.at(1.1, -0.5, 0.18):
        stage.lump(metal("#E06020", 0.2), (0.19, 0.19, 0.19), rough=0, sides=16)


def lifebuoy(stage):
    stage.box(wood(), 0.1, (0.06, 0.16), (0, 1.8))
    ring = [(0.3 * x, 0, 1.35 + 0.3 * z) for x, z in circle(24) * 2]
    for index in range(8):
        stage.tube(matte(BONE if index % 2 else "#D84820"), ring[index * 3:index * 3 + 4], 0.065, 8)


def forklift(stage):
    paint = metal(AMBER, 0.5)
    stage.box(paint, (-1.2, 0.7), 1.15, (0.25, 1.0), bevel=0.12)
    stage.box(metal(SOOT), (-1.35, -0.8), 1.2, (0.3, 1.2), bevel=0.15)
    stage.box(RUBBER, (-0.6, -0.45), 0.5, (1, 1.55), bevel=0.05)
    stage.box(IRON, (-0.8, 0.5), 1.1, (2.1, 2.15))
    for y in (-0.5, 0.5):
        stage.tube(IRON, [(-0.75, y, 1), (-0.75, y, 2.1), (0.4, y, 2.1), (0.65, y, 1)], 0.035)
        stage.box(IRON, (0.85, 0.97), (y * 0.6, y * 0.85), (0.1, 2.6))
        stage.box(STEEL, (0.95, 2.1), (y * 0.5, y * 0.75), (0.3, 0.34))
        for x in (-0.8, 0.4):
            stage.put(wheel, x, y * 1.1, 0.33, turn=180 * (y > 0))
    stage.put(beacon, -0.6, 0, 2.25, colour="#FFA020", radius=0.5)


def lighthouse(stage, height=16):
    bands = steps(0, height, 6)
    for index, (low, high) in enumerate(zip(bands, bands[1:])):
        stage.lathe(surface("plaster", BONE if index % 2 == 0 else "#B03428"),
                    [(3 - 1.2 * z / height, z) for z in (low, high)], 28)
        stage.put(window, 0, 1.2 * high / height - 3.3, low + 1, scale=0.6, lit=0.5)
    with stage.at(z=height):
        stage.lathe(TRIM, [(1.8, -0.8), (2.7, 0), (2.7, 0.25)], 24)
        stage.lathe(glow("#FFE2A0", 4), [(1.15, 0.9), (1.15, 2.6)], 12)
        stage.lathe(IRON, [(1.4, 0.2), (1.4, 1.0)], 12)
        stage.lathe(SLATE, [(1.7, 2.6), (1.1, 3.4), (0.2, 4), (0.05, 5.2)], 16)
        ring = circle(12)
        for (x0, y0), (x1, y1) in zip(ring, ring[1:] + ring[:1]):
            railing(stage, IRON, (x0 * 2.6, y0 * 2.6, 0.25), (x1 * 2.6, y1 * 2.6, 0.25), radius=0.04)
            stage.rod(IRON, (x0 * 1.3, y0 * 1.3, 1), (x0 * 1.3, y0 * 1.3, 2.6), 0.06)
        stage.effect("halo", (0, -2, 1.8), colour="#FFD890", radius=5, power=1.2)
        stage.effect("beam", (0, -2, 1.8), colour="#FFE6B0", length=75, angle=176, spread=0.11, power=0.5)


def boulders(stage, x, y, z=0, count=40, size=1.0):
    for _ in range(count):
        with stage.at(stage.between(*x), stage.between(*y), z, turn=stage.between(0, 180), tilt=stage.between(-30, 30)):
            stage.lump(matte("#5A5852").shaded(stage.between(0.4, 1.1)),
                       [size * stage.between(0.6, 1.3) for _ in "xyz"], 0.6, 0.45, 8)
