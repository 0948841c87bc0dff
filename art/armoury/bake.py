"""The pictures of the weapons screen and the loadout. Pieces: bench, marks, words."""

from armoury.bench import bench
from common.pictures import save_png
from kit import controls
from kit.canvas import Canvas
from kit.lettering import lettering
from kit.palette import GOLD, Finish, Material

FOLDER = "CUI/game/ImageView"
VIOLET = Material(("#D2A0F5", "#9A55D6", "#562A86"), "#F6E6FF", "#3A2A4C", 0.12)
STAGE_FINISHES = (Finish.GREEN, Finish.BLUE, VIOLET, Finish.GOLD)
CHEVRONS = 3

EQUIPPED = ("已装备", "EQUIPPED", "已裝備", "装備中", "EQUIPADA", "IN USO", "ÉQUIPÉE", "EQUIPADA", "AUSGERÜSTET")
TAKEN = ("已携带", "READY", "已攜帶", "使用中", "LISTO", "PRONTO", "PRÊT", "PRONTO", "DABEI")
TOP_LEVEL = ("已满级", "MAX LEVEL", "已滿級", "最大レベル", "NIVEL MÁXIMO", "LIVELLO MAX", "NIVEAU MAX", "NÍVEL MÁXIMO",
             "HÖCHSTSTUFE")


def star(material, halo=None):
    canvas = Canvas(48, 48)
    shape = canvas.symbol("star", 24, 24, 40)
    if halo:
        canvas.glow(shape, halo, 2.5)
    canvas.emboss(shape, material)
    return canvas


def chevrons(lit):
    """Points left, with the light on one chevron; the frames in turn make it run outwards."""
    canvas = Canvas(64, 72)
    for place in range(CHEVRONS):
        x = 38 - 17 * place
        shape = canvas.polygon((x, 36), (x + 13, 8), (x + 23, 8), (x + 10, 36), (x + 23, 64), (x + 13, 64))
        canvas.emboss(shape, Finish.AMBER if place == lit else Finish.STEEL)
    return canvas


def open_slot():
    """The lit recess in which a gun of the loadout lies."""
    canvas = Canvas(160, 120)
    canvas.raised(canvas.box(2, cut=10), Finish.STEEL, 2, 0.4)
    recess = canvas.box(7, cut=7)
    canvas.sunk(recess)
    canvas.paint(recess * canvas.blur(canvas.box(30, 24, radius=30), 16), "#93ABB7", 0.75)
    return canvas


def green_tag(canvas):
    right, bottom = canvas.width - 2, canvas.height - 3
    plate = canvas.polygon((9, 2), (right, 2), (right - 7, bottom), (2, bottom))
    canvas.shadow(plate, 1, 0.8)
    canvas.raised(plate, Finish.GREEN, 1.5, 0.4)


def plaque(canvas):
    plate = canvas.box(4, cut=16)
    canvas.shadow(plate)
    canvas.raised(plate, Finish.GOLD, 2.5, 0.4)
    canvas.raised(canvas.grow(plate, -6), Finish.EMBER, 1.2, 0.3)
    for x in (42, canvas.width - 42):
        canvas.emboss(canvas.symbol("star", x, canvas.height / 2, 40), Finish.GOLD)


def _bake_marks():
    marks = {
        "wq/star_1": star(Finish.DEAD),
        "wq/star": star(Finish.GOLD),
        "wq/star_3": star(Finish.RED, GOLD),
        "ImageView17": open_slot(),
        **{f"wq/highlever_{stage}": controls.fill(finish) for stage, finish in enumerate(STAGE_FINISHES, 1)},
        **{f"head/Arrow{lit + 1}": chevrons(lit) for lit in range(CHEVRONS)},
    }
    for name, canvas in marks.items():
        save_png(canvas.image(), f"{FOLDER}/{name}.png")


def _bake_words():
    lettering("ImageView/wq/equipment.png", EQUIPPED, (116, 32), font_size=22, margin=14, backing=green_tag)
    lettering("ImageView/DlgGetready/font05.png", TAKEN, (88, 28), font_size=20, margin=13, backing=green_tag)
    lettering("ImageView/wq/lever.png", TOP_LEVEL, (372, 104), Finish.GOLD, font_size=54, margin=74, backing=plaque)


PIECES = {
    "bench": lambda: save_png(bench().image(), f"{FOLDER}/wq/bench.png"),
    "marks": _bake_marks,
    "words": _bake_words,
}


def bake(pieces):
    for piece in pieces or PIECES:
        PIECES[piece]()
