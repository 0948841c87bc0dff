"""Fire, smoke and the glow of lamps, painted into a render and hidden by whatever stands before them."""

import numpy as np

from scenes.noise import fractal, linear, mix, ramp, sample


class Patch:
    """The pixels around a point of the world, with their offsets from it in metres."""

    def __init__(self, shot, light, point, reach, below, above):
        column, row, self.depth = shot.view.project(point)
        scale = shot.view.focal / self.depth
        left, right = np.clip([column - reach * scale, column + reach * scale], 0, shot.view.width).astype(int)
        top, bottom = np.clip([row - above * scale, row + below * scale], 0, shot.view.height).astype(int)
        rows, columns = np.mgrid[top:bottom, left:right].astype(np.float32)
        self.x, self.z = (columns - column) / scale, (row - rows) / scale
        self.light = light[top:bottom, left:right]
        self.gap = shot.depth[top:bottom, left:right] - self.depth
        self.haze = shot.mood.haze(shot.view.ray(column, row))
        self.phase = point[0] * 0.37 + point[1] * 0.11

    def seen(self, softness):
        return ramp(self.gap, -softness, 0)


def halo(shot, light, point, colour, radius, power=1.0):
    patch = Patch(shot, light, point, *[radius * 3] * 3)
    distance = np.hypot(patch.x, patch.z) / radius
    strength = ramp(distance, 3, 0.5) / (1 + 14 * distance ** 2) * patch.seen(radius * 3)
    patch.light += linear(colour, power) * strength[..., None]


def beam(shot, light, point, colour, length, angle, spread=0.25, power=0.3):
    """A cone of light in the haze, `angle` degrees anticlockwise from the right."""
    patch = Patch(shot, light, point, *[length] * 3)
    cos, sin = np.cos(np.radians(angle)), np.sin(np.radians(angle))
    along = np.maximum(patch.x * cos + patch.z * sin, 1e-4) / length
    across = (patch.z * cos - patch.x * sin) / length / (along * spread + 0.006)
    dust = 1 + 0.15 * sample(fractal(40), patch.x / length * 0.3, patch.z / length * 0.3)
    strength = ramp(abs(across), 1, 0.3) * ramp(along, 1, 0) * ramp(along, 0, 0.02) / (0.4 + 3 * along)
    patch.light += linear(colour, power) * (strength * dust * patch.seen(3))[..., None]


def fire(shot, light, point, size):
    patch = Patch(shot, light, point, size * 1.2, size * 0.4, size * 3.5)
    x, z = patch.x / size, patch.z / size
    tongues = sample(fractal(41, falloff=1.7, lowest=6), x * 0.2 + patch.phase, z * 0.08)
    sway = 0.09 * z * sample(fractal(42, falloff=2.2), x * 0.1, z * 0.2 + patch.phase)
    heat = 1.05 - ((x + sway) / 0.52) ** 2 - 0.62 * z + 0.22 * tongues * (0.7 + z)
    heat *= ramp(z + 0.05 * tongues - x * x * 0.5, -0.2, 0.15)
    heat = np.clip(heat, 0, 1.2) * patch.seen(size) * ramp(z, 3.4, 2)
    sparks = ramp(sample(fractal(43, falloff=0), x * 0.025 + patch.phase, z * 0.012), 2.3, 2.7)
    heat = np.maximum(heat, 0.6 * sparks * ramp(abs(x), 1.1, 0.3) * ramp(z, 0, 1) * patch.seen(size))
    patch.light *= 1 - 0.7 * ramp(heat, 0, 0.3)[..., None]
    patch.light += np.stack([3.0 * heat, 1.05 * heat ** 2, 0.16 * heat ** 4], -1)
    halo(shot, light, np.add(point, (0, 0, size * 0.6)), "#FF7A28", size * 1.6, 0.35)


def smoke(shot, light, point, height, drift=0.35, colour="#26262A", density=0.9):
    patch = Patch(shot, light, point, height * (0.5 + abs(drift)), 0, height)
    x, z = patch.x / height, np.maximum(patch.z / height, 0)
    u, v = x * 0.3 + patch.phase, z ** 0.8 * 0.36
    field = fractal(44, falloff=1.9, lowest=9)
    billows = sample(field, u, v)
    off_axis = (x - drift * z ** 1.6) / (0.025 + 0.2 * z)
    body = ramp(1 - abs(off_axis) + 0.24 * billows, 0, 0.6) * ramp(z, 1, 0.35) * ramp(z, 0, 0.04)
    lit = ramp(billows - sample(field, u + np.copysign(0.005, shot.mood.sun_bearing), v), -0.3, 1.2)
    shade = linear(colour) * (0.7 + 0.9 * lit[..., None]) + linear(shot.mood.glow, 0.05) * lit[..., None]
    shade += (patch.haze - shade) * (1 - np.exp(-patch.depth / shot.mood.visibility)) * 0.55
    patch.light[:] = mix(patch.light, shade, body * density * patch.seen(1))


def paint_effects(shot, light):
    """Paints the shot's effects from the farthest to the nearest."""
    painters = {painter.__name__: painter for painter in (halo, beam, fire, smoke)}
    for effect in sorted(shot.effects, key=lambda effect: -effect["point"][1]):
        options = dict(effect)
        painters[options.pop("kind")](shot, light, **options)
