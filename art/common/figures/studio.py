"""The Blender side of figure rendering: materials, the studio lights and a flat camera that looks down -z.

As a script it renders the jobs that cutouts.py has pickled. `add_mesh` also serves scenes with their own camera.
"""

import pickle
import sys

import bpy
import numpy as np
from mathutils import Vector

# (direction to the light, colour, strength, softness in radians). The rims hold some of every channel, so that
# they still shine on a monster whose tint takes the rest away.
LIGHTS = (
    ((-0.62, 0.64, 0.56), (1.0, 0.82, 0.63), 4.5, 0.3),  # warm key
    ((0.9, 0.22, -0.5), (0.4, 0.76, 1.0), 7.0, 0.25),  # cold rim
    ((-0.85, 0.15, -0.52), (1.0, 0.5, 0.24), 8.0, 0.25),  # sunset rim
    ((0.55, -0.35, 0.75), (0.42, 0.68, 0.8), 0.42, 0.9),  # bounce from the wet ground
)
AMBIENT = (0.075, 0.105, 0.13)
SAMPLES = 16


def _shader(material):
    shader = bpy.data.materials.new("figure")
    shader.use_nodes = True
    nodes, link = shader.node_tree.nodes, shader.node_tree.links.new
    surface = nodes["Principled BSDF"].inputs
    paint = nodes.new("ShaderNodeAttribute")
    paint.attribute_name = "paint"
    if material.glow:
        link(paint.outputs["Color"], surface["Emission"])
        surface["Base Color"].default_value = (0, 0, 0, 1)
        shader.cycles.sample_as_light = False
    else:
        link(paint.outputs["Color"], surface["Base Color"])
    surface["Emission Strength"].default_value = material.glow
    surface["Roughness"].default_value = material.roughness
    surface["Metallic"].default_value = material.metal
    surface["Specular"].default_value = 0.6 * (1 - material.roughness)
    return shader


def add_mesh(mesh):
    """Puts a sculpted `Mesh` into the scene and answers its object."""
    data = bpy.data.meshes.new("figure")
    count = len(mesh.quads)
    data.vertices.add(len(mesh.vertices))
    data.vertices.foreach_set("co", mesh.vertices.ravel())
    data.loops.add(4 * count)
    data.loops.foreach_set("vertex_index", mesh.quads.ravel())
    data.polygons.add(count)
    data.polygons.foreach_set("loop_start", np.arange(count, dtype=np.int32) * 4)
    data.polygons.foreach_set("loop_total", np.full(count, 4, np.int32))
    data.polygons.foreach_set("use_smooth", np.ones(count, bool))
    data.update(calc_edges=True)
    paint = np.pad(mesh.colours, ((0, 0), (0, 1)), constant_values=1)
    data.attributes.new("paint", "FLOAT_COLOR", "POINT").data.foreach_set("color", paint.ravel())
    data.materials.append(_shader(mesh.material))
    return _add_object(data)


def _add_object(data):
    placed = bpy.data.objects.new(data.name, data)
    bpy.context.scene.collection.objects.link(placed)
    return placed


def _set_up():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.render.film_transparent = True
    scene.view_settings.view_transform = "Standard"
    scene.cycles.samples = SAMPLES
    scene.cycles.use_denoising = False
    scene.cycles.max_bounces = 2
    scene.cycles.sample_clamp_indirect = 2
    scene.world = bpy.data.worlds.new("dusk")
    scene.world.color = AMBIENT
    for direction, colour, strength, softness in LIGHTS:
        sun = bpy.data.lights.new("sun", "SUN")
        sun.color, sun.energy, sun.angle = colour, strength, softness
        _add_object(sun).rotation_euler = Vector(direction).to_track_quat("Z", "Y").to_euler()
    scene.camera = _add_object(bpy.data.cameras.new("camera"))
    scene.camera.data.type = "ORTHO"
    return scene


def _render(scene, meshes, window, density, path):
    left, bottom, right, top = window
    scene.camera.location = ((left + right) / 2, (bottom + top) / 2, 400)
    scene.camera.data.ortho_scale = max(right - left, top - bottom)
    scene.render.resolution_x = (right - left) * density
    scene.render.resolution_y = (top - bottom) * density
    scene.render.filepath = path
    objects = [add_mesh(mesh) for mesh in meshes]
    bpy.ops.render.render(write_still=True)
    for placed in objects:
        bpy.data.meshes.remove(placed.data)


if __name__ == "__main__":
    studio = _set_up()
    for job_path in sys.argv[sys.argv.index("--") + 1:]:
        with open(job_path, "rb") as job:
            _render(studio, *pickle.load(job))
