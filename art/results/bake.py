"""The pictures around a fight: the loading dial, the results' titles and grades, the record card's insignia."""

import math

from common.pictures import save_png
from kit.canvas import Canvas
from kit.lettering import lettering, text_mask
from kit.palette import AMBER, Finish

FOLDER = "CUI/game/ImageView"
GRADES = (("S", Finish.GOLD), ("A", Finish.AMBER), ("B", Finish.GREEN), ("C", Finish.BLUE), ("D", Finish.RED))
INSIGNIA = (Finish.BRONZE, Finish.BRONZE, Finish.BRONZE, Finish.CHROME, Finish.CHROME, Finish.GOLD, Finish.GOLD)

WON = ("任务完成", "Victory", "任務完成", "任務完了", "Victoria", "Vittoria", "Victoire", "Vitória", "Sieg")
LOST = ("任务失败", "Overrun", "任務失敗", "任務失敗", "Derrota", "Sconfitta", "Défaite", "Derrota", "Überrannt")
LOOT = ("战利品", "Salvage", "戰利品", "戦利品", "Botín", "Bottino", "Butin", "Espólio", "Beute")


def around(centre, radius, count, offset=0.0):
    """`count` points spread evenly on a circle, clockwise from the top."""
    turns = ((index + offset) / count * math.tau for index in range(count))
    return [(centre + radius * math.sin(turn), centre - radius * math.cos(turn)) for turn in turns]


def ring(canvas, centre, outer, inner):
    return canvas.disc(centre, centre, outer) * (1 - canvas.disc(centre, centre, inner))


def dial():
    track = Canvas(240, 240)
    track.shadow(track.disc(120, 120, 112))
    track.raised(track.disc(120, 120, 112), Finish.GUNMETAL, bevel=4, wear=0.9)
    track.sunk(ring(track, 120, 98, 72))
    track.emboss(track.symbol("skull", 120, 120, 96))
    for x, y in around(120, 104.5, 8, 0.5):
        track.rivet(x, y, 2.6)
    save_png(track.image(), f"{FOLDER}/loadingDial.png")

    fill = Canvas(240, 240)
    fill.glow(ring(fill, 120, 95, 75), AMBER, blur=5, opacity=0.7)
    fill.raised(ring(fill, 120, 95, 75), Finish.AMBER, bevel=3, wear=0.3, gloss=0.3)
    save_png(fill.image(), f"{FOLDER}/ImageView34.png")


def grades():
    for rank, (letter, finish) in enumerate(GRADES, 1):
        plate = Canvas(270, 270)
        teeth = [point for pair in zip(around(135, 128, 24), around(135, 116, 24, 0.5)) for point in pair]
        plate.shadow(plate.polygon(*teeth), drop=4, blur=3)
        plate.raised(plate.polygon(*teeth), Finish.STEEL, bevel=3, wear=0.9)
        plate.raised(plate.disc(135, 135, 107), finish, bevel=4, wear=0.7, gloss=0.2)
        plate.sunk(plate.disc(135, 135, 91), depth=7, wear=0.4)
        for x, y in around(135, 99, 12):
            plate.rivet(x, y, 2.8)
        save_png(plate.image(), f"{FOLDER}/word{rank}_1.png", palette=True)

        stamp = Canvas(170, 170)
        mask = text_mask(stamp, letter, 85, 85, 190, slant=0.12)
        stamp.emboss(stamp.grow(mask, 2), finish, bevel=4, outline=3, wear=0.5)
        save_png(stamp.image(), f"{FOLDER}/word{rank}_2.png", palette=True)


def titles():
    for name, words, finish in (("font04", WON, Finish.GOLD), ("word_2", LOST, Finish.RED)):
        lettering(f"ImageView/DlgSettlement/{name}.png", words, (460, 104), finish, font_size=100, slant=0.14)
    lettering("ImageView/DlgSettlement/font03.png", LOOT, (136, 48), Finish.AMBER, font_size=34)


def insignia():
    """Shields with one to three chevrons, then one to three stars, then a crown."""
    for title, finish in enumerate(INSIGNIA, 1):
        badge = Canvas(170, 190)
        shield = badge.polygon((85, 8), (156, 28), (156, 118), (85, 182), (14, 118), (14, 28))
        badge.shadow(shield)
        badge.raised(shield, finish, bevel=4, wear=0.6, gloss=0.2)
        badge.sunk(badge.grow(shield, -12))
        count = (title - 1) % 3 + 1
        for index in range(count):
            shift = index - (count - 1) / 2
            if title <= 3:
                y = 70 + 27 * shift
                mark = badge.polygon((45, y), (85, y + 26), (125, y), (125, y + 18), (85, y + 44), (45, y + 18))
            elif title <= 6:
                mark = badge.symbol("star", 85 + 37 * shift, 88, 96 - 18 * count)
            else:
                mark = badge.symbol("crown", 85, 84, 96)
            badge.emboss(mark, finish, bevel=2)
        save_png(badge.image(), f"{FOLDER}/fenxiang/chenghao{title}.png", palette=True)


def bake(pieces):
    for piece in (dial, grades, titles, insignia):
        if not pieces or piece.__name__ in pieces:
            piece()
