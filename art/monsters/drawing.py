"""Draws placed pictures as the game will, for tracing and for contact sheets."""

import numpy as np
from PIL import Image

from common.figures.cutouts import Cutout

DENSITY = 4
WINDOW = (-170, -60, 170, 300)  # Left, bottom, right and top, around every pose of every model.


# The game multiplies a tinted kind by one strong colour, which keeps only part of each pixel's light. So the lights
# rise toward white while the darks stay dark, and what a tint leaves still spans from shadow to highlight. Colours
# lose a little saturation, so that no part keeps all of its light in a channel that a tint takes away.
SATURATION = 0.8
LIFT = 1.9  # How steeply the lights rise toward white.
WEIGHTS = np.array((0.299, 0.587, 0.114), np.float32)


def tint_ready(cutout):
    """The part with its colours so graded."""
    pixels = np.asarray(cutout.image, np.float32) / 255
    colour = pixels[..., :3]
    value = (colour @ WEIGHTS)[..., None]
    lights = np.clip((value - 0.08) / 0.3, 0, 1)
    lifted = value + (1 - (1 - value) ** LIFT - value) * lights * lights * (3 - 2 * lights)
    greyer = value + SATURATION * (colour - value)
    pixels[..., :3] = np.clip(greyer * lifted / np.maximum(value, 1e-3), 0, 1)
    return Cutout(Image.fromarray((pixels * 255).round().astype(np.uint8)), cutout.pivot)


def contact_shadow():
    """As dark as it can be while never half opaque, so that it does not count as part of a silhouette."""
    y, x = np.mgrid[-1:1:36j * DENSITY, -1:1:100j * DENSITY]
    darkness = np.clip(3.3 * (1 - np.hypot(x, y)), 0, 1)
    image = Image.new("RGBA", darkness.shape[::-1], "#000000")
    image.putalpha(Image.fromarray((darkness * darkness * (3 - 2 * darkness) * 126).astype(np.uint8)))
    return Cutout(image, (image.width / 2, image.height / 2))


def draw(bones, cutouts, zoom=1):
    """The WINDOW, at `zoom` pixels a unit."""
    left, bottom, right, top = WINDOW
    canvas = Image.new("RGBA", (round((right - left) * zoom), round((top - bottom) * zoom)))
    to_canvas = np.array([[zoom, 0, -left * zoom], [0, -zoom, top * zoom], [0, 0, 1]])
    shrink = max(int(DENSITY / zoom), 1)
    for bone in bones.values():
        cutout = cutouts[bone.picture]
        from_picture = np.array([[shrink, 0, -cutout.pivot[0]], [0, -shrink, cutout.pivot[1]], [0, 0, DENSITY]])
        inverse = np.linalg.inv(to_canvas @ bone.matrix() @ from_picture / DENSITY)
        if bone.opacity > 0:
            canvas.alpha_composite(cutout.image.reduce(shrink).transform(
                canvas.size, Image.AFFINE, inverse[:2].ravel(), Image.BILINEAR))
    return canvas


def silhouette(bones, cutouts):
    """True where the figure is, a cell a unit, with the WINDOW's bottom row first."""
    return np.asarray(draw(bones, cutouts).getchannel("A"))[::-1] > 127


def stretched(mask, bounds):
    """A silhouette moved and scaled to fill (left, right, bottom, top)."""
    left, right, bottom, top = bounds
    figure = Image.fromarray(mask)
    moved = Image.new("1", figure.size)
    moved.paste(figure.crop(figure.getbbox()).resize((right - left, top - bottom)),
                (left - WINDOW[0], bottom - WINDOW[1]))
    return np.asarray(moved) > 0
