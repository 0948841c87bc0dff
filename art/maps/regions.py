"""The five regions of a stage map page, and the overlays that show how far the player has come."""

import numpy as np
from PIL import Image
from scipy import ndimage

from scenes.noise import fractal, ramp
from scenes.view import View

MAP_VIEW = View(1400, 700, focal=2200, eye=(0, -230, 240), pitch=-46)

# Where each region's checkpoint markers stand, from the page's bottom left.
REGIONS = (((1130, 460), (1000, 420), (900, 465)),
           ((946, 336), (1160, 286), (1080, 180)),
           ((544, 293), (745, 296), (690, 180)),
           ((351, 241), (240, 180), (400, 133)),
           ((319, 470), (505, 485), (660, 490)))
MARKERS = [marker for region in REGIONS for marker in region]
REACH = 116  # How far a region spreads around its markers.

CLEARED, CONTESTED, INFESTED = (127, 191, 63), (242, 163, 36), (190, 44, 32)


def region_depths():
    """For each region, how far inside its border every pixel lies; negative outside."""
    rows, columns = np.mgrid[:MAP_VIEW.height, :MAP_VIEW.width]
    x, y = (axis + 7 * fractal(seed, 1400, 2.6, 7)[:MAP_VIEW.height]
            for seed, axis in ((60, columns), (61, MAP_VIEW.height - rows)))
    distances = np.array([np.min([np.hypot(x - mx, y - my) for mx, my in region], 0) for region in REGIONS])
    owners = np.where(distances.min(0) < REACH, distances.argmin(0), -1)
    masks = [ndimage.gaussian_filter((owners == index).astype(float), 14, mode="constant") > 0.5
             for index in range(len(REGIONS))]
    return [ndimage.gaussian_filter(ndimage.distance_transform_edt(mask) - 4, 1.2) for mask in masks]


def layer(colour, opacity):
    image = Image.new("RGBA", opacity.shape[::-1], colour)
    image.putalpha(Image.fromarray((opacity.clip(0, 1) * 255).astype(np.uint8)))
    return image


def overlay(depths, cleared):
    """The first `cleared` regions are edged green and the next amber; the rest lie under red hatching."""
    rows, columns = np.indices(depths[0].shape)
    hatching = ramp(abs((rows + columns) % 16 - 8), 2.6, 1.0)
    picture = Image.new("RGBA", depths[0].shape[::-1])
    for index, depth in enumerate(depths):
        inside, line = ramp(depth, -0.7, 0.7), ramp(abs(depth), 1.9, 0.7)
        rim = inside * ramp(depth, 26, -8)
        picture.alpha_composite(layer((10, 12, 14), 0.4 * ramp(abs(depth), 3.8, 1.5)))
        if index > cleared:
            picture.alpha_composite(layer((40, 8, 10), 0.24 * inside))
            picture.alpha_composite(layer(INFESTED, 0.16 * inside * hatching + 0.25 * rim + 0.75 * line))
        elif index == cleared:
            picture.alpha_composite(layer(CONTESTED, 0.45 * rim + line))
        else:
            picture.alpha_composite(layer(CLEARED, 0.02 * inside + 0.25 * rim + 0.8 * line))
    return picture
