"""Iodine, the field medic: white helmet, respirator, a rack of vials and a pack with a green cross."""

from allies import faces, gear
from allies.body import Physique
from allies.posing import Person, Pose, Weapon
from common.figures.clay import Clay, Material
from common.figures.shapes import SIDES, ball, blotches, disc, limb, turn

SKIN = Material("#B98560", roughness=0.5, grime=0.15)
SMOCK = Material("#C9C6B4", grime=0.55)
GREEN = Material("#2F6B4C", grime=0.5)
ENAMEL = Material("#E6E2D6", roughness=0.35, grime=0.4)
CROSS = "#2FA048"
PHYSIQUE = Physique(SKIN, shoulders=19.5, waist=14, girth=0.9)


def head():
    helmet = gear.scuffed(gear.helmet(ENAMEL, 2.9, -1.5), "#4A4C48")
    for centre, facing in (((0, 7.6, 10), turn(pitch=-25)), ((0, 6, -12), turn(pitch=20))):
        helmet.stain(CROSS, gear.cross(centre, 3.1, 3, facing), soft=0.08)
    lamp = Clay(gear.POLYMER, 0.15).add(disc((-10.4, 3.6, 3), 1.5, 4, 0.4), disc((-10.4, 3.6, 6.5), 1.9, 1, 0.3),
                                        *[disc((side * 8, -2.4, -0.4), 3.2, 1.5, 1, gear.SIDEWAYS) for side in SIDES])
    bulb = Clay(gear.glass("#CFF0FF", 3), 0.12).add(ball((-10.4, 3.6, 7.4), (1.4, 1.4, 0.4)))
    return [*faces.Face(SKIN, "#1C1410", "#8A5044", "#5A7A3A", rugged=0.5).sculpt(), faces.scalp("#241A14", 0.3),
            helmet, lamp, bulb, *gear.respirator("#E08A1C")]


def vials(vest):
    places = [vest.front(x, 28.5, 1.2) for x in (3.5, 6.5, 9.5)]
    liquid = Clay(gear.glass("#FF8A1E", 1.2), 0.15).add(*[limb((x, y - 3, z + 0.5, 1.1), (x, y + 2, z, 1.1))
                                                         for x, y, z in places])
    caps = Clay(gear.STEEL, 0.15).add(*[disc((x, y + rise, z + 0.1), 1.35, 0.7, 0.2, gear.UPRIGHT)
                                        for x, y, z in places for rise in (3, -1)])
    return [liquid, caps]


def trunk():
    vest = gear.vest(PHYSIQUE, GREEN)
    pack = gear.rucksack(SMOCK, Material("#C8661E"))
    pack[0].stain(CROSS, gear.cross((0, 19, -27), 6.5), soft=0.15)
    pouches = [lump for x in (-9, 0, 9) for lump in gear.pouch(SMOCK, vest.front(x, 11, 1.4), (3.7, 5.4, 2.2), x * 3.5)]
    straps = [gear.band(vest, (side * 13, 0), (side * 12, 40), 1.7, gear.WEBBING).cut(lambda x, y, z: y - 16)
              for side in SIDES]
    vest.stain(gear.BONE, gear.printed("MEDIC", -5, 29, 3.4, gear.FRONT), soft=0.3)
    return [gear.jacket(PHYSIQUE, SMOCK), gear.scarf(Material("#3E8C84")), vest, *straps, *vials(vest), *pack, *pouches]


def dress_arm(arm):
    sleeve = arm.sleeve(SMOCK).stain("#7A3A16", blotches(5, 0.42, arm.side), 0.7, 0.5)
    brassard = arm.bare().shell(1.9, GREEN).keep(arm.stretch(8, 17), blend=0.4)
    brassard.stain(gear.BONE, gear.cross((arm.side * 7, -12.5, 0), 3.2, 4, gear.SIDEWAYS), soft=0.15)
    return [sleeve, brassard, gear.elbow_pad(arm, gear.POLYMER)]


PERSON = Person(PHYSIQUE, head, trunk, lambda: gear.hips(PHYSIQUE, GREEN, gear.WEBBING), dress_arm,
                Material("#3F8FD0", roughness=0.4, grime=0.3), Weapon("m4", 59, (3, -9.5), (28, -0.5), ("level2",)))
PORTRAIT = Pose((-9, 7, 24), (-40, 70, 0), look=(5, -6, 2), stance=(2, 16, 0))
