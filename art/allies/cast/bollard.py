"""Bollard, the riot-squad veteran: grey beard, eye patch, slabs of armour and a shield on his back."""

import numpy as np

from allies import faces, gear
from allies.body import Physique
from allies.posing import Person, Pose, Weapon
from common.figures.clay import Clay, Material
from common.figures.shapes import SIDES, ball, between, box, curve, disc, stripe, turn

SKIN = Material("#C48E70", roughness=0.5, grime=0.25)
FATIGUES = Material("#343B46")
PLATE = Material("#3C444F", roughness=0.33, metal=0.25, grime=0.4)
PHYSIQUE = Physique(SKIN, shoulders=22.5, waist=17, girth=1.12)


def hazard(lump, region):
    lump.stain(gear.AMBER, region, soft=0.12)
    return lump.stain(gear.SOOT, lambda x, y, z: np.maximum(region(x, y, z), np.sin((x + y + z) * 1.1)), soft=0.15)


def visor():
    pane = Clay(gear.glass("#C88A3A"), 0.15).add(ball((0, 0, 0), (10.7, 19, 13.2)))
    pane.cut(ball((0, 0, 0), (10.2, 19, 12.7)), lambda x, y, z: z - 1).keep(between(-5, 2), blend=0.3)
    rim = Clay(gear.POLYMER, 0.15).add(ball((0, 0, 0), (11, 19, 13.6)))
    rim.cut(ball((0, 0, 0), (9.9, 19, 12.4)), lambda x, y, z: z + 1).keep(between(1, 2.6), blend=0.3)
    return [lump.move((0, 3.4, -0.5), turn(pitch=-38)) for lump in (pane, rim)]


def head():
    skin, eyes = faces.Face(SKIN, "#8C8880", "#96584C", "#5A88A8", rugged=1).sculpt()
    skin.stain("#8A3C34", stripe((2.6, 3), (4.6, -4.6), 0.16), 0.85, 0.14)
    patch = Clay(gear.RUBBER, 0.12).add(ball((3.2, -0.1, 8.1), (2.2, 1.8, 0.8), turn(yaw=16)),
                                        curve((-3, 4.2, 8.4, 0.25), (2, 1, 9, 0.25), (6.4, -1, 6, 0.25),
                                              (7.6, -1.5, 1, 0.25)))
    helmet = gear.helmet(PLATE, 3.2, -5.5)
    helmet.add(*[disc((side * 9.7, 2.6, 0), 2.3, 1.2, 0.5, gear.SIDEWAYS) for side in SIDES])
    helmet.stain(gear.AMBER, lambda x, y, z: np.maximum(np.abs(np.abs(x) - 1.6) - 0.9, 3 - y), soft=0.1)
    helmet.stain(gear.BONE, gear.printed("07", 0, -0.5, 4.4, gear.BACK), soft=0.3)
    return [skin, eyes, patch, faces.beard("#C4C0B8"), gear.scuffed(helmet), *visor()]


def shield():
    board = Clay(PLATE, 0.3).add(box((0, 14, -17), (18, 27, 6), 4)).keep(ball((0, 14, 16), (44, 400, 38.5)))
    board.emboss(lambda x, y, z: 0.7 * np.clip(np.maximum(np.abs(x) - 15, np.abs(y - 14) - 24) * 2, 0, 1) + 0 * z)
    hazard(board, between(14, 20)).stain(gear.BONE, gear.printed("RIOT", 0, 29, 11, gear.BACK), soft=0.3)
    for x in (6, 9, 12):
        board.stain("#B8BCC0", stripe((x, 37), (x - 9, 10), 0.18), 0.8, 0.15)
    return gear.scuffed(board, seed=3)


def trunk():
    vest = gear.vest(PHYSIQUE, Material("#23272D"), 2.2)
    breast = PHYSIQUE.trunk().shell(3.6, PLATE).keep(box((0, 27, 16), (14.5, 8, 12), 3.5), blend=0.6)
    hazard(breast, between(20, 23)).stain(gear.BONE, gear.printed("RIOT", 0, 29, 5.5, gear.FRONT), soft=0.3)
    pouches = [lump for x in (-12, -4, 4, 12)
               for lump in gear.pouch(Material("#6A5A3C"), vest.front(x, 10, 1.4), (3.4, 5.6, 2.2), x * 3)]
    return [gear.jacket(PHYSIQUE, FATIGUES), vest, gear.scuffed(breast), gear.collar(PLATE, 10, 49, 3), shield(),
            *gear.radio(vest.front(-13, 38, 1.5)), *pouches]


def dress_arm(arm):
    plates = []
    for index, (y, size) in enumerate(((0, 9.8), (-5, 9.1), (-9.5, 8.2))):
        lame = Clay(PLATE, 0.25).add(ball((arm.side, y - 2, 0), (size, size * 1.05, size)))
        lame.cut(lambda x, py, z, y=y: py - y + 4.5 + arm.side * 0.3 * x, blend=0.4)
        if not index:
            hazard(lame, lambda x, py, z: py + 1.3 + arm.side * 0.3 * x)
        plates.append(gear.scuffed(lame, seed=index))
    bracer = arm.bare().shell(2, PLATE).keep(arm.stretch(37, 51), blend=0.6)
    bracer.stain(gear.AMBER, arm.stretch(46.5, 48.5), soft=0.12)
    return [arm.sleeve(FATIGUES), *plates, gear.scuffed(bracer), gear.elbow_pad(arm, PLATE)]


PERSON = Person(PHYSIQUE, head, trunk, lambda: gear.hips(PHYSIQUE, FATIGUES, gear.WEBBING), dress_arm, gear.POLYMER,
                Weapon("scar", 60, (3.8, -9.7), (29, -0.5), ("level2",), 1.05))
PORTRAIT = Pose((-12, 11, 27), (46, 52, 0), look=(3, -8, 0), stance=(0, 18, 0), flare=0.1)
