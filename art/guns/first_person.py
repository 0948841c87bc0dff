"""The armature of a gun in the player's hands."""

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
            "tracks": {"gun": [{**_pose(gun, 0, 0.45, ease="out"), "picture": "shot"}, _pose(gun, SHOT_FRAMES, 1.0)]}}


def _standby(gun):
    """A shot hands over after two frames, so this begins by recovering from the kick, and therefore cannot
    loop: it breathes for five minutes instead."""
    keys = [{**_pose(gun, 0, 0.9, ease="out"), "picture": "rest"}, _pose(gun, 9, -0.1), _pose(gun, SETTLED_FRAME)]
    for breath in range(1, BREATHS + 1):
        key = _pose(gun, SETTLED_FRAME + breath * BREATH_FRAMES, sway=(3 * math.sin(breath * 1.1), -4 * (breath % 2)))
        keys.append({channel: key[channel] for channel in ("frame", "x", "y", "ease")})
    return {"frames": keys[-1]["frame"], "loop": False, "tracks": {"gun": keys}}


def _picture(gun, state, renders):
    """A render with its contrast raised and a fine outline, to stand out from a hazy scene."""
    render = Image.open(renders / f"{gun.name}-{state}.png")
    colors = render.convert("RGB")
    picture = Image.blend(colors, ImageChops.overlay(colors, colors), 0.25).point(lambda value: value * 1.08)
    picture.putalpha(render.getchannel("A"))
    return outlined(picture, 1.4)


def write(gun, renders):
    pivot = ((SHOULDER[0] - STAGE[0]) * FILE_PIXELS_PER_SCREEN_PIXEL,
             (STAGE[3] - SHOULDER[1]) * FILE_PIXELS_PER_SCREEN_PIXEL)
    parts = {state: trim(_picture(gun, state, renders), pivot) for state in ("rest", "shot")}
    images = {state: image for state, (image, _) in parts.items()}
    page, rects = pack(images, max(image.width for image in images.values()) + 20)
    save_png(page, f"CUI/Armature/{gun.name}.png", VIEW_DENSITY, palette=True)
    rest = _pose(gun, 0)
    save_armature({
        "name": gun.name,
        "size": gun.view_size,
        "pictures": {state: {"file": f"{gun.name}.png", "rect": rects[state], "pivot": parts[state][1]}
                     for state in parts},
        "bones": [{"name": "gun", "picture": "rest", "x": rest["x"], "y": rest["y"]}],
        "animations": {"Standby_action": _standby(gun), "Attack_action": _attack(gun)},
    }, f"CUI/Armature/{gun.name}.armature.json")


def preview(gun, renders):
    """The lower right of the screen with the gun at rest, the crosshair and the muzzle point marked."""
    screen = Image.new("RGBA", SCREEN, "#6B6660")
    left, bottom, right, top = STAGE
    screen.alpha_composite(_picture(gun, "rest", renders).resize((right - left, top - bottom), Image.LANCZOS),
                           (left, SCREEN[1] - top))
    for x, y in ((SCREEN[0] / 2, SCREEN[1] / 2), gun.muzzle_on_screen):
        screen.paste("#FF00FF", (round(x) - 2, SCREEN[1] - round(y) - 2, round(x) + 2, SCREEN[1] - round(y) + 2))
    return screen.crop((left + 40, SCREEN[1] - top + 20, *SCREEN))
