"""Lays out a district: land and quays, a grid of streets, and a lot's worth of building wherever there is room.

Coasts and landmarks are given in points of the page, so that the checkpoint markers always stand on open land.
"""

import math

from mathutils import Matrix, Vector
from mathutils.geometry import intersect_point_line

from maps.regions import MAP_VIEW, MARKERS
from scenes.props import clutter, harbour, railway, vehicles
from scenes.stage import steps
from scenes.surfaces import BONE, CONCRETE, IRON, LAMPLIGHT, RUST, STONE, glow, matte, surface

STREET = surface("asphalt", "#464A50")
PAVEMENT = surface("flags", "#8A867A")
WATER = surface("water", "#123C46")
LOT = 7.5
BLOCK = (4, 2)  # Lots to a block.
STREET_WIDTH = 7
CAR_COLOURS = ("#8A3226", BONE, "#3F6670", "#B08A30", "#30343A")


def spot(x, y):
    """The place on the ground under a point of the page."""
    return Vector(MAP_VIEW.ground_point(x, y))


def edges(outline):
    return zip(outline, outline[1:] + outline[:1])


def distance_to(point, start, end):
    share = intersect_point_line(point, start, end)[1]
    return (start.lerp(end, min(1, max(0, share))) - point).length


class Town:
    def __init__(self, stage, *islands, oddments=None):
        self.stage = stage
        self.islands = [[spot(*point) for point in island] for island in islands]
        self.oddments = oddments or (tree, tree, tree, wreck, clutter.crates)
        self.taken = []
        clutter.pave(stage, WATER, y=(-900, 900), z=-2)
        for island in self.islands:
            stage.face(STREET, *[(*point, 0) for point in island])
            for start, end in edges(island):
                with self.along(start, end):
                    stage.box(STONE, (0, (end - start).length), 1.2, (-3, stage.between(0.4, 0.5)))
        for marker in MARKERS:
            self.reserve(spot(*marker), spot(marker[0], marker[1] - 10), 2.5)

    def along(self, start, end):
        """A frame at `start` whose x points at `end`."""
        return self.stage.at(*start, turn=math.degrees(math.atan2(end.y - start.y, end.x - start.x)))

    def reserve(self, start, end, radius):
        self.taken.append((start, end + Vector((0.01, 0)), radius))

    def is_free(self, point, radius):
        for island in self.islands:
            crossings = sum((a.y > point.y) != (b.y > point.y)
                            and point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) for a, b in edges(island))
            if crossings % 2 and all(distance_to(point, a, b) > radius + 1.5 for a, b in edges(island)):
                return all(distance_to(point, start, end) > radius + reach for start, end, reach in self.taken)
        return False

    def landmark(self, prop, point, radius=0, **options):
        self.stage.put(prop, *spot(*point), **options)
        self.reserve(spot(*point), spot(*point), radius)

    def line(self, prop, start, end, radius):
        """Lays a long prop, which is given its length, between two points of the page."""
        start, end = spot(*start), spot(*end)
        with self.along(start, end):
            prop(self.stage, (end - start).length)
        self.reserve(start, end, radius)

    def fill(self, turn, choose_lot, lamps=0.2):
        """Builds up the free land; `choose_lot` answers the prop for a block, given the block's place."""
        rotation = Matrix.Rotation(math.radians(turn), 2)
        pitch = [count * LOT + STREET_WIDTH for count in BLOCK]
        for column in range(-5, 6):
            for row in range(-8, 9):
                corner = Vector((column * pitch[0], row * pitch[1]))
                middle = rotation @ corner
                if abs(middle.x) < 165 and -105 < middle.y < 135:
                    self.block(corner, rotation, turn, choose_lot(middle), lamps)

    def block(self, corner, rotation, turn, lot, lamps):
        stage = self.stage
        for across in range(BLOCK[0]):
            for deep in range(BLOCK[1]):
                centre = corner + Vector((across, deep)) * LOT
                if self.is_free(rotation @ centre, LOT * 0.5):
                    with stage.at(*rotation @ centre, turn=turn + 180 * deep):
                        stage.box(PAVEMENT, LOT + 1.6, LOT + 1.6, (0, stage.between(0.1, 0.2)))
                        lot(stage)
                else:
                    self.strew(rotation @ centre)
                street = rotation @ (centre + Vector((0, -(LOT + STREET_WIDTH) / 2)))
                if not deep and self.is_free(street, 0):
                    with stage.at(*street, turn=turn):
                        street_life(stage, lamps)

    def strew(self, centre):
        """Puts small things on a lot that has no room for a building."""
        stage = self.stage
        for _ in range(5):
            point = centre + Vector((stage.between(-4, 4), stage.between(-4, 4)))
            if self.is_free(point, 0.6):
                stage.put(stage.pick(self.oddments), *point, turn=stage.between(0, 360), scale=1.2)
                self.reserve(point, point, 1)


def tree(stage):
    leaves = matte(stage.pick(("#44583A", "#5A6038", "#7A5C30")))
    stage.rod(IRON, (0, 0, 0), (0, 0, 3), 0.15)
    for _ in range(26):
        with stage.at(z=3), stage.at(*(stage.random.gauss(0, 0.7) for _ in "xyz")):
            stage.lump(leaves.shaded(stage.between(0.6, 1.3)), (0.65, 0.65, 0.5), rough=0.7, sides=6)


def wreck(stage):
    vehicles.car(stage, stage.pick(CAR_COLOURS))


def street_life(stage, lamps):
    clutter.pave(stage, matte("#A8A490"), (-1.5, 1.5), (-0.1, 0.1), 0.02)
    if stage.chance(0.25):
        stage.put(wreck, 0, stage.between(-1.8, 1.8), turn=stage.between(-35, 35))
    if stage.chance(lamps):
        stage.rod(IRON, (3, 2.4, 0), (3, 2.4, 5), 0.09)
        stage.box(glow(LAMPLIGHT, 2), (2.85, 3.15), (2.0, 2.4), (4.9, 5.1))
        stage.effect("halo", (3, 2, 5), colour="#FFA850", radius=6, power=0.1)


def bridge(stage, length):
    stage.box(STREET, (0, length), 6, (-0.5, 0.6))
    for y in (-3, 3):
        stage.box(STONE, (0, length), (y - 0.3, y + 0.3), (-0.6, 1.5))
    for x in steps(0, length, 4):
        stage.box(STONE, (x - 0.7, x + 0.7), 7.6, (-3, 1.9))


def pier(stage, length):
    for x in steps(0, length, round(length * 1.5)):
        stage.box(matte("#7A6850").shaded(stage.between(0.6, 1.1)), (x, x + 0.6), 3.4, (0, 0.3))
    for x in steps(0, length, round(length / 3)):
        for y in (-1.8, 1.8):
            stage.rod(RUST, (x, y, -3), (x, y, 1), 0.2)
    for side in (-1, 1):
        stage.put(harbour.trawler, length * stage.between(0.55, 0.8), side * 4.4, -2, turn=stage.between(-8, 8),
                  colour=stage.pick(CAR_COLOURS))


def cordon_wall(stage, length):
    for x in steps(0, length, round(length / 2.5)):
        stage.box(CONCRETE.shaded(stage.between(0.7, 1.2)), (x - 1.2, x + 1.2), 0.95, (0, 5))
        stage.box(CONCRETE, (x - 0.3, x + 0.3), 2.6, (0, 3))
        stage.box(matte("#B88A28"), (x - 0.6, x + 0.6), 1.0, (4.3, 5.05))


def sidings(stage, length):
    clutter.pave(stage, surface("ballast", "#5A524A"), (0, length), (-7, 7), 0.25)
    for y in (-4.4, 0, 4.4):
        for x in steps(0, length, round(length)):
            stage.box(matte("#30261E"), (x, x + 0.4), (y - 1.3, y + 1.3), (0.2, 0.3))
        for rail in (-0.75, 0.75):
            stage.box(matte("#9A9088"), (0, length), (y + rail - 0.08, y + rail + 0.08), (0.3, 0.45))
        for x in range(6, int(length), 11):
            if stage.chance(0.4):
                stage.put(stage.pick((railway.boxcar, railway.tank_car)), x, y, 0.3, turn=90)
