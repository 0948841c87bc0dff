"""The checkpoint marker: one armature with an idle loop and a tap animation for each kind of raid."""

import numpy as np

from common.pictures import pack, save_armature, save_png
from kit.canvas import Canvas
from kit.palette import AMBER, TOXIC, Finish

FOLDER = "CUI/WQanimation"
NAME = "jsdtgk"
# Each look's finish, light and symbol: a normal raid, a boss, a bonus raid.
LOOKS = {
    "yellow": (Finish.AMBER, AMBER, "skull"),
    "red": (Finish.RED, "#FF4A30", "boss"),
    "greed": (Finish.GREEN, TOXIC, "dollar"),
}
IDLE_FRAMES = 96
TAP_FRAMES = 20


def plate(finish, symbol):
    canvas = Canvas(84, 84)
    rim = canvas.disc(42, 41, 35)
    canvas.shadow(rim, 3, 2.2, 0.9)
    canvas.raised(rim, Finish.CHROME, 2, 0.7, outline=1.6)
    canvas.raised(canvas.disc(42, 41, 29.5), finish, 2.5, 0.4, gloss=0.3)
    canvas.emboss(canvas.symbol(symbol, 42, 40, 42), Finish.BONE)
    return canvas.image()


def brackets(finish):
    """Four arcs with teeth, which turn round the plate."""
    canvas = Canvas(112, 112)
    angle = np.degrees(np.arctan2(canvas.y - 56, canvas.x - 56)) % 90
    arcs = canvas.disc(56, 56, 46) * (1 - canvas.disc(56, 56, 42)) * (np.abs(angle - 45) > 14)
    teeth = canvas.svg("".join(f'<polygon points="50,3 62,3 56,17" transform="rotate({turn} 56 56)"/>'
                               for turn in range(0, 360, 90)))
    canvas.raised(np.maximum(arcs, teeth), finish, 1, 0, outline=1.4)
    return canvas.image()


def light(colour, hollow):
    """A soft pool of light, or with `hollow` the rim of a ripple."""
    canvas = Canvas(128, 128, density=1)
    distance = np.hypot(canvas.x - 64, canvas.y - 64) / 62
    strength = distance ** 6 * np.clip((1 - distance) * 16, 0, 1) if hollow else np.clip(1 - distance, 0, 1) ** 1.2
    canvas.paint(strength, colour)
    return canvas.image()


def key(frame, scale, **channels):
    return {"frame": frame, "scaleX": scale, "scaleY": scale, **channels}


def animation(look, frames, tracks, **settings):
    for bone, keys in tracks.items():
        keys[0]["picture"] = f"{look}-{bone}"
    return {"frames": frames, "tracks": tracks, **settings}


def idle(look):
    half = IDLE_FRAMES // 2
    return animation(look, IDLE_FRAMES, {
        "pool": [key(0, 2.6, opacity=0.55, ease="smooth"), key(half, 3, opacity=0.9, ease="smooth"),
                 key(IDLE_FRAMES, 2.6, opacity=0.55)],
        "ripple": [key(0, 1.1, opacity=1, ease="out"), key(IDLE_FRAMES - 16, 2.9, opacity=0)],
        "brackets": [key(0, 1, rotation=0), key(IDLE_FRAMES, 1, rotation=90)],
        "plate": [key(0, 1, ease="smooth"), key(half, 1.06, ease="smooth"), key(IDLE_FRAMES, 1)],
    }, loop=True)


def tap(look):
    """The brackets lock on. The event on the last frame opens the briefing."""
    return animation(look, TAP_FRAMES + 1, {
        "pool": [key(0, 4, opacity=1), key(TAP_FRAMES, 2.6, opacity=0.55)],
        "ripple": [key(0, 1, opacity=1, ease="out"), key(TAP_FRAMES, 4.5, opacity=0)],
        "brackets": [key(0, 1.7, rotation=-90, ease="out"), key(14, 0.9, rotation=0), key(TAP_FRAMES, 1)],
        "plate": [key(0, 0.8, ease="out"), key(9, 1.2, ease="smooth"), key(TAP_FRAMES, 1)],
    }, loop=False, events=[[TAP_FRAMES, "locked"]])


def bake():
    images, animations = {}, {}
    for look, (finish, colour, symbol) in LOOKS.items():
        images |= {f"{look}-pool": light(colour, False), f"{look}-ripple": light(colour, True),
                   f"{look}-brackets": brackets(finish), f"{look}-plate": plate(finish, symbol)}
        animations |= {f"{look}_01": tap(look), f"{look}_02": idle(look)}
    page, rects = pack(images, 720)
    save_png(page, f"{FOLDER}/{NAME}.png")
    save_armature({
        "name": NAME,
        "size": [100, 100],
        "pictures": {name: {"file": f"{NAME}.png", "rect": rect} for name, rect in rects.items()},
        "bones": [{"name": "pool", "blend": "add"}, {"name": "ripple", "blend": "add"}, {"name": "brackets"},
                  {"name": "plate"}],
        "animations": animations,
    }, f"{FOLDER}/{NAME}.armature.json")
