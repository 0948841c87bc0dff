"""Smoke, glows, beams and embers: their soft pictures, and the bones that keep them moving."""

import numpy as np
from PIL import Image

from common.noise import fractal, smoothstep
from intro.reel import FRAMES, keys, sized, travel

GLOWS = {"toxic": "#7CFF3A", "fire": "#FF8A30", "alarm": "#FF3020", "cold": "#CFF0FF"}
CLOUDS = {"smoke": "#1C1E22", "mist": "#A8B4B8", "gas": "#74E03C"}


def _tinted(colour, cover):
    image = Image.new("RGBA", cover.shape[::-1], colour)
    image.putalpha(Image.fromarray((cover.clip(0, 1) * 255).round().astype(np.uint8)))
    return image


def cutouts():
    """{name: (image, pivot)}."""
    random = np.random.default_rng(8)
    y, x = np.mgrid[-1:1:128j, -1:1:128j]
    radius, along = np.hypot(x, y), (x + 1) / 2
    images = {name: _tinted(colour, smoothstep(1, 0, radius) ** 2) for name, colour in GLOWS.items()}
    for name, colour in CLOUDS.items():
        images[name] = _tinted(colour, smoothstep(1, 0.15, radius) * (0.55 + 0.22 * fractal(random, x.shape, 36)))
    spikes = 0.5 + 0.3 * np.cos(np.arctan2(y, x) * 5) ** 3 + 0.08 * fractal(random, x.shape, 14)
    images["flash"] = _tinted("#FFE2A0", smoothstep(1.15, 0.35, radius / spikes))
    parts = {name: (image, (64, 64)) for name, image in images.items()}
    cone = smoothstep(1, 0.45, np.abs(y) / (0.04 + 0.94 * along)) * (1 - along) ** 1.4 * smoothstep(0, 0.02, along)
    parts["beam"] = _tinted(GLOWS["cold"], cone), (0, 64)
    wing = smoothstep(0.2, 0.1, np.abs(y + 0.5 * np.sin(along * 2.6)) / (1.05 - along))
    parts["wing"] = _tinted("#14181C", wing).reduce(2), (0, 32)
    return parts


def pulse(reel, glow, at, radius, period, low=0.15, high=0.8, start=0):
    beats = np.arange(start, FRAMES, period / 2)
    reel.bone(glow, at, keys("opacity", *[(frame, (low, high)[index % 2]) for index, frame in enumerate(beats)]),
              radius / 64, light=True)


def flicker(reel, glow, at, radius, strength=0.6):
    levels = [(frame, strength * reel.random.uniform(0.35, 1)) for frame in range(0, FRAMES, 5)]
    reel.bone(glow, at, keys("opacity", *levels, ease="linear"), radius / 64, light=True)


def plume(reel, picture, at, drift, sizes, life=170, count=7, opacity=0.7, scatter=(8, 0), light=False):
    """Puffs that leave `at` one after another, drift off and swell from one radius to another."""
    for index in range(count):
        origin = at + reel.random.normal(0, 1, 2) * scatter
        way, spin = drift * reel.random.uniform(0.7, 1.3, 2), reel.random.uniform(-90, 90)
        lead = life * index // count
        deaths = range(life - lead, FRAMES, life)
        track = []
        for frame in sorted({*range(0, FRAMES + 1, 20), *deaths, *(death - 1 for death in deaths)}):
            age = (frame + lead) % life / life
            x, y = origin + way * age
            scale = (sizes[0] + (sizes[1] - sizes[0]) * age) / 64
            track.append({"frame": frame, "x": x, "y": y, "scaleX": scale, "scaleY": scale,
                          "rotation": 70 * index + spin * age, "opacity": opacity * min(age * 6, (1 - age) * 1.4, 1)})
        reel.bone(picture, track=track, light=light)


def embers(reel, glow, at, scatter, count=16):
    plume(reel, glow, at, (-110, 300), (7, 4), 150, count, 1.0, scatter, light=True)


def bank(reel, picture, y, height, opacity, drift=70, spots=(-480, -160, 160, 480)):
    """Fog that lies across the picture and creeps sideways."""
    for index, x in enumerate(spots):
        way = (-1) ** index
        reel.bone(picture, track=travel((0, x, y), (FRAMES, x + drift * (1 + 0.4 * way), y + 8), ease="linear"),
                  scale=(5.5 * way, height / 64), opacity=opacity)


def searchlight(reel, at, angles, length=760):
    """A beam that swings through `angles`, which are degrees clockwise from the right."""
    swing = keys("rotation", *zip(np.linspace(0, FRAMES, len(angles)), angles))
    reel.bone("beam", at, swing, (length / 128, 1.7), light=True, opacity=0.5)


def bird(reel, start, end, size):
    beats = range(int(reel.random.integers(12)), FRAMES, 13)
    with reel.group(track=travel((0, *start), (FRAMES, *end), ease="linear")):
        for side in (-1, 1):
            flap = keys("rotation", *[(frame, side * (22, -24)[index % 2]) for index, frame in enumerate(beats)])
            reel.bone("wing", track=flap, scale=(side * size / 64, size / 64))


def gunfire(reel, at, frames):
    def blinks(strength):
        return keys("opacity", (0, 0), *[pair for frame in frames for pair in ((frame, strength), (frame + 3, 0))],
                    ease="step")

    reel.bone("fire", at, blinks(0.6), 8, light=True)
    reel.bone("flash", at, blinks(1) + sized(*[(frame, reel.random.uniform(1.3, 2)) for frame in frames], ease="step")
              + keys("rotation", *[(frame, reel.random.uniform(0, 360)) for frame in frames], ease="step"), light=True)
