"""The pictures of the fight's HUD. Pieces: controls, readouts, words.

Controls are smoked glass in a thin rim, so that the gun and the street show through them.
"""

import numpy as np

from common.noise import smoothstep
from common.pictures import save_png
from kit import controls
from kit.canvas import Canvas
from kit.lettering import LANGUAGES, lettering, text_mask
from kit.palette import AMBER, BLOOD, BONE, INK, Finish

WARNING = ("尸潮来袭", "WARNING", "屍潮來襲", "大群接近", "PELIGRO", "PERICOLO", "ALERTE", "PERIGO", "WARNUNG")
NO_AMMUNITION = ("弹药耗尽", "OUT OF AMMO", "彈藥耗盡", "弾切れ", "SIN MUNICIÓN", "MUNIZIONI FINITE",
                 "PLUS DE MUNITIONS", "SEM MUNIÇÃO", "KEINE MUNITION")
COOL_DOWN = ("冷却", "COOL DOWN", "冷卻", "冷却", "ENFRIAR", "RAFFREDDA", "REFROIDIR", "RESFRIAR", "ABKÜHLEN")

ALARM = "#FF2A18"
SMOKE = "#0A1016"


def save(canvas, name):
    save_png(canvas.image(), f"CUI/game/ImageView/PlayUI/{name}.png", canvas.density)


def glaze(canvas, shape, rim, material, opacity=0.62):
    """Smoked glass that fills `shape`, inside a metal rim of that width."""
    pane = canvas.grow(shape, -rim)
    canvas.paint(canvas.blur(shape, 1.6) * (1 - shape), "#000000", 0.7)
    canvas.paint(shape, SMOKE, opacity)
    canvas.paint(pane * smoothstep(0.55, 0.0, canvas.y / canvas.height), "#9FC4D4", 0.14)
    canvas.raised(shape * (1 - pane), material, bevel=rim / 2, wear=0.3, outline=0.7)
    return pane


def round_key(size, symbol=None, pressed=False):
    canvas = Canvas(size, size, seed=size)
    middle = size / 2
    pane = glaze(canvas, canvas.disc(middle, middle, middle - 7), 2.6, Finish.AMBER if pressed else Finish.CHROME)
    if pressed:
        canvas.paint(pane, AMBER, 0.35)
    if symbol:
        canvas.emboss(canvas.symbol(symbol, middle, middle, size * 0.46), outline=1.2)
    return canvas


def fire_key(pressed):
    canvas = Canvas(164, 164, seed=3)
    radius = np.hypot(canvas.x - 82, canvas.y - 82)
    pane = glaze(canvas, canvas.disc(82, 82, 75), 5, Finish.AMBER, opacity=0.5)
    canvas.paint(pane * smoothstep(10 if pressed else 38, 74, radius), AMBER, 0.75 if pressed else 0.4)
    quarter = np.degrees(np.arctan2(canvas.y - 82, canvas.x - 82)) % 90
    arcs = canvas.disc(82, 82, 60) * (1 - canvas.disc(82, 82, 58)) * smoothstep(38, 37, np.abs(quarter - 45))
    canvas.paint(arcs, BONE, 0.7)
    canvas.emboss(canvas.symbol("bullet", 82, 82, 78 if pressed else 86), Finish.GOLD, bevel=2.2)
    return canvas


def weapon_outline(canvas):
    return canvas.box(4, 8, 6, 8, cut=14)


def weapon_plate():
    canvas = Canvas(262, 164, seed=5)
    pane = glaze(canvas, weapon_outline(canvas), 2, Finish.STEEL, opacity=0.6)
    # Guns are dark, and need a light behind them.
    canvas.paint(pane * np.exp(-((canvas.x - 130) / 105) ** 2 - ((canvas.y - 52) / 36) ** 2), "#9FB8C4", 0.55)
    canvas.paint(pane * (canvas.y > 94), INK, 0.55)
    canvas.paint(pane * (np.abs(canvas.y - 94) < 0.5), AMBER, 0.7)
    return canvas


def alarm(canvas, shape):
    """The red light of a button that wants to be pressed."""
    canvas.glow(shape * (1 - canvas.grow(shape, -6)), ALARM, blur=2.5, opacity=1.3)
    canvas.paint(shape, ALARM, 0.22)
    return canvas


def bake_controls():
    for suffix, pressed in (("", False), ("Pressed", True)):
        save(fire_key(pressed), "fire" + suffix)
        save(round_key(88, pressed=pressed), "key" + suffix)
        for symbol in ("pause", "reload", "swap"):
            save(round_key(88, symbol, pressed), symbol + suffix)
    save(weapon_plate(), "weapon")
    key, plate = Canvas(88, 88), Canvas(262, 164)
    save(alarm(key, key.disc(44, 44, 38)), "keyAlarm")
    save(alarm(plate, weapon_outline(plate)), "weaponAlarm")


def crosshair():
    """Four ticks and a broken ring around a clear centre, edged dark so that it reads against the sky."""
    canvas = Canvas(80, 80, density=3)
    across, down = np.abs(canvas.x - 40), np.abs(canvas.y - 40)
    along, aside = np.maximum(across, down), np.minimum(across, down)
    ticks = np.float32((along > 11) & (along < 33) & (aside < 0.9 + (along - 11) * 0.055))
    ring = canvas.disc(40, 40, 24) * (1 - canvas.disc(40, 40, 22)) * (aside > 8)
    dot = canvas.disc(40, 40, 2.4)
    canvas.paint(canvas.grow(np.clip(ticks + ring + dot, 0, 1), 1.4), INK, 0.85)
    canvas.paint(ticks, "#FFFFFF")
    canvas.paint(ring, BONE)
    canvas.paint(dot, ALARM)
    return canvas


def streak(canvas, colour, opacity, edge):
    """A band that fades out at both ends, between two fine lines."""
    ends = smoothstep(0.5, 0.26, np.abs(canvas.x / canvas.width - 0.5))
    band = canvas.box(-10, 2)
    canvas.paint(band * ends, colour, opacity)
    canvas.paint(band * (1 - canvas.box(-10, 3.5)) * ends, edge)
    return ends


def bake_readouts():
    save(crosshair(), "crosshair")
    band = Canvas(240, 64)
    streak(band, SMOKE, 0.72, AMBER)
    save(band, "band")
    for name, symbol, material in (("heart", "heart", Finish.GREEN), ("shield", "shield", Finish.BLUE),
                                   ("heat", "flame", Finish.AMBER)):
        save(controls.icon(symbol, material, 48), name)


def warning_band(canvas):
    ends = streak(canvas, BLOOD, 0.72, INK)
    canvas.hazard(canvas.box(-10, 2) * (1 - canvas.box(-10, 12)) * ends)
    for side in (-1, 1):
        canvas.emboss(canvas.symbol("warning", canvas.width / 2 + side * 140, canvas.height / 2, 46), Finish.AMBER)


def bake_words():
    lettering("ImageView/PlayUI/Warning.png", WARNING, (560, 92), font_size=66, margin=175, backing=warning_band)
    lettering("ImageView/PlayUI/danyao.png", NO_AMMUNITION, (340, 52), font_size=38, margin=60,
              backing=lambda canvas: streak(canvas, BLOOD, 0.8, ALARM))
    for language, word in zip(LANGUAGES, COOL_DOWN, strict=True):
        key = controls.button((200, 56), Finish.GREEN)
        key.emboss(text_mask(key, word, 100, 27, 32, 140, language), bevel=0.7)
        save_png(key.image(), f"CUI/game/Font/{language}/ImageView/PlayUI/button_1.png")


PIECES = {"controls": bake_controls, "readouts": bake_readouts, "words": bake_words}


def bake(pieces):
    for piece in pieces or PIECES:
        PIECES[piece]()
