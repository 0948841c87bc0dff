"""Bakes the recipes that need no Blender into a scratch folder and compares the result with assets/.

`./run art --check [NAME...]` fails when a committed asset is not what its recipe makes now. Pictures are
compared as a player sees them, since the palette quantiser moves many pixels a little; sounds by their
spectra, since the encoder's output is not the same byte for byte; data by its values.
"""

import ast
import json
import math
import os
import plistlib
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage
from scipy.io import wavfile

from common.paths import ART

ASSETS = ART.parent / "assets"
SCRATCH = ART.parent / "build" / "art-check"

# Pictures: a pixel differs visibly when a channel moves by more than VISIBLE of 255 on black or on white,
# after a blur of one pixel that evens out the quantiser's dithering.
VISIBLE = 32
MEAN_BOUND = 2.0
SHARE_BOUND = 0.005
# Sounds: the mean distance of the band levels in decibels, and how much longer or shorter one may be.
BAND_BOUND = 1.5
LENGTH_BOUND = 0.02
# Data: fractions are written rounded, so one may tip over at the last place; whole numbers must match.
NUMBER_BOUND = 1.5e-3


def _module_file(name):
    path = ART.joinpath(*name.split("."))
    for candidate in (path.with_suffix(".py"), path / "__init__.py"):
        if candidate.is_file():
            return candidate
    return None


def _imports(path):
    """The modules under art/ that a file imports, and whether it imports Blender's own module."""
    found, blender = set(), False
    for node in ast.walk(ast.parse(path.read_text(), str(path))):
        if isinstance(node, ast.Import):
            names = [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom) and node.module:
            names = [node.module] + [f"{node.module}.{alias.name}" for alias in node.names]
        else:
            continue
        blender |= any(name.split(".")[0] == "bpy" for name in names)
        found |= {name for name in names if _module_file(name)}
    return found, blender


def needs_blender(recipe):
    """Whether a recipe reaches, through any chain of imports, the module that runs Blender or Blender's own."""
    seen, todo = set(), [f"{recipe}.bake"]
    while todo:
        name = todo.pop()
        if name in seen:
            continue
        seen.add(name)
        if name == "common.blender":
            return True
        found, blender = _imports(_module_file(name))
        if blender:
            return True
        todo += found - seen
    return False


def _on_backgrounds(path):
    """The picture over black and over white, as floats from 0 to 255, blurred by one pixel."""
    image = np.asarray(Image.open(path).convert("RGBA"), np.float32)
    alpha = image[..., 3:] / 255
    seen = np.stack([image[..., :3] * alpha, image[..., :3] * alpha + 255 * (1 - alpha)])
    return ndimage.uniform_filter(seen, size=(1, 3, 3, 1), mode="nearest")


def compare_picture(baked, committed):
    sizes = Image.open(baked).size, Image.open(committed).size
    if sizes[0] != sizes[1]:
        return f"is {sizes[0][0]}x{sizes[0][1]}, committed {sizes[1][0]}x{sizes[1][1]}"
    difference = np.abs(_on_backgrounds(baked) - _on_backgrounds(committed)).max(axis=(0, 3))
    mean, share = difference.mean(), (difference > VISIBLE).mean()
    if mean > MEAN_BOUND or share > SHARE_BOUND:
        return f"differs by {mean:.2f} of 255 on average, visibly in {share:.1%} of its pixels"
    return None


def _decoded(path):
    """The samples as floats in (channels, n), and their rate."""
    if path.suffix != ".wav":
        with tempfile.TemporaryDirectory() as folder:
            wav = Path(folder) / "decoded.wav"
            command = ["lame", "--quiet", "--decode", path, wav] if path.suffix == ".mp3" else ["sox", path, wav]
            subprocess.run(command, check=True)
            return _decoded(wav)
    rate, data = wavfile.read(path)
    data = np.atleast_2d(data.T).astype(np.float64)
    return data / 32768, rate


def _band_levels(sound, rate):
    """Levels in decibels of 24 bands a third of an octave wide, for each 40 ms, floored 60 dB under the peak."""
    frame = round(rate * 0.04)
    count = max(1, sound.shape[1] // frame)
    frames = np.pad(sound.mean(axis=0), (0, count * frame))[:count * frame].reshape(count, frame)
    power = np.abs(np.fft.rfft(frames * np.hanning(frame), axis=1)) ** 2
    edges = np.searchsorted(np.fft.rfftfreq(frame, 1 / rate), 50 * 2 ** (np.arange(25) / 3))
    bands = np.stack([power[:, low:max(high, low + 1)].sum(axis=1) for low, high in zip(edges, edges[1:])], 1)
    return 10 * np.log10(np.maximum(bands, 1e-12))


def compare_sound(baked, committed):
    (ours, rate), (theirs, their_rate) = _decoded(baked), _decoded(committed)
    if rate != their_rate or ours.shape[0] != theirs.shape[0]:
        return f"has {ours.shape[0]} channels at {rate} Hz, committed {theirs.shape[0]} at {their_rate} Hz"
    if abs(ours.shape[1] - theirs.shape[1]) > LENGTH_BOUND * theirs.shape[1] + rate * 0.01:
        return f"lasts {ours.shape[1] / rate:.2f} s, committed {theirs.shape[1] / rate:.2f} s"
    length = min(ours.shape[1], theirs.shape[1])
    levels = [_band_levels(sound[:, :length], rate) for sound in (ours, theirs)]
    floor = max(level.max() for level in levels) - 60
    distance = np.abs(np.maximum(levels[0], floor) - np.maximum(levels[1], floor)).mean()
    if distance > BAND_BOUND:
        return f"its spectrum differs by {distance:.1f} dB on average"
    return None


def _same_values(ours, theirs):
    if isinstance(ours, dict) and isinstance(theirs, dict):
        return ours.keys() == theirs.keys() and all(_same_values(ours[key], theirs[key]) for key in ours)
    if isinstance(ours, list) and isinstance(theirs, list):
        return len(ours) == len(theirs) and all(map(_same_values, ours, theirs))
    if isinstance(ours, float) or isinstance(theirs, float):
        numbers = (int, float)
        return isinstance(ours, numbers) and isinstance(theirs, numbers) and math.isclose(
            ours, theirs, rel_tol=1e-6, abs_tol=NUMBER_BOUND)
    return type(ours) is type(theirs) and ours == theirs


def compare_data(baked, committed):
    load = plistlib.loads if baked.suffix == ".plist" else json.loads
    try:
        same = _same_values(load(baked.read_bytes()), load(committed.read_bytes()))
    except ValueError:
        same = baked.read_bytes() == committed.read_bytes()
    return None if same else "holds other values"


COMPARE = {".png": compare_picture, ".jpg": compare_picture, ".mp3": compare_sound, ".ogg": compare_sound,
           ".wav": compare_sound}


def compare(baked, committed):
    """None when the two match, or what is wrong."""
    if not committed.is_file():
        return "is not committed"
    return COMPARE.get(baked.suffix, compare_data)(baked, committed)


def _bake(recipe):
    """Bakes one recipe into its own scratch folder. Answers the folder, the seconds it took and any failure."""
    folder = SCRATCH / recipe
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    start = time.monotonic()
    result = subprocess.run([sys.executable, str(ART / "bake.py"), recipe],
                            env=dict(os.environ, MARROWGATE_ASSETS=str(folder)), stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, check=False)
    failure = None if result.returncode == 0 else f"its bake failed:\n{result.stdout[-3000:]}"
    return folder, time.monotonic() - start, failure


def _check(recipe):
    folder, seconds, failure = _bake(recipe)
    if failure:
        return seconds, 0, [failure]
    files = sorted(path for path in folder.rglob("*") if path.is_file())
    faults = []
    for baked in files:
        relative = baked.relative_to(folder)
        fault = compare(baked, ASSETS / relative)
        if fault:
            faults.append(f"assets/{relative} {fault}")
    return seconds, len(files), faults


def _snapshot():
    return {path: (path.stat().st_mtime_ns, path.stat().st_size) for path in ASSETS.rglob("*") if path.is_file()}


def main(names):
    recipes = sorted(path.parent.name for path in ART.glob("*/bake.py"))
    unknown = sorted(set(names) - set(recipes))
    if unknown:
        sys.exit(f"No recipe {', '.join(unknown)}. There are: {', '.join(recipes)}")
    chosen = [name for name in recipes if not names or name in names]
    skipped = [name for name in chosen if needs_blender(name)]
    checked = [name for name in chosen if name not in skipped]
    before = _snapshot()
    start = time.monotonic()
    with ThreadPoolExecutor(min(4, os.cpu_count() or 1)) as pool:
        results = dict(zip(checked, pool.map(_check, checked)))
    faults = 0
    for name, (seconds, count, found) in results.items():
        print(f"{name:<12} {count:4} files {seconds:6.1f} s  {'ok' if not found else f'{len(found)} differ'}")
        for fault in found:
            print(f"    {fault}")
        faults += len(found)
    if skipped:
        print(f"Skipped, since they need Blender: {', '.join(skipped)}")
    if _snapshot() != before:
        print("The check wrote into assets/, which it must never do")
        faults += 1
    print(f"{len(checked)} recipes checked in {time.monotonic() - start:.0f} s: "
          f"{'all match' if not faults else f'{faults} faults'}")
    return 1 if faults else 0
