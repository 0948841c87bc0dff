"""The particle files and their textures. A (value, variance) pair writes a key and its twin."""

import plistlib

import numpy as np

from common.noise import smoothstep
from common.paths import asset
from common.pictures import save_png
from effects.frame import Frame
from kit.canvas import Canvas
from kit.palette import Finish


def _light(brightness):
    frame = Frame(32, 32, density=2)
    frame.paint(brightness(frame) * smoothstep(16, 11, frame.distance), "#FFFFFF")
    return frame.image(feather=0)


def _ember(frame):
    return np.exp(-(frame.distance / 4) ** 2) + 0.45 * np.exp(-(frame.distance / 9) ** 2)


def _glint(frame):
    return 1.3 * np.exp(-np.abs(frame.x * frame.y) / 3.5 - frame.distance / 12) + 0.4 * _ember(frame)


def _banknote():
    canvas = Canvas(32, 32)
    canvas.raised(canvas.box(1.5, 8), Finish.GREEN, 0.8, 0, 0.7)
    canvas.paint(canvas.box(3.5, 10) * (1 - canvas.box(4.5, 11)) + canvas.disc(16, 16, 5.5), "#E4F4C0", 0.85)
    canvas.paint(canvas.symbol("dollar", 16, 16, 9), "#24480F")
    return canvas.image()


def _ingot():
    canvas = Canvas(32, 32)
    canvas.raised(canvas.polygon((6, 9), (26, 9), (30.5, 23), (1.5, 23)), Finish.GOLD, 2.5, 0, 0.7, gloss=0.3)
    return canvas.image()


_TEXTURES = {"ember": lambda: _light(_ember), "glint": lambda: _light(_glint), "banknote": _banknote, "ingot": _ingot}

_FOUNTAIN = dict(duration=1, emissionRate=34, maxParticles=44, life=(1.0, 0.2), x=(0, 14), angle=(90, 38),
                 speed=(190, 55), gravityY=-400, startSize=(19, 4), endSize=-1, startSpin=(0, 180), endSpin=(0, 420),
                 startColor="#FFFFFFFF", endColor="#FFFFFF50")

_SYSTEMS = {
    # Sparks at the tip of a filling bar.
    "Particles/fire": dict(
        texture="ember", additive=True, duration=-1, emissionRate=130, maxParticles=60, life=(0.32, 0.14), y=(0, 6),
        angle=(150, 55), speed=(70, 50), gravityY=60, startSize=(22, 8), endSize=4,
        startColor="#FFC860FF", endColor="#FF3C0840"),
    # A firework.
    "Particles/win_zm": dict(
        texture="glint", additive=True, duration=0.08, emissionRate=1800, maxParticles=140, life=(1.1, 0.35),
        angle=(90, 180), speed=(330, 150), drag=0.9, gravityY=-130, startSize=(44, 14), endSize=8, endSpin=(0, 200),
        startColor=("#FFD890FF", "#00284800"), endColor="#FF5A1420"),
    # Struck off by a stamp or an upgrade.
    "CUI/CJ_Arma/SetterLiter": dict(
        texture="glint", additive=True, duration=0.5, emissionRate=140, maxParticles=70, life=(0.45, 0.2),
        angle=(90, 180), speed=(150, 70), drag=0.8, gravityY=-110, startSize=(22, 9), endSize=3, endSpin=(0, 180),
        startColor="#FFE8A8FF", endColor="#FF7A1840"),
    # Twinkles over a button.
    "CUI/CJ_Arma/gun_star": dict(
        texture="glint", additive=True, duration=-1, emissionRate=9, maxParticles=12, life=(0.8, 0.25), x=(0, 58),
        y=(0, 17), angle=90, speed=(6, 4), startSize=(22, 8), endSize=2, endSpin=(0, 90),
        startColor="#FFF8D8FF", endColor="#FFD04A60"),
    # The lottery's prizes: dollars, gold bars, anything else.
    "CUI/CJ_Arma/special1": dict(_FOUNTAIN, texture="banknote"),
    "CUI/CJ_Arma/special2": dict(_FOUNTAIN, texture="ingot"),
    "CUI/CJ_Arma/special3": dict(_FOUNTAIN, texture="glint", additive=True, emissionRate=70, maxParticles=90,
                                 startSize=(24, 9), endSize=6, startColor="#C8F4FFFF", endColor="#F2A32440"),
}


def bake_particles():
    for name, paint in _TEXTURES.items():
        save_png(paint(), f"Particles/{name}.png")
    for name, system in _SYSTEMS.items():
        keys = dict(system, texture=f"Particles/{system['texture']}.png")
        for key, value in system.items():
            if isinstance(value, tuple):
                keys[key], keys[f"{key}Variance"] = value
        asset(f"{name}.plist").write_bytes(plistlib.dumps(keys))
