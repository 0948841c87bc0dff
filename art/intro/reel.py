"""Builds the intro's armature: shots made of layers that a moving camera sees at different depths.

Every shot ends as a still comic panel, which the game holds for a moment and the next part fades away.
"""

from contextlib import contextmanager

import numpy as np

FRAMES = 340
FREEZE = FRAMES - 22  # Where the picture starts to close in to a panel.
CHANGE = 18  # Frames in which the panel before fades out.
# The game stands the armature at (-200, -150).
SCREEN_CENTRE = (768, 470)
WIDE, PANEL = (572, 262), (470, 236)  # Half the opening, while a shot runs and once it is a panel.
PANEL_SCALE = 0.9
BORDER = 4


def keys(channel, *pairs, ease="smooth"):
    """Keys of one channel from (frame, value) pairs."""
    return [{"frame": round(frame), channel: value, "ease": ease} for frame, value in pairs]


def sized(*pairs, ease="smooth"):
    return keys("scaleX", *pairs, ease=ease) + keys("scaleY", *pairs, ease=ease)


def travel(*stops, ease="smooth"):
    """Keys from (frame, x, y) stops."""
    return [{"frame": round(frame), "x": x, "y": y, "ease": ease} for frame, x, y in stops]


def _merged(track):
    """One key a frame for each manner of easing, in order."""
    merged = {}
    for key in track:
        merged.setdefault((key["frame"], key.get("ease", "linear")), {}).update(key)
    return [merged[at] for at in sorted(merged)]


class Reel:
    """Bones are drawn in the order in which they are made, and their places count from the middle of the screen."""

    def __init__(self):
        self.bones = [{"name": "screen", "x": SCREEN_CENTRE[0], "y": SCREEN_CENTRE[1]}]
        self.parts = []
        self.random = np.random.default_rng(3)
        self._parent = "screen"
        self._camera = []
        self._shots = []

    def bone(self, picture=None, at=(0, 0), track=(), scale=1.0, light=False, **channels):
        """Adds a bone to the current group and answers its name. `scale` is one number or two."""
        name = f"{picture or 'group'} {len(self.bones)}"
        scale_x, scale_y = np.broadcast_to(scale, 2).astype(float)
        bone = {"name": name, "parent": self._parent, "x": float(at[0]), "y": float(at[1]), "scaleX": scale_x,
                "scaleY": scale_y, "z": len(self.bones), **channels}
        self.bones.append(bone | ({"picture": picture} if picture else {}) | ({"blend": "add"} if light else {}))
        if track:
            self.parts[-1][name] = list(track)
        return name

    @contextmanager
    def group(self, **options):
        outer, self._parent = self._parent, self.bone(**options)
        yield self._parent
        self._parent = outer

    @contextmanager
    def shot(self, camera, jolts=()):
        """One part. `camera` is (frame, x, y, zoom) stops, and each of `jolts` is (frame, strength)."""
        self.parts.append({})
        self._camera = camera
        shake = [(0, 0, 0)]
        for frame, strength in jolts:
            shake += [(frame + 2 * beat, *self.random.uniform(-1, 1, 2) * strength * share)
                      for beat, share in enumerate((0, 1, 0.6, 0))]
        with self.group(opacity=0, track=travel(*shake) + sized((FREEZE, 1), (FRAMES, PANEL_SCALE))
                        + keys("opacity", (0, 0), (CHANGE, 1), ease="step")) as name:
            self._shots.append(name)
            yield

    def layer(self, nearness=1.0):
        """A group that follows the camera `nearness` times as much as the backdrop does."""
        first = self._camera[0][3]
        track = []
        for frame, x, y, zoom in self._camera:
            scale = first * (zoom / first) ** nearness
            track += travel((frame, -x * nearness * scale, -y * nearness * scale)) + sized((frame, scale))
        return self.group(track=track)

    def armature(self, name, pictures):
        self._hold_panels()
        self._add_frame()
        animations = {f"Animation{number}": {"frames": FRAMES, "loop": False, "events": [[FRAMES, "lv1"]],
                                             "tracks": {bone: _merged(track) for bone, track in tracks.items()}}
                      for number, tracks in enumerate(self.parts, 1)}
        return {"name": name, "size": [2 * half for half in SCREEN_CENTRE], "pictures": pictures, "bones": self.bones,
                "animations": animations}

    def _hold_panels(self):
        """Makes each shot's last moment its pose at rest, so that the next part can show it without keys."""
        for bone in self.bones:
            for tracks in self.parts:
                for key in _merged(tracks.get(bone["name"], ())):
                    if key["frame"] <= FRAMES:
                        bone |= {channel: key[channel] for channel in key.keys() - {"frame", "ease"}}
            if bone["name"] in self._shots:
                bone["opacity"] = 0
        for shot, next_part in zip(self._shots, self.parts[1:]):
            next_part[shot] = keys("opacity", (0, 1), (CHANGE, 0), ease="step")

    def _add_frame(self):
        """Black bars round the opening, their bone-coloured edges, and the curtain that fades shots in and out."""
        def in_every_part(bone, track):
            for tracks in self.parts:
                tracks[bone] = track

        sides = [(axis, sign) for axis in (0, 1) for sign in (-1, 1)]
        for picture, depth in (("paper", 0), ("black", BORDER)):
            for axis, sign in sides:
                bar = self.bone(picture, scale=400)
                panel, wide = (sign * (half[axis] + depth + 800) for half in (PANEL, WIDE))
                track = keys("xy"[axis], (CHANGE - 1, panel), (CHANGE, wide), (FREEZE, wide), (FRAMES, panel))
                if picture == "paper":
                    track += keys("opacity", (CHANGE - 1, 1), (CHANGE, 0), (FREEZE, 0), (FREEZE + 6, 1))
                in_every_part(bar, track)
        curtain = self.bone("black", scale=400)
        in_every_part(curtain, keys("opacity", (0, 0), (CHANGE - 2, 1), (CHANGE, 1), (CHANGE + 30, 0)))
        self.parts[0][curtain] = keys("opacity", (CHANGE, 1), (CHANGE + 45, 0))
