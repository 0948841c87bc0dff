"""What windows are built on: frames, plates, wells, cards and trim. Detail stays in the corners that never stretch."""

from functools import partial

import numpy as np

from common.noise import smoothstep
from kit.canvas import Canvas
from kit.palette import AMBER, INK, Finish


def corner_rivets(canvas, inset, radius=3.2):
    for x in (inset, canvas.width - inset):
        for y in (inset, canvas.height - inset - 1):
            canvas.rivet(x, y, radius)


def window():
    canvas = Canvas(600, 420, seed=3)
    frame = canvas.box(6, cut=18)
    canvas.shadow(frame, 2, 2.5, 0.9)
    canvas.raised(frame, Finish.GUNMETAL, 3.5, 0.9)
    canvas.sunk(canvas.box(21, cut=12), Finish.DARK, 9, 0.3)
    across = np.minimum(canvas.x, canvas.width - canvas.x)
    down = np.minimum(canvas.y, canvas.height - canvas.y)
    canvas.hazard(canvas.box(10) * (1 - canvas.box(19)) * (across > 50) * (across < 104), 16)
    brackets = canvas.box(3, cut=18) * (1 - canvas.box(25, cut=13)) * smoothstep(80.3, 80, across + down)
    canvas.shadow(brackets)
    canvas.raised(brackets, Finish.STEEL, 2.5, 1)
    for x, y in ((14, 48), (48, 14), (21, 21)):
        for column in (x, canvas.width - x):
            for row in (y, canvas.height - y):
                canvas.rivet(column, row, 3.8)
    return canvas


def backdrop():
    """A riveted bulkhead under a warm lamp, for windows that fill the screen."""
    canvas = Canvas(1136, 640, density=1, seed=8)
    canvas.paint(canvas.box(-9), INK)
    for left in range(-142, 1136, 284):
        sheet = canvas.box(left + 1, -9, 1136 - left - 283, -9)
        canvas.raised(sheet, Finish.GUNMETAL, 2, 0.9, outline=0)
        for y in range(40, 640, 112):
            canvas.rivet(left + 15, y)
            canvas.rivet(left + 269, y)
    lamp = np.exp(-((canvas.x - 568) / 520) ** 2 - ((canvas.y - 170) / 380) ** 2)[..., None]
    canvas.pixels[..., :3] *= (0.3, 0.4, 0.44) + lamp * (0.72, 0.5, 0.36)
    return canvas


def title_plate():
    canvas = Canvas(440, 72, seed=5)
    plate = canvas.polygon((4, 20), (18, 4), (422, 4), (436, 20), (402, 66), (38, 66))
    canvas.shadow(plate)
    canvas.raised(plate, Finish.STEEL, 2.5, 0.9)
    canvas.hazard(canvas.grow(plate, -5), 17)
    face = canvas.polygon((44, 2), (396, 2), (402, 10), (372, 68), (68, 68), (38, 10))
    canvas.shadow(face, 1, 2, 1)
    canvas.raised(face, Finish.GUNMETAL, 3, 0.7)
    canvas.rivet(56, 15)
    canvas.rivet(384, 15)
    return canvas


def panel():
    canvas = Canvas(320, 240, seed=4)
    plate = canvas.box(3, cut=8)
    canvas.shadow(plate, 1.5, 1)
    canvas.raised(plate, Finish.GUNMETAL, 3, 0.7)
    corner_rivets(canvas, 15)
    return canvas


def well():
    canvas = Canvas(200, 120)
    canvas.sunk(canvas.box(2, cut=5), depth=6)
    return canvas


def glass():
    """A smoked pane that lets the scene show through."""
    canvas = Canvas(160, 80)
    pane = canvas.box(2, cut=8)
    canvas.paint(pane, "#0C1216", 0.74)
    canvas.raised(pane * (1 - canvas.box(4, cut=7)), Finish.STEEL, 1, 0, 0.7)
    return canvas


# state: rim, face
_STATES = {"": (Finish.STEEL, Finish.GUNMETAL), "Selected": (Finish.AMBER, Finish.EMBER),
           "Locked": (Finish.DEAD, Finish.WELL)}


def card(size, rim, face, rivets=True):
    canvas = Canvas(*size, seed=size[0])
    body = canvas.box(4, cut=9)
    if rim is Finish.AMBER:
        canvas.glow(canvas.grow(body, 1), AMBER, 1.6)
    else:
        canvas.shadow(body, 1.5, 1.2)
    canvas.raised(body, rim, 1.8, 0.7)
    inside = canvas.box(8.5, cut=6.5)
    if rivets:
        canvas.raised(inside, face, 1, 0.4)
        corner_rivets(canvas, 18, 2.3)
    else:
        canvas.sunk(inside)
        lamp = np.exp(-((canvas.x - size[0] / 2) ** 2 + (canvas.y - size[1] * 0.58) ** 2) / 1000)
        canvas.paint(inside * lamp, rim.ramp[1], 0.55)
    return canvas


def top_bar():
    canvas = Canvas(1136, 84, seed=6)
    strip = canvas.box(-9, -9, -9, 7)
    canvas.shadow(strip, 2, 2, 0.9)
    canvas.raised(strip, Finish.GUNMETAL, 2.5, 0.9)
    canvas.sunk(canvas.box(-9, 67, -9, 11), depth=1)
    canvas.hazard(canvas.box(-9, 67.5, -9, 11.5), 18)
    return canvas


def pill():
    canvas = Canvas(170, 46)
    body = canvas.box(2, cut=9)
    canvas.raised(body, Finish.STEEL, 1.5, 0.6)
    canvas.sunk(canvas.box(5.5, cut=7))
    return canvas


def divider():
    canvas = Canvas(300, 4)
    fade = smoothstep(0, 40, np.minimum(canvas.x, 300 - canvas.x))
    canvas.paint(canvas.box(0, 0, 0, 2, radius=0.1) * fade, INK)
    canvas.paint(canvas.box(0, 2, 0, 1, radius=0.1) * fade, "#7C8993", 0.8)
    return canvas


def hazard_strip():
    canvas = Canvas(1136, 20)
    canvas.raised(canvas.box(-9, 1), Finish.STEEL, 1.5, 0.8)
    canvas.hazard(canvas.box(-9, 3.5), 30)
    return canvas


def ribbon(material):
    canvas = Canvas(260, 52)
    tails = canvas.polygon((2, 12), (258, 12), (246, 30), (258, 49), (2, 49), (14, 30))
    canvas.raised(tails * (np.abs(canvas.x - 130) > 92), material, 1, 0.4)
    canvas.pixels[..., :3] *= 0.6
    band = canvas.box(24, 2, 24, 10)
    canvas.shadow(band)
    canvas.raised(band, material, 1.5, 0.5)
    return canvas


def tag(material):
    canvas = Canvas(120, 34)
    plate = canvas.polygon((10, 2), (118, 2), (110, 31), (2, 31))
    canvas.shadow(plate, 1, 0.8)
    canvas.raised(plate, material, 1.5, 0.5)
    return canvas


def bubble():
    """Its tail lies inside the lower left slice."""
    canvas = Canvas(260, 130)
    body = np.maximum(canvas.box(4, 3, 4, 22, cut=10), canvas.polygon((28, 100), (58, 100), (24, 126)))
    canvas.shadow(body)
    canvas.raised(body, Finish.AMBER, 1.5, 0.5)
    canvas.raised(canvas.grow(body, -3.5), Finish.DARK, 1, 0.2)
    return canvas


def _polar(canvas):
    across, down = canvas.x / canvas.width * 2 - 1, canvas.y / canvas.height * 2 - 1
    return np.hypot(across, down), np.arctan2(down, across)


def glow():
    canvas = Canvas(256, 256, density=1)
    canvas.paint(smoothstep(1, 0, _polar(canvas)[0]) ** 2, "#FFFFFF")
    return canvas


def rays():
    canvas = Canvas(512, 512, density=1)
    distance, angle = _polar(canvas)
    beams = smoothstep(-0.2, 0.9, np.sin(angle * 12) + 0.35 * np.sin(angle * 29 + 1))
    canvas.paint(beams * smoothstep(1, 0.05, distance) * 0.7 + smoothstep(0.55, 0, distance) * 0.6, "#FFE2A0")
    return canvas


def fade():
    """Dark at the top and clear at the bottom, to seat text on a scene."""
    canvas = Canvas(8, 128, density=1)
    canvas.paint(smoothstep(128, 0, canvas.y), "#03070A", 0.9)
    return canvas


PANELS = {"window": window, "backdrop": backdrop, "titlePlate": title_plate, "panel": panel, "well": well,
          "glass": glass, "topBar": top_bar, "pill": pill, "divider": divider, "hazard": hazard_strip,
          "bubble": bubble, "glow": glow, "rays": rays, "fade": fade}
for _state, _finishes in _STATES.items():
    PANELS[f"card{_state}"] = partial(card, (200, 240), *_finishes)
    PANELS[f"row{_state}"] = partial(card, (480, 110), *_finishes)
    PANELS[f"slot{_state}"] = partial(card, (100, 100), *_finishes, rivets=False)
for _name, _material in {"Red": Finish.RED, "Amber": Finish.AMBER, "Green": Finish.GREEN}.items():
    PANELS[f"ribbon{_name}"] = partial(ribbon, _material)
    PANELS[f"tag{_name}"] = partial(tag, _material)
