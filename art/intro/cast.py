"""The living people of the intro: the soldiers at the gate, and the gunman whom the player becomes."""

from dataclasses import replace

import numpy as np

from allies import faces, fighter, gear
from allies.body import Physique
from allies.posing import Person, Pose, Weapon
from allies.sitting import Camera, Photo
from common.figures import wardrobe
from common.figures.clay import Clay, Material
from common.figures.shapes import SIDES, ball, box, limb, noise

SKIN = Material("#B5856A", roughness=0.46, grime=0.3)
OLIVE = Material("#4C5838", grime=0.65)
KHAKI = Material("#6C5638", grime=0.55)
SCARF = Material("#9A2A1C", grime=0.6)
WOOL = Material("#2C3036", roughness=0.9)
PHYSIQUE = Physique(SKIN, shoulders=21, waist=14.5, girth=1.0)
RIFLE = Weapon("m4", 59, (3, -9.5), (28, -0.5))


def _gunman_head():
    skin, eyes = faces.Face(SKIN, "#20160E", "#8A5648", "#6A7A50", rugged=0.85).sculpt()
    mask = Clay(SCARF, 0.16).add(ball((0, -5.5, 1.2), (8, 7.5, 8.8)), limb((0, -2.6, 9.2, 1.7), (0, -15, 8, 1.6)),
                                 blend=4)
    mask.emboss(wardrobe.creases(0.6, (12, 1.7, 12), 0.6)).cut(lambda x, y, z: -1.5 - 0.2 * np.abs(x) - y, blend=0.3)
    cap = Clay(WOOL, 0.15).add(ball((0, 4, -1), (8.1, 9, 10.2))).cut(lambda x, y, z: y - 1.2 - 0.26 * z)
    cap.emboss(lambda x, y, z: 0.14 * np.sin(np.arctan2(x, z + 1) * 56) + 0.6 * (y - 0.26 * z < 5)
               + 0.3 * noise(x, y, z, 4))
    return [skin, eyes, faces.scalp("#2A1C12", 0.3).cut(lambda x, y, z: 3 - y), cap, mask]


def _trunk(neckwear, pack):
    vest = gear.vest(PHYSIQUE, KHAKI)
    pouches = [lump for x in (-9, 0, 9) for lump in gear.pouch(OLIVE, vest.front(x, 13, 1.4), (3.7, 6, 2.2), x * 3.5)]
    straps = [gear.band(vest, (side * 13, 0), (side * 12, 40), 1.7, gear.WEBBING) for side in SIDES]
    tags = wardrobe.links(wardrobe.STEEL, [vest.front(x, 27 + 0.4 * x * x, 0.5) for x in np.linspace(-5, 5, 21)], 0.45)
    tags.add(box(vest.front(0, 24.6, 0.6), (1.3, 2.1, 0.3), 0.28))
    return [tags, gear.jacket(PHYSIQUE, OLIVE), gear.scarf(neckwear), vest, *straps, *pouches,
            *gear.radio(vest.front(12, 33, 2)), *gear.rucksack(pack, WOOL)]


def _person(head, neckwear, pack):
    return Person(PHYSIQUE, head, lambda: _trunk(neckwear, pack), lambda: gear.hips(PHYSIQUE, OLIVE, wardrobe.LEATHER),
                  lambda arm: [arm.sleeve(OLIVE), gear.elbow_pad(arm, gear.POLYMER)], KHAKI, RIFLE)


def _soldier_head():
    hood = Clay(gear.RUBBER, 0.25).add(ball((0, -2, 0), (7.4, 11, 8.8)))
    return [hood, gear.scuffed(gear.helmet(Material("#4A5436", roughness=0.55))), *gear.respirator("#4A5436")]


GUNMAN = _person(_gunman_head, SCARF, KHAKI)
SOLDIER = _person(_soldier_head, WOOL, OLIVE)
AIMING = replace(fighter.aiming(RIFLE), flare=0.35)
OVER_SHOULDER = Camera((25, 66, 260), (0, 58, 0), 6.4, (720, 560), (300, 440))
CLOSE_UP = Camera((0, 40, 220), (0, 56, 0), 9.5, (900, 620), (380, 420))


def soldier_photos(renders):
    lights = (((-0.4, 0.8, 0.5), "#9CC4E0", 1.5), ((0.7, 0.3, -0.7), "#FF5A30", 9), ((-0.8, 0.5, -0.6), "#CFF0FF", 6))
    return [Photo(renders / "soldier.png", replace(AIMING, stance=(3, 152, 0), aim=(-6, 7, 0)),
                  OVER_SHOULDER, lights, 0.12)]


def gunman_photos(renders):
    behind = (((-0.5, 0.6, 0.6), "#8CB8D0", 1.2), ((0.7, 0.3, -0.7), "#FF9A48", 14), ((-0.8, 0.4, -0.6), "#FFB070", 6))
    facing = (((0.75, 0.35, 0.6), "#FFB070", 4.2), ((-0.9, 0.3, -0.5), "#6CC4F0", 9), ((-0.5, 0, 0.8), "#6C9CB8", 0.4))
    ready = Pose((-12, 16, 25), (-38, 76, 0), look=(9, -10, 0), stance=(2, 14, 0))
    return [Photo(renders / "gunman.png", AIMING, OVER_SHOULDER, behind, 0.15),
            Photo(renders / "close-up.png", ready, CLOSE_UP, facing, 0.12)]
