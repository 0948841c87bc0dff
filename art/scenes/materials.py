"""The Cycles materials behind the surfaces. They read only small tiling pictures, which keeps renders quick."""

import bpy

from scenes.noise import linear
from scenes.textures import texture_path

WALL_TILES = {"brick": 3.4, "ashlar": 3.6, "plaster": 5.0, "timber": 1.6}  # Metres to a tile.
GROUND_TILES = {"asphalt": 4.2, "slabs": 5.0, "setts": 3.0, "flags": 4.4, "ballast": 3.6}
ANKLE_HEIGHT = 0.16  # Whatever lies lower counts as floor: kerbs, rails and litter too.


class Graph:
    """Writes a node tree as expressions. An input is a constant or another node's output."""

    def __init__(self, material):
        material.use_nodes = True
        self.tree = material.node_tree
        self.position = self.node("NewGeometry").outputs["Position"]
        self.tint, self.coat = self.node("VertexColor", layer_name="tint").outputs

    def node(self, kind, inputs=None, **settings):
        node = self.tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(node, name, value)
        self.feed(node, inputs or {})
        return node

    def feed(self, node, inputs):
        for key, value in inputs.items():
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, node.inputs[key])
            else:
                node.inputs[key].default_value = value

    def math(self, operation, *values):
        return self.node("Math", dict(enumerate(values)), operation=operation).outputs[0]

    def vector(self, operation, *values):
        return self.node("VectorMath", dict(enumerate(values)), operation=operation).outputs[0]

    def remap(self, value, start, end, low=0.0, high=1.0):
        return self.node("MapRange", dict(enumerate((value, start, end, low, high)))).outputs[0]

    def blend(self, share, first, second):
        return self.node("MixRGB", {0: share, 1: first, 2: second}).outputs[0]

    def scaled(self, colour, *gains):
        for gain in gains:
            colour = self.node("VectorMath", {0: colour, "Scale": gain}, operation="SCALE").outputs[0]
        return colour

    def texture(self, name, metres, projection="BOX"):
        """The four channels of a texture laid over the world."""
        image = bpy.data.images.load(str(texture_path(name)), check_existing=True)
        image.colorspace_settings.name, image.alpha_mode = "Non-Color", "CHANNEL_PACKED"
        node = self.node("TexImage", {0: self.scaled(self.position, 1 / metres)}, image=image, projection=projection)
        return [*self.node("SeparateRGB", {0: node.outputs[0]}).outputs, node.outputs[1]]

    def tilted(self, slope_x, slope_y, strength):
        """The normal of level ground with a texture's slopes."""
        slope = self.vector("SUBTRACT", self.node("CombineXYZ", {0: slope_x, 1: slope_y}).outputs[0], (0.5, 0.5, 0))
        return self.vector("NORMALIZE", self.vector("ADD", self.scaled(slope, strength), (0, 0, 1)))

    def shade(self, colour, roughness=0.8, specular=0.0, **others):
        self.feed(self.tree.nodes["Principled BSDF"],
                  {"Base Color": colour, "Roughness": roughness, "Specular": specular, **others})

    def weathered(self, colour):
        """Blotches, rain streaks and the damp that rises from the ground."""
        blotches, streaks, *_ = self.texture("grime", 6)
        height = self.node("SeparateXYZ", {0: self.position}).outputs[2]
        return self.scaled(colour, self.remap(blotches, 0.2, 0.7, 0.62, 1.12),
                           self.remap(streaks, 0.2, 0.6, 0.6, 1.06), self.remap(height, 0, 0.7, 0.65, 1))


def wall(graph, name):
    shade = graph.texture(name, WALL_TILES[name])[0]
    graph.shade(graph.weathered(graph.scaled(graph.tint, shade, 2)))


def matte(graph):
    graph.shade(graph.weathered(graph.scaled(graph.tint, graph.remap(graph.texture("grime", 0.9)[0], 0, 1, 0.6, 1.4))))


def metal(graph):
    blotches, streaks, *_ = graph.texture("grime", 3.1)
    decay = graph.math("MULTIPLY_ADD", graph.coat, 0.3, graph.math("MULTIPLY_ADD", streaks, 0.6, blotches))
    rusty = graph.remap(decay, 1.04, 1.12)
    rust = graph.blend(graph.remap(streaks, 0.3, 0.7), (*linear("#38221A"), 1), (*linear("#824624"), 1))
    graph.shade(graph.weathered(graph.blend(rusty, graph.tint, rust)), graph.remap(rusty, 0, 1, 0.36, 0.8),
                graph.remap(rusty, 0, 1, 0.4, 0.05))


def ground(graph, name, wetness):
    """Damp paving with worn paint, whose hollows hold puddles."""
    shade, slope_x, slope_y, height = graph.texture(name, GROUND_TILES[name], "FLAT")
    blotches = graph.texture("grime", 5.3, "FLAT")[0]
    stains, _, pools, _ = graph.texture("grime", 19, "FLAT")
    level = graph.math("ADD", graph.math("MULTIPLY_ADD", height, 0.08, pools), 0.1 - 0.24 * wetness)
    puddle, damp = graph.remap(level, 0.462, 0.445), graph.remap(level, 0.6, 0.45)
    painted = graph.remap(graph.math("MULTIPLY", blotches, graph.coat), 0.3, 0.38)
    bare = graph.remap(graph.math("MULTIPLY", graph.coat, graph.math("SUBTRACT", 1, painted)), 0, 0.01)
    colour = graph.scaled(graph.tint, shade, graph.remap(stains, 0.25, 0.7, 1.2, 2.4), graph.remap(damp, 0, 1, 1, 0.55))
    graph.shade(colour, graph.blend(puddle, graph.remap(damp, 0, 1, 0.62, 0.24), (0.045,) * 4),
                graph.blend(puddle, graph.remap(damp, 0, 1, 0.06, 0.25), (0.8,) * 4),
                Normal=graph.tilted(slope_x, slope_y, graph.remap(puddle, 0, 1, 1.7, 0.02)),
                Alpha=graph.math("SUBTRACT", 1, bare))


def water(graph):
    _, slope_x, slope_y, _ = graph.texture("swell", 46, "FLAT")
    # Seen at a low angle, waves show mostly the sides that face the viewer.
    waves = graph.vector("ADD", graph.tilted(slope_x, slope_y, 2.2), (0, -0.17, 0))
    graph.shade(graph.tint, 0.16, 0.5, Normal=graph.vector("NORMALIZE", waves))


def emitter(graph, strength):
    graph.shade((0, 0, 0, 1), Emission=graph.tint, **{"Emission Strength": strength})


def write_guides(graph, mood, name):
    """Adds the pass whose channels are the haze, the mist that lies on the ground, and 1 on floors."""
    distance = graph.node("CameraData").outputs["View Distance"]
    height = graph.node("SeparateXYZ", {0: graph.position}).outputs[2]
    haze = graph.math("SUBTRACT", 1, graph.math("EXPONENT", graph.math("DIVIDE", distance, -mood.visibility)))
    thinning = graph.math("POWER", 0.6, graph.math("MAXIMUM", height, 0))
    mist = graph.math("MULTIPLY", graph.remap(distance, 14, 55, 0, float(name != "water")), thinning)
    floor = 0.0 if name == "water" else graph.math("LESS_THAN", height, ANKLE_HEIGHT)
    guides = graph.node("CombineXYZ", {0: haze, 1: mist, 2: floor}).outputs[0]
    graph.node("OutputAOV", {"Color": guides}, name="guides")


def make_material(name, mood):
    material = bpy.data.materials.new(name)
    material.cycles.sample_as_light = False
    graph = Graph(material)
    if name in WALL_TILES:
        wall(graph, name)
    elif name in GROUND_TILES:
        ground(graph, name, mood.wetness)
    elif name == "glow":
        emitter(graph, 1)
    elif name == "pane":
        emitter(graph, graph.remap(graph.texture("grime", 22)[2], 0.2, 0.8, 0.35, 1.1))
    elif name == "glass":
        graph.shade(graph.tint, graph.remap(graph.texture("grime", 3)[0], 0.4, 0.8, 0.06, 0.35), 1.0)
    else:
        {"matte": matte, "metal": metal, "water": water}[name](graph)
    write_guides(graph, mood, name)
    return material
