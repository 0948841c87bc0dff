"""Modelling manufactured things inside Blender from bevelled slabs and turned parts.

Lengths are centimetres. Outlines are drawn in the side view, as (x, z); widths run along y.
"""

import contextlib
import math
import subprocess

import bmesh
import bpy
from mathutils import Euler, Matrix, Vector

from common.finishes import VOID, material


def rounded(outline, steps=5):
    """Rounds off every corner of an outline that carries a radius, as (x, z, radius)."""
    points = []
    for index, corner in enumerate(outline):
        here = Vector(corner[:2])
        if len(corner) == 2:
            points.append(here)
            continue
        legs = [Vector(outline[(index + side) % len(outline)][:2]) - here for side in (-1, 1)]
        start, end = (here + leg.normalized() * min(corner[2], leg.length * 0.48) for leg in legs)
        for step in range(steps + 1):
            share = step / steps
            points.append(start.lerp(here, share).lerp(here.lerp(end, share), share))
    return points


def rectangle(x0, x1, z0, z1, radius=0.0):
    return [(x, z, radius) if radius else (x, z) for x, z in ((x0, z0), (x1, z0), (x1, z1), (x0, z1))]


def spaced(first, last, count):
    """`count` evenly spaced numbers from `first` to `last`."""
    return [first + (last - first) * index / (count - 1) for index in range(count)]


def around(count, radius, phase=0.0):
    """`count` points on a circle; `phase` is the first one's angle in degrees."""
    angles = (math.radians(phase + 360 * index / count) for index in range(count))
    return [(radius * math.cos(angle), radius * math.sin(angle)) for angle in angles]


class Model:
    """A thing under construction. It clears the scene, and keeps its parts in named groups."""

    def __init__(self):
        for part in list(bpy.data.objects):
            bpy.data.objects.remove(part)
        self.groups = {}
        self._group = "body"
        self._matrix = Matrix()
        self._cutters = None

    def parts(self, *groups):
        """The parts of the named groups, or all of them."""
        return [part for group in groups or self.groups for part in self.groups.get(group, [])]

    @contextlib.contextmanager
    def group(self, name):
        outer, self._group = self._group, name
        yield
        self._group = outer

    @contextlib.contextmanager
    def placed(self, at=(0, 0, 0), turn=(0, 0, 0), scale=1.0):
        """Moves, turns (degrees about x, y and z) and scales whatever is made inside."""
        outer = self._matrix
        self._matrix = outer @ Matrix.LocRotScale(at, Euler([math.radians(angle) for angle in turn]), [scale] * 3)
        yield
        self._matrix = outer

    @contextlib.contextmanager
    def cutting(self, part):
        """Whatever is made inside is cut out of `part`, and lends the cut its finish."""
        self._cutters = bpy.data.collections.new("cutters")
        yield
        for finish in {cutter.data.materials[0] for cutter in self._cutters.objects}:
            part.data.materials.append(finish)
        boolean = part.modifiers.new("cut", "BOOLEAN")
        boolean.operand_type, boolean.collection = "COLLECTION", self._cutters
        self._cutters = None

    def add(self, data):
        part = bpy.data.objects.new("part", data)
        part.matrix_world = self._matrix
        if self._cutters is not None:
            self._cutters.objects.link(part)
        else:
            bpy.context.scene.collection.objects.link(part)
            self.groups.setdefault(self._group, []).append(part)
        return part

    def loft(self, rings, finish, bevel=0.1, soft=False):
        """A closed solid through rings of equally many points. A soft bevel rounds it instead of wearing it."""
        solid = bmesh.new()
        loops = [[solid.verts.new(point) for point in ring] for ring in rings]
        for near, far in zip(loops, loops[1:]):
            for index in range(len(near)):
                solid.faces.new((near[index - 1], near[index], far[index], far[index - 1]))
        solid.faces.new(loops[0])
        solid.faces.new(loops[-1])
        bmesh.ops.recalc_face_normals(solid, faces=solid.faces)
        for face in solid.faces:
            face.smooth = True
        mesh = bpy.data.meshes.new("part")
        solid.to_mesh(mesh)
        solid.free()
        mesh.use_auto_smooth, mesh.auto_smooth_angle = True, math.radians(40)
        mesh.materials.append(material(finish))
        mesh.materials.append(material(finish, worn=not soft))
        part = self.add(mesh)
        if bevel and self._cutters is None:
            modifier = part.modifiers.new("bevel", "BEVEL")
            modifier.width, modifier.segments, modifier.material = bevel, 4 if soft else 2, 1
            modifier.angle_limit = math.radians(33)
        return part

    def slab(self, outline, width, finish=VOID, y=0.0, crown=0.0, mirror=False, bevel=0.12):
        """An outline given a width. `crown` rounds its flanks by so much; `mirror` adds a twin at -y."""
        if mirror:
            self.slab(outline, width, finish, -y, crown, bevel=bevel)
        points = rounded(outline)
        if not crown:
            return self.loft([[(x, y + side * width / 2, z) for x, z in points] for side in (-1, 1)], finish, bevel)
        rise = min(crown * 1.3, width * 0.45)
        angles = [math.radians(angle) for angle in (0, 25, 55, 90)]
        half = [(width / 2 - rise * (1 - math.sin(angle)), _inset(points, crown * (1 - math.cos(angle))))
                for angle in angles]
        layers = [(-reach, ring) for reach, ring in reversed(half)] + half
        return self.loft([[(x, y + reach, z) for x, z in ring] for reach, ring in layers], finish, bevel=0)

    def box(self, x0, x1, z0, z1, width, finish=VOID, radius=0.0, **options):
        return self.slab(rectangle(x0, x1, z0, z1, radius), width, finish, **options)

    def beam(self, x0, x1, z0, z1, width, finish, chamfer=0.7, y=0.0, nose=1.0):
        """An eight-sided bar along x, whose front end is `nose` times as thick as its back."""
        half, rise, middle = width / 2, (z1 - z0) / 2, (z0 + z1) / 2
        side = [(half - chamfer, -rise), (half, chamfer - rise), (half, rise - chamfer), (half - chamfer, rise)]
        section = side + [(-across, up) for across, up in reversed(side)]
        return self.loft([[(x, y + across * size, middle + up * size) for across, up in section]
                          for x, size in ((x0, 1.0), (x1, nose))], finish)

    def lathe(self, profile, finish=VOID, z=0.0, y=0.0, sides=28, bevel=0.07):
        """A turned part along x, from (x, radius) pairs."""
        return self.loft([[(x, y + across, z + up) for across, up in around(sides, radius)]
                          for x, radius in profile], finish, bevel)

    def tube(self, x0, x1, radius, finish=VOID, z=0.0, y=0.0, **options):
        return self.lathe([(x0, radius), (x1, radius)], finish, z, y, **options)

    def disc(self, x, z, radius, width, finish=VOID, y=0.0, sides=24, bevel=0.07):
        """A cylinder across the model, such as a pin, a dial or a drilled hole."""
        return self.loft([[(x + along, y + side * width / 2, z + up) for along, up in around(sides, radius)]
                          for side in (-1, 1)], finish, bevel)

    def ball(self, centre, radius, finish, stretch=1.0):
        """A sphere, drawn out along x by `stretch`."""
        angles = [math.radians(angle) for angle in spaced(4, 176, 15)]
        profile = [(centre[0] - radius * stretch * math.cos(angle), radius * math.sin(angle)) for angle in angles]
        return self.lathe(profile, finish, centre[2], centre[1], bevel=0)

    def wire(self, points, radius, finish, closed=False, smooth=True):
        """A round rod through points in space."""
        curve = bpy.data.curves.new("wire", "CURVE")
        curve.dimensions, curve.bevel_depth, curve.use_fill_caps = "3D", radius, True
        spline = curve.splines.new("BEZIER")
        spline.use_cyclic_u = closed
        spline.bezier_points.add(len(points) - 1)
        for knot, point in zip(spline.bezier_points, points):
            knot.co = point
            knot.handle_left_type = knot.handle_right_type = "AUTO" if smooth else "VECTOR"
        curve.materials.append(material(finish))
        return self.add(curve)

    def text(self, words, at, size, finish, depth=0.01, turn=(90, 0, 0)):
        """Lettering centred on `at`, read from -y unless turned otherwise."""
        curve = bpy.data.curves.new("text", "FONT")
        curve.body, curve.size, curve.extrude = words, size, depth
        curve.align_x = curve.align_y = "CENTER"
        curve.bevel_depth = min(depth / 3, size / 70)
        curve.font = bpy.data.fonts.load(_display_face(), check_existing=True)
        curve.materials.append(material(finish))
        with self.placed(at, turn):
            return self.add(curve)

    def freeze(self):
        """Applies all modifiers once, so that several renders need not repeat the cuts."""
        meshes = [part for part in self.parts() if part.type == "MESH"]
        for part in meshes:
            if part.data.use_auto_smooth:
                normals = part.modifiers.new("normals", "WEIGHTED_NORMAL")
                normals.keep_sharp, normals.weight = True, 80
        graph = bpy.context.evaluated_depsgraph_get()
        results = [bpy.data.meshes.new_from_object(part.evaluated_get(graph)) for part in meshes]
        for part, mesh in zip(meshes, results):
            part.modifiers.clear()
            part.data = mesh

    def corners(self, *groups):
        """Every vertex of the named groups, or of all, in world space."""
        graph = bpy.context.evaluated_depsgraph_get()
        return [part.matrix_world @ vertex.co for part in self.parts(*groups)
                for vertex in part.evaluated_get(graph).to_mesh().vertices]


def _inset(points, distance):
    """An outline moved inwards by `distance`."""
    area = sum(points[index - 1].cross(point) for index, point in enumerate(points))
    result = []
    for index, point in enumerate(points):
        before = (point - points[index - 1]).normalized()
        after = (points[(index + 1) % len(points)] - point).normalized()
        along = (before + after).normalized()
        inward = Vector((-along.y, along.x)) * math.copysign(1, area)
        result.append(point + inward * distance / max(along.dot(after), 0.6))
    return result


def _display_face():
    return subprocess.check_output(["fc-match", "--format=%{file}", "Bebas Neue:bold"], text=True)
