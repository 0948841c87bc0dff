"""A mercenary in a fight: seen from behind, aiming into the scene, with the origin on the picture's lower edge."""

from dataclasses import replace

import numpy as np
from PIL import Image

from allies.posing import Pose, carried, gun_place
from allies.sitting import Camera, Photo
from common.pictures import outlined, pack, save_armature, save_png, trim

DENSITY = 4
ORIGIN = (240, 80)  # In the render, from its bottom left.
# The game stands the origin far below the screen and magnifies the figure 3.75 times, so at the default aim
# only what lies above y 145 shows: the camera looks over the right shoulder from behind the head, and puts
# the nape there at (4, 195). The body goes on down to the knees, far below the screen's lower edge, so that
# aiming low bares no cut.
CAMERA = Camera((0, 78, 260), (0, 52, 0), 1.95 * DENSITY, (900, 1200),
                (ORIGIN[0] + 4 * DENSITY, ORIGIN[1] + 195 * DENSITY))
FACING = 144
LIGHTS = (((-0.5, 0.7, 0.7), "#DCE6F0", 2.3), ((0.8, 0.1, 0.6), "#FFD8B0", 0.9),
          ((0.75, 0.4, -0.65), "#FFA85C", 9), ((-0.85, 0.35, -0.6), "#8FD4FF", 7))
FLASH = ((0.8, 0.2, -0.25), "#FFB050", 7)
CROSS_FADE = 4


def aiming(weapon):
    if weapon.support:
        return Pose((-13, 35, 27), (-3, 9, 0), look=(7, 4, 7), stance=(5, FACING, 0), flare=0.8)
    return Pose((-6, 46, 57), (-4, 2, 0), look=(3, 0, 4), stance=(4, FACING, 0), flare=0.35)


def recoiling(weapon):
    aim = aiming(weapon)
    return replace(aim, grip=np.add(aim.grip, (0, 0.5, -2)), aim=np.add(aim.aim, (-2 if weapon.support else -9, 0, 0)))


def poses(weapon):
    tilted = Pose((-24, 31, 24), (-52, -4, -20), look=(14, -24, 0), stance=(2, FACING, 0), free_hand=(12, 4, 18))
    return {"aim": aiming(weapon), "shot": recoiling(weapon), "unload": tilted,
            "load": replace(tilted, grip=(-22, 33, 27), aim=(-36, 0, -30), look=(8, -12, 0), free_hand=(-15, 29, 38)),
            "down": Pose((-24, -4, 20), (48, 0, 0), look=(24, 8, -8), stance=(28, FACING + 8, 0),
                         free_hand=(2, 14, 19))}


def photos(ally, renders):
    return [Photo(renders / f"{ally.model}-{name}.png", pose, CAMERA, LIGHTS + ((FLASH,) if name == "shot" else ()))
            for name, pose in poses(ally.person.weapon).items()]


def _key(frame, x=0.0, y=0.0, rotation=0.0, swell=0.0, ease="smooth"):
    return {"frame": frame, "x": x, "y": y, "rotation": rotation, "scaleX": 1 + swell, "scaleY": 1 + swell,
            "ease": ease}


def _animation(keys, pictures, events=(), loop=False):
    """`pictures` are (frame, name). Each fades out over the next, which softens the change of pose."""
    ghost = [{"frame": 0, "picture": None, "opacity": 0, "ease": "step"}]
    for (_, before), (frame, _) in zip(pictures, pictures[1:]):
        ghost += [{"frame": frame, "picture": before, "opacity": 0.7},
                  {"frame": frame + CROSS_FADE, "picture": None, "opacity": 0, "ease": "step"}]
    return {"frames": keys[-1]["frame"], "loop": loop, "events": events,
            "tracks": {"root": keys, "figure": [{"frame": frame, "picture": name} for frame, name in pictures],
                       "ghost": ghost}}


def _animations(ally):
    kick, end = ally.kick, ally.reload_frames
    beats = [round(end * share) for share in (0.2, 0.4, 0.5, 0.62, 0.72, 0.86)]
    return {
        "Standby_action": _animation([_key(0), _key(50, 0.4, -1.1, 0.35), _key(100, 0, 0.2), _key(150, -0.4, -1, -0.3),
                                      _key(200)], [(0, "aim")], loop=True),
        "Attack_action": _animation([_key(0, ease="out"), _key(3, -kick, -kick, -1.1 * kick, 0.012 * kick), _key(16)],
                                    [(0, "shot"), (4, "aim")], [[16, "att_end"]]),
        "Reload_action": _animation([_key(0), _key(beats[0], -2, -8, -1.5), _key(beats[1], -2, -10, -2.2),
                                     _key(beats[2], -1, -5, -0.5), _key(beats[3], -2, -8, -1.5),
                                     _key(beats[4], -1, -4, 0.5), _key(beats[5], 0, -5), _key(end)],
                                    [(0, "aim"), (4, "unload"), (beats[1], "load"), (beats[5], "aim")],
                                    [[end, "att_end"]]),
        "Death_action": _animation([_key(0, ease="out"), _key(8, -5, -2, -5, 0.03, ease="in"), _key(30, -2, -44, 5),
                                    _key(37, -2, -39, 4), _key(50, -2, -43, 6)],
                                   [(0, "aim"), (4, "unload"), (14, "down")]),
    }


def write(ally, renders):
    """Saves the armature and answers its pictures."""
    weapon, name = ally.person.weapon, f"pelterno_{ally.model}"
    pivot = (ORIGIN[0], CAMERA.size[1] - ORIGIN[1])
    parts = {pose: trim(outlined(Image.open(renders / f"{ally.model}-{pose}.png"), 1.8), pivot)
             for pose in poses(weapon)}
    images = {pose: image for pose, (image, _) in parts.items()}
    page, rects = pack(images, 1800)
    save_png(page.crop((0, 0, page.getbbox()[2] + 8, page.height)), f"CUI/Armature/{name}.png", DENSITY, palette=True)
    muzzle = (CAMERA.project(carried(gun_place(weapon, recoiling(weapon)), (weapon.muzzle, 0, 0))) - ORIGIN) / DENSITY
    save_armature({
        "name": name,
        # The game draws the flash at the table's muzzle point less half this size.
        "size": list(2 * (ally.muzzle_point - muzzle)),
        "pictures": {pose: {"file": f"{name}.png", "rect": rects[pose], "pivot": parts[pose][1]} for pose in parts},
        "bones": [{"name": "root"}, {"name": "figure", "parent": "root", "picture": "aim"},
                  {"name": "ghost", "parent": "root", "opacity": 0}],
        "animations": _animations(ally),
    }, f"CUI/Armature/{name}.armature.json")
    return images
