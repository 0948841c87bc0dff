"""Gale, the machine gunner: a white crest, ear defenders, bare arms and belts of brass."""

import numpy as np

from allies import faces, gear
from allies.body import Physique
from allies.posing import Person, Pose, Weapon
from common.figures import wardrobe
from common.figures.clay import Clay, Material
from common.figures.shapes import SIDES, above, ball, box, curve, disc, ring

SKIN = Material("#8A5638", roughness=0.42, grime=0.12)
RED = Material("#C2321F", roughness=0.4, grime=0.4)
SINGLET = Material("#59603C")
CREST = "#EDE4D4"
PHYSIQUE = Physique(SKIN, shoulders=19.5, waist=12.5, girth=1.0, bust=6.4)


def crest():
    tufts = []
    for index, degrees in enumerate(range(38, 200, 20)):
        out, back = (np.array((0, np.sin(angle), np.cos(angle))) for angle in np.radians((degrees, degrees + 60)))
        root = (0, 2.5, -0.6) + out * 8.3
        sway = np.array((0.8 * (-1) ** index, 0, 0))
        tufts.append(faces.tress(CREST, [(*root, 2.1), (*(root + out * 3.6), 2),
                                         (*(root + out * 4.6 + back * 4.2 + sway), 0.2)], 16, index))
    return tufts


def head():
    skin, eyes = faces.Face(SKIN, "#16100C", "#5E2428", "#8A5A1C", rugged=0.15, smirk=1.3).sculpt()
    skin.stain("#1E1612", lambda x, y, z: 0.62 * z + 1.5 - y, 0.75, 0.7)
    for y in (-2.1, -3.1):
        skin.stain(gear.BONE, lambda x, py, z, y=y: np.maximum(np.abs(py - y - 0.2 * (np.abs(x) - 4)) - 0.22,
                                                               np.maximum(np.abs(np.abs(x) - 4.3) - 1.4, 3 - z)),
                   0.85, 0.1)
    cups = Clay(RED, 0.15).add(*[ball((side * 9, -1, -0.5), (2.4, 4.2, 3.5)) for side in SIDES])
    fittings = Clay(gear.POLYMER, 0.14).add(
        *[ring((side * 7.6, -1, -0.5), 3.2, 1, gear.SIDEWAYS) for side in SIDES],
        curve((-10, -1, -1, 0.6), (-9, -3, -9, 0.6), (0, -4, -11, 0.6), (9, -3, -9, 0.6), (10, -1, -1, 0.6)),
        curve((9.5, -3, 1, 0.25), (8, -7, 7, 0.25), (4.4, -7, 9.4, 0.25)), ball((4.2, -7, 9.5), (1.1, 0.75, 0.75)))
    return [skin, eyes, *crest(), gear.scuffed(cups), fittings,
            gear.headband(wardrobe.LEATHER, 4.2, (7.6, 9.5), 1, -10),
            *gear.goggles(gear.glass("#38B8D0"), wardrobe.BRASS, 5.7, 8.9, 2.1, -20)]


def ammunition_drum():
    drum = Clay(RED, 0.3).add(disc((0, 21, -19), 14, 6.5, 1.5), ring((0, 21, -25), 13, 1.1))
    drum.stain(gear.BONE, gear.printed("GALE", 0, 21, 9, gear.BACK), soft=0.3)
    frame = Clay(wardrobe.STEEL, 0.25).add(*[ring((0, 21, z), 14, 0.7) for z in (-16, -21)],
                                           box((-11, 32, -19), (4, 3.5, 5), 0.8))
    chute = [(-12 - 9 * np.sin(angle) - angle, 24 + 14 * np.cos(angle * 0.9) - 3 * angle, -21 + 2 * angle * angle)
             for angle in np.linspace(0, 3.1, 26)]
    return [gear.scuffed(drum, "#3A3230"), frame, *gear.cartridges(chute, (-0.5, 0, -1), 9, 0.85)]


def trunk():
    singlet = gear.jacket(PHYSIQUE, SINGLET, 0.5)
    singlet.cut(ball((0, 42, 8), (9, 11, 14)), *[ball((side * 21, 36, 0), (8.5, 15, 30)) for side in SIDES], blend=0.4)
    lumps = [PHYSIQUE.trunk().cut(above(45)), singlet, gear.scarf(Material("#B02A1C"), 2, 3)]
    for side in SIDES:
        start, end = np.array((side * 13, 40)), np.array((-side * 11, 5))
        belt = gear.band(singlet, start, end, 2.2, wardrobe.LEATHER, 1.2 + 0.5 * side)
        places = [belt.front(*(start + (end - start) * share), 0.7 + 0.5 * (side > 0))
                  for share in np.linspace(0, 1, 22)]
        lumps += [belt, *gear.cartridges(places, (-side * 0.82, 0.56, 0), 8, 0.85)]
    return lumps + ammunition_drum()


def dress_arm(arm):
    flesh = arm.bare()
    for reach in (12, 14.5, 17):
        flesh.stain("#14161E", lambda x, y, z, reach=reach: np.abs(
            y + reach + np.abs(np.arctan2(x, z) * 2.55 % 2 - 1) * 1.6) - 0.55, 0.85, 0.15)
    wrap = arm.bare().shell(0.6, wardrobe.LEATHER).keep(arm.stretch(42, 53), blend=0.3)
    wrap.emboss(lambda *point: 0.22 * np.sin(arm.reach(*point) * 2.6 + point[0] * 0.5))
    if arm.side < 0:
        return [flesh, wrap]
    guard = Clay(RED, 0.25).add(ball((1, -2, 0), (7.8, 10, 7.8))).cut(lambda x, y, z: y + 4 + 0.5 * x, blend=0.5)
    return [flesh, wrap, gear.scuffed(guard)]


PERSON = Person(PHYSIQUE, head, trunk, lambda: gear.hips(PHYSIQUE, Material("#7A6A4A"), wardrobe.LEATHER), dress_arm,
                wardrobe.LEATHER, Weapon("aax", 66, (0.4, -9.7), (30, -5.5)))
PORTRAIT = Pose((-21, 3, 17), (-12, 20, 0), look=(5, -2, 6), stance=(-3, 20, 0))
