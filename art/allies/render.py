"""Runs inside Blender: renders the photos of a pickled sitting."""

import math
import pickle
import sys
from pathlib import Path

import bpy
from mathutils import Matrix, Vector

from common import studio
from common.figures.studio import add_mesh
from common.hardsurface import Model
from guns import heavies, rifles, sidearms

SAMPLES = 24
# Figures are sculpted with y up.
UPRIGHT = Matrix.Rotation(math.pi / 2, 4, "X")


def build_gun(weapon):
    """Answers each part with its place on the gun."""
    model = Model()
    next(getattr(module, weapon.name) for module in (sidearms, rifles, heavies) if hasattr(module, weapon.name))(model)
    model.freeze()
    for part in model.parts():
        part.hide_render = True
    return [(part, part.matrix_world.copy()) for part in model.parts("body", "action", *weapon.upgrades)]


def light(photo):
    for lamp in [thing for thing in bpy.data.objects if thing.type == "LIGHT"]:
        bpy.data.objects.remove(lamp)
    for direction, colour, strength in photo.lights:
        studio.lamp((0, 0, 45), UPRIGHT @ Vector(direction).normalized() * 260, colour, strength, softness=0.25)


def main(job):
    pieces, weapon, takes = pickle.loads(Path(job).read_bytes())
    gun = build_gun(weapon)
    objects = {name: [add_mesh(mesh) for mesh in meshes] for name, meshes in pieces.items()}
    for material in bpy.data.materials:
        # Glowing trinkets would take most of the light samples, and leave the picture grainy.
        material.cycles.sample_as_light = False
    for photo, places, gun_place in takes:
        studio.open_studio(SAMPLES, photo.ambience)
        for name, parts in objects.items():
            for part in parts:
                part.hide_render = name not in places
                if name in places:
                    part.matrix_world = UPRIGHT @ Matrix(places[name])
        for part, place in gun:
            part.hide_render, part.matrix_world = False, UPRIGHT @ Matrix(gun_place) @ place
        light(photo)
        camera = photo.camera
        studio.camera(UPRIGHT @ Vector(camera.eye), UPRIGHT @ Vector(camera.target), camera.focal, camera.size,
                      camera.centre)
        studio.shoot(photo.path)


main(*sys.argv[sys.argv.index("--") + 1:])
