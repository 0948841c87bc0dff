"""Runs inside Blender: builds a place and saves its render passes. Arguments: module, output, scale, samples."""

import importlib
import json
import math
import sys
import tempfile
from dataclasses import asdict

import bpy
import numpy as np
from mathutils import Vector

from scenes.materials import make_material
from scenes.noise import linear
from scenes.stage import Stage

PASSES = ("Image", "DiffDir", "DiffInd", "DiffCol", "Emit", "Normal", "Depth", "guides")


def add_object(data):
    thing = bpy.data.objects.new(data.name, data)
    bpy.context.scene.collection.objects.link(thing)
    return thing


def add_meshes(stage, mood):
    for name, batch in stage.batches.items():
        mesh = bpy.data.meshes.new(name)
        mesh.from_pydata(batch.points, [], batch.faces)
        mesh.color_attributes.new("tint", "FLOAT_COLOR", "POINT").data.foreach_set("color", batch.colours)
        mesh.polygons.foreach_set("use_smooth", [True] * len(mesh.polygons))
        mesh.use_auto_smooth, mesh.auto_smooth_angle = True, math.radians(38)
        mesh.materials.append(make_material(name, mood))
        add_object(mesh)


def add_lights(stage, mood):
    sun = add_object(bpy.data.lights.new("sun", "SUN"))
    sun.data.color, sun.data.energy, sun.data.angle = linear(mood.sun), mood.sun_power, 0.02
    sun.rotation_euler = Vector(mood.to_sun()).to_track_quat("Z", "Y").to_euler()
    for point, colour, power in stage.lamps:
        lamp = add_object(bpy.data.lights.new("lamp", "POINT"))
        lamp.location, lamp.data.color, lamp.data.energy = point, linear(colour), power
        lamp.data.shadow_soft_size = 0.2


def add_sky(mood):
    pixels = mood.surroundings()
    image = bpy.data.images.new("sky", pixels.shape[1], pixels.shape[0], float_buffer=True)
    image.pixels.foreach_set(np.dstack([pixels, np.ones(pixels.shape[:2])]).astype(np.float32).ravel())
    world = bpy.context.scene.world = bpy.data.worlds.new("sky")
    world.use_nodes, world.cycles.sampling_method = True, "NONE"
    texture = world.node_tree.nodes.new("ShaderNodeTexEnvironment")
    texture.image = image
    world.node_tree.links.new(texture.outputs[0], world.node_tree.nodes["Background"].inputs[0])


def add_camera(view):
    scene = bpy.context.scene
    camera = scene.camera = add_object(bpy.data.cameras.new("camera"))
    camera.location, camera.rotation_euler = view.eye, (math.radians(90 + view.pitch), 0, 0)
    camera.data.lens = camera.data.sensor_width * view.focal / view.width
    camera.data.shift_y, camera.data.clip_end = view.rise / view.width, 9000
    scene.render.resolution_x, scene.render.resolution_y = view.width, view.height


def configure(samples):
    scene = bpy.context.scene
    scene.render.engine, scene.render.film_transparent = "CYCLES", True
    cycles = scene.cycles
    cycles.samples, cycles.use_denoising, cycles.use_adaptive_sampling = samples, False, False
    cycles.max_bounces, cycles.diffuse_bounces, cycles.glossy_bounces = 2, 1, 2
    cycles.caustics_reflective = cycles.caustics_refractive = False
    cycles.sample_clamp_indirect, cycles.sample_clamp_direct, cycles.filter_width = 6, 40, 1.25
    layer = bpy.context.view_layer
    layer.use_pass_diffuse_direct = layer.use_pass_diffuse_indirect = layer.use_pass_diffuse_color = True
    layer.use_pass_emit = layer.use_pass_normal = layer.use_pass_z = True
    layer.aovs.add().name = "guides"


def render_passes(view):
    """Renders, and answers each pass as RGBA rows from the top."""
    scene = bpy.context.scene
    scene.use_nodes = True
    tree = scene.node_tree
    with tempfile.TemporaryDirectory() as folder:
        output = tree.nodes.new("CompositorNodeOutputFile")
        output.base_path, output.format.file_format = folder, "OPEN_EXR"
        output.format.color_mode, output.format.exr_codec = "RGBA", "NONE"
        for name in PASSES:
            tree.links.new(tree.nodes["Render Layers"].outputs[name], output.file_slots.new(name + "-"))
        bpy.ops.render.render()
        passes = {}
        for name in PASSES:
            pixels = np.empty(view.width * view.height * 4, np.float32)
            bpy.data.images.load(f"{folder}/{name}-0001.exr").pixels.foreach_get(pixels)
            passes[name] = np.clip(pixels, -1, 6e4).reshape(view.height, view.width, 4)[::-1].astype(np.float16)
    return passes


def main(module, output, scale, samples):
    place = importlib.import_module(module)
    view = place.VIEW.scaled(float(scale))
    bpy.ops.wm.read_factory_settings(use_empty=True)
    stage = Stage(place.MOOD.seed)
    place.build(stage)
    configure(int(samples))
    add_meshes(stage, place.MOOD)
    add_lights(stage, place.MOOD)
    add_sky(place.MOOD)
    add_camera(view)
    notes = dict(view=asdict(view), mood=asdict(place.MOOD), effects=stage.effects)
    np.savez(output, notes=json.dumps(notes), **render_passes(view))


if __name__ == "__main__":
    main(*sys.argv[sys.argv.index("--") + 1:])
