"""The window kit. Pieces: panels, controls, icons, fonts, medals, logo."""

from common.paths import scratch
from common.pictures import contact_sheet, save_png
from kit.controls import CONTROLS, ICONS, SHARED_BUTTONS, badge
from kit.fonts import bake_fonts
from kit.logo import bake_logo
from kit.medals import MEDALS
from kit.panels import PANELS


def _bake_set(name, painters, cell, folder="CUI/game/Kit"):
    images = {}
    for picture, paint in painters.items():
        canvas = paint()
        images[picture] = canvas.image()
        save_png(images[picture], f"{folder}/{picture}.png", canvas.density)
    contact_sheet(images, scratch("kit") / f"{name}.png", 1800 // cell[0], cell)


def _bake_controls():
    _bake_set("controls", CONTROLS, (180, 130))
    _bake_set("buttons", SHARED_BUTTONS, (300, 130), "CUI/game/Button")
    save_png(badge().image(), "CUI/emailNUM.png")


PIECES = {
    "panels": lambda: _bake_set("panels", PANELS, (225, 170)),
    "controls": _bake_controls,
    "icons": lambda: _bake_set("icons", ICONS, (112, 104)),
    "fonts": bake_fonts,
    "medals": lambda: _bake_set("medals", MEDALS, (200, 220), "CUI/game/ImageView/chenjiu"),
    "logo": bake_logo,
}


def bake(pieces):
    for piece in pieces or PIECES:
        PIECES[piece]()
