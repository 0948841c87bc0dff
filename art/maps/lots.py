"""What stands on one lot of the town, modelled for a view from far above."""

from maps.town import LOT, tree
from scenes.props import buildings, clutter, cordon, harbour
from scenes.stage import steps
from scenes.surfaces import GLASS, LAMPLIGHT, STEEL, VOID, glow, matte, metal, surface

ROOFS = ("#86604E", "#606872", "#70524A", "#4A545A", "#60686A")
HALF = LOT / 2


def walls(stage, height, lit=0.09):
    wall = stage.pick(buildings.WALLS)
    stage.box(wall, LOT - 0.05, LOT - 0.05, (0, height))
    for side in range(4):
        with stage.at(turn=90 * side):
            for z in range(1, int(height) - 1, 3):
                for x in (-2.3, 0, 2.3):
                    stage.box(glow(LAMPLIGHT, 1.1) if stage.chance(lit) else GLASS, (x - 0.45, x + 0.45),
                              (-HALF - 0.03, -HALF), (z, z + 1.4))
    return wall


def house(stage):
    height = stage.pick((3.6, 6, 6, 6.4, 6.8, 9))
    wall = walls(stage, height)
    with stage.at(z=height, turn=stage.pick((0, 90, 90))):
        if stage.chance(0.12):
            roof_terrace(stage)
            return
        tiles = surface("ashlar", stage.pick(ROOFS))
        stage.prism(wall, [(-HALF, 0), (HALF, 0), (0, 2.5)], LOT - 0.06)
        for side in (-1, 1):
            for t in steps(0, 0.8, 5):
                course = [(side * (HALF + 0.3) * at, 2.75 * (1 - at) + lift) for at, lift in ((t, 0), (t + 0.2, 0.1))]
                stage.prism(tiles.shaded(stage.between(0.8, 1.15)), course + [(course[1][0], course[1][1] - 0.25)],
                            LOT + 0.3)
            if stage.chance(0.5):
                stage.box(tiles, (side * 1, side * 3), 1.4, (0.5, 2.05))
        stage.put(buildings.chimney, stage.pick((-1, 1)), stage.pick((-2.8, 2.8)), wall=wall, height=3.4)


def roof_terrace(stage):
    stage.box(matte("#484A4C"), LOT - 0.3, LOT - 0.3, (0, 0.1))
    for side in range(4):
        with stage.at(turn=90 * side):
            stage.box(buildings.TRIM, (-HALF, HALF - 0.3), (-HALF - 0.1, 0.3 - HALF), (-0.2, 0.6))
    stage.box(STEEL, (0.5, 2.2), (0.6, 2.4), (0, 1.4))
    stage.box(GLASS, (-2.4, -0.8), (-2, 0.4), (0, 0.4))


def garden(stage):
    stage.box(matte("#3C4830"), LOT, LOT, (0, 0.25))
    for _ in range(3):
        stage.put(tree, stage.between(-2.8, 2.8), stage.between(-2.8, 2.8), scale=stage.between(1, 1.5))


def ruin(stage):
    wall = stage.pick(buildings.WALLS).shaded(0.5)
    stage.box(matte("#242222"), LOT, LOT, (0, 0.3))
    for side in range(4):
        with stage.at(turn=90 * side):
            tops = [(x, stage.between(1.5, 5.5)) for x in steps(HALF, -HALF, 6)]
            stage.prism(wall, [(-HALF, 0), (HALF, 0), *tops], (-HALF, 0.4 - HALF))
            stage.rod(VOID, (stage.between(-3, 3), -HALF, 3), (stage.between(-3, 3), 2, 0.5), 0.15)
    stage.put(clutter.rubble, scale=3, count=25)
    if stage.chance(0.16):
        stage.effect("smoke", (0, 0, 3), height=30, drift=0.6, colour="#55504E", density=0.7)
        stage.effect("fire", (0, -1, 3), size=2.2)


def shed(stage):
    walls(stage, 5, lit=0.08)
    roof = metal("#788488", 0.6)
    for x in (-HALF, 0):
        stage.prism(roof, [(x, 5), (x + HALF, 5), (x + HALF, 6.6)], LOT)
        stage.box(GLASS, (x + HALF, x + HALF + 0.04), LOT - 1, (5.3, 6.3))


def containers(stage):
    for x in (-2.5, 0, 2.5):
        for level in range(stage.pick((0, 1, 1, 2, 3))):
            paint = metal(stage.pick(harbour.CONTAINER_COLOURS))
            stage.box(paint, (x - 1.15, x + 1.15), 6.4, (level * 2.6, level * 2.6 + 2.5))
            for y in steps(-3, 2.7, 8):
                stage.box(paint, (x - 1.2, x + 1.2), (y, y + 0.3), (level * 2.6, level * 2.6 + 2.58))


def camp(stage):
    stage.put(cordon.tent, y=-2.5, colour=stage.pick(("#6B7358", "#A8A890")))


def mixed(*lots):
    """A lot that is any of `lots`."""
    return lambda stage: stage.pick(lots)(stage)


HOMES = mixed(*[house] * 12, garden, garden, ruin)
