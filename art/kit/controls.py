"""What the player touches or reads a value from: buttons, tabs, switches, bars and symbol icons."""

from functools import partial

import numpy as np

from common.noise import smoothstep
from kit.canvas import Canvas
from kit.palette import AMBER, INK, TOXIC, Finish
from kit.symbols import SYMBOLS

_COLOURS = {"amber": Finish.AMBER, "steel": Finish.STEEL, "green": Finish.GREEN, "red": Finish.RED}


def button(size, material, pressed=False, round_=False, symbol=None):
    """A coloured key in a dark bezel; `size` is (width, height)."""
    width, height = size
    canvas = Canvas(width, height, seed=width + height)
    rim = min(5.5, height / 12)
    if round_:
        bezel, key = (canvas.disc(width / 2, height / 2 - 0.5, width / 2 - inset) for inset in (3, 3 + rim))
    else:
        cut = min(12, height / 6)
        bezel, key = canvas.box(2.5, 2, 2.5, 3.5, cut), canvas.box(2.5 + rim, 2 + rim, 2.5 + rim, 3.5 + rim, cut - 3)
    canvas.shadow(bezel, 1.5, 1)
    canvas.raised(bezel, Finish.GUNMETAL, 2, 1)
    if pressed:
        canvas.sunk(key, material, 6, 0.5)
        canvas.paint(key, INK, 0.16)
    else:
        canvas.raised(key, material, min(3, height / 22), 0.6, 1.2, gloss=0.16)
    if width > 2 * height:
        for x in (17, width - 17):
            canvas.rivet(x, 17, 2)
            canvas.rivet(x, height - 19, 2)
    if symbol:
        canvas.emboss(canvas.symbol(symbol, width / 2, height / 2 + (1 if pressed else -1), min(size) * 0.5))
    return canvas


def tab(selected):
    canvas = Canvas(200, 64, seed=9)
    plate = canvas.box(3, 2 if selected else 7, 3, -30, cut=14)
    canvas.raised(plate, Finish.AMBER if selected else Finish.GUNMETAL, 3, 0.7, gloss=0.14 * selected)
    canvas.paint(plate * smoothstep(48, 66, canvas.y), INK, 0.25 if selected else 0.7)
    return canvas


def check_box(checked):
    canvas = Canvas(52, 52)
    canvas.raised(canvas.box(4, cut=6), Finish.STEEL, 1.8)
    canvas.sunk(canvas.box(9, cut=3))
    if checked:
        canvas.emboss(canvas.symbol("tick", 28, 23, 40), Finish.GREEN)
    return canvas


def _grip(canvas, x, half_width, material):
    knob = canvas.box(x - half_width, 2, canvas.width - x - half_width, 4, cut=6)
    canvas.shadow(knob, 1.5, 1)
    canvas.raised(knob, material, 2.5, gloss=0.12)
    for groove in (x - 6, x, x + 6):
        canvas.sunk(canvas.box(groove - 0.6, 15, canvas.width - groove - 0.6, 17, radius=0.5), material, 2)


def switch(on):
    canvas = Canvas(104, 48)
    canvas.raised(canvas.box(3, 5, 3, 7, cut=7), Finish.GUNMETAL, 1.5)
    canvas.sunk(canvas.box(8, 10, 8, 12, cut=4), Finish.GREEN if on else Finish.WELL)
    _grip(canvas, 79 if on else 25, 22, Finish.CHROME if on else Finish.STEEL)
    return canvas


def thumb():
    canvas = Canvas(42, 56)
    _grip(canvas, 21, 18, Finish.AMBER)
    return canvas


def track():
    canvas = Canvas(300, 26)
    canvas.raised(canvas.box(1, cut=4), Finish.GUNMETAL, 1.2)
    canvas.sunk(canvas.box(4, cut=2), depth=3)
    return canvas


def fill(material):
    """As large as the track and clear where its rim is, so that the two share one size."""
    canvas = Canvas(300, 26)
    bar = canvas.box(4.5, cut=2)
    canvas.raised(bar, material, 1.2, 0, 0, gloss=0.35)
    canvas.paint(bar * smoothstep(0.1, 0.3, np.sin((canvas.x + canvas.y * 0.6) / 2.6)), INK, 0.1)
    return canvas


def badge():
    canvas = Canvas(36, 36)
    canvas.emboss(canvas.disc(18, 17, 14.5), outline=1.2)
    canvas.raised(canvas.disc(18, 17, 12.3), Finish.RED, 1.2, 0, 0.5, gloss=0.15)
    return canvas


def highlight():
    """A glowing outline that marks the chosen thing."""
    canvas = Canvas(100, 100)
    line = canvas.box(8, cut=9) * (1 - canvas.box(11, cut=7.5))
    canvas.glow(line, AMBER, 3, 2.2)
    canvas.paint(line, "#FFE9A8")
    return canvas


def highlight_round(open_corner=False):
    """The same outline round a round thing: its inner edge lies at 42 of the picture's 100. An open corner leaves
    the lower right quarter to the count that such a thing shows there."""
    canvas = Canvas(100, 100)
    line = canvas.disc(50, 50, 45) * (1 - canvas.disc(50, 50, 42))
    if open_corner:
        line = line * (1 - canvas.polygon((50, 50), (100, 50), (100, 100), (50, 100)))
    canvas.glow(line, AMBER, 3, 2.2)
    canvas.paint(line, "#FFE9A8")
    return canvas


def icon(name, material=Finish.BONE, size=64):
    canvas = Canvas(size, size)
    canvas.emboss(canvas.symbol(name, size / 2, size / 2 - 0.7, size * 0.86), material, size / 48, 1 + size / 90)
    return canvas


def progress_box(done, locked=False):
    """Stands where a goal's claim button will: empty for a percentage, ticked once claimed, or padlocked while the
    goal is not open yet."""
    canvas = Canvas(160, 64)
    canvas.raised(canvas.box(3, cut=10), Finish.GREEN if done else Finish.DEAD if locked else Finish.STEEL, 1.5, 0.6)
    canvas.sunk(canvas.box(6.5, cut=8))
    if done:
        canvas.glow(canvas.disc(80, 32, 14), TOXIC, 7, 0.6)
        canvas.emboss(canvas.symbol("tick", 80, 31, 46), Finish.GREEN)
    if locked:
        canvas.emboss(canvas.symbol("lock", 80, 32, 40), Finish.DEAD)
    return canvas


def _with_pressed(name, *arguments, **options):
    return {name: partial(button, *arguments, **options),
            f"{name}Pressed": partial(button, *arguments, pressed=True, **options)}


def _controls():
    controls = {
        "tab": partial(tab, False), "tabSelected": partial(tab, True),
        "checkOff": partial(check_box, False), "checkOn": partial(check_box, True),
        "switchOff": partial(switch, False), "switchOn": partial(switch, True),
        "thumb": thumb, "track": track, "badge": badge, "highlight": highlight,
        "highlightRound": highlight_round, "highlightArc": partial(highlight_round, open_corner=True),
        "starOn": partial(icon, "star", Finish.GOLD), "starOff": partial(icon, "star", Finish.DEAD),
        "done": partial(icon, "tick", Finish.GREEN), "pointer": partial(icon, "hand", size=110),
        **_with_pressed("back", (112, 76), Finish.STEEL, symbol="back"),
        **_with_pressed("close", (64, 64), Finish.RED, symbol="close"),
        **_with_pressed("plus", (46, 46), Finish.GREEN, symbol="plus"),
        **_with_pressed("left", (60, 88), Finish.STEEL, symbol="left"),
        **_with_pressed("right", (60, 88), Finish.STEEL, symbol="right"),
    }
    for shape, size in {"Button": (240, 76), "Square": (84, 84), "Round": (96, 96)}.items():
        controls[f"disabled{shape}"] = partial(button, size, Finish.DEAD, round_=shape == "Round")
        for colour, material in _COLOURS.items():
            controls.update(_with_pressed(colour + shape, size, material, round_=shape == "Round"))
    for colour, material in {**_COLOURS, "blue": Finish.BLUE}.items():
        controls[f"{colour}Fill"] = partial(fill, material)
    return controls


CONTROLS = _controls()
ICONS = {f"icon/{name}": partial(icon, name) for name in SYMBOLS}
SHARED_BUTTONS = {"button15": partial(progress_box, False), "gou": partial(progress_box, True),
                  "locked": partial(progress_box, False, locked=True),
                  "Button14": partial(button, (240, 76), Finish.GREEN),
                  "Button_big": partial(button, (240, 76), Finish.STEEL)}
