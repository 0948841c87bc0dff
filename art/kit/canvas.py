"""A drawing surface on which flat shapes become lit, bevelled and worn metal.

Shapes are masks: float arrays from 0 to 1 that combine by arithmetic (`a * (1 - b)` cuts b out of a).
All lengths are design pixels from the top left. One light, from the upper left, serves every picture.
"""

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from common.noise import fractal, smoothstep
from common.pictures import render_svg
from kit.palette import AMBER, INK, RUST, Finish, rgb
from kit.symbols import SYMBOLS

OVERSAMPLING = 2


class Canvas:
    """One picture, painted from back to front. `image()` answers it at `density`."""

    def __init__(self, width, height, density=2, seed=1):
        self.width, self.height, self.density = width, height, density
        self.scale = density * OVERSAMPLING
        self.shape = (height * self.scale, width * self.scale)
        self.y, self.x = (np.indices(self.shape, np.float32) + 0.5) / self.scale
        self.random = np.random.default_rng(seed)
        self.pixels = np.zeros((*self.shape, 4), np.float32)  # Premultiplied.

    # Masks

    def box(self, left, top=None, right=None, bottom=None, cut=0, radius=1.5):
        """A box that keeps these margins from the canvas's edges, with `cut` chamfered off its corners."""
        top = left if top is None else top
        right = left if right is None else right
        bottom = top if bottom is None else bottom
        across = np.maximum(left - self.x, self.x - (self.width - right))
        down = np.maximum(top - self.y, self.y - (self.height - bottom))
        rounded = np.hypot(np.maximum(across + radius, 0), np.maximum(down + radius, 0)) - radius
        return self._inside(np.maximum(rounded, (across + down + cut) * 0.707))

    def disc(self, x, y, radius):
        return self._inside(np.hypot(self.x - x, self.y - y) - radius)

    def polygon(self, *points):
        return self.svg(f'<polygon points="{" ".join(f"{x},{y}" for x, y in points)}"/>')

    def svg(self, elements):
        """The mask of SVG elements: white (the default fill) is solid, black cuts away."""
        source = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">'
                  f'<rect width="100%" height="100%"/><g fill="#fff">{elements}</g></svg>')
        return np.asarray(render_svg(source, self.scale).getchannel("R"), np.float32) / 255

    def symbol(self, name, x, y, size, angle=0):
        """One of `SYMBOLS`, centred on (x, y)."""
        placing = f"translate({x} {y}) rotate({angle}) scale({size / 100}) translate(-50 -50)"
        return self.svg(f'<g transform="{placing}">{SYMBOLS[name]}</g>')

    def grow(self, mask, distance):
        """The mask widened by `distance`, or narrowed by a negative one."""
        if distance < 0:
            return self._inside(-distance - self._depth(mask))
        return self._inside(self._depth(1 - mask) - distance)

    def blur(self, mask, radius):
        return ndimage.gaussian_filter(mask, radius * self.scale, mode="nearest")

    def shift(self, mask, x, y):
        return ndimage.shift(mask, (round(y * self.scale), round(x * self.scale)), order=0)

    def noise(self, size, octaves=4, stretch=1):
        """Fresh cloudy noise around 0 with a spread of 1, in blots `size` tall and `stretch` times as wide."""
        return fractal(self.random, self.shape, (size * self.scale, size * self.scale * stretch), octaves)

    # Paint

    def paint(self, mask, colour, opacity=1.0):
        """Lays a colour, or an array of colours, over what is there."""
        colour = rgb(colour) if isinstance(colour, str) else np.clip(colour, 0, 1)
        cover = np.clip(mask * opacity, 0, 1)[..., None]
        self.pixels *= 1 - cover
        self.pixels[..., :3] += colour * cover
        self.pixels[..., 3:] += cover

    def shadow(self, mask, drop=2, blur=1.5, opacity=0.7):
        self.paint(self.blur(self.shift(mask, 0, drop), blur), "#000000", opacity)

    def glow(self, mask, colour, blur=4, opacity=1.0):
        self.paint(self.blur(mask, blur), colour, opacity)

    def raised(self, mask, material, bevel=2.5, wear=0.5, outline=1.0, gloss=0.0):
        """A plate that stands out, with a lit bevel, chipped edges and a dark line around it."""
        if outline:
            self.paint(self.grow(mask, outline), INK, 0.95)
        depth = self._depth(mask)
        colour = self._weather(self._coat(mask, material, gloss), depth, material, bevel, wear)
        self.paint(mask, self._light(colour, np.minimum(depth, bevel), material))

    def sunk(self, mask, material=Finish.WELL, depth=4, wear=0.0):
        """A recess: its lower lip catches the light and its upper one throws a shadow."""
        lip = self.grow(mask, 1.2)
        self.paint(lip * (1 - self.shift(lip, -0.5, -1.2)), material.glint, 0.8)
        self.paint(self.grow(mask, 0.4), INK)
        colour = self._weather(self._coat(mask, material), self._depth(mask), material, 1, wear)
        daylight = self.blur(self.shift(mask, depth * 0.2, depth * 0.5), depth * 0.6)
        self.paint(mask, colour * (0.12 + 0.88 * daylight ** 2)[..., None])

    def emboss(self, mask, material=Finish.BONE, bevel=1.3, outline=1.6, wear=0.0):
        """A symbol or a word that reads on any ground."""
        self.shadow(self.grow(mask, outline), drop=1.4, blur=0.9)
        self.raised(mask, material, bevel, wear, outline)

    def rivet(self, x, y, radius=3.2):
        across, down = (self.x - x) / radius, (self.y - y) / radius
        self.paint(np.exp(-across ** 2 - ((down - 1.6) / 2.2) ** 2) * self.pixels[..., 3], RUST, 0.4)
        self.paint(self.disc(x, y + 0.5, radius + 0.9), INK, 0.9)
        lit = np.exp(-((across + 0.3) ** 2 + (down + 0.45) ** 2) * 1.7)[..., None]
        self.paint(self.disc(x, y, radius), rgb("#2B333A") + lit * rgb("#B4B2A8"))

    def hazard(self, mask, pitch=22, colour=AMBER):
        """Scuffed warning stripes, sprayed on."""
        stripes = self._inside((np.abs((self.x + self.y) % pitch - pitch / 2) - pitch / 4) * 0.707)[..., None]
        coat = (rgb(colour) * stripes + rgb("#15161A") * (1 - stripes)) * (0.86 + 0.1 * self.noise(9))[..., None]
        self.paint(mask * smoothstep(-1.9, -1.4, self.noise(4, stretch=2)), coat)

    def image(self):
        height, width = self.height * self.density, self.width * self.density
        pixels = self.pixels.reshape(height, OVERSAMPLING, width, OVERSAMPLING, 4).mean(axis=(1, 3))
        pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-4)
        return Image.fromarray(np.uint8(np.clip(pixels, 0, 1) * 255 + 0.5), "RGBA")

    def _inside(self, distance):
        return np.clip(0.5 - distance * self.scale, 0, 1)

    def _depth(self, mask):
        """How far each point lies inside the mask."""
        return np.float32(ndimage.distance_transform_edt(mask > 0.5)) / self.scale

    def _coat(self, mask, material, gloss=0.0):
        rows = self.y[mask.max(axis=1) > 0.5, 0]
        along = (self.y[:, 0] - rows[0]) / max(rows[-1] - rows[0], 1)
        stops = np.array([rgb(colour) for colour in material.ramp])
        ramp = np.stack([np.interp(along, np.linspace(0, 1, len(stops)), channel) for channel in stops.T], -1)
        ramp += (rgb(material.glint) - ramp) * (gloss * smoothstep(0.5, 0.44, along) * (0.5 + along))[:, None]
        grain = 0.3 * self.noise(34, 6, stretch=1.5) + 0.14 * self.noise(0.6, 1, stretch=40)
        return np.float32(ramp[:, None]) * (1 + material.grime * grain)[..., None]

    def _weather(self, colour, depth, material, bevel, wear):
        if not wear:
            return colour
        edge = np.exp(-np.maximum(depth - bevel, 0) / 2.5)
        stains = smoothstep(0.4, 2.2, self.noise(16, 5)) * np.exp(-depth / 16) * wear * 0.6
        colour = colour + (rgb(RUST) * 0.8 - colour) * stains[..., None]
        chips = smoothstep(0, 0.35, self.noise(5, 4, stretch=1.6) + edge * (1.6 + 1.4 * wear) - 3.3)
        colour = colour + (rgb(material.bare) - colour) * chips[..., None] * 0.58
        return colour + (rgb(material.glint) - colour) * self._scratches()[..., None] * 0.26 * wear

    def _scratches(self):
        sheet = Image.new("L", self.shape[::-1])
        pen = ImageDraw.Draw(sheet)
        for _ in range(self.width * self.height // 1100):
            start = self.random.random(2) * sheet.size
            end = start + self.random.normal((0, 0), (11, 4)) * self.scale
            pen.line([*start, *end], fill=int(self.random.integers(50, 255)), width=self.density)
        return np.asarray(sheet, np.float32) / 255

    def _light(self, colour, height, material):
        down, across = np.gradient(self.blur(height, 0.35) * self.scale)
        facing = (0.42 * across + 0.9 * down)[..., None]
        colour = colour + (rgb(material.glint) - colour) * np.clip(facing, 0, 1) ** 1.4 * 0.78
        return colour * (1 - np.clip(-facing, 0, 1) * rgb("#B4A8A0"))
