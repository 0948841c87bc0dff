"""What a fight shows over its enemies. Pieces: bar, headshot, ammunition."""

from common.pictures import save_png
from kit.canvas import Canvas
from kit.lettering import LANGUAGES, lettering, text_mask
from kit.palette import AMBER, Finish

HEADSHOT = ("爆头", "HEADSHOT", "爆頭", "ヘッドショット", "A LA CABEZA", "ALLA TESTA", "PLEINE TÊTE", "NA CABEÇA",
            "KOPFTREFFER")
AMMUNITION = ("弹药", "AMMO", "彈藥", "弾薬", "MUNICIÓN", "MUNIZIONI", "MUNITIONS", "MUNIÇÃO", "MUNITION")


def bake_bar():
    """The blood bar. It is drawn a quarter as high and up to four times enlarged, hence the heavy top and bottom."""
    canvas = Canvas(20, 20, density=4)
    canvas.paint(canvas.box(0, radius=0.5), "#14080A")
    for top, colour in ((3, "#FF9A78"), (6, "#F0402A"), (12, "#B3261E")):
        canvas.paint(canvas.box(0.75, top, 0.75, 3, radius=0.2), colour)
    save_png(canvas.image(), "CUI/game/ImageView/PlayUI/Color_2.png", canvas.density)


def bake_headshot():
    lettering("ImageView/PlayUI/Headshot_1.png", HEADSHOT, (170, 48), Finish.AMBER, font_size=42, slant=0.18,
              widen=True)


def bake_ammunition():
    """The drop that rises from a gold monster. The fight writes the item's name along its lower edge."""
    for language, word in zip(LANGUAGES, AMMUNITION, strict=True):
        canvas = Canvas(120, 76, density=3)
        rounds = canvas.symbol("bullets", 60, 26, 42)
        canvas.glow(rounds, AMBER, blur=3, opacity=0.8)
        canvas.emboss(rounds, Finish.GOLD)
        canvas.emboss(text_mask(canvas, word, 60, 56, 20, 104, language), Finish.BONE, bevel=0.5, outline=1.4)
        save_png(canvas.image(), f"CUI/game/Font/{language}/ImageView/PlayUI/bullet.png", canvas.density)


PIECES = {"bar": bake_bar, "headshot": bake_headshot, "ammunition": bake_ammunition}


def bake(pieces):
    for piece in pieces or PIECES:
        PIECES[piece]()
