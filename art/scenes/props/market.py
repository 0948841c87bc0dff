"""The iron market hall and its stalls."""

import math

from scenes.props.buildings import awning
from scenes.props.cordon import sign
from scenes.props.structures import lantern
from scenes.stage import circle, steps
from scenes.surfaces import BONE, GLASS, IRON, SOOT, metal, wood

IRONWORK = metal("#2F5A50", 0.5)
PRODUCE = ("#B8381C", "#D08A20", "#6A8A30", "#8A9498")


def vault(turn, half_width, spring, rise, y=0.0):
    """A point of the roof, `turn` radians from its right foot."""
    return half_width * math.cos(turn), y, spring + rise * math.sin(turn)


def rib(stage, half_width, spring, rise):
    """A trussed arch on two columns."""
    turns = steps(0, math.pi, 41)
    outer = [vault(turn, half_width, spring, rise) for turn in turns]
    inner = [vault(turn, half_width - 0.5, spring, rise - 0.55) for turn in turns]
    stage.tube(IRONWORK, outer, 0.09)
    stage.tube(IRONWORK, inner, 0.07)
    for index in range(40):
        stage.rod(IRONWORK, (outer, inner)[index % 2][index], (inner, outer)[index % 2][index + 1], 0.03, 4)
    for side in (-1, 1):
        with stage.at(side * (half_width - 0.25)):
            stage.lathe(IRONWORK, [(0.34, 0), (0.34, 0.5), (0.24, 0.6), (0.24, 1.1), (0.28, 1.15), (0.17, 1.25),
                                   (0.14, spring - 0.6), (0.2, spring - 0.55), (0.16, spring - 0.45),
                                   (0.38, spring - 0.1), (0.38, spring)], 14)


def hall(stage, ys, half_width=7.6, spring=4.0, rise=4.6):
    """Ribs at `ys` under a roof that has lost most of its glass."""
    turns = steps(0, math.pi, 19)
    for y in ys:
        stage.put(rib, y=y, half_width=half_width, spring=spring, rise=rise)
    for turn in turns:
        stage.rod(IRONWORK, vault(turn, half_width, spring, rise, ys[0]), vault(turn, half_width, spring, rise, ys[-1]),
                  0.04, 4)
    bars = steps(ys[0], ys[-1], (len(ys) - 1) * 4 + 1)
    for near, far in zip(bars, bars[1:]):
        stage.tube(IRONWORK, [vault(turn, half_width, spring, rise, near) for turn in turns], 0.018, 3)
        for low, high in zip(turns, turns[1:]):
            if stage.chance(0.85 - 0.75 * math.sin(low) ** 2):
                corners = [vault(turn, half_width, spring, rise, y)
                           for turn, y in ((low, near), (high, near), (high, far), (low, far))]
                stage.face(stage.pick((GLASS, metal("#7A9488"))), *corners[:stage.pick((3, 4, 4))])


def fanlight(stage, half_width=7.1, spring=4.0, rise=4.05):
    """The rayed screen that closes the hall's end."""
    for turn in steps(0, math.pi, 17):
        stage.rod(IRONWORK, vault(turn, 1.2, spring, 1.2), vault(turn, half_width, spring, rise), 0.05, 4)
    for share in (0.45, 0.75):
        stage.tube(IRONWORK, [vault(turn, half_width * share, spring, rise * share) for turn in steps(0, math.pi, 25)],
                   0.06)
    stage.box(IRONWORK, half_width * 2, 0.3, (spring - 0.3, spring))


def produce_box(stage, colour):
    stage.box(wood(), 0.56, 0.42, (0, 0.14))
    for x in steps(-0.2, 0.2, 5):
        for y in steps(-0.14, 0.14, 3):
            if stage.chance(0.55):
                stage.put(fruit, x, y, 0.11, colour=colour)


def fruit(stage, colour=PRODUCE[1]):
    with stage.at(z=0.04):
        stage.lump(metal(colour, 0).shaded(stage.between(0.2, 0.9)), (0.05, 0.05, 0.046), sides=10)


def stall(stage, words, colour, lit=True, power=0):
    for x in steps(-1.4, 1.2, 14):
        stage.box(wood(colour).shaded(stage.between(0.5, 1)), (x, x + 0.19), (-0.6, -0.57), (0.05, 0.85))
    stage.box(wood(), 2.8, 1.1, (0.1, 0.88))
    stage.box(wood(), 3.0, 1.3, (0.86, 0.92))
    for x in (-1.42, 1.42):
        for y in (-0.62, 0.62):
            stage.rod(wood(), (x, y, 0), (x, y, 2.45 + y * 0.5), 0.04)
    for x in steps(-1.1, 1.1, 4):
        stage.put(produce_box, x, -0.3, 1.0, tilt=22, turn=stage.between(-6, 6), colour=stage.pick(PRODUCE))
    stage.put(awning, 0, 0.8, 2.95, width=3.1, colour=colour, reach=1.8, drop=0.7)
    stage.put(sign, 0, -0.85, 2.72, roll=stage.between(-4, 4), lines=[words], width=2.0, height=0.52, board=SOOT,
              ink=BONE)
    stage.put(lantern, 0.9, -0.6, 1.7, scale=0.6, lit=lit, power=power)


def cask(stage):
    stage.lathe(wood("#6A4A30"), [(0.27 + 0.08 * math.sin(t * math.pi), t * 0.9) for t in steps(0, 1, 9)])
    for t in (0.06, 0.3, 0.66, 0.9):
        stage.lathe(IRON, [(0.278 + 0.08 * math.sin(at * math.pi), at * 0.9) for at in (t, t + 0.05)])


def handcart(stage):
    with stage.at(z=0.62, roll=16):
        stage.box(wood(), 1.6, 0.95, 0.06)
        for y in (-0.47, 0.47):
            stage.rod(wood(), (-0.8, y, 0), (2.0, y, 0), 0.03)
            for z in (0.08, 0.22):
                stage.box(wood("#7A3A2C"), 1.6, (y - 0.015, y + 0.015), (z, z + 0.11))
        stage.put(produce_box, 0.2, 0, 0.2, colour=PRODUCE[0])
    for y in (-0.58, 0.58):
        rim = [(x * 0.48, y, 0.5 + z * 0.48) for x, z in circle(24)]
        stage.tube(IRON, rim + rim[:2], 0.03)
        for point in rim[::2]:
            stage.rod(wood(), (0, y, 0.5), point, 0.016)
