"""Small things that lie about: drums, crates, rubbish, weeds and the marks on the ground."""

import math

from scenes.stage import circle, steps
from scenes.surfaces import BLOOD, BONE, CONCRETE, IRON, RUBBER, SOOT, VOID, matte, metal, surface, wood

DRUM_COLOURS = ("#2F5F7A", "#9A3324", "#B98A26", "#4A6244")


def drum(stage, colour=None):
    profile = [(0.3, 0), (0.3, 0.03), (0.285, 0.04)]
    for z in (0.3, 0.6):
        profile += [(0.285, z - 0.03), (0.305, z), (0.285, z + 0.03)]
    profile += [(0.285, 0.86), (0.305, 0.87), (0.305, 0.9), (0.275, 0.9), (0.275, 0.86)]
    stage.lathe(metal(colour or stage.pick(DRUM_COLOURS), 0.6), profile, 24)


def drums(stage, count=3):
    for x, y in ((0, 0), (0.64, 0.15), (0.25, 0.66), (-0.45, 0.55), (0.95, 0.8))[:count]:
        stage.put(drum, x, y)


def brazier(stage, power=160):
    drum(stage, "#4A3428")
    stage.effect("fire", (0, 0, 0.88), size=0.48)
    stage.effect("smoke", (0, 0.2, 1.3), height=4, density=0.45)
    if power:
        stage.lamp((0, -0.15, 1.45), "#FF8A36", power)


def crate(stage, size=0.9, colour="#8A7050", label=""):
    half, boards = size / 2, wood(colour)
    stage.box(VOID, size - 0.05, size - 0.05, (0, size - 0.03))
    for side in range(4):
        with stage.at(turn=90 * side):
            for z in steps(0, size * 0.8, 5):
                stage.box(boards.shaded(stage.between(0.7, 1.1)), size - 0.04, (-half + 0.02, -half),
                          (z, z + size * 0.188))
            for x in (-half, half - 0.08):
                stage.box(boards.shaded(1.25), (x, x + 0.08), (-half - 0.02, -half), (0, size))
            stage.text(matte(SOOT), label or "MG " + str(side + 17), 0, -half - 0.003, half, size * 0.17, size * 0.7)
    for x in steps(-half, half * 0.6, 5):
        stage.box(boards.shaded(stage.between(0.8, 1.2)), (x, x + size * 0.188), size, (size - 0.02, size + 0.005))


def crates(stage, colour="#8A7050"):
    stage.put(crate, colour=colour, label="RELIEF")
    stage.put(crate, 0.95, 0.2, turn=12, size=0.75, colour=colour)
    stage.put(crate, 0.2, 0.05, 0.9, turn=-18, size=0.65, colour=colour)


def pallets(stage, count=1):
    for level in range(count):
        with stage.at(z=level * 0.145, turn=stage.between(-7, 7)):
            for y in (-0.45, 0, 0.45):
                stage.box(wood("#665440"), 1.2, (y - 0.04, y + 0.04), (0, 0.12))
            for x in steps(-0.6, 0.49, 7):
                stage.box(wood("#94805F").shaded(stage.between(0.6, 1.1)), (x, x + 0.11), 1.0, (0.12, 0.143))


def tyre(stage):
    stage.lathe(RUBBER, [(0.19, 0.04), (0.24, 0), (0.31, 0.01), (0.34, 0.05), (0.34, 0.16), (0.31, 0.2), (0.24, 0.21),
                         (0.19, 0.18), (0.19, 0.05)], 20)


def tyres(stage, count=3):
    for level in range(count):
        stage.put(tyre, stage.between(-0.06, 0.06), stage.between(-0.06, 0.06), level * 0.21)


def cone(stage):
    orange = matte("#E2601C")
    stage.box(orange.shaded(0.6), 0.38, 0.38, (0, 0.04), bevel=0.012)
    stage.lathe(orange, [(0.14, 0.04), (0.028, 0.68)])
    stage.lathe(matte(BONE), [(0.094, 0.32), (0.066, 0.48)])


def bin_bags(stage, count=5):
    for _ in range(count):
        plastic = metal(stage.pick(("#17191B", "#1B2420", "#17191B", "#A88A22")), 0)
        with stage.at(stage.between(-0.6, 0.6), stage.between(-0.6, 0.6), 0.2, tilt=stage.between(-30, 30)):
            stage.lump(plastic, (0.33, 0.29, 0.29), rough=0.3, sides=20)
            stage.lathe(plastic, [(0.09, 0.22), (0.02, 0.33), (0.07, 0.42)], 7)


def dumpster(stage, colour="#2F5A48"):
    body = metal(colour, 0.6)
    stage.box(body, 1.9, 1.1, (0.15, 1.15), bevel=0.04)
    stage.box(body, 2.0, 1.2, (1.08, 1.18), bevel=0.02)
    for x in steps(-0.8, 0.8, 4):
        stage.box(body, (x - 0.04, x + 0.04), 1.18, (0.2, 1.1))
        stage.rod(RUBBER, (x, -0.45, 0.08), (x, 0.45, 0.08), 0.08, 10)
    with stage.at(0, 0.58, 1.2, tilt=-28):
        stage.box(RUBBER, 1.95, (-1.15, 0), 0.05, bevel=0.015)
    stage.put(bin_bags, 0, 0, 0.95, scale=0.8, count=3)
    stage.put(bin_bags, 1.2, -0.6)


def suitcase(stage, colour="#6A3A2A"):
    stage.box(matte(colour), 0.66, 0.45, (0, 0.19), bevel=0.035)
    for x in (-0.2, 0.16):
        stage.box(RUBBER, (x, x + 0.04), 0.46, (0, 0.195), bevel=0.01)
    stage.tube(RUBBER, [(-0.08, -0.22, 0.1), (-0.06, -0.28, 0.09), (0.06, -0.28, 0.09), (0.08, -0.22, 0.1)], 0.012)


def rubble(stage, radius=1.2, count=70, colour="#8A5240"):
    for _ in range(count):
        reach, turn = stage.between(0, 1), stage.between(0, math.tau)
        piece = stage.pick((matte(colour), matte(colour), CONCRETE)).shaded(stage.between(0.5, 1.1))
        with stage.at(radius * reach * math.cos(turn), radius * reach * math.sin(turn),
                      0.03 + (1 - reach) ** 2 * radius * 0.3, turn=stage.between(0, 180), tilt=stage.between(-35, 35)):
            stage.box(piece, stage.between(0.12, 0.32), stage.between(0.1, 0.16), 0.08, bevel=0.008)
    stage.lump(CONCRETE.shaded(0.3), (radius * 0.5, radius * 0.5, radius * 0.17), rough=0.4)


def weeds(stage, height=0.3, colour="#6E7440"):
    for _ in range(22):
        with stage.at(stage.between(-0.1, 0.1), stage.between(-0.1, 0.1), turn=stage.between(0, 360)):
            tall, lean = height * stage.between(0.4, 1), height * stage.between(0.1, 0.7)
            blade = [[(side * 0.007 * (1.05 - t), lean * t * t, tall * t) for side in (-1, 1)] for t in steps(0, 1, 4)]
            stage.loft(matte(colour).shaded(stage.between(0.6, 1.6)), blade, closed=False)


def paper(stage):
    sheet = matte(stage.pick(("#B9B4A2", "#A59F8C", "#B9A468", "#8C7454")))
    stage.loft(sheet, [[(x, y, stage.between(0.003, 0.028)) for x in (-0.1, 0, 0.1)] for y in (-0.14, 0, 0.14)], False)
    with stage.at(z=0.024, tilt=-90):
        stage.text(matte("#3A3632"), stage.pick(("MISSING", "CURFEW", "STAY IN")), 0, 0, 0.07, 0.055, 0.17)


def can(stage):
    tin = metal(stage.pick((BLOOD, "#9AA0A4", "#2F5F7A")), 0.2)
    stage.rod(tin, (0, 0, 0.03), (0.11, 0, 0.03), 0.03, 10)


def bottle(stage):
    with stage.at(z=0.033, tilt=90):
        stage.lathe(surface("glass", "#24482A"), [(0.033, 0), (0.033, 0.14), (0.013, 0.19), (0.013, 0.25)], 10)


def pebble(stage):
    size = stage.between(0.008, 0.028)
    stage.lump(CONCRETE.shaded(stage.between(0.25, 0.9)), (size * 1.4, size, size * 0.8), rough=0.5, sides=6)


def leaf(stage):
    stage.face(matte(stage.pick(("#9A5A22", "#7A4420", "#A87C30"))), (0, -0.045, 0.004), (0.025, 0, 0.016),
               (0, 0.045, 0.008), (-0.025, 0, 0.02))


def cartridge(stage):
    stage.rod(metal("#D8A848", 0), (0, 0, 0.008), (0.05, 0, 0.008), 0.008)


def plank(stage):
    stage.box(wood().shaded(stage.between(0.5, 1)), stage.between(0.5, 1.2), 0.1, (0, 0.025))


def scatter(stage, prop, count, x, y, z=0, **options):
    """Strews a prop over an area, more thickly at its near end."""
    for _ in range(count):
        distance = y[0] + (y[1] - y[0]) * stage.between(0, 1) ** 1.6
        stage.put(prop, stage.between(*x), distance, z, turn=stage.between(0, 360), **options)


def litter(stage, x=(-7, 7), y=(3.8, 34)):
    """Rubbish flat enough for monsters to walk over."""
    for prop, count in ((paper, 70), (can, 22), (bottle, 14), (pebble, 550), (cartridge, 70), (plank, 9)):
        scatter(stage, prop, count, x, y)


def pave(stage, paving, x=(-900, 900), y=(-20, 3000), z=0.0):
    stage.face(paving, (x[0], y[0], z), (x[1], y[0], z), (x[1], y[1], z), (x[0], y[1], z))


def marking(paving, colour, wear=0.1):
    """Paint for a paved surface."""
    return surface(paving.material, colour, 1 - wear)


def ground_text(stage, paint, words, height):
    with stage.at(z=0.003, tilt=-90):
        stage.text(paint, words, 0, 0, 0, height, height * len(words) * 0.26)


def stain(stage, paving, radius=0.5, colour="#4A1410"):
    """A splash with drops around it."""
    paint = marking(paving, colour, -0.3)
    for index in range(22):
        size = radius * (0.6 if index == 0 else stage.between(0.03, 0.2))
        with stage.at(*(stage.random.gauss(0, radius * 0.6) * bool(index) for _ in "xy"), 0.004 + index * 1e-4):
            stage.face(paint, *[(x * size * stage.between(0.75, 1.1), y * size * stage.between(1, 1.5), 0)
                                for x, y in circle(14)])


def manhole(stage):
    stage.lathe(IRON, [(0.42, 0), (0.41, 0.014), (0.37, 0.014), (0.365, 0.004), (0.35, 0.004), (0.345, 0.01)], 28)
    for x in steps(-0.28, 0.28, 8):
        for y in steps(-0.28, 0.28, 8):
            if math.hypot(x, y) < 0.31:
                stage.box(metal("#55504A", 0.6), (x - 0.025, x + 0.025), (y - 0.025, y + 0.025), (0, 0.018))


def bird(stage):
    flap = stage.between(-0.15, 0.3)
    stage.lump(VOID, (0.06, 0.2, 0.06), sides=6)
    for side in (-1, 1):
        stage.face(VOID, (0, 0.1, 0.05), (side * 0.24, 0.08, 0.12 + flap * 0.5), (side * 0.55, -0.08, flap),
                   (side * 0.2, -0.1, flap * 0.5), (0, -0.1, -0.04))


def flock(stage, spread=7, count=12):
    for _ in range(count):
        stage.put(bird, stage.between(-spread, spread), stage.between(-spread, spread), stage.between(0, spread * 0.6),
                  turn=stage.between(-50, 50), roll=stage.between(-30, 30))


def dead_tree(stage, length=2.6, radius=0.19, depth=5):
    bend = (stage.between(-0.1, 0.1) * length, stage.between(-0.1, 0.1) * length, length / 2)
    stage.tube(wood("#3A322C"), [(0, 0, -radius), bend, (0, 0, length)], radius, 7 if depth > 3 else 4, taper=0.68)
    turn = stage.between(0, 360)
    for index in range(stage.pick((2, 3, 3)) if depth else 0):
        stage.put(dead_tree, z=length * (1 - 0.13 * index), turn=turn + 130 * index, tilt=stage.between(18, 46),
                  length=length * stage.between(0.6, 0.8), radius=radius * 0.62, depth=depth - 1)
