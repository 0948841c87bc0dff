"""Track, rolling stock and signals. Everything runs along y."""

import math

from scenes.props.cordon import hazard_band, sign
from scenes.props.structures import ladder, lattice, railing, ribbed
from scenes.stage import squared, steps
from scenes.surfaces import AMBER, BLOOD, BONE, GLASS, IRON, RUST, SOOT, VOID, glow, matte, metal, surface, wood

GAUGE = 0.72  # From the middle of a track to a rail.
RAIL_HEAD = surface("glass", "#7A7068")


def track(stage, bend=lambda y: 0, end=150):
    """Sleepers and rails whose middle lies at x = bend(y)."""
    for y in steps(2, 70, 105):
        with stage.at(bend(y), y, turn=stage.between(-2, 2)):
            stage.box(wood("#6C5A48").shaded(stage.between(0.5, 1.2)), 2.4, 0.25, (-0.02, 0.035),
                      bevel=0.012 * (y < 16))
            for x in (-GAUGE, GAUGE) if y < 22 else ():
                stage.box(RUST, (x - 0.14, x + 0.14), 0.15, (0, 0.047))
                for bolt in (-0.1, 0.1):
                    stage.rod(IRON, (x + bolt, 0, 0), (x + bolt, 0, 0.075), 0.02)
    for x in (-GAUGE, GAUGE):
        for part, half, low, high in ((RUST, 0.02, 0, 0.1), (RUST, 0.036, 0.09, 0.115), (RAIL_HEAD, 0.03, 0.11, 0.12)):
            section = (-half, low), (half, low), (half, high), (-half, high)
            stage.loft(part, [[(bend(y) + x + side, y, z) for side, z in section] for y in steps(0, end, 90)])


def underframe(stage, length):
    half = length / 2
    stage.box(IRON, 2.6, length, (0.95, 1.2))
    for end in (-1, 1):
        for y in (half - 1.1, half - 2.7):
            for side in (-1, 1):
                stage.rod(RUST, (side * 0.66, end * y, 0.57), (side * 0.8, end * y, 0.57), 0.46, 22)
                stage.rod(IRON, (0, end * y, 0.57), (side * 1.08, end * y, 0.57), 0.13, 8)
        for side in (-1, 1):
            stage.box(IRON, (side * 0.88, side * 1.0), (end * (half - 3), end * (half - 0.8)), (0.55, 0.8), 0.03)
            stage.rod(IRON, (side * 0.85, end * half, 1.05), (side * 0.85, end * (half + 0.45), 1.05), 0.09, 10)
            stage.rod(RUST, (side * 0.85, end * (half + 0.45), 1.05), (side * 0.85, end * (half + 0.5), 1.05), 0.22, 16)


def curved_roof(stage, paint, half_width, y, z, rise):
    stage.prism(paint, [(half_width * math.cos(t), z + rise * math.sin(t)) for t in steps(0, math.pi, 13)], y)


def boxcar(stage, colour="#8A3C28", words="NORTHERN FREIGHT"):
    paint = metal(colour, 0.5)
    underframe(stage, 10)
    stage.box(wood(colour), 2.7, 9.9, (1.2, 3.6))
    curved_roof(stage, metal("#5A5C5C", 0.7), 1.45, 10.2, 3.6, 0.4)
    with stage.at(-1.3, -4.97, 2.4, roll=90):
        ribbed(stage, paint, 2.4, 2.6, 0.34)
    ladder(stage, IRON, (0.95, -5.12, 1), (0.95, -5.12, 3.8))
    for side in (-1, 1):
        with stage.at(side * 1.35, turn=side * 90):
            for x in steps(-4.9, 4.9, 9):
                stage.box(paint.shaded(0.6), (x - 0.05, x + 0.05), (-0.07, 0), (1.1, 3.6))
            for end in (-1, 1):
                stage.rod(paint.shaded(0.6), (end * 4.9, -0.02, 1.2), (end * 2.45, -0.02, 3.5), 0.05, 4)
            stage.box(VOID, (-1.2, 0), (-0.02, 0), (1.25, 3.4))
            stage.put(ribbed, 0.9, -0.1, 1.25, surface=paint, width=1.9, height=2.2)
            stage.put(sign, -3, -0.12, 2.9, lines=[words], width=3, height=0.7, board=colour, ink=BONE)


def tank_car(stage, colour="#A8A89C"):
    paint = metal(colour, 0.55)
    underframe(stage, 10)
    with stage.at(z=2.45, tilt=90):
        stage.lathe(paint, [(0.3, -4.9), (0.8, -4.75), (1.15, -4.5), (1.28, -4.2), (1.28, 4.2), (1.15, 4.5),
                            (0.8, 4.75), (0.3, 4.9)], 32)
        for z in (-3.4, -1.2, 1.2, 3.4):
            stage.lathe(metal("#D06A20") if abs(z) > 2 else IRON, [(1.3, z - 0.16), (1.3, z + 0.16)], 32)
    stage.rod(paint, (0, 0, 3.5), (0, 0, 4.15), 0.45, 14)
    railing(stage, IRON, (-1.2, -4.98, 1.2), (1.2, -4.98, 1.2), 0.8)
    stage.put(sign, 0, -4.98, 2.6, lines=["DANGER", "FLAMMABLE"], width=1.1, height=0.7)
    for side in (-1, 1):
        with stage.at(turn=side * 90):
            ladder(stage, IRON, (0, -1.4, 0.6), (0, -1.3, 3.8))


def locomotive(stage):
    paint = metal("#2C5A58", 0.5)
    underframe(stage, 13)
    stage.loft(paint, [[(squared(math.cos(t), 0.4) * half, y, 1.2 + squared(math.sin(t), 0.4) * tall)
                        for t in steps(0, math.pi, 17)]
                       for y, half, tall in ((-6.4, 0.8, 1.4), (-6.2, 1.0, 1.6), (-4.3, 1.0, 1.7), (-4.25, 1.4, 2.9),
                                             (-2, 1.4, 2.9), (-1.95, 1.1, 2.5), (6.3, 1.1, 2.5))])
    stage.prism(IRON, [(-1.3, 1.2), (1.3, 1.2), (1.1, 0.25), (-1.1, 0.25)], (-6.6, -6.4))
    hazard_band(stage, (-1.1, 1.1), -6.61, (0.35, 0.85))
    hazard_band(stage, (-0.7, 0.7), -6.41, (1.3, 1.9))
    for side in (-1, 1):
        stage.box(GLASS, (side * 0.1, side * 1.0), (-4.3, -4.2), (3.05, 3.7))
        railing(stage, metal(AMBER), (side * 1.28, -6.4, 1.2), (side * 1.28, 6.4, 1.2))
    stage.rod(glow("#FFE8B8", 12), (0, -6.5, 2.3), (0, -6.3, 2.3), 0.17, 14)
    stage.effect("halo", (0, -6.8, 2.3), colour="#FFD898", radius=1.5)


def signal_head(stage, colour):
    stage.box(metal(SOOT), 0.55, 0.2, 1.1, bevel=0.08)
    stage.rod(glow(colour, 8), (0, -0.13, 0.22), (0, 0, 0.22), 0.12, 12)
    stage.rod(GLASS, (0, -0.13, -0.22), (0, 0, -0.22), 0.12, 12)
    stage.effect("halo", (0, -0.3, 0.22), colour=colour, radius=0.8)


def signal_gantry(stage, legs, height=6):
    for at in legs:
        lattice(stage, IRON, (at, 0, 0), (at, 0, height + 0.4), 0.6, 0.045)
    lattice(stage, IRON, (legs[0], 0, height), (legs[1], 0, height), 0.8, 0.045)
    railing(stage, IRON, (legs[0], -0.4, height + 0.4), (legs[1], -0.4, height + 0.4))
    for at, colour in zip(steps(legs[0] + 3, legs[1] - 3, 4), ("#FF2814", "#FF2814", "#30E890", "#FF2814")):
        stage.put(signal_head, at, -0.6, height - 0.3, colour=colour)


def semaphore(stage, height=6):
    lattice(stage, metal(BONE, 0.7), (0, 0, 0), (0, 0, height), 0.26, 0.022)
    with stage.at(0, -0.2, height - 0.5, roll=25):
        stage.box(metal(BLOOD), (-1.4, 0.3), 0.03, 0.26)
        stage.box(matte(BONE), (-1.15, -0.95), 0.04, 0.26)
