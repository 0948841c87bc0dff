"""A mercenary in a fight: seen from behind, aiming into the scene, with the origin on the picture's lower edge."""

from dataclasses import replace

import numpy as np
from PIL import Image

from allies.posing import Pose, carried, gun_place
from allies.sitting import Camera, Photo
from common.pictures import outlined, pack, save_armature, save_png, trim

DENSITY = 4
# The renders are kept at three pixels a unit: finer than a render at three, and with every pose of a mercenary in
# no more memory than its first five took at four.
KEPT_DENSITY = 3
ORIGIN = (440, 80)  # In the render, from its bottom left, with room on the left for a gun turned that way.
# The game stands the origin far below the screen and magnifies the figure 3.75 times, so at the default aim
# only what lies above y 145 shows: the camera looks over the right shoulder from behind the head, and puts
# the nape there at (4, 195). The body goes on down past the origin, which no aim lifts above the screen's lower
# edge, so that aiming low bares no cut.
CAMERA = Camera((0, 78, 260), (0, 52, 0), 1.95 * DENSITY, (1100, 1320),
                (ORIGIN[0] + 4 * DENSITY, ORIGIN[1] + 195 * DENSITY))
# So the pictures stop a little below the origin, where no frame of an animation raises them into view.
CUT = 6
FACING = 144
LIGHTS = (((-0.5, 0.7, 0.7), "#DCE6F0", 2.3), ((0.8, 0.1, 0.6), "#FFD8B0", 0.9),
          ((0.75, 0.4, -0.65), "#FFA85C", 9), ((-0.85, 0.35, -0.6), "#8FD4FF", 7))
FLASH = ((0.8, 0.2, -0.25), "#FFB050", 7)
CROSS_FADE = 4
# Where the game stands the origin in the scene picture, and how much larger it draws the figure there.
PLACE, SCALE = np.array((872, 0)), 2.5
# Besides the aim ahead, the ally turns to targets elsewhere in the scene picture. What a player sees is the line of
# the barrel from the muzzle, so each further aim points it along one of these angles in the picture, in degrees
# anticlockwise from the right, at a far point so many of its pixels from the muzzle. To the left, the gun passes
# behind the head and then the body, and the figure shows where it aims by its turn. Below to the left, a target
# stands behind the figure itself.
AIM_ANGLES = (-30, 35, 60, 85, 115, 150, 190)
AIM_REACH = 1000
# How much of a turn the trunk takes; the arms, the gun and the head take the rest.
TRUNK_SHARE = (0.25, 0.5)
# The widths tried for the page, of which the one that leaves the least empty is kept.
PAGE_WIDTHS = range(1200, 3600, 50)


def aiming(weapon):
    if weapon.support:
        return Pose((-13, 35, 27), (-3, 9, 0), look=(7, 4, 7), stance=(5, FACING, 0), flare=0.8)
    return Pose((-6, 46, 57), (-4, 2, 0), look=(3, 0, 4), stance=(4, FACING, 0), flare=0.35)


def _seen(point):
    """A point of the trunk's space, in the armature's."""
    return (CAMERA.project(point) - ORIGIN) / DENSITY


def _vanishing(weapon, pose):
    """Where, in the armature's space, the line of the barrel meets the far distance."""
    gun = gun_place(weapon, pose)
    return _seen(carried(gun, (weapon.muzzle, 0, 0)) + gun[:3, :3] @ (1e5, 0, 0))


def _turned(weapon, turn):
    """The aim ahead, turned (pitch down, yaw) by the trunk, the arms and the head together."""
    ahead, body = aiming(weapon), np.multiply(turn, TRUNK_SHARE)
    rest = np.subtract(turn, body)
    return replace(ahead, stance=np.add(ahead.stance, (body[0], body[1], 0)), swing=tuple(rest),
                   look=np.add(ahead.look, (0.5 * rest[0], 0.7 * rest[1], 0)))


def aimed(weapon, towards):
    """The pose whose barrel points at a point of the scene picture, found by Newton's method."""
    wanted, turn = (np.asarray(towards, float) - PLACE) / SCALE, np.zeros(2)
    for _ in range(12):
        miss = _vanishing(weapon, _turned(weapon, turn)) - wanted
        if np.abs(miss).max() < 0.05:
            return _turned(weapon, turn)
        slopes = np.column_stack([(_vanishing(weapon, _turned(weapon, turn + step)) - miss - wanted) / 0.5
                                  for step in np.eye(2) * 0.5])
        turn = turn - np.linalg.solve(slopes, miss)
    raise ValueError(f"no aim of {weapon.name} reaches {towards}")


def _muzzle(weapon, pose):
    return _seen(carried(gun_place(weapon, pose), (weapon.muzzle, 0, 0)))


def aims(weapon):
    """{name: pose} of the aims besides the one ahead. As the gun turns, its muzzle moves, and the far point with it."""
    found = {}
    for number, angle in enumerate(np.radians(AIM_ANGLES), 1):
        pose = aiming(weapon)
        for _ in range(4):
            pose = aimed(weapon, (_muzzle(weapon, pose) + AIM_REACH / SCALE * np.array((np.cos(angle), np.sin(angle))))
                         * SCALE + PLACE)
        found[f"aim {number}"] = pose
    return found


def recoiling(weapon):
    aim = aiming(weapon)
    return replace(aim, grip=np.add(aim.grip, (0, 0.5, -2)), aim=np.add(aim.aim, (-2 if weapon.support else -9, 0, 0)))


def poses(weapon):
    tilted = Pose((-24, 31, 24), (-52, -4, -20), look=(14, -24, 0), stance=(2, FACING, 0), free_hand=(12, 4, 18))
    return {"aim": aiming(weapon), "shot": recoiling(weapon), **aims(weapon), "unload": tilted,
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


def _points(weapon, pose):
    """Where the game finds the gun in a picture that aims it: its muzzle, the hand on its grip, and the point
    that the barrel points at in the far distance."""
    gun = gun_place(weapon, pose)
    return {"muzzle": list(_muzzle(weapon, pose)),
            "grip": list(_seen(carried(gun, (weapon.grip[0], 0, weapon.grip[1])))),
            "toward": list(_vanishing(weapon, pose))}


def _shrunk(image, share):
    return image.resize((round(image.width * share), round(image.height * share)), Image.LANCZOS)


def _cut(image, pivot):
    return image.crop((0, 0, image.width, min(image.height, round(pivot[1] + CUT * KEPT_DENSITY)))), pivot


def write(ally, renders):
    """Saves the armature and answers its pictures."""
    weapon, name = ally.person.weapon, f"pelterno_{ally.model}"
    kept = KEPT_DENSITY / DENSITY
    pivot = (kept * ORIGIN[0], kept * (CAMERA.size[1] - ORIGIN[1]))
    posed = poses(weapon)
    parts = {pose: _cut(*trim(outlined(_shrunk(Image.open(renders / f"{ally.model}-{pose}.png"), kept), 1.8 * kept),
                              pivot)) for pose in posed}
    images = {pose: image for pose, (image, _) in parts.items()}
    page, rects = min((pack(images, width) for width in PAGE_WIDTHS),
                      key=lambda packed: (packed[0].getbbox()[2] + 8) * packed[0].height)
    save_png(page.crop((0, 0, page.getbbox()[2] + 8, page.height)), f"CUI/Armature/{name}.png", KEPT_DENSITY,
             palette=True)
    pictures = {pose: {"file": f"{name}.png", "rect": rects[pose], "pivot": parts[pose][1]} for pose in parts}
    for pose in [pose for pose in posed if pose == "shot" or pose.startswith("aim")]:
        pictures[pose]["points"] = _points(weapon, posed[pose])
    save_armature({
        "name": name,
        # The game draws the flash at the table's muzzle point less half this size.
        "size": list(2 * (ally.muzzle_point - np.array(pictures["shot"]["points"]["muzzle"]))),
        "pictures": pictures,
        "bones": [{"name": "root"}, {"name": "figure", "parent": "root", "picture": "aim"},
                  {"name": "ghost", "parent": "root", "opacity": 0}],
        "animations": _animations(ally),
    }, f"CUI/Armature/{name}.armature.json")
    return images
