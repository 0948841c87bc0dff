"""Strings poses into animations, and animations into armatures."""

from dataclasses import dataclass, field

import numpy as np
from scipy.interpolate import PchipInterpolator

# (pose, frames taken to reach it): a slow wind-up, a fast blow, and over well within the second between two attacks.
_ATTACK = ((1, 0), (2, 10), (3, 12), (4, 7), (5, 5), (6, 9), (1, 9))
_TOLERANCES = {"x": 0.3, "y": 0.3, "rotation": 0.7, "scaleX": 0.01, "scaleY": 0.01, "opacity": 0.03}


@dataclass
class Clip:
    frames: list  # {bone: Placement} for every frame, the last included.
    loop: bool = False
    events: list = field(default_factory=list)
    exact: list = field(default_factory=list)  # The frames that hit shapes are traced from.


def walker_clips(walker, poses):
    steps = [(number, walker.pace) for number in walker.walk[1:] + (1,)]
    walk = _numbered_clip(walker.rig, poses, [(1, 0), (1, 1)] + steps, {})
    # An outline holds until the next is announced, so announcing each a little early keeps it closer to the figure.
    early = [[frame - walker.pace // 4, name] for frame, name in walk.events if name != "1"]
    walk.loop, walk.events = True, [[0, "1"]] + early
    clips = {
        "Walk_action": walk,
        "Attack_action": _numbered_clip(walker.rig, poses, _ATTACK, {walker.blow: "Attack_action_callback"},
                                        "Attack_end"),
        "Death_action": Clip(_in_betweens(walker.rig, walker.rig.fall(poses[1], walker.falls_to))),
    }
    if walker.hop:
        steps = [(walker.hop[0][0], 0), *walker.hop[1:]]
        clips["Jump_action"] = _numbered_clip(walker.rig, poses, steps, {walker.take_off: "Jump_action_callback"},
                                              "Jump_end")
    return clips


def _numbered_clip(rig, poses, steps, cues, ending=None):
    """Announces each pose by its number as it is reached; `cues` follow the numbers that they are listed under."""
    keys = list(zip(np.cumsum([frames for _, frames in steps]).tolist(), [number for number, _ in steps]))
    events = [[frame, name] for frame, number in keys for name in (str(number), cues.get(number)) if name]
    frames = _in_betweens(rig, [(frame, poses[number]) for frame, number in keys])
    if ending:
        events.append([len(frames), ending])
        frames += frames[-1:] * 2
    return Clip(frames, events=events, exact=[frame for frame, _ in keys])


def _in_betweens(rig, keys):
    times = np.array([frame for frame, _ in keys])
    path = PchipInterpolator(times, [pose.numbers() for _, pose in keys])
    return [rig.place(keys[np.argmin(np.abs(times - frame))][1].with_numbers(path(frame)))
            for frame in range(times[-1] + 1)]


def armature(name, size, clips, pictures):
    rest = next(iter(clips.values())).frames[0]
    return {
        "name": name,
        "size": size,
        "pictures": pictures,
        "bones": [{"name": bone, **{channel: value if channel == "picture" else float(value)
                                    for channel, value in placement._asdict().items()}}
                  for bone, placement in rest.items()],
        "animations": {title: {"frames": len(clip.frames) - 1, "loop": clip.loop, "events": clip.events,
                               "tracks": {bone: _track(clip, bone) for bone in rest}}
                       for title, clip in clips.items()},
    }


def _track(clip, bone):
    placements = [frame[bone] for frame in clip.frames]
    keys = {}
    for channel, tolerance in _TOLERANCES.items():
        values = np.array([getattr(placement, channel) for placement in placements], float)
        if channel == "rotation":
            values = np.unwrap(values, period=360)
        for frame in _needed_frames(values, tolerance, clip.exact):
            keys.setdefault(frame, {})[channel] = round(values[frame], 1 if tolerance > 0.1 else 2)
    for frame, placement in enumerate(placements):
        if frame == 0 or placement.picture != placements[frame - 1].picture:
            keys.setdefault(frame, {})["picture"] = placement.picture
    return [{"frame": frame, **keys[frame]} for frame in sorted(keys)]


def _needed_frames(values, tolerance, exact):
    """The fewest keys, roughly, between which straight lines stay within `tolerance`."""
    if np.ptp(values) < tolerance:
        return [0]
    kept = sorted({0, len(values) - 1, *exact})
    while True:
        errors = np.abs(np.interp(range(len(values)), kept, values[kept]) - values)
        if errors.max() <= tolerance:
            return kept
        kept = sorted(kept + [int(errors.argmax())])
