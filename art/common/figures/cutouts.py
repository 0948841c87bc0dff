"""Turns sculpted parts into outlined pictures that a cut-out skeleton can carry."""

import multiprocessing
import os
import pickle
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

from common.blender import run_blender
from common.pictures import trim

OUTLINE_COLOUR = (0.045, 0.04, 0.045)
OUTLINE_WIDTH = 0.7
_MARGIN = 5
_SUPERSAMPLING = 2


@dataclass(frozen=True)
class Seam:
    """Where a part fades into the one beneath it: past `height`, going up (`toward` 1) or down (-1).

    Sculpt the limb on through the joint. It is cropped to a soft round cap, so no edge shows however the joint bends.
    """
    height: float
    toward: int
    radius: float
    depth: float = 0  # How far the cap reaches, when that is not its radius.


@dataclass
class Part:
    """The lumps of one picture, which turns about the origin."""
    lumps: list
    seams: list = field(default_factory=list)


@dataclass
class Cutout:
    image: Image.Image
    pivot: tuple


def render_cutouts(sculptors, folder, density=4):
    """Renders {name: function that answers a Part} into `folder`. The functions must be picklable."""
    tasks = [(sculpt, folder / name, density * _SUPERSAMPLING) for name, sculpt in sculptors.items()]
    with multiprocessing.Pool(4, os.nice, (5,)) as pool:
        jobs = pool.starmap(_prepare, tasks, chunksize=1)
    run_blender(Path(__file__).with_name("studio.py"), *jobs)
    for job in jobs:
        job.unlink()


def load_cutout(folder, name, density=4):
    """A part that `render_cutouts` has rendered, with its outline, glow and seams."""
    (left, _, _, top), seams, embers = pickle.loads((folder / f"{name}.notes").read_bytes())
    fine = density * _SUPERSAMPLING
    pixels = np.asarray(Image.open(folder / f"{name}.png"), np.float32) / 255
    rows, columns = np.indices(pixels.shape[:2])
    x, y = left + (columns + 0.5) / fine, top - (rows + 0.5) / fine
    colour, alpha = _outlined(pixels[..., :3], pixels[..., 3], fine)
    for points, tint in embers:
        lit = np.zeros_like(alpha)
        lit[((top - points[:, 1]) * fine).astype(int), ((points[:, 0] - left) * fine).astype(int)] = 1
        colour = _bloomed(colour, ndimage.maximum_filter(lit, 3) * (colour.max(2) > 0.9), tint, fine)
    for seam in seams:
        past = np.maximum((y - seam.height) * seam.toward, 0)
        reach = np.sqrt(np.maximum(seam.radius ** 2 - 0.8 * x ** 2, 1))
        reach *= (seam.depth or seam.radius) / seam.radius
        alpha = alpha * np.clip(1.15 - 1.3 * past / reach, 0, 1)
    image = Image.fromarray((np.dstack([colour, alpha]).clip(0, 1) * 255).round().astype(np.uint8))
    image = image.resize((image.width // _SUPERSAMPLING, image.height // _SUPERSAMPLING), Image.LANCZOS)
    return Cutout(*trim(image, (-left * density, top * density)))


def _prepare(sculpt, stem, density):
    part = sculpt()
    meshes = [mesh for mesh in (lump.mesh() for lump in part.lumps) if len(mesh.quads)]
    points = np.concatenate([mesh.vertices[:, :2] for mesh in meshes])
    window = [int(edge) for edge in (*np.floor(points.min(0) - _MARGIN), *np.ceil(points.max(0) + _MARGIN))]
    embers = [(mesh.vertices[:, :2], mesh.colours.mean(0)) for mesh in meshes if mesh.material.glow]
    stem.with_suffix(".notes").write_bytes(pickle.dumps((window, part.seams, embers)))
    job = stem.with_suffix(".job")
    job.write_bytes(pickle.dumps((meshes, window, density, str(stem.with_suffix(".png")))))
    return job


def _outlined(colour, alpha, density):
    line = np.clip(OUTLINE_WIDTH * density + 0.5 - ndimage.distance_transform_edt(alpha < 0.5), 0, 1)
    return colour * alpha[..., None] + np.multiply(OUTLINE_COLOUR, 1 - alpha[..., None]), np.maximum(alpha, line)


def _bloomed(colour, lit, tint, density):
    halo = 0.7 * ndimage.gaussian_filter(lit, 0.8 * density) + 1.1 * ndimage.gaussian_filter(lit, 2.4 * density)
    return 1 - (1 - colour) * (1 - np.clip(halo[..., None] * tint / tint.max(), 0, 0.85))
