"""A photographer's studio inside Blender: a warm key, a cold rim, and a clear background."""

import math

import bpy
from mathutils import Vector

from common.finishes import linear

WARM = "#FFE2BC"
SUNSET = "#FFA85C"
COLD = "#8FD4FF"


def open_studio(samples, ambience=1.0):
    """Sets the renderer up, under a dusk sky that gives metal a horizon to mirror."""
    scene = bpy.context.scene
    scene.render.engine = "CYCLES"
    scene.render.film_transparent = True
    scene.view_settings.view_transform = "Standard"
    cycles = scene.cycles
    cycles.samples, cycles.use_denoising, cycles.filter_width = samples, False, 1.3
    cycles.max_bounces, cycles.diffuse_bounces, cycles.glossy_bounces = 2, 1, 2
    cycles.caustics_reflective = cycles.caustics_refractive = False
    cycles.sample_clamp_indirect, cycles.adaptive_threshold = 1.5, 0.03

    scene.world = bpy.data.worlds.new("dusk")
    scene.world.use_nodes = True
    scene.world.cycles.sampling_method = "NONE"
    nodes, links = scene.world.node_tree.nodes, scene.world.node_tree.links
    direction, axes, height, ramp = (nodes.new(f"ShaderNode{kind}")
                                     for kind in ("TexCoord", "SeparateXYZ", "MapRange", "ValToRGB"))
    height.inputs["From Min"].default_value = -1
    ramp.color_ramp.elements[0].color = linear("#1C1A1A")
    ramp.color_ramp.elements[1].color = linear("#B4CCDC")
    for position, color in ((0.42, "#5A5450"), (0.54, "#E6CDB2"), (0.7, "#93A9B8")):
        ramp.color_ramp.elements.new(position).color = linear(color)
    links.new(direction.outputs["Generated"], axes.inputs[0])
    links.new(axes.outputs["Z"], height.inputs[0])
    links.new(height.outputs[0], ramp.inputs[0])
    links.new(ramp.outputs[0], nodes["Background"].inputs["Color"])
    nodes["Background"].inputs["Strength"].default_value = ambience


def _stand(data, position, target):
    thing = bpy.data.objects.new(data.name, data)
    thing.location = position
    thing.rotation_euler = (Vector(target) - Vector(position)).to_track_quat("-Z", "Y").to_euler()
    bpy.context.scene.collection.objects.link(thing)
    return thing


def lamp(target, offset, color, strength, softness=0.5):
    """A soft box at `offset` from its target, as bright there as a sun of `strength`."""
    distance = Vector(offset).length
    light = bpy.data.lights.new("lamp", "AREA")
    light.color, light.size = linear(color)[:3], distance * softness
    light.energy = strength * math.pi * distance ** 2
    return _stand(light, Vector(target) + Vector(offset), target)


def camera(position, target, focal, size, centre=None):
    """Aims a camera whose focal length is in pixels. The target appears at `centre`, from the bottom left."""
    scene = bpy.context.scene
    width, height = scene.render.resolution_x, scene.render.resolution_y = size
    lens = bpy.data.cameras.new("camera")
    lens.sensor_fit, lens.lens, lens.clip_end = "HORIZONTAL", focal * lens.sensor_width / width, 5000
    if centre:
        lens.shift_x, lens.shift_y = (width / 2 - centre[0]) / width, (height / 2 - centre[1]) / width
    scene.camera = _stand(lens, position, target)
    return scene.camera


def frame(points, direction, size, margin, distance=3.0):
    """Aims a camera from `direction` so that the points just fill a picture. Answers their centre and span."""
    low, high = (Vector([pick(point[axis] for point in points) for axis in range(3)]) for pick in (min, max))
    centre, span = (low + high) / 2, (high - low).length
    eye = centre + Vector(direction).normalized() * span * distance
    to_view = (centre - eye).to_track_quat("-Z", "Y").inverted()
    seen = [to_view @ (point - eye) for point in points]
    xs, ys = [point.x / -point.z for point in seen], [point.y / -point.z for point in seen]
    focal = min((size[0] - 2 * margin) / (max(xs) - min(xs)), (size[1] - 2 * margin) / (max(ys) - min(ys)))
    camera(eye, centre, focal, size,
           (size[0] / 2 - focal * (min(xs) + max(xs)) / 2, size[1] / 2 - focal * (min(ys) + max(ys)) / 2))
    return centre, span


def shoot(path):
    bpy.context.scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)
