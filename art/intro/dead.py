"""The dead as the intro shows them: the game's own monsters, darkened to stand against the light."""

import json

import numpy as np
from PIL import Image

from common.paths import asset
from intro.reel import FRAMES

FOLDER = "CUI/Armature"
DOCKER, SAILOR, FISHWIFE, NURSE = MODELS = ("monster1", "monster2", "monster3", "monster4")
HEIGHT = 205
# The pixels a unit that the intro keeps of the game's four. Only the docker comes close.
GAME_DENSITY = 4
DENSITY = {DOCKER: 4, SAILOR: 2, FISHWIFE: 2, NURSE: 2}
SHADE = (0.6, 0.59, 0.54)
HAZE = (0.012, 0.014, 0.016)
SHADOW_DEPTH = 1.8
KEY_SPACING = 5
AT_REST = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "opacity": 1, "z": 0}


def _armature(model):
    return json.loads(asset(f"{FOLDER}/pelterno_{model}.armature.json").read_text())


def _darkened(image):
    """Only what is nearly white-hot, such as eyes, keeps its light."""
    pixels = np.asarray(image, np.float32) / 255
    colour = pixels[..., :3]
    burning = np.clip((colour[..., :2].min(2, keepdims=True) - 0.9) * 12, 0, 1)
    pixels[..., :3] = colour * burning + (colour * SHADE + HAZE) * (1 - burning)
    return Image.fromarray((pixels * 255).round().astype(np.uint8))


def _deepened(shadow):
    """A contact shadow as dark as the intro's haze and glows need. The game keeps its own under half opaque, so
    that it counts as no part of what a shot can hit; nothing is shot here."""
    alpha = np.asarray(shadow.getchannel("A"), np.float32)
    shadow.putalpha(Image.fromarray(np.minimum(alpha * SHADOW_DEPTH, 235).astype(np.uint8)))
    return shadow


def cutouts():
    """{name: (image, pivot)} for every part of the models that appear."""
    parts, pages = {}, {}
    for model in MODELS:
        shrink = GAME_DENSITY // DENSITY[model]
        for name, picture in _armature(model)["pictures"].items():
            if picture["file"] not in pages:
                pages[picture["file"]] = Image.open(asset(f"{FOLDER}/{picture['file']}")).convert("RGBA")
            x, y, width, height = picture["rect"]
            image = _darkened(pages[picture["file"]].crop((x, y, x + width, y + height))).reduce(shrink)
            if name == "shadow":
                image = _deepened(image)
            parts[f"{model} {name}"] = image, tuple(np.divide(picture["pivot"], shrink))
    return parts


def walk(start, speed=1.0):
    """An act is (first frame, animation, the animation's frame then, its frames for each of ours)."""
    return start, "Walk_action", 0, speed


def lunge(start, speed=1.0):
    return start, "Attack_action", 0, speed


def fall(start):
    return start, "Death_action", 0, 1.0


def rise(start):
    """A death played slowly backwards, from the moment at which the body lies still."""
    return start, "Death_action", 32, -0.42


def _channel(bone, track, channel, moment):
    known = [(key["frame"], key[channel]) for key in track if channel in key]
    if not known:
        return bone.get(channel, AT_REST.get(channel))
    if channel in ("picture", "z"):
        return next((value for frame, value in reversed(known) if frame <= moment), known[0][1])
    return round(float(np.interp(moment, *zip(*known))), 2)


def _pose(model, armature, bone, acts, frame):
    start, name, first, speed = next((act for act in reversed(acts) if act[0] <= frame), acts[0])
    animation = armature["animations"][name]
    moment = first + max(frame - start, 0) * speed
    moment = moment % animation["frames"] if animation["loop"] else moment
    pose = {channel: _channel(bone, animation["tracks"].get(bone["name"], ()), channel, moment)
            for channel in (*AT_REST, "picture")}
    return pose | {"picture": pose["picture"] and f"{model} {pose['picture']}"}


def actor(reel, model, acts, **placing):
    """Adds a monster that plays its acts in turn. At scale 1 it stands about HEIGHT tall."""
    armature, density = _armature(model), DENSITY[model]
    with reel.group(**placing), reel.group(scale=1 / density):
        depth = len(reel.bones)
        for bone in armature["bones"]:
            poses = [_pose(model, armature, bone, acts, frame) for frame in range(0, FRAMES + 1, KEY_SPACING)]
            for pose in poses:
                pose.update(x=pose["x"] * density, y=pose["y"] * density, z=depth + pose["z"] / 100)
            moving = [channel for channel in poses[0] if any(pose[channel] != poses[0][channel] for pose in poses)]
            track = [{"frame": index * KEY_SPACING} | {channel: pose[channel] for channel in moving}
                     for index, pose in enumerate(poses)]
            reel.bone(track=track if moving else (), **poses[0])
