"""Road vehicles. Each lies along x with its nose at +x."""

import math

import numpy as np

from scenes.props.clutter import tyre
from scenes.stage import circle, squared, steps
from scenes.surfaces import BLOOD, BONE, GLASS, IRON, RUBBER, SOOT, STEEL, VOID, glow, matte, metal, surface, wood


def wheel(stage):
    with stage.at(y=0.1, tilt=90):
        tyre(stage)
        stage.lathe(STEEL, [(0.2, 0.02), (0.2, 0.18), (0.16, 0.165), (0.07, 0.2)], 14)
        for x, y in circle(6):
            stage.rod(VOID, (x * 0.13, y * 0.13, 0.1), (x * 0.13, y * 0.13, 0.186), 0.026)


def hull(stage, paint, outline, width, axles, radius=0.34):
    """A rounded body under the side `outline` of (x, top), with wheels in their arches."""
    xs, tops = zip(*outline)
    rings = []
    for x in steps(xs[0], xs[-1], 70):
        arch = max(math.sqrt(max(0, (radius + 0.08) ** 2 - (x - axle) ** 2)) for axle in axles)
        low, high = radius * 0.9 + arch if arch else 0.24, np.interp(x, xs, tops)
        half = width / 2 * (1 - 0.13 * abs(x / xs[-1]) ** 8)
        rings.append([(x, squared(y, 0.28) * half, (high + low + squared(z, 0.28) * (high - low)) / 2)
                      for y, z in circle(24)])
    stage.loft(paint, rings)
    stage.box(VOID, (xs[0] + 0.2, xs[-1] - 0.2), width - 0.5, (0.2, 0.72))
    for axle in axles:
        for side in (-1, 1):
            stage.put(wheel, axle, side * (width / 2 - 0.12), radius - 0.02, turn=90 + 90 * side, scale=radius / 0.34)


def ends(stage, length, width, lit=False):
    """Bumpers, grille, lamps and plates."""
    nose = length / 2
    for end in (-1, 1):
        stage.box(STEEL.shaded(0.5), (end * (nose - 0.25), end * (nose + 0.08)), width * 0.95, (0.32, 0.48), 0.04)
        with stage.at(end * (nose + 0.09), turn=end * 90, roll=stage.between(-5, 5)):
            stage.box(matte("#C8B870"), 0.44, (0, 0.02), (0.35, 0.46))
            stage.text(VOID, f"MG {stage.random.randint(100, 999)}", 0, -0.003, 0.405, 0.08)
    stage.box(RUBBER, (-nose - 0.01, -nose), width * 0.8, (0.55, 0.72))
    stage.box(VOID, (nose, nose + 0.015), width * 0.45, (0.52, 0.7))
    for z in (0.56, 0.61, 0.66):
        stage.box(STEEL, (nose, nose + 0.025), width * 0.45, (z - 0.007, z + 0.007))
    for side in (-1, 1):
        y = (side * width * 0.26, side * width * 0.41)
        shining = lit and side > 0
        stage.box(glow("#FFE8B8", 9) if shining else metal("#C8CCC4", 0), (nose - 0.1, nose + 0.02), y, (0.55, 0.69),
                  0.02)
        for at, lens in zip(steps(*y, 4), ("#B8B8B0", "#A81810", "#A81810", "#C87018")):
            stage.box(surface("glass", lens), (-nose - 0.03, 0.1 - nose), (at - 0.04, at + 0.04), (0.57, 0.7), 0.012)
        if shining:
            stage.effect("halo", (nose + 0.2, y[1], 0.62), colour="#FFE0A8", radius=0.4, power=0.7)


def shattered(stage):
    """A star of cracks in a level pane."""
    spokes = [(x * stage.between(0.15, 0.3), y * stage.between(0.15, 0.4)) for x, y in circle(11)]
    for (x0, y0), (x1, y1) in zip(spokes, spokes[1:] + spokes[:1]):
        stage.rod(matte(BONE), (0, 0, 0), (x0, y0, 0), 0.006, 3, taper=0.2)
        stage.rod(matte(BONE), (x0 * 0.35, y0 * 0.35, 0), (x1 * 0.4, y1 * 0.4, 0), 0.004, 3)


def car(stage, colour="#3F6670", rust=0.5, lit=False, police=False, open_door=False):
    paint = metal(colour, rust)
    hull(stage, paint, [(-2.2, 0.78), (-2.1, 0.9), (-1.4, 0.96), (0.9, 0.95), (2.0, 0.83), (2.2, 0.72)], 1.76,
         (-1.3, 1.38))
    ends(stage, 4.4, 1.76, lit)
    pillars = ((-1.55, -1.0), (-0.3, -0.35), (0.98, 0.35))
    stage.loft(VOID if rust > 0.9 else GLASS, [[(-1.55, -0.78, 0.92), (0.98, -0.78, 0.92), (0.98, 0.78, 0.92),
                                                (-1.55, 0.78, 0.92)],
                                               [(-1, -0.62, 1.38), (0.35, -0.62, 1.38), (0.35, 0.62, 1.38),
                                                (-1, 0.62, 1.38)]])
    with stage.at(-0.33, 0, 1.385):
        stage.lump(paint, (0.76, 0.68, 0.06), 0.3, 0.02, 24)
    stage.put(shattered, 0.675, stage.between(-0.3, 0.3), 1.16, roll=36)
    stage.put(shattered, -1.285, stage.between(-0.3, 0.3), 1.16, roll=-40)
    for side in (-1, 1):
        for foot, head in pillars:
            stage.rod(paint, (foot, side * 0.78, 0.9), (head, side * 0.62, 1.39), 0.05, 10)
        for x in (-0.3, 0.85):
            stage.box(VOID, (x, x + 0.014), (side * 0.8, side * 0.882), (0.33, 0.85))
            stage.box(STEEL, (x - 0.9, x - 0.74), (side * 0.8, side * 0.9), (0.76, 0.79))
        stage.box(RUBBER, (-0.85, 0.92), (side * 0.8, side * 0.895), (0.5, 0.55))
        stage.box(paint, (0.72, 0.8), (side * 0.84, side * 1.02), (0.97, 1.08), 0.02)
    if open_door:
        with stage.at(0.85, -0.87, turn=55):
            stage.box(paint, (-1.1, 0), 0.08, (0.3, 0.93), 0.03)
            stage.tube(paint, [(0, 0, 0.92), (-0.5, 0.08, 1.36), (-1.05, 0.08, 1.36), (-1.08, 0, 0.92)], 0.03)
        stage.box(VOID, (-0.25, 0.83), (-0.9, -0.8), (0.33, 0.88))
    if police:
        stage.put(light_bar, -0.3, 0, 1.44)
        flank_text(stage, matte(SOOT), "POLICE", 0.05, 0.888, 0.68, 0.19)


def flank_text(stage, ink, words, x, half_width, z, height):
    for side in (-1, 1):
        with stage.at(x, side * half_width, turn=90 + 90 * side):
            stage.text(ink, words, 0, 0, z, height)


def light_bar(stage):
    for y, colour in ((-0.3, "#FF2418"), (0.3, "#2870FF")):
        stage.box(glow(colour, 4), 0.22, (y - 0.22, y + 0.22), (0, 0.11), 0.025)
        stage.effect("halo", (0, y, 0.1), colour=colour, radius=0.6, power=0.45)


def burning_car(stage, power=900):
    car(stage, "#2A2624", rust=1.0)
    stage.effect("smoke", (0.8, 0.3, 1.2), height=13)
    stage.effect("fire", (1.4, 0, 0.8), size=1.2)
    stage.effect("fire", (-0.2, 0, 1.25), size=0.8)
    if power:
        stage.lamp((1.4, 0, 2.0), "#FF7C2C", power)


def cab(stage, paint, rear=-2.8):
    """The bonnet, cab and chassis of a light lorry 5.6 m long."""
    hull(stage, paint, [(rear, 0.95), (0.5, 0.95), (0.6, 1.25), (1.9, 1.25), (2.65, 1.1), (2.8, 0.85)], 2.0,
         (-1.6, 1.9), 0.4)
    ends(stage, 5.6, 2.0, lit=True)
    stage.prism(GLASS, [(0.65, 1.2), (1.95, 1.2), (1.45, 1.95), (0.65, 1.95)], 1.76)
    stage.box(paint, (0.55, 1.52), 1.86, (1.93, 2.05), 0.04)
    for y in (-0.89, 0.89):
        stage.rod(paint, (1.95, y, 1.2), (1.45, y, 1.97), 0.055, 10)
        stage.rod(paint, (0.68, y, 1.2), (0.68, y, 1.97), 0.08, 10)
        stage.box(RUBBER, (1.7, 1.76), (y * 1.15, y * 1.35), (1.3, 1.6), 0.015)


def ambulance(stage):
    white, stripe = metal("#D8D6CA", 0.3), metal("#D8501C", 0.3)
    cab(stage, white)
    stage.box(white, (-2.8, 0.6), 2.14, (0.85, 2.55), 0.09)
    stage.box(stripe, (-2.81, 0.61), 2.16, (1.1, 1.36))
    stage.box(VOID, (-2.815, -2.8), 0.02, (0.9, 2.4))
    for y in (-0.5, 0.5):
        stage.box(GLASS, (-2.82, -2.8), (y - 0.3, y + 0.3), (1.65, 2.2))
    flank_text(stage, stripe, "AMBULANCE", -1.1, 1.078, 1.9, 0.48)
    stage.put(light_bar, 0.4, 0, 2.55)


def army_lorry(stage):
    cab(stage, metal("#4E583C", 0.4))
    stage.box(wood("#4E583C"), (-2.8, 0.5), 2.15, (0.9, 1.5), 0.03)
    stage.loft(matte("#6A6A4C"), [[(x, squared(math.cos(t), 0.4) * (1.08 - 0.04 * (index % 3 > 0)),
                                    1.45 + squared(math.sin(t), 0.4) * (1.3 - 0.06 * (index % 3 > 0)))
                                   for t in steps(0, math.pi, 15)] for index, x in enumerate(steps(-2.8, 0.5, 13))])
    flank_text(stage, matte(BONE), "CORDON 7", -1.1, 1.09, 1.2, 0.3)


def bus(stage):
    paint = metal("#B08A30", 0.55)
    hull(stage, paint, [(-4.8, 1.45), (4.8, 1.45)], 2.45, (-2.8, 3.0), 0.48)
    ends(stage, 9.6, 2.45)
    stage.box(GLASS, 9.4, 2.25, (1.4, 2.45), 0.05)
    stage.box(metal(BONE, 0.6), 9.6, 2.4, (2.35, 2.95), 0.2)
    stage.box(metal(BLOOD), 8.6, 2.46, (1.12, 1.28))
    for x in steps(-4.65, 4.65, 9):
        for y in (-1.13, 1.13):
            stage.box(paint, (x - 0.08, x + 0.08), (y - 0.04, y + 0.04), (1.4, 2.5))
    stage.box(IRON, (4.7, 4.82), 1.7, (2.4, 2.78))
    with stage.at(4.83, turn=90):
        stage.text(glow("#FFA020", 3), "EVACUATION", 0, 0, 2.59, 0.26, 1.5)
