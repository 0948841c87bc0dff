"""Nudges each pose of a table until the drawn figure just fills that pose's bounds."""

from dataclasses import replace

import numpy as np
from scipy.optimize import least_squares
from scipy.spatial import ConvexHull

from monsters.drawing import DENSITY
from monsters.targets import BOUNDS, fixed_outline, head_centres

_MOST_STRETCH = 1.08
_STRETCH_STIFFNESS = 70


def fitted_poses(walker, cutouts):
    """Answers {pose number: Pose} with nothing left to default."""
    hulls = {name: _hull(cutout) for name, cutout in cutouts.items() if name != "shadow"}
    poses = {}
    for number, (head, bounds) in enumerate(zip(head_centres(walker.model), BOUNDS[walker.model]), 1):
        pose = walker.poses.get(number) or walker.gait.pose(number - 7, head, bounds)
        pose = replace(pose, head=pose.head or head)
        pose = replace(pose, waist=pose.waist or walker.rig.waist_under(pose.head, pose.feet))
        # A pose with a fixed outline is matched to it by eye.
        poses[number] = pose if fixed_outline(walker.model, number) else _fit(walker.rig, pose, hulls, bounds)
    return poses


def _hull(cutout):
    rows, columns = np.nonzero(np.asarray(cutout.image.getchannel("A")) > 127)
    points = np.stack([columns - cutout.pivot[0], cutout.pivot[1] - rows], 1) / DENSITY
    corners = points[ConvexHull(points).vertices]
    return np.vstack([corners.T, np.ones(len(corners))])


def _fit(rig, pose, hulls, bounds):
    written, stiffness = pose.numbers(), pose.stiffness()

    def errors(change):
        bones = [bone for name, bone in rig.place(pose.with_numbers(written + change / stiffness)).items()
                 if name != "shadow"]
        x, y, _ = np.hstack([bone.matrix() @ hulls[bone.picture] for bone in bones])
        beyond = np.array((bounds[0] - x.min(), x.max() - bounds[1], bounds[2] - y.min(), y.max() - bounds[3]))
        stretch = [max(bone.scaleY - max(bone.scaleX, _MOST_STRETCH), 0) * _STRETCH_STIFFNESS for bone in bones]
        return np.concatenate([np.where(beyond > 0, 1.3, 0.7) * beyond, change, stretch])

    change = least_squares(errors, np.zeros_like(written), max_nfev=25).x
    return pose.with_numbers(written + change / stiffness)
