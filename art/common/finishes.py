"""Surface finishes of manufactured things, and the Blender materials that show them."""

import functools
from typing import NamedTuple

import bpy


class Finish(NamedTuple):
    """A surface. `edge` is the colour that wear bares on bevels; `pattern` is "wood", "stipple" or "weave"."""

    color: str
    metallic: float = 0.0
    roughness: float = 0.5
    edge: str = ""
    pattern: str = ""
    grime: float = 0.45
    glow: float = 0.0


BLUED = Finish("#525B67", 0.85, 0.36, "#C9CED4")
PARKERISED = Finish("#40454C", 0.7, 0.42, "#A9B0B8")
STEEL = Finish("#9AA1A8", 0.95, 0.32, "#EEF1F4")
CHROME = Finish("#CDD1D6", 0.95, 0.26, "#FFFFFF", grime=0.3)
BRASS = Finish("#E2AC4A", 0.9, 0.28, "#FFE9AC", grime=0.2)
COPPER = Finish("#D57A48", 0.9, 0.3, grime=0.2)
GOLD = Finish("#FFC030", 0.85, 0.26, "#FFF0B0", grime=0.12)
POLYMER = Finish("#33363B", 0.0, 0.38, "#6C727A")
STIPPLE = Finish("#232427", 0.0, 0.5, pattern="stipple")
RUBBER = Finish("#1A1A1C", 0.0, 0.7)
TAN = Finish("#A58655", 0.3, 0.42, "#E4D6B8")
OLIVE = Finish("#525E36", 0.15, 0.42, "#A9B08E")
CANVAS = Finish("#5A5C3A", 0.0, 0.85, pattern="weave")
WOOD = Finish("#8A4620", 0.0, 0.34, pattern="wood")
AMBER = Finish("#F2A324", 0.25, 0.36, "#FFE6B0", grime=0.3)
RED = Finish("#B3261E", 0.25, 0.34, "#F0B0A0", grime=0.3)
BONE = Finish("#EFE8D8", 0.0, 0.4, grime=0.2)
VOID = Finish("#0B0C0E", 0.0, 0.8)
LENS = Finish("#2A9FC4", 0.8, 0.12, grime=0.0, glow=0.35)
RED_LIGHT = Finish("#FF3820", glow=2.5, grime=0.0)
GREEN_LIGHT = Finish("#8CFF4A", glow=1.6, grime=0.0)
AMBER_LIGHT = Finish("#FF9A1E", glow=2.0, grime=0.0)
COLD_LIGHT = Finish("#5ADCFF", glow=1.8, grime=0.0)


def linear(color, gain=1.0):
    """The linear RGBA of "#RRGGBB"."""
    return (*(gain * (int(color[at:at + 2], 16) / 255) ** 2.2 for at in (1, 3, 5)), 1.0)


class _Graph:
    """Shorthand for wiring a material's nodes."""

    def __init__(self, tree):
        self.tree = tree
        self.place = tree.nodes.new("ShaderNodeTexCoord").outputs["Object"]

    def node(self, kind, **inputs):
        node = self.tree.nodes.new(f"ShaderNode{kind}")
        self.feed(node, **inputs)
        return node

    def feed(self, node, **inputs):
        for name, value in inputs.items():
            socket = node.inputs[name.replace("_", " ")]
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, socket)
            else:
                socket.default_value = value

    def noise(self, scale, low, high, detail=3.0):
        """Noise stretched by `scale` on each axis, with `low` to `high` spread over 0 to 1."""
        place = self.node("Mapping", Vector=self.place, Scale=scale).outputs[0]
        noise = self.node("TexNoise", Vector=place, Scale=1.0, Detail=detail, Roughness=0.7).outputs[0]
        return self.node("MapRange", Value=noise, From_Min=low, From_Max=high).outputs[0]

    def mix(self, share, first, second):
        return self.node("MixRGB", Fac=share, Color1=first, Color2=second).outputs[0]


@functools.cache
def material(finish, worn=False):
    """The material of a finish; `worn` is its variant for bevels, rubbed through in patches."""
    result = bpy.data.materials.new("finish")
    result.use_nodes = True
    graph = _Graph(result.node_tree)
    shader = result.node_tree.nodes["Principled BSDF"]
    dirt = graph.noise((0.3, 0.5, 0.5), 0.38, 0.68, detail=4.0)
    color = graph.mix(dirt, linear(finish.color, 1.1), linear(finish.color, 1 - finish.grime))
    if finish.pattern == "wood":
        color = graph.mix(graph.noise((0.12, 2.2, 2.2), 0.42, 0.66), color, linear(finish.color, 0.22))
    elif finish.pattern:
        scale = 4.0 if finish.pattern == "stipple" else 6.0
        grain = graph.node("TexVoronoi", Vector=graph.place, Scale=scale, Randomness=0.35).outputs[0]
        graph.feed(shader, Normal=graph.node("Bump", Height=grain, Distance=0.08, Strength=0.7).outputs[0])
    if worn and finish.edge:
        color = graph.mix(graph.noise((0.7, 0.9, 0.9), 0.36, 0.6), color, linear(finish.edge))
    elif finish.edge and finish.grime > 0.25:
        color = graph.mix(graph.noise((0.5, 3.0, 3.5), 0.64, 0.85), color, linear(finish.edge))
    roughness = graph.node("MapRange", Value=dirt, To_Min=finish.roughness - 0.04, To_Max=finish.roughness + 0.1)
    graph.feed(shader, Base_Color=color, Metallic=finish.metallic, Roughness=roughness.outputs[0],
               Specular=0.1 if finish.roughness > 0.75 else 0.4,
               Emission=linear(finish.color), Emission_Strength=finish.glow)
    result.cycles.use_transparent_shadow = False
    return result
