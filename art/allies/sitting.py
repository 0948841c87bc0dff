"""A sitting: one person, photographed in several poses."""

import pickle
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from allies.posing import Pose, Puppet, gun_place, unit
from common.blender import run_blender


@dataclass(frozen=True)
class Camera:
    """`target` appears at `centre`, from the bottom left, at `zoom` pixels a centimetre."""
    eye: tuple
    target: tuple
    zoom: float
    size: tuple
    centre: tuple

    @property
    def focal(self):
        return self.zoom * np.linalg.norm(np.subtract(self.target, self.eye))

    def project(self, point):
        forward = unit(np.subtract(self.target, self.eye))
        right = unit(np.cross(forward, (0, 1, 0)))
        offset = np.subtract(point, self.eye)
        return self.centre + np.array((right, np.cross(right, forward))) @ offset * self.focal / (forward @ offset)


@dataclass(frozen=True)
class Photo:
    """Each of `lights` is (direction to it, colour, strength)."""
    path: Path
    pose: Pose
    camera: Camera
    lights: tuple
    ambience: float = 0.4


def photograph(person, photos):
    puppet = Puppet(person)
    takes = [(photo, puppet.posed(photo.pose), gun_place(person.weapon, photo.pose)) for photo in photos]
    job = photos[0].path.with_suffix(".job")
    job.write_bytes(pickle.dumps((puppet.pieces, person.weapon, takes)))
    run_blender(Path(__file__).with_name("render.py"), job)
    job.unlink()
