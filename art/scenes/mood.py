"""The light and weather of a picture, and the sky that goes with them."""

import math
from dataclasses import dataclass

import numpy as np

from scenes.noise import fractal, linear, mix, ramp, sample


@dataclass(frozen=True)
class Mood:
    """Angles are degrees; the sun's bearing runs clockwise from straight ahead."""

    sun_bearing: float
    sun_height: float
    sun: str = "#FFB070"
    sun_power: float = 7
    glow: str = "#FF9A48"  # The horizon under the sun.
    dusk: str = "#8E8F8C"  # The horizon away from it.
    zenith: str = "#27566A"
    cloud: str = "#34444F"
    cover: float = 0.35  # From -1, clear, to 1, overcast.
    fill: str = "#86B9CC"  # The sky behind the viewer, which lights the shadows.
    fill_power: float = 1.0
    bank: float = 1.7  # The warm light from behind one shoulder, against the fill.
    visibility: float = 210  # Metres over which haze takes two thirds of the light.
    ground_mist: float = 0.22
    shafts: float = 0.22
    wetness: float = 0.5
    glare: float = 1.1  # Reflections stay under this, or the sun on wet ground would swallow the monsters.
    exposure: float = 1.0
    seed: int = 0

    def to_sun(self):
        bearing, height = math.radians(self.sun_bearing), math.radians(self.sun_height)
        return np.array([math.sin(bearing) * math.cos(height), math.cos(bearing) * math.cos(height),
                         math.sin(height)], np.float32)

    def sunward(self, rays, tightness):
        """1 towards the sun, falling off around it."""
        return np.exp((rays @ self.to_sun() - 1) * tightness)

    def clear_sky(self, rays):
        height = np.maximum(rays[..., 2], 0)
        near = self.sunward(rays, 4)
        horizon = mix(linear(self.dusk), linear(self.glow, 1.15), near)
        sky = mix(linear(self.zenith), horizon, np.exp(-(height / (0.11 + 0.08 * near)) ** 1.4))
        return sky + linear(self.sun, 0.7) * self.sunward(rays, 160)[..., None]

    def haze(self, rays):
        """The colour that distance takes on."""
        shadowed = linear(self.dusk, 0.35) + linear(self.zenith, 0.8)
        return mix(shadowed, linear(self.glow, 0.95), self.sunward(rays, 11) * 0.9)

    def sky(self, rays):
        """The clear sky under a deck of clouds whose sunward edges catch the light."""
        reach = 0.06 / (np.maximum(rays[..., 2], 0) + 0.1)
        u, v = rays[..., 0] * reach * 0.8, rays[..., 1] * reach
        field = fractal(100 + self.seed, falloff=1.78, lowest=3)
        wisps = 0.09 * sample(fractal(99, falloff=1.3), u * 2.3, v * 1.1)
        depth = sample(field, u, v) + wisps + self.cover
        step = self.to_sun() * 0.004
        edge = ramp(depth - self.cover - sample(field, u + step[0], v + step[1]), -0.25, 0.8)
        lit = (0.7 * edge + 0.5 * ramp(depth, 0.8, -0.1)) * (0.16 + 1.1 * self.sunward(rays, 6))
        lit *= 1 - 0.6 * ramp(rays[..., 2], 0.2, 0.5)
        clouds = linear(self.cloud) + linear(self.glow) * lit[..., None]
        disc = ramp(rays @ self.to_sun(), 0.99978, 0.99988)
        clear = self.clear_sky(rays) + linear(self.sun, self.sun_power) * disc[..., None]
        parted = ramp(rays[..., 2], 0.02, 0.2) * (1 - self.sunward(rays, 500))
        sky = mix(clear, clouds, ramp(depth, -0.15, 0.4) * parted * 0.92)
        return mix(sky, self.haze(rays), ramp(rays[..., 2], 0.06, -0.03))

    def surroundings(self, width=1024):
        """The whole sky as an equirectangular picture, bottom row first, to light a render."""
        rows, columns = np.mgrid[:width // 2, :width].astype(np.float32) + 0.5
        height, turn = (rows / width * 2 - 0.5) * np.pi, (0.5 - columns / width) * 2 * np.pi
        rays = np.stack([np.cos(turn) * np.cos(height), np.sin(turn) * np.cos(height), np.sin(height)], -1)
        unseen = ramp(rays[..., 1], 0.62, 0.2)
        # A bank of sunlit cloud behind one shoulder gives shape to what the sun itself leaves in shadow.
        bank = np.exp((rays @ (math.copysign(0.68, self.sun_bearing), -0.55, 0.48) - 1) * 9)
        fill = (linear(self.fill, 0.85) + linear("#FFD0A0", self.bank) * bank[..., None]) * self.fill_power
        return mix(np.minimum(self.sky(rays), 2), fill, unseen)
