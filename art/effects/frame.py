"""One frame of an effect, and the sheets and model file that a run of frames is saved as."""

import json

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

from common.noise import fractal, smoothstep
from common.paths import asset
from common.pictures import save_png
from kit.palette import rgb

_GUTTER = 2
_WIDEST_SHEET = 2048
_FIRE = ("#000000", "#6E1404", "#D8460A", "#FF9620", "#FFD866", "#FFF8DC", "#FFFFFF")


def fire_colour(heat):
    """From black at 0 through red and amber to white at 1."""
    stops = np.array([rgb(colour) for colour in _FIRE])
    return np.stack([np.interp(heat, np.linspace(0, 1, len(stops)), channel) for channel in stops.T], -1)


class Frame:
    """A picture whose `x` and `y` are design pixels from the effect's position, y upward."""

    def __init__(self, width, height, offset=(0, 0), density=1):
        self.width, self.height, self.offset, self.density = width, height, offset, density
        self.shape = (height * density, width * density)
        rows, columns = (np.indices(self.shape, np.float32) + 0.5) / density
        self.x, self.y = columns - width / 2 + offset[0], height / 2 - rows + offset[1]
        self.distance, self.angle = np.hypot(self.x, self.y), np.arctan2(self.y, self.x)
        self.pixels = np.zeros((*self.shape, 4), np.float32)  # Premultiplied.

    def noise(self, seed, size, octaves=4):
        """The same seed gives the same noise, so that a pattern can last from frame to frame."""
        return fractal(np.random.default_rng(seed), self.shape, size * self.density, octaves)

    def blur(self, mask, radius):
        return ndimage.gaussian_filter(mask, radius * self.density)

    def strokes(self, strokes):
        """The mask of (start, end, width) strokes, which are round at their end and taper to their start."""
        zoom = 3 * self.density
        sheet = Image.new("L", (self.width * zoom, self.height * zoom))
        pen = ImageDraw.Draw(sheet)
        corner = np.array((self.offset[0] - self.width / 2, self.offset[1] + self.height / 2))
        for start, end, width in strokes:
            start, end = ((np.array(point) - corner) * (zoom, -zoom) for point in (start, end))
            radius = max(width, 0) * zoom / 2
            side = (end - start)[::-1] * (1, -1) * radius / max(np.hypot(*(end - start)), 1e-3)
            pen.polygon([tuple(start), tuple(end + side), tuple(end - side)], 255)
            pen.ellipse([*(end - radius), *(end + radius)], 255)
        return np.asarray(sheet.reduce(3), np.float32) / 255

    def paint(self, cover, colour):
        colour = rgb(colour) if isinstance(colour, str) else np.clip(colour, 0, 1)
        cover = np.clip(cover, 0, 1)[..., None]
        self.pixels *= 1 - cover
        self.pixels[..., :3] += colour * cover
        self.pixels[..., 3:] += cover

    def burn(self, heat):
        """Paints flame, which thins out as it cools instead of turning black, and never dims what is behind."""
        behind = self.pixels[..., :3] / np.maximum(self.pixels[..., 3:], 1e-4)
        self.paint(smoothstep(0, 0.5, heat), np.maximum(fire_colour(0.36 + 0.64 * heat), behind))

    def image(self, feather=5):
        """The picture, faded over the last `feather` pixels so that nothing ends in a straight cut."""
        pixels = self.pixels.copy()
        pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-4)
        if feather:
            margin = np.minimum(self.width / 2 - np.abs(self.x - self.offset[0]),
                                self.height / 2 - np.abs(self.y - self.offset[1]))
            pixels[..., 3] *= smoothstep(0.5, feather, margin)
        pixels[pixels[..., 3] < 0.004, 3] = 0
        return Image.fromarray(np.uint8(np.clip(pixels, 0, 1) * 255 + 0.5), "RGBA")


def _shelve(frames):
    """Places frames in rows, leaving as few empty places as the widest sheet allows. Answers their corners."""
    most = _WIDEST_SHEET // (max(frame.width + _GUTTER for frame in frames) * frames[0].density)
    columns = min(range(most, 1, -1), key=lambda count: -len(frames) % count)
    corners, top = [], 0
    for first in range(0, len(frames), columns):
        row, left = frames[first:first + columns], 0
        for frame in row:
            corners.append((left, top))
            left += frame.width + _GUTTER
        top += max(frame.height for frame in row) + _GUTTER
    return corners


def save_model(name, sheets, order):
    """Writes `sheets`, each a list of frames, and the model that plays the frame numbers of `order`."""
    records = []
    for number, frames in enumerate(sheets, 1):
        density = frames[0].density
        placed = list(zip(frames, _shelve(frames)))
        extent = np.max([(x + frame.width, y + frame.height) for frame, (x, y) in placed], axis=0)
        sheet = Image.new("RGBA", tuple(extent * density))
        for frame, (x, y) in placed:
            sheet.paste(frame.image(), (x * density, y * density))
            records.append([number, x, y, frame.width, frame.height, *frame.offset])
        save_png(sheet, f"models/{name}_{number}.png", density)
    model = {"frames": records, "action_map": {"playeffect": order}}
    asset(f"models/{name}.json").write_text(json.dumps(model) + "\n")
