"""The pictures of the older widgets in src/spare/: the frame sheet "common" and the scroll bar."""

import json

from common.paths import asset
from common.pictures import pack, save_png
from kit import controls
from kit.canvas import Canvas
from kit.palette import Finish

DENSITY = 2
BUTTON = (160, 60)


def plate():
    """All its detail lies within 10 pixels of the edge, since the rest is stretched."""
    canvas = Canvas(61, 61)
    canvas.raised(canvas.box(1, cut=6), Finish.GUNMETAL, 2, 0, 0)
    canvas.paint(canvas.box(5, cut=3), "#10171C")
    return canvas


def strip(height, material):
    canvas = Canvas(12, height)
    canvas.raised(canvas.box(1, cut=3), material, 1.2)
    return canvas


def common_sheet():
    frames = {
        10: controls.button(BUTTON, Finish.RED),
        11: controls.button(BUTTON, Finish.RED, pressed=True),
        12: controls.button(BUTTON, Finish.DEAD),
        13: plate(),
    }
    page, rects = pack({key: canvas.image() for key, canvas in frames.items()}, 672)
    save_png(page, "ui/common_1.png", DENSITY)
    records = {key: [1, *(length // DENSITY for length in rect), 0, 0] for key, rect in sorted(rects.items())}
    asset("ui/common.json").write_text(json.dumps(records) + "\n")


def bake(_pieces):
    common_sheet()
    save_png(strip(200, Finish.DARK).image(), "CUI/Common/UIbase/ScrollBarbg.png")
    save_png(strip(24, Finish.AMBER).image(), "CUI/Common/UIbase/ScrollBarpoint.png")
