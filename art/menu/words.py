"""The lettered pictures of the map and the briefing, in every language."""

import numpy as np

from kit.lettering import lettering
from kit.palette import Finish

NEXT = ("出击！", "GO!", "出擊！", "出撃！", "¡VAMOS!", "VIA!", "EN AVANT !", "VAMOS!", "LOS!")
DIFFICULTY = ("难度", "DIFFICULTY", "難度", "難易度", "DIFICULTAD", "DIFFICOLTÀ", "DIFFICULTÉ", "DIFICULDADE",
              "SCHWIERIGKEIT")
SUGGESTED_GUN = ("推荐武器", "SUGGESTED WEAPON", "推薦武器", "おすすめ武器", "ARMA RECOMENDADA", "ARMA CONSIGLIATA",
                 "ARME CONSEILLÉE", "ARMA RECOMENDADA", "EMPFOHLENE WAFFE")


def bubble(canvas):
    """A plate whose tail points down at the checkpoint."""
    middle, bottom = canvas.width / 2, canvas.height
    tail = canvas.polygon((middle - 13, bottom - 20), (middle + 13, bottom - 20), (middle, bottom - 4))
    shape = np.maximum(canvas.box(4, 16, cut=8), tail)
    canvas.shadow(shape)
    canvas.raised(shape, Finish.AMBER, 1.5, 0.3, outline=1.5)
    canvas.sunk(canvas.box(7.5, 19.5, cut=6))


def bake():
    lettering("ImageView/Checkpoint/qipao.png", NEXT, (112, 80), font_size=34, margin=16, slant=0.12, backing=bubble,
              widen=True)
    lettering("ImageView/DlgTask/font01.png", DIFFICULTY, (150, 36), Finish.AMBER, font_size=27)
    lettering("ImageView/DlgTask/font02.png", SUGGESTED_GUN, (220, 36), Finish.AMBER, font_size=27)
