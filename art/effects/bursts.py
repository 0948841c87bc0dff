"""Explosions, bullet strikes and muzzle flashes. `age` runs from 0 to 1 over an effect."""

import numpy as np
from scipy import ndimage

from common.noise import fractal, smoothstep
from effects.clouds import paint_cloud


def flights(seed, count, age, reach, width, fan=np.pi, gravity=0.3, trail=0.16):
    """Strokes for things thrown from the origin, up to `fan` either side of straight up."""
    random = np.random.default_rng(seed)
    strokes = []
    for _ in range(count):
        angle, speed, life = random.uniform(-fan, fan), random.uniform(0.25, 1), random.uniform(0.6, 1.15)
        girth = width * random.uniform(0.3, 1) * (1.25 - speed * 0.6)
        times = np.array([[max(age - trail * (1.1 - age), 0)], [age]])
        path = (np.sin(angle), np.cos(angle)) * (1 - np.exp(-3.6 * times)) * speed - times ** 2 * (0, gravity)
        if age < life:
            strokes.append((*(path * reach), girth * (1 - (age / life) ** 3)))
    return strokes


def _sparks(frame, strokes):
    mask = frame.strokes(strokes)
    frame.burn(mask * 0.75 + frame.blur(mask, 1.5) * 0.7)


def _flare(frame, radius, strength=1.0):
    spikes = 1 + 0.22 * np.sin(frame.angle * 7 + 1) * np.sin(frame.angle * 4) + 0.1 * np.sin(frame.angle * 17)
    frame.burn(strength * 1.3 * np.clip(1 - frame.distance / (radius * spikes), 0, 1) ** 1.6)


def explosion(frame, age, radius, seed, grounded=True):
    """A fireball that swells to `radius`, rises and burns out to soot; on the ground it drives dust before it."""
    random = np.random.default_rng(seed)
    size = radius * (1 - 0.62 * np.exp(-4.2 * age))
    rise = radius * ((0.18 + 0.62 * age) if grounded else 0.2 * age)
    frame.paint(smoothstep(size * 1.3, 0, np.hypot(frame.x, frame.y - rise)) * (1 - age) ** 2, "#FF8A28")
    if grounded:
        skirt = [(np.cos(turn) * size * 0.74, -size * (0.2 + 0.1 * np.sin(turn)), -np.sin(turn) * size * 0.6,
                  size * random.uniform(0.11, 0.22)) for turn in np.linspace(0, 2 * np.pi, 40)]
        paint_cloud(frame, skirt, size, "#75624E", 0, 0.2 + age * 0.4, 0.4 * (1.1 - age))
    directions = random.normal(size=(26, 3))
    directions *= random.uniform(0.35, 0.66, (26, 1)) / np.linalg.norm(directions, axis=1, keepdims=True)
    puffs = [(x * size, y * size * 0.9 + rise, z * size, size * random.uniform(0.2, 0.38)) for x, y, z in directions]
    puffs.append((0, rise, 0, size * 0.55))
    if grounded:
        puffs += [(random.normal(0, size * 0.07), y, 0, size * 0.3) for y in np.linspace(-0.08 * size, rise, 5)]
    paint_cloud(frame, puffs, size, "#57514C", 0.86 - 1.45 * age, age ** 3 * 0.55,
                min(1, 2.6 * (1.04 - age)) ** 2, rise * 1.2)
    fan = 1.5 if grounded else np.pi
    frame.paint(frame.strokes(flights(seed, 18, age + 0.12, radius * 1.4, radius / 34, fan, trail=0.06)), "#1E1814")
    _sparks(frame, flights(seed + 1, 50, age + 0.1, radius * 1.3, radius / 48, fan))
    _flare(frame, size * 1.45, smoothstep(0.22, 0, age))


def ground_strike(frame, age):
    """A bullet kicks up a spout of grit that sags into dust."""
    random = np.random.default_rng(3)
    grown = 1 - 0.8 * np.exp(-5 * age)
    spout = [(random.normal(0, 3 + 7 * along) * grown, along * 74 * grown - 10 * age ** 2 * along, random.normal(0, 5),
              (5 + 8 * along + 8 * age) * grown) for along in np.linspace(0, 1, 18)]
    skirt = [(x * grown, 2, random.normal(0, 8), (7 + 5 * age) * grown) for x in np.linspace(-28, 28, 9)]
    paint_cloud(frame, spout + skirt, 36 * grown, "#C2AE90", 0, 0.3 + age * 0.4, 0.36 * (1.04 - age) ** 1.3, age * 20)
    frame.paint(frame.strokes(flights(4, 24, age, 100, 3.4, 0.55, 0.5, 0.04)), "#2E251E")
    _sparks(frame, flights(5, 9, age * 2.4 + 0.1, 64, 1.6, 0.9))
    _flare(frame, 24, smoothstep(0.25, 0, age))


def ricochet(frame, age):
    random = np.random.default_rng(8)
    puffs = [(*random.normal(0, 4 + 6 * age, 3), 6 + 7 * age) for _ in range(9)]
    paint_cloud(frame, puffs, 16 + 12 * age, "#B8B2A6", 0, 0.2 + age * 0.4, 0.4 * (1.1 - age))
    _sparks(frame, flights(2, 26, 0.16 + age * 0.7, 46, 2.3, gravity=0.2, trail=0.3))
    _flare(frame, 30 - 14 * age, smoothstep(0.9, 0, age))


def shock_ring(frame, age):
    radius = 58 * (1 - 0.9 * np.exp(-3 * age))
    ring = np.exp(-((frame.distance - radius + 1.2 * frame.noise(1, 10)) / (6 - 4 * age)) ** 2)
    frame.burn(ring * (1 - age))
    _sparks(frame, flights(6, 20, age + 0.05, 60, 2.4, gravity=0))
    _flare(frame, 44, smoothstep(0.5, 0, age))


def muzzle_flash(frame, step, seed, petals, heading):
    """Seen from behind the gun: jets around the muzzle, and a longer tongue towards `heading` (radians)."""
    random = np.random.default_rng(seed)
    reach = frame.width / 2 * (0.8, 0.96, 0.9)[step]
    streaks = fractal(random, (48, 360), (22, 9), 3)
    along = ndimage.map_coordinates(streaks, [frame.distance / reach * 30, np.degrees(frame.angle) % 360],
                                    order=1, mode="grid-wrap")
    turns = random.uniform(0, 6.3) + np.arange(petals) * 2 * np.pi / petals + random.normal(0, 0.1, petals)
    jets = [(turn, random.uniform(0.62, 0.9), 0.12) for turn in turns] + [(heading, 1.0, 0.24)]
    body = 1 - frame.distance / (reach * 0.46)
    for turn, length, width in jets:
        ahead = frame.distance * np.cos(frame.angle - turn) / (reach * length)
        aside = frame.distance * np.sin(frame.angle - turn) / (reach * width * np.clip(1.35 - ahead, 0.1, 1))
        body = np.maximum(body, 0.85 * (1 - np.hypot((ahead - 0.42) / 0.58, aside)))
    turbulence = 0.075 * along + (0.06, 0.11, 0.17)[step] * frame.noise(seed, 17)
    heat = np.clip(body + turbulence + (0.14, 0.04, -0.3)[step], 0, 1) * (0.86, 0.72, 0.75)[step]
    frame.paint(smoothstep(reach, 0, frame.distance) ** 1.5 * (0.75, 0.55, 0.16)[step], "#FF9430")
    frame.burn(frame.blur(heat, 0.7) + frame.blur(heat, 7) * 0.3)
    _sparks(frame, flights(seed, 16, 0.3 + 0.2 * step, frame.width * 0.5, 2.6, gravity=0))
    _flare(frame, reach * 0.62, (1.2, 0.8, 0)[step])
