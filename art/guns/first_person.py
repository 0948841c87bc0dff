"""The armature of a gun in the player's hands."""

import json
import math

from PIL import Image, ImageChops

from common.pictures import outlined, pack, save_armature, save_png, trim
from guns.catalogue import FILE_PIXELS_PER_SCREEN_PIXEL, SCREEN, STAGE, VIEW_DENSITY, VIEW_SCALE

# The screen point that the gun turns about when it kicks.
SHOULDER = (1060, 10)
SHOT_FRAMES = 2
SETTLED_FRAME = 14
BREATH_FRAMES = 110
BREATHS = 160


def _pose(gun, frame, kick=0.0, sway=(0.0, 0.0), ease="smooth"):
    """A key of the gun's bone: thrown back by a share of its kick, and swayed by screen pixels."""
    kick *= gun.kick
    x, y = SHOULDER[0] + 15 * kick + sway[0], SHOULDER[1] - 9 * kick + sway[1]
    return {"frame": frame, "x": (x - gun.view_origin[0]) / VIEW_SCALE, "y": (y - gun.view_origin[1]) / VIEW_SCALE,
            "rotation": 2.2 * kick, "scaleX": 1 + 0.03 * kick, "scaleY": 1 + 0.03 * kick, "ease": ease}


def _attack(gun):
    return {"frames": SHOT_FRAMES + 1, "loop": False, "events": [[SHOT_FRAMES, "Attack_action_callback"]],
            "tracks": {"gun": [{**_pose(gun, 0, 0.45, ease="out"), "picture": "shot"}, _pose(gun, SHOT_FRAMES, 1.0)],
                       **_upgrade_tracks(gun, "shot")}}


def _upgrade_tracks(gun, state):
    """The upgrades ride on the gun's bone, and change their pictures with it."""
    return {upgrade: [{"frame": 0, "picture": f"{upgrade}-{state}"}] for upgrade in _upgrades(gun)}


def _upgrades(gun):
    return [f"level{level}" for level in range(2, gun.upgrades + 2)]


def _standby(gun):
    """A shot hands over after two frames, so this begins by recovering from the kick, and therefore cannot
    loop: it breathes for five minutes instead."""
    keys = [{**_pose(gun, 0, 0.9, ease="out"), "picture": "rest"}, _pose(gun, 9, -0.1), _pose(gun, SETTLED_FRAME)]
    for breath in range(1, BREATHS + 1):
        key = _pose(gun, SETTLED_FRAME + breath * BREATH_FRAMES, sway=(3 * math.sin(breath * 1.1), -4 * (breath % 2)))
        keys.append({channel: key[channel] for channel in ("frame", "x", "y", "ease")})
    return {"frames": keys[-1]["frame"], "loop": False, "tracks": {"gun": keys, **_upgrade_tracks(gun, "rest")}}


def _picture(render):
    """A render with its contrast raised and a fine outline, to stand out from a hazy scene."""
    colors = render.convert("RGB")
    picture = Image.blend(colors, ImageChops.overlay(colors, colors), 0.25).point(lambda value: value * 1.08)
    picture.putalpha(render.getchannel("A"))
    return outlined(picture, 1.4)


def _renders(gun, renders):
    """{picture: render}: the gun at rest and at a shot, and each upgrade in both, all on the whole stage."""
    names = ["rest", "shot"]
    names += [f"{upgrade}-{state}" for upgrade in _upgrades(gun) for state in ("rest", "shot")]
    return {name: Image.open(renders / f"{gun.name}-{name}.png") for name in names}


def _points(gun, renders, pivot):
    """{picture: its points}: an upgrade that lengthens the barrel names its front end "muzzle", in its bone's
    space, since the flash leaves from there once the player owns it."""
    muzzles = json.loads((renders / f"{gun.name}-muzzles.json").read_text())
    return {f"{upgrade}-{state}": {"muzzle": [round((x - pivot[0]) / VIEW_DENSITY, 1),
                                              round((pivot[1] - y) / VIEW_DENSITY, 1)]}
            for upgrade, (x, y) in muzzles.items() for state in ("rest", "shot")}


def write(gun, renders):
    """The bare gun is the bone "gun"; each upgrade is a bone on it, named as on the display, which the game
    shows once the player owns it. At rest the skeleton shows the bare gun."""
    pivot = ((SHOULDER[0] - STAGE[0]) * FILE_PIXELS_PER_SCREEN_PIXEL,
             (STAGE[3] - SHOULDER[1]) * FILE_PIXELS_PER_SCREEN_PIXEL)
    parts = {name: trim(_picture(render), pivot) for name, render in _renders(gun, renders).items()}
    images = {name: image for name, (image, _) in parts.items()}
    page, rects = pack(images, max(image.width for image in images.values()) + 20)
    save_png(page, f"CUI/Armature/{gun.name}.png", VIEW_DENSITY, palette=True)
    rest = _pose(gun, 0)
    points = _points(gun, renders, pivot)
    save_armature({
        "name": gun.name,
        "size": gun.view_size,
        "pictures": {name: {"file": f"{gun.name}.png", "rect": rects[name], "pivot": parts[name][1],
                            **({"points": points[name]} if name in points else {})}
                     for name in parts},
        "bones": [{"name": "gun", "picture": "rest", "x": rest["x"], "y": rest["y"]},
                  *({"name": upgrade, "parent": "gun"} for upgrade in _upgrades(gun))],
        "animations": {"Standby_action": _standby(gun), "Attack_action": _attack(gun)},
    }, f"CUI/Armature/{gun.name}.armature.json")


def look(gun, renders, level=-1, state="rest"):
    """The gun in the hands at a level, from 1, or -1 for the top one, on the whole stage."""
    shown = _upgrades(gun)[:level - 1] if level > 0 else _upgrades(gun)
    result = _picture(Image.open(renders / f"{gun.name}-{state}.png"))
    for upgrade in shown:
        result.alpha_composite(_picture(Image.open(renders / f"{gun.name}-{upgrade}-{state}.png")))
    return result


def preview(gun, renders, level=1):
    """The lower right of the screen with the gun at rest at a level, the crosshair and the muzzle point marked."""
    screen = Image.new("RGBA", SCREEN, "#6B6660")
    left, bottom, right, top = STAGE
    screen.alpha_composite(look(gun, renders, level).resize((right - left, top - bottom), Image.LANCZOS),
                           (left, SCREEN[1] - top))
    for x, y in ((SCREEN[0] / 2, SCREEN[1] / 2), gun.muzzle_on_screen):
        screen.paste("#FF00FF", (round(x) - 2, SCREEN[1] - round(y) - 2, round(x) + 2, SCREEN[1] - round(y) + 2))
    return screen.crop((left + 40, SCREEN[1] - top + 20, *SCREEN))
