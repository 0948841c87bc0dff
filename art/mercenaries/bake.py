"""The mercenary window's status strips, button symbols, page frame and top-rank badge."""

from common.pictures import save_png
from kit import controls
from kit.canvas import Canvas
from kit.lettering import lettering
from kit.palette import AMBER, Finish

FIGHTING = ("出战中", "In battle", "出戰中", "出撃中", "En combate", "In campo", "Au combat", "Em combate", "Im Einsatz")
FOR_HIRE = ("未雇佣", "For hire", "未僱用", "未雇用", "Sin contratar", "Da assoldare", "À recruter", "Por contratar",
            "Anzuheuern")


def strip(name, words, finish):
    def backing(canvas):
        band = canvas.box(3, 4, cut=7)
        canvas.shadow(band)
        canvas.raised(band, finish, wear=0.6)

    lettering(f"ImageView/head/{name}.png", words, (200, 46), font_size=29, margin=18, backing=backing)


def page_frame():
    canvas = Canvas(66, 66)
    rim = canvas.box(7, cut=3) * (1 - canvas.box(11))
    canvas.glow(rim, AMBER, blur=3)
    canvas.raised(rim, Finish.AMBER, bevel=1.2, wear=0)
    save_png(canvas.image(), "CUI/game/ImageView/head/Frame.png")


def top_rank():
    canvas = Canvas(344, 88)
    plate = canvas.box(4, cut=14)
    canvas.shadow(plate)
    canvas.raised(plate, Finish.GOLD, bevel=3, wear=0.5)
    canvas.sunk(canvas.box(11, cut=10), Finish.EMBER)
    for place in range(-2, 3):
        canvas.emboss(canvas.symbol("star", 172 + 58 * place, 44, 54), Finish.GOLD, bevel=2)
    save_png(canvas.image(), "CUI/game/ImageView/head/topRank.png")


def bake(_pieces):
    strip("war", FIGHTING, Finish.GREEN)
    strip("Unlocked", FOR_HIRE, Finish.STEEL)
    for name, symbol, finish in (("Lock", "lock", Finish.BONE), ("star_2", "rank", Finish.BONE)):
        save_png(controls.icon(symbol, finish, 64).image(), f"CUI/game/ImageView/wq/{name}.png")
    page_frame()
    top_rank()
