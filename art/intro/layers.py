"""Cuts the rendered sets and people into the pictures that the shots move about. Each is (image, pivot)."""

import numpy as np
from PIL import Image, ImageFilter
from scipy import ndimage

from common.noise import fractal, smoothstep
from common.pictures import trim


def _centred(colour, cover):
    image = Image.fromarray(np.dstack([colour, cover.clip(0, 1) * 255]).round().astype(np.uint8))
    return trim(image, (image.width / 2, image.height / 2))


def backdrop(shot):
    """The picture, darker towards its corners."""
    colour = np.asarray(shot.picture(), np.float32)
    y, x = np.mgrid[-1:1:colour.shape[0] * 1j, -1:1:colour.shape[1] * 1j]
    return Image.fromarray((colour * (1 - 0.5 * smoothstep(0.45, 1.3, np.hypot(x, y)))[..., None]).astype(np.uint8))


def solid(shot, side=0):
    """What a set holds without its sky; a `side` of -1 or 1 keeps only the left or right half."""
    columns = np.arange(shot.view.width) + 0.5 - shot.view.width / 2
    return _centred(np.asarray(shot.picture()), shot.solid * (columns * side >= 0))


def afloat(shot):
    """A ship cut off at the waterline, standing on its own rippled reflection."""
    view, colour = shot.view, np.asarray(shot.picture(), np.float32)
    rows, columns = np.indices(shot.solid.shape)
    depth = ndimage.minimum_filter(shot.depth, 3)
    hull = shot.solid * (view.eye[2] + (view.height / 2 + view.rise - rows) * depth / view.focal > 0)
    waterline = ndimage.median_filter((rows * (hull > 0.5)).max(0), 5)
    # Where the bow overhangs, its reflection still starts from the water.
    waterline = np.where(waterline > view.height / 2 + view.rise + 40, waterline, waterline.max())
    under = rows - waterline
    ripples = fractal(np.random.default_rng(2), hull.shape, (3, 46), 2)
    source = [waterline - under * 1.15 + ripples * 3, columns + ripples * (2 + under * 0.06)]
    mirrored = np.dstack([ndimage.map_coordinates(channel, source, order=1)
                          for channel in (*np.moveaxis(colour, 2, 0), hull)])
    strength = mirrored[..., 3] * (under >= -1) * smoothstep(170, 0, under) * (0.85 + 0.1 * ripples)
    return _centred(np.where(hull[..., None] > 0.3, colour, mirrored[..., :3] * (0.42, 0.5, 0.54)),
                    np.maximum(hull, strength))


def out_of_focus(picture):
    small = picture.reduce(4).filter(ImageFilter.GaussianBlur(2.6)).point(lambda level: level * 0.6).convert("RGBA")
    return small, (small.width / 2, small.height / 2)


def person(photo):
    """Pivots on the point that the camera looked at."""
    x, y = photo.camera.centre
    return trim(Image.open(photo.path), (x, photo.camera.size[1] - y))
