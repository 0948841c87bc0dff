"""Renders a place and develops the passes into a finished picture."""

import json
from pathlib import Path

import numpy as np
from PIL import Image, ImageFilter
from scipy import ndimage

from common.blender import run_blender
from common.paths import scratch
from scenes.effects import paint_effects
from scenes.mood import Mood
from scenes.noise import fractal, linear, mix, ramp, sample
from scenes.view import View

LUMA = np.array([0.3, 0.55, 0.15], np.float32)


def passes_path(module):
    return scratch("scenes") / f"{module}.npz"


def shoot(module, scale=1.0, samples=24):
    """Renders the place that `module` describes with its VIEW, MOOD and build(stage)."""
    run_blender(Path(__file__).with_name("render.py"), module, passes_path(module), scale, samples)
    return Shot(passes_path(module))


def resized(picture, width, height):
    return np.dstack([np.asarray(Image.fromarray(channel).resize((width, height), Image.BILINEAR))
                      for channel in np.moveaxis(np.atleast_3d(picture).astype(np.float32), -1, 0)])


def blurred(picture, radius):
    """A wide blur, done at a lower resolution."""
    height, width = picture.shape[:2]
    shrink = max(1, int(radius / 2))
    small = resized(picture, width // shrink, height // shrink)
    return resized(ndimage.gaussian_filter(small, (radius / shrink, radius / shrink, 0)), width, height)


def smoothed(light, features, strides, tolerance):
    """Averages noisy light among neighbours of like features and like brightness, at ever wider strides."""
    height, width = light.shape[:2]
    for stride in strides:
        brightness = np.log(ndimage.uniform_filter(light @ LUMA, 3 if stride == 1 else 1).clip(0) + 0.02)
        guide = np.dstack([features, brightness * (stride ** 0.5 / tolerance)])
        total, weights = light.copy(), np.ones((height, width), np.float32)
        for down, across in ((0, stride), (stride, 0), (stride, stride), (stride, -stride)):
            here = np.s_[:height - down, max(0, -across):width - max(0, across)]
            there = np.s_[down:, max(0, across):width - max(0, -across)]
            difference = guide[here] - guide[there]
            weight = np.exp(-np.einsum("...i,...i", difference, difference)) * (0.5 if down and across else 0.75)
            for target, source in ((here, there), (there, here)):
                total[target] += light[source] * weight[..., None]
                weights[target] += weight
        light = total / weights[..., None]
    return light


class Shot:
    """The passes of one render."""

    def __init__(self, path):
        stored = dict(np.load(path))
        notes = json.loads(str(stored.pop("notes")))
        self.view, self.mood, self.effects = View(**notes["view"]), Mood(**notes["mood"]), notes["effects"]
        self.passes = {name: pixels[..., :3].astype(np.float32) for name, pixels in stored.items()}
        self.solid = stored["Image"][..., 3].astype(np.float32)
        self.depth = self.passes["Depth"][..., 0]
        self.haze, self.mist, self.floor = np.moveaxis(self.passes["guides"], -1, 0).clip(0, 1)

    def picture(self):
        rays = self.view.rays()
        light = self.hazed(self.denoised(), rays) + self.mood.sky(rays) * (1 - self.solid)[..., None]
        paint_effects(self, light)
        light += self.shafts(rays)
        return self.graded(light + self.bloom(light))

    def denoised(self):
        """Smooths the light alone, so that the textures under it stay sharp."""
        passes = self.passes
        diffuse = passes["DiffDir"] + passes["DiffInd"]
        gloss = np.maximum(passes["Image"] - diffuse * passes["DiffCol"] - passes["Emit"], 0)
        gloss /= 1 + gloss.max(-1, keepdims=True) / self.mood.glare
        shape = np.dstack([passes["Normal"] * 4, np.log(self.depth.clip(0.1)) * 14])
        gloss = smoothed(gloss, np.dstack([shape * 1.5, np.sqrt(passes["DiffCol"].clip(0) @ LUMA) * 22]), (1, 2), 0.7)
        # Wet grit breaks a reflection up more finely than the render resolves.
        albedo = passes["DiffCol"] @ LUMA + 0.004
        gloss *= (albedo / ndimage.uniform_filter(albedo, 9)).clip(0.3, 1.6)[..., None] ** (0.8 * self.floor[..., None])
        return smoothed(diffuse, shape, (1, 2, 4), 0.9) * passes["DiffCol"] + gloss + passes["Emit"]

    def hazed(self, light, rays):
        solid = np.maximum(self.solid, 1e-3)
        wisps = sample(fractal(50, falloff=1.9), rays[..., 0] * 0.7, rays[..., 2] * 3.5)
        mist = (self.mist / solid * self.mood.ground_mist * (1 + 0.4 * wisps)).clip(0, 1)
        haze = (self.haze / solid).clip(0, 1)
        # The nearer air lies in the town's shadow, so only the distance takes on the sun's colour.
        colour = mix(linear(self.mood.fill, 0.3), self.mood.haze(rays), 0.15 + 0.85 * ramp(haze, 0.08, 0.5))
        light = mix(light, colour * self.solid[..., None], haze ** 1.5)
        return mix(light, (colour * 0.6 + linear(self.mood.fill, 0.2)) * self.solid[..., None], mist)

    def shafts(self, rays):
        """Sunlight streaming through the gaps of the skyline."""
        column, row, depth = self.view.project(self.mood.to_sun() * 1e5)
        if depth <= 0 or not self.mood.shafts:
            return 0
        width, height = self.view.width // 3, self.view.height // 3
        source = resized((1 - self.solid) * self.mood.sunward(rays, 30), width, height)[..., 0]
        sun = np.array([row, column]) / 3
        for zoom in (0.992, 0.984, 0.968, 0.937, 0.878, 0.77, 0.6):
            source = (source + ndimage.affine_transform(source, np.eye(2) * zoom, sun * (1 - zoom), order=1)) / 2
        air = ramp(self.depth, -10, 90) * (0.25 + 0.75 * self.solid)
        streaks = resized(source, self.view.width, self.view.height)
        return streaks * air[..., None] * linear(self.mood.sun, self.mood.shafts)

    def bloom(self, light):
        bright = np.clip(light - 0.8, 0, 6)
        return sum(blurred(bright, self.view.width * radius) * gain
                   for radius, gain in ((0.002, 0.16), (0.008, 0.16), (0.03, 0.2)))

    def graded(self, light):
        """A film curve, with teal in the shadows and the brightest colours burning out towards white."""
        light = np.maximum(light, 0) * self.mood.exposure
        light += 0.06 * np.maximum(light @ LUMA - 0.5, 0)[..., None]
        shown = (light * (2.51 * light + 0.12) / (light * (2.43 * light + 0.75) + 0.2)).clip(0, 1) ** (1 / 2.2)
        shown += ramp(shown @ LUMA, 0.45, 0)[..., None] * np.array([-0.008, 0.016, 0.026], np.float32)
        picture = Image.fromarray((shown.clip(0, 1) * 255 + 0.5).astype(np.uint8))
        return picture.filter(ImageFilter.UnsharpMask(1.1, 55, 1))
