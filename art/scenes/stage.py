"""A small modelling kit: shapes are added in a movable frame and gathered into one mesh for each material."""

import math
import random
from collections import defaultdict
from contextlib import contextmanager
from functools import lru_cache
from pathlib import Path

import bpy
from mathutils import Euler, Matrix, Vector, noise

SIGN_FONT = "BebasNeue-Bold.otf"


def span(extent):
    """A (low, high) pair as it is, or a width centred on 0."""
    return extent if isinstance(extent, tuple) else (-extent / 2, extent / 2)


def steps(start, end, count):
    """`count` evenly spaced values from `start` to `end`, both included."""
    return [start + (end - start) * index / max(count - 1, 1) for index in range(count)]


def circle(count):
    return [(math.cos(math.tau * index / count), math.sin(math.tau * index / count)) for index in range(count)]


def sagging(start, end, sag, count=14):
    """The points of a line hung between two others."""
    return [Vector(start).lerp(Vector(end), t) - Vector((0, 0, 4 * sag * t * (1 - t))) for t in steps(0, 1, count)]


def squared(value, power):
    """Pushes a sine or cosine outwards, which turns a circle into a rounded square."""
    return math.copysign(abs(value) ** power, value)


@lru_cache(maxsize=None)
def lettering(words):
    """The outline points and faces of a text whose capitals are 1 high, centred on x 0."""
    curve = bpy.data.curves.new("text", "FONT")
    curve.font = bpy.data.fonts.load(str(next(Path("/usr/share/fonts").rglob(SIGN_FONT))), check_existing=True)
    curve.body, curve.align_x, curve.resolution_u, curve.space_character = words, "CENTER", 3, 1.08
    mesh = bpy.data.objects.new("text", curve).to_mesh()
    height = max(vertex.co.y for vertex in mesh.vertices)
    return [vertex.co.xy / height for vertex in mesh.vertices], [tuple(face.vertices) for face in mesh.polygons]


class Batch:
    """The faces of one material, with a colour for each point."""

    def __init__(self):
        self.points, self.faces, self.colours = [], [], []


class Stage:
    """Everything that one picture shows. Props are modelled at the origin, facing -y, and placed with `at`."""

    def __init__(self, seed):
        self.random = random.Random(seed)
        self.frame = Matrix()
        self.batches = defaultdict(Batch)
        self.lamps = []
        self.effects = []

    def between(self, low, high):
        return self.random.uniform(low, high)

    def pick(self, choices):
        return self.random.choice(choices)

    def chance(self, share):
        return self.random.random() < share

    @contextmanager
    def at(self, x=0, y=0, z=0, turn=0, tilt=0, roll=0, scale=1):
        """Moves the frame: `tilt` is degrees about x, `roll` about y and `turn` about z."""
        outer = self.frame
        rotation = Euler([math.radians(angle) for angle in (tilt, roll, turn)])
        self.frame = outer @ Matrix.LocRotScale((x, y, z), rotation, (scale,) * 3)
        yield
        self.frame = outer

    def put(self, prop, x=0, y=0, z=0, turn=0, tilt=0, roll=0, scale=1, **options):
        with self.at(x, y, z, turn, tilt, roll, scale):
            prop(self, **options)

    def mesh(self, surface, points, faces):
        batch = self.batches[surface.material]
        first = len(batch.points)
        batch.points += [self.frame @ Vector(point) for point in points]
        batch.faces += [[first + index for index in face] for face in faces]
        batch.colours += [*surface.colour, surface.coat] * len(points)

    def face(self, surface, *points):
        self.mesh(surface, points, [range(len(points))])

    def loft(self, surface, rings, closed=True):
        """Skins a row of rings of equal length: a capped solid, or an open sheet."""
        size = len(rings[0])
        faces = [(row + at, row + (at + 1) % size, row + size + (at + 1) % size, row + size + at)
                 for row in range(0, size * (len(rings) - 1), size) for at in range(size if closed else size - 1)]
        if closed:
            faces += [range(size - 1, -1, -1), range(size * (len(rings) - 1), size * len(rings))]
        self.mesh(surface, [point for ring in rings for point in ring], faces)

    def box(self, surface, x, y, z, bevel=0):
        (x0, x1), (y0, y1), (z0, z1) = (sorted(span(extent)) for extent in (x, y, z))
        if not bevel:
            self.loft(surface, [[(x0, y0, at), (x1, y0, at), (x1, y1, at), (x0, y1, at)] for at in (z0, z1)])
            return

        def ring(inset, at):
            left, right, front, back = x0 + inset, x1 - inset, y0 + inset, y1 - inset
            return [(left + bevel, front, at), (right - bevel, front, at), (right, front + bevel, at),
                    (right, back - bevel, at), (right - bevel, back, at), (left + bevel, back, at),
                    (left, back - bevel, at), (left, front + bevel, at)]

        self.loft(surface, [ring(bevel, z0), ring(0, z0 + bevel), ring(0, z1 - bevel), ring(bevel, z1)])

    def prism(self, surface, outline, y):
        """An outline of (x, z) drawn out along y."""
        self.loft(surface, [[(x, at, z) for x, z in outline] for at in span(y)])

    def lathe(self, surface, profile, sides=16):
        """A profile of (radius, z) turned about z."""
        self.loft(surface, [[(radius * x, radius * y, z) for x, y in circle(sides)] for radius, z in profile])

    def tube(self, surface, points, radius, sides=6, taper=1):
        points = [Vector(point) for point in points]
        rings, across = [], None
        for index, point in enumerate(points):
            along = (points[min(index + 1, len(points) - 1)] - points[max(index - 1, 0)]).normalized()
            across = (across - along * across.dot(along) if across else along.orthogonal()).normalized()
            width = radius * (1 + (taper - 1) * index / (len(points) - 1))
            rings.append([point + (across * x + along.cross(across) * y) * width for x, y in circle(sides)])
        self.loft(surface, rings)

    def rod(self, surface, start, end, radius, sides=6, taper=1):
        self.tube(surface, (start, end), radius, sides, taper)

    def lump(self, surface, radii, power=1.0, rough=0.15, sides=12):
        """A dented ball on the origin; a `power` under 1 makes it a cushion."""
        offset = Vector((self.between(0, 99), 0, 0))

        def point(x, y, latitude):
            ring = squared(math.cos(latitude), power)
            unit = Vector((squared(x, power) * ring, squared(y, power) * ring, math.sin(latitude)))
            return unit * Vector(radii) * (1 + rough * noise.fractal(unit * 1.4 + offset, 0.8, 2, 2))

        self.loft(surface, [[point(x, y, latitude) for x, y in circle(sides)]
                            for latitude in steps(-1.45, 1.45, sides // 2 + 1)])

    def cloth(self, surface, corners, sag=0.1, ripple=0.04, count=12):
        """A creased sheet between four corners, given in order around it."""
        a, b, c, d = map(Vector, corners)
        rows = [sagging(a.lerp(d, t), b.lerp(c, t), sag * (0.5 + 2 * t * (1 - t)), count) for t in steps(0, 1, count)]
        self.loft(surface, [[point + noise.noise_vector(point * Vector((3, 3, 1))) * ripple for point in row]
                            for row in rows], closed=False)

    def text(self, surface, words, x, y, z, height, width=math.inf):
        """Upright capitals centred on (x, z), narrowed to fit `width`."""
        points, faces = lettering(words)
        across = min(height, width / (2 * max(point.x for point in points)))
        self.mesh(surface, [(x + point.x * across, y, z + (point.y - 0.5) * height) for point in points], faces)

    def lamp(self, point, colour, power):
        """A real light. Each one adds noise to the whole render, so a picture has only a few."""
        self.lamps.append((self.frame @ Vector(point), colour, power))

    def effect(self, kind, point, **options):
        """Asks for a halo, beam, fire or smoke to be painted in after the render."""
        self.effects.append(dict(kind=kind, point=tuple(self.frame @ Vector(point)), **options))
