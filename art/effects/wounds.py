"""Ichor thrown from a struck monster, and the marks that a blow leaves on the player's view."""

import numpy as np

from common.noise import smoothstep
from effects.bursts import flights
from kit.palette import rgb

ICHOR = ("#A4C632", "#3A5410")
BLOOD = ("#C4241A", "#4E0808")


def _paint_wet(frame, mask, colours, opacity=1.0):
    """Runs a mask together into a liquid: bright where it is thin, dark where it pools, with a glint."""
    liquid = smoothstep(0.3, 0.55, frame.blur(mask, 0.6))
    thin, pooled = (rgb(colour) for colour in colours)
    depth = smoothstep(0.4, 1.1, frame.blur(liquid, 3) + 0.14 * frame.noise(2, 8))[..., None]
    down, across = np.gradient(frame.blur(liquid, 1.1) * frame.density)
    facing = (down * 0.85 + across * 0.5)[..., None]
    colour = (thin + (pooled - thin) * depth) * (1 + 1.6 * np.minimum(facing, 0)) + 0.4 * smoothstep(0.2, 0.36, facing)
    frame.paint(liquid * opacity, colour)


def splash(frame, age, reach, seed, drops):
    """A sheet of ichor that bursts outward, tears into strings and falls as drops."""
    fade = smoothstep(1.1, 0.6, age)
    age = 0.09 + 0.62 * age
    grown = 1 - 0.85 * np.exp(-5 * age)
    centred = np.hypot(frame.x, frame.y + reach * 0.22 * age ** 2) / (reach * grown)
    mist = smoothstep(0.95, 0.1, centred + 0.13 * frame.noise(seed, reach / 4, 5))
    frame.paint(mist * 0.62 * (1 - age) * fade, "#7FA82C")

    random = np.random.default_rng(seed)
    lobes = sum(np.sin(frame.angle * count + random.uniform(0, 6.3)) for count in (3, 5, 8, 13)) / 4
    sheet = smoothstep(0.02, -0.02, centred - 0.42 - 0.3 * lobes)
    torn = smoothstep(-0.1, 0.1, frame.noise(seed + 1, reach / 6, 2) + 1.6 + 2 * centred - 8 * age)
    strings = frame.strokes(flights(seed, drops // 3, age + 0.06, reach, reach / 9, trail=0.36 * (1 - age)))
    spray = frame.strokes(flights(seed + 2, drops, age + 0.06, reach * 1.05, reach / 17, trail=0.07))
    _paint_wet(frame, np.maximum.reduce([sheet * torn, strings, spray]), ICHOR, fade)
    frame.burn(1.2 * smoothstep(0.18, 0.09, age) * np.clip(1 - frame.distance / (reach * (0.42 + 0.3 * lobes)), 0, 1))


def claw_marks(frame, seed, claws, tilt):
    random = np.random.default_rng(seed)
    along = frame.x * np.sin(tilt) + frame.y * np.cos(tilt)
    across = frame.x * np.cos(tilt) - frame.y * np.sin(tilt) + along ** 2 / 520 - 6
    gashes = np.full(frame.shape, -9, np.float32)
    for place in np.arange(claws) - (claws - 1) / 2:
        taper = 1 - ((along - random.normal(0, 7)) / (92 - 12 * abs(place))) ** 2
        gashes = np.maximum(gashes, taper * random.uniform(6, 8.5) - np.abs(across - place * (27 - along / 20)))
    gashes += frame.noise(seed, 5, 3) * 0.9
    frame.paint(frame.blur(smoothstep(-5, 0, gashes), 4) * (0.62 + 0.14 * frame.noise(seed, 9)), "#9A120E")
    drops = frame.strokes(flights(seed, 60, 0.55, 100, 4.2, gravity=0.1, trail=0.08))
    _paint_wet(frame, np.maximum(smoothstep(-0.5, 0.5, gashes), drops), BLOOD)
    frame.paint(smoothstep(2.5, 6, gashes) * 0.85, "#1E0304")


def blood_splat(frame, seed):
    blot = smoothstep(1, -1, frame.distance - 30 - 8 * frame.noise(seed, 16, 3))
    frame.paint(smoothstep(85, 10, frame.distance + 12 * frame.noise(seed, 14, 5)) * 0.5, "#9A120E")
    fingers = frame.strokes(flights(seed, 30, 0.5, 100, 9, gravity=0.1, trail=0.8))
    drops = frame.strokes(flights(seed + 1, 90, 0.6, 108, 5, gravity=0.1, trail=0.05))
    _paint_wet(frame, np.maximum.reduce([blot, fingers, drops]), BLOOD, 0.93)


def bloodied_edges(frame):
    """Closes in from the screen's border and leaves the middle clear to aim through."""
    edge = ((frame.x / frame.width * 2) ** 4 + (frame.y / frame.height * 2) ** 4) ** 0.25
    frame.paint(smoothstep(0.62, 1.18, edge + 0.03 * frame.noise(1, 90, 6)) * 0.74, "#A8140E")
    pools = smoothstep(1.04, 1.06, edge + 0.055 * frame.noise(2, 70, 5))
    specks = smoothstep(3.3, 3.5, frame.noise(3, 10, 2) + 2 * smoothstep(0.6, 1.05, edge)) * (edge > 0.7)
    _paint_wet(frame, np.maximum(pools, specks), ("#8E120E", "#3A0506"), 0.7)
