"""What the quarantine brought: barriers, wire, tape, signs, tents and floodlights."""

import math

from mathutils import Vector

from scenes.props.structures import lattice, railing, ribbed
from scenes.stage import sagging, steps
from scenes.surfaces import (AMBER, BLOOD, BONE, CONCRETE, FLOODLIGHT, IRON, SOOT, STEEL, VOID, glow, lit_pane, matte,
                             metal, wood)


def hazard_band(stage, x, y, z, colours=(AMBER, SOOT)):
    """Slanted stripes on an upright face."""
    height = z[1] - z[0]
    edges = steps(x[0] - height, x[1], max(3, round((x[1] - x[0]) / height) + 2))
    for index, (left, right) in enumerate(zip(edges, edges[1:])):
        corners = ((left, z[0]), (right, z[0]), (right + height, z[1]), (left + height, z[1]))
        stage.face(metal(colours[index % 2], 0.35), *[(min(max(at, x[0]), x[1]), y, up) for at, up in corners])


def barrier(stage, words=""):
    with stage.at(turn=90):
        stage.prism(CONCRETE, [(-0.32, 0), (0.32, 0), (0.32, 0.12), (0.14, 0.34), (0.12, 0.86), (0.09, 0.9),
                               (-0.09, 0.9), (-0.12, 0.86), (-0.14, 0.34), (-0.32, 0.12)], 2.2)
    hazard_band(stage, (-1.08, 1.08), -0.135, (0.66, 0.84))
    if words:
        stage.text(matte(BLOOD), words, 0, -0.145, 0.5, 0.22, 1.9)


def trestle(stage):
    for x in (-0.8, 0.8):
        for y in (-0.32, 0.32):
            stage.rod(STEEL, (x, y, 0), (x, 0, 1.05), 0.022)
    for z in (0.42, 0.8):
        stage.box(wood(), 2.0, (-0.2 + z * 0.14, -0.17 + z * 0.14), (z, z + 0.2))
        hazard_band(stage, (-1, 1), -0.204 + z * 0.14, (z, z + 0.2), (BONE, BLOOD))
    stage.rod(glow("#FFA020", 5), (0.8, -0.04, 1.14), (0.8, 0.04, 1.14), 0.07, 12)
    stage.effect("halo", (0.8, -0.1, 1.14), colour="#FF9020", radius=0.35)


def sandbags(stage, length=3, rows=4):
    for row in range(rows):
        for index in range(round(length / 0.56) - row % 2 - row // 3):
            with stage.at(-length / 2 + 0.28 * (1 + row % 2) + index * 0.56, stage.between(-0.03, 0.03),
                          0.09 + row * 0.165, turn=stage.between(-9, 9), roll=stage.between(-4, 4)):
                stage.lump(matte("#94835F").shaded(stage.between(0.6, 1.1)), (0.3, 0.2, 0.105), 0.55, 0.12, 16)


def tape(stage, start, end, sag=0.2):
    count = round((Vector(end) - Vector(start)).length / 0.13)
    points = sagging(start, end, sag, count)
    widths = [Vector((0, math.sin(index * 0.21) * 0.03, math.cos(index * 0.11) * 0.04)) for index in range(count)]
    for index in range(count - 1):
        stage.face(matte(SOOT if index % 3 == 0 else "#FFC828"), points[index] - widths[index],
                   points[index + 1] - widths[index + 1], points[index + 1] + widths[index + 1],
                   points[index] + widths[index])


def razor_wire(stage, length):
    stage.tube(IRON, [(x + 0.1 * math.sin(x * 21), 0.26 * math.cos(x * 22), 0.26 + 0.26 * math.sin(x * 22))
                      for x in steps(-length / 2, length / 2, round(length * 42))], 0.009, 3)


def fence(stage, length=6, height=2.3):
    half = length / 2
    for x in steps(-half, half, round(length / 2.5) + 1):
        stage.rod(STEEL, (x, 0, 0), (x, 0, height + 0.2), 0.035)
    stage.rod(STEEL, (-half, 0, height), (half, 0, height), 0.022)
    for foot in steps(-half - height, half, round((length + height) / 0.14)):
        low, high = max(0, -half - foot), min(height, half - foot)
        for side in (-1, 1) if high > low else ():
            stage.rod(STEEL, (side * (foot + low), 0, low), (side * (foot + high), 0, high), 0.0045, 3)
    stage.put(razor_wire, z=height, length=length)


def sign(stage, lines, width=1.6, height=1.0, board=AMBER, ink=SOOT, legs=0.0):
    """A bordered board centred on the origin, or standing on legs. Its first line is the largest."""
    middle = legs + height / 2 if legs else 0
    with stage.at(z=middle):
        stage.box(metal(board, 0.3), width, (0, 0.04), height)
        stage.box(matte(ink), width - height * 0.06, (-0.003, 0), height * 0.94)
        stage.box(matte(board), width - height * 0.11, (-0.006, 0), height * 0.89)
        shares = [1.6] + [1] * (len(lines) - 1)
        top, unit = height * 0.39, height * 0.78 / sum(shares)
        for words, share in zip(lines, shares):
            stage.text(matte(ink), words, 0, -0.01, top - unit * share / 2, unit * share * 0.76, width * 0.86)
            top -= unit * share
    for x in (-0.36 * width, 0.36 * width) if legs else ():
        stage.rod(STEEL, (x, 0.07, 0), (x, 0.07, legs + height), 0.03)


def banner(stage, words, width, height, colour=BONE, ink=BLOOD):
    x, z = width / 2, height / 2
    stage.cloth(matte(colour), [(-x, 0, z), (x, 0, z), (x, 0, -z), (-x, 0, -z)], 0.1, 0.07, 20)
    stage.text(matte(ink), words, 0, -0.08, -0.08, height * 0.58, width * 0.88)


def floodlight(stage, height=4.5, angle=-60, power=0):
    stage.rod(STEEL, (0, 0, 0), (0, 0, height), 0.05)
    stage.box(metal(AMBER), 1.1, 0.7, (0.1, 0.8), bevel=0.05)
    stage.rod(STEEL, (-0.5, 0, height), (0.5, 0, height), 0.03)
    for x in (-0.32, 0.32):
        with stage.at(x, -0.1, height, tilt=20):
            stage.box(IRON, 0.5, 0.2, 0.38, bevel=0.03)
            stage.box(glow(FLOODLIGHT, 9), 0.4, (-0.11, -0.1), 0.28)
    stage.effect("halo", (0, -0.4, height), colour=FLOODLIGHT, radius=1.0, power=0.5)
    stage.effect("beam", (0, -0.4, height), colour=FLOODLIGHT, length=height * 1.8, angle=angle, spread=0.45, power=0.2)
    if power:
        stage.lamp((0, -2, height + 0.3), FLOODLIGHT, power)


def watchtower(stage, height=6, angle=-50):
    lattice(stage, IRON, (0, 0, 0), (0, 0, height), 1.9, 0.06)
    stage.box(IRON, 3, 3, (height, height + 0.15))
    for side in range(4):
        with stage.at(z=height, turn=90 * side):
            stage.put(ribbed, 0, -1.4, surface=metal("#56624E", 0.6), width=2.8, height=1.1)
            stage.rod(IRON, (1.35, 1.35, 0), (1.35, 1.35, 2.4), 0.05)
            railing(stage, IRON, (-1.4, 1.4, 0.3), (1.4, 1.4, 0.3))
    with stage.at(z=height + 2.4, turn=45):
        stage.lathe(metal("#4A4640", 0.8), [(2.5, 0), (0.05, 0.8)], 4)
    stage.rod(glow(FLOODLIGHT, 12), (0, -1.6, height + 1.5), (0, -1.5, height + 1.5), 0.22, 12)
    stage.effect("halo", (0, -1.8, height + 1.5), colour=FLOODLIGHT, radius=1.4)
    stage.effect("beam", (0, -1.8, height + 1.5), colour=FLOODLIGHT, length=13, angle=angle, spread=0.18, power=0.25)


def tent(stage, colour="#6B7358", words="TRIAGE", length=5):
    canvas = matte(colour)
    for side in (-1, 1):
        eave, foot = side * 1.9, side * 2.1
        for y in steps(0, length * 2 / 3, 3):
            far = y + length / 3
            stage.cloth(canvas, [(0, y, 3), (0, far, 3), (eave, far, 1.9), (eave, y, 1.9)])
            stage.cloth(canvas, [(eave, y, 1.9), (eave, far, 1.9), (foot, far, 0), (foot, y, 0)])
            stage.rod(matte(BONE), (eave, y, 1.9), (side * 2.9, y, 0), 0.008, 3)
        stage.cloth(canvas, [(0, 0, 3), (eave, 0, 1.9), (foot, 0, 0), (side * 0.85, -0.1, 0)], 0, 0.2, 30)
        stage.tube(IRON, [(0, -0.15, 3), (eave, -0.15, 1.9), (foot, -0.15, 0)], 0.03)
    for x in steps(-0.9, 0.75, 12):
        strip = lit_pane("#C8E0A0", stage.between(0.2, 0.6))
        stage.box(strip, (x, x + 0.135), (0.4, 0.41), (stage.between(0.05, 0.3), 2.3))
    stage.face(VOID, (-2, length, 0), (2, length, 0), (0, length, 3))
    stage.put(sign, 0, -0.2, 2.2, lines=[words], width=1.4, height=0.42, board=BONE, ink=BLOOD)


def gate_leaf(stage, width, words):
    ribbed(stage, metal("#6C7C78", 0.6), width, 3.4)
    hazard_band(stage, (-width / 2, width / 2), -0.07, (0.5, 1.0))
    for z in (0.3, 1.2, 3.1):
        stage.box(IRON, width, (-0.12, 0), (z - 0.07, z + 0.07))
    for x in steps(-width / 2, width / 2, 14):
        stage.rod(IRON, (x, 0, 3.3), (x, 0, 3.9), 0.035, 4, taper=0.2)
    stage.text(matte(BONE), words, 0, -0.08, 2.15, 1.1)


def gate(stage, width=9, height=6.2, words="QUARANTINE ZONE"):
    """A steel gate in a concrete wall, one leaf forced open."""
    half = width / 2
    for side in (-1, 1):
        for x in steps(half + 0.75, half + 14.25, 10):
            stage.box(CONCRETE.shaded(stage.between(0.6, 1)), (side * x - 0.73, side * x + 0.73), 0.5, (0, 3.8), 0.06)
        stage.put(razor_wire, side * (half + 7.5), 0, 3.8, length=15)
        stage.box(CONCRETE, (side * half - 0.5, side * half + 0.5), 1.0, (0, height - 1), bevel=0.06)
        hazard_band(stage, (side * half - 0.45, side * half + 0.45), -0.51, (0.6, 1.3))
        with stage.at(side * (half - 0.5), turn=side * 52, roll=-5 * (side > 0)):
            stage.put(gate_leaf, -side * half * 0.42, width=half * 0.84, words="OUT" if side > 0 else "KEEP")
        stage.put(sign, side * (half + 1.9), -0.32, 2.3, lines=["DANGER", "LETHAL FORCE"], width=2, height=1.3,
                  board=BONE, ink=BLOOD)
        stage.put(beacon, side * half, -0.7, height - 1.7)
    lattice(stage, IRON, (-half - 0.5, 0, height - 0.5), (half + 0.5, 0, height - 0.5), 0.9, 0.05)
    stage.put(sign, 0, -0.6, height - 0.5, roll=1.5, lines=[words], width=width * 0.72, height=1.3, board="#C48C28")


def beacon(stage, colour="#FF3020", radius=0.9):
    stage.lump(glow(colour, 8), (radius * 0.13,) * 3, rough=0, sides=8)
    stage.effect("halo", (0, -0.2, 0), colour=colour, radius=radius)
