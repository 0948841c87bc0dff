"""What only the intro shows: the tanks, the ship that brings them, and the leaves of the army's gate."""

from scenes.props import cordon, harbour, structures
from scenes.stage import steps
from scenes.surfaces import (AMBER, BLOOD, BONE, GLASS, IRON, LAMPLIGHT, RUST, SOOT, STEEL, VOID, glow, lit_pane, matte,
                             metal)

TOXIC = "#7CFF3A"


def tank(stage, number, lit=True):
    """An upright vessel 3.6 m tall, with a window on what it holds."""
    stage.lathe(metal("#C4C6BC", 0.3), [(0.5, 0.2), (0.95, 0.45), (1.05, 0.7), (1.05, 2.9), (0.95, 3.2), (0.65, 3.45),
                                        (0.25, 3.55)], 32)
    for z in (0.7, 2.85):
        stage.lathe(IRON, [(1.1, z - 0.06), (1.1, z + 0.06)], 32)
    stage.lathe(metal(AMBER, 0.3), [(1.06, 2.3), (1.06, 2.78)], 32)
    stage.lathe(IRON, [(1.0, 0), (0.9, 0.45)], 12)
    stage.tube(STEEL, [(0, 0, 3.5), (0, 0, 3.85), (0.7, 0, 3.85), (1.2, 0, 3.3), (1.2, 0, 0.2)], 0.07)
    stage.text(matte(SOOT), f"{number:02}", 0, -1.08, 2.54, 0.34)
    stage.box(IRON, 0.9, (-1.1, -0.8), (0.9, 2.2), bevel=0.06)
    stage.box(lit_pane(TOXIC, 2.2 if lit else 0.25), 0.66, (-1.12, -1.0), (1.02, 2.08))
    for x in (-0.12, 0.12):
        stage.rod(IRON, (x, -1.14, 0.95), (x, -1.14, 2.15), 0.02)
    if lit:
        stage.effect("halo", (0, -1.4, 1.55), colour=TOXIC, radius=0.7 * stage.frame.median_scale, power=0.35)


def perpetua(stage):
    """Lies along x with her bow at +x."""
    harbour.ship_hull(stage, metal("#22343E", 0.5), 70, 13, 8)
    with stage.at(-7, -5.95, 4.5, tilt=11.5):
        stage.text(matte("#FFFFFF"), "PERPETUA", 0, 0, 0, 3.1)
    for x in (*steps(-25, -15, 5), 1, 3.5):
        with stage.at(x, -6.3, 6.7, tilt=101.5):
            stage.lathe(glow(LAMPLIGHT, 1.5) if stage.chance(0.4) else VOID, [(0.24, -0.1), (0.24, 0.08)], 10)
    for z, y in ((2.1, -5.3), (7.2, -6.35)):
        stage.rod(RUST, (-26, y, z), (4, y, z), 0.12)
    for deck in range(5):
        z, half, front = 8 + deck * 2.4, 5.4 - deck * 0.35, -20.5 - deck * 0.4
        stage.box(metal(BONE, 0.45), (-31 + deck * 0.6, front), half * 2, (z, z + 2.3))
        stage.box(IRON, (-31.6 + deck * 0.6, front + 0.7), half * 2 + 1.4, (z + 2.25, z + 2.4))
        structures.railing(stage, IRON, (-31, -half - 0.6, z), (front + 0.6, -half - 0.6, z), radius=0.04)
        for share in steps(0.15, 0.85, 6):
            pane = glow(LAMPLIGHT) if stage.chance(0.45) else GLASS
            x, y = front - 8 * share, half * (2 * share - 1)
            stage.box(pane, (front, front + 0.1), (y - 0.4, y + 0.4), (z + 1, z + 1.8))
            stage.box(pane, (x - 0.35, x + 0.35), (-half - 0.1, -half), (z + 1, z + 1.8))
    stage.rod(metal(BLOOD), (-27, 0, 20), (-27.5, 0, 24), 1.6, 14)
    stage.rod(IRON, (-27.5, 0, 24), (-27.6, 0, 25), 1.65, 14)
    structures.lattice(stage, IRON, (29, 0, 9), (29, 0, 21), 0.7, 0.08)
    stage.put(cordon.beacon, 29, 0, 21.5, radius=2.2)
    structures.wire(stage, (29, 0, 21), (-23, 0, 21), 1.6, 0.05)
    structures.wire(stage, (29, 0, 21), (40, 0, 11.6), 0.3, 0.05)
    structures.railing(stage, STEEL, (-20, -6.4, 8), (6, -6.4, 8), radius=0.05)
    for index, x in enumerate(steps(-15.5, 16, 6)):
        stage.put(tank, x, -2.9, 8.3, scale=2.4, number=index + 1)
        stage.put(tank, x, 2.9, 8.3, scale=2.4, number=index + 7, lit=False)


def sliding_leaf(stage, width, word):
    structures.ribbed(stage, metal("#6C7C70", 0.4), width, 4.4)
    cordon.hazard_band(stage, (-width / 2, width / 2), -0.1, (0.35, 1.15))
    for z in (0.12, 1.3, 4.3):
        stage.box(IRON, width, (-0.2, 0.1), (z - 0.12, z + 0.12))
    for x in (0.1 - width / 2, width / 2 - 0.1):
        stage.box(IRON, (x - 0.1, x + 0.1), (-0.22, 0.1), (0, 4.4))
    stage.text(matte(BONE), word, 0, -0.1, 2.8, 1.6, width - 0.8)
