"""The fishwife: headscarf, oilskin apron, and the cleaver from her market stall."""

import numpy as np

from common.figures import anatomy, wardrobe
from common.figures.clay import Clay, Material
from common.figures.cutouts import Part
from common.figures.shapes import SIDES, above, ball, below, blotches, box, curve, limb, ragged, ring, stripe, turn
from monsters import flesh
from monsters.flesh import MUD, SKIN
from monsters.poses import Gait, Pose
from monsters.rigs import Biped
from monsters.walker import Walker, biped_parts

BUILD = anatomy.Build(shoulders=22, waist=18, hips=11, trunk=50, upper_arm=31, forearm=27, thigh=48, shin=44,
                      girth=1.08, bust=8.5)
HAND_SIZE = 1.05
SCARF = Material("#B0322A")
CARDIGAN = Material("#3F7470", grime=0.55)
APRON = Material("#DDCFA6", roughness=0.42, grime=0.65)
SKIRT = Material("#6A4E48", grime=0.6)
WADERS = Material("#4C6440", roughness=0.33, grime=0.6)


def head(mood):
    lumps = flesh.Face("#FF8A2A", jaw=1.02, brow=0.85, skew=0.9, seed=11).sculpt(mood)
    skin = lumps[0].add(limb((0, 1.5, 12.5, 1), (0, -2.4, 15.6, 1.1)), ball((-4.6, -12.6, 10.4), 0.9), blend=1)
    flesh.wound(skin, -5, 9.5, (2.2, 1.2), 8)
    scarf = Clay(SCARF, 0.28).add(ball((0, 5.5, -2), (14.2, 14.6, 15.2)))
    scarf.add(ball((0, -6, -4), (13.8, 12, 10)), blend=3).emboss(wardrobe.creases(0.9, (12, 3.4, 5), -0.7))
    scarf.cut(ball((0, -5, 11), (12.6, 19.5, 16)), blend=0.8)
    scarf.add(ball((5, 19, 3), 2.6), ball((10.5, 20.5, 3), (5, 2.1, 1.4), turn(roll=12)),
              ball((0.5, 21.5, 3), (4.4, 2, 1.4), turn(roll=-28)), blend=0.8)
    scarf.stain("#EFE0C8", lambda x, y, z: 1.45 - np.cos(1.1 * (x + y)) - np.cos(1.1 * (x - y)), 0.9, 0.15)
    hair = wardrobe.locks(Material("#A9A8A0", roughness=0.5), [
        ((side * 0.5, 13.6, 8.5, 0.9), (side * 7, 11, 9.5, 1), (side * 11.4, 3, 6, 0.9), (side * 12.5, -9, 6, 0.25))
        for side in SIDES], 8, 1.1)
    return flesh.head_part(lumps + [scarf, hair], mood, 1.02, yaw=-6)


def chest():
    body = flesh.rot(anatomy.trunk(BUILD, SKIN), 6)
    cardigan = wardrobe.garment(anatomy.trunk(BUILD, SKIN), CARDIGAN, 1.2)
    apron = anatomy.trunk(BUILD, SKIN).add(ball((0, 30, 9), (13, 7, 9)), ball((0, 8, 4), (16, 14, 11)), blend=4)
    apron = wardrobe.garment(apron, APRON, 2.7, wardrobe.creases(1.3, (14, 6, 14), seed=3))
    straps = [stripe((side * 11, 36), (side * 9, 62), 1.5) for side in SIDES]
    apron.keep(lambda x, y, z: np.minimum.reduce(
        [np.maximum(y - 38, np.abs(x) - 19 + 0.16 * y)] + [strap(x, y, z) for strap in straps]), blend=0.5)
    _knit(cardigan).cut(ragged(lambda x, y, z: 41 + 1.7 * np.abs(x) - y, 1.5))
    flesh.tear(cardigan, ball((19, 44, 8), 4), 2)
    flesh.bloody(flesh.bloody(apron, 4, 30, 5, 1), -8, 14, 2.6, 7)
    flesh.bloody(body, 1, 50, 3, 2)
    rivets = wardrobe.studs(apron, [(side * 10.8, 35.5) for side in SIDES], wardrobe.BRASS, 1.6)
    return Part([body, cardigan, apron, rivets], [flesh.Seam(1, -1, 34, depth=7)])


def _knit(wool):
    return wool.emboss(lambda x, y, z: 0.17 * np.sin(3 * x))


def hips():
    bell = Clay(SKIRT).add(ball((0, -2, 0), (19.5, 13, 13)))
    bell.add(*[limb((side * 7, -10, 0, 14), (side * 15, -56, 0, 16.5)) for side in SIDES], blend=5)
    apron = wardrobe.garment(bell, APRON, 2.4, wardrobe.creases(1.7, (7, 34, 9), 0, 5))
    waistband = apron.shell(0, APRON)
    apron.keep(lambda x, y, z: np.abs(x) - 17 + 0.08 * y, blend=0.5)
    flesh.tear(apron, lambda x, y, z: y + 50 + 0.2 * x, 4, 2.5)
    flesh.tear(apron, stripe((10, -56), (7, -38), 1), 2, 1.5)
    flesh.bloody(flesh.bloody(apron, -6, -20, 6, 3), 10, -11, 2.6, 9).stain(MUD, ragged(below(-44), 8, 7), 0.55, 5)
    skirt = flesh.tear(bell.emboss(wardrobe.drapes(2.2)), below(-58), 6, 6)
    cord = Clay(wardrobe.LEATHER, 0.3).add(curve(*[(*waistband.front(x, -6), 1.2) for x in range(-20, 21, 4)]))
    return Part([skirt, apron, cord, *_fish(apron.front(10, -7, 11))])


def _fish(place):
    """The day's catch, hung from her apron string by its tail."""
    fish = Clay(Material("#4E8496", roughness=0.28, metal=0.3), 0.22).add(ball((0, -15, 0), (3.8, 11, 2.2)))
    fish.add(limb((0, -1, 0, 0.9), (0, -8, 0, 1.6)), ball((3.8, -13, 0), (1.6, 3.6, 0.5)),
             *[ball((side * 1.8, 1, 0), (1.2, 3.6, 0.6), turn(roll=-side * 35)) for side in SIDES], blend=0.8)
    fish.cut(limb((0, -27, 0, 1.2), (-0.6, -23.5, 1, 0.4))).stain("#12242E", lambda x, y, z: 1 - x, 0.9, 1)
    fish.stain(MUD, lambda x, y, z: np.abs(y + 19.4 + 0.12 * x * x) - 0.2, soft=0.15)
    fish.stain("#F0E8C8", ball((0.8, -22, 1.6), 1.2), soft=0.1).stain("#080808", ball((0.8, -22, 1.6), 0.6), soft=0.1)
    return [fish.move(place, turn(roll=5) * 1.15)]


def upper_arm(side):
    arm = anatomy.upper_arm(BUILD, SKIN, side)
    sleeve = _knit(wardrobe.garment(arm, CARDIGAN, 0.9, wardrobe.creases(seed=side))).cut(below(-22))
    sleeve.add(ring((0, -22, 0), 6, 2.3, turn(pitch=100, roll=side * 8)), blend=0.4)
    return Part([flesh.rot(arm, side), sleeve],
                [flesh.shoulder(BUILD)])


def forearm(side):
    return Part([flesh.bare_forearm(BUILD, side, 7)], [flesh.elbow(BUILD)])


def weapon():
    grip = Clay(wardrobe.LEATHER, 0.25).add(limb((2, -3, -3, 1.8), (2, -21, -2, 1.9)))
    blade = Clay(Material("#DCE2E4", roughness=0.4, metal=0.25, grime=0.3), 0.22)
    blade.add(box((-3.5, -34, -1), (8, 14, 0.8), 0.7))
    blade.cut(limb((1, -44, -3, 1.5), (1, -44, 3, 1.5)), ball((-11.8, -30, -1), 1.4), ball((-12, -39, -1), 1.1))
    blade.stain("#7C8488", lambda x, y, z: -7.5 - x, 0.75, 0.2).stain("#7A3E1C", blotches(3, 0.34), 0.7)
    blade.stain(flesh.BLOOD, ragged(ball((-11, -40, -1), (7, 10, 7)), 4, (7, 2, 2)), 0.95)
    return flesh.fist(-1, HAND_SIZE, [grip, blade])


def thigh(side):
    """Skirt cloth clings to it, for when a stride carries it past the hem."""
    leg = anatomy.thigh(BUILD, SKIN, side)
    cloth = flesh.tear(wardrobe.garment(leg, SKIRT, 1.6, wardrobe.drapes(1.6, side)), below(-42), side, 5)
    return Part([flesh.rot(leg, side), cloth], [flesh.knee(BUILD)])


def shin(side):
    leg = flesh.rot(anatomy.shin(BUILD, SKIN, side), side)
    shaft = Clay(WADERS, 0.3).add(limb((0, -8, 0, 8.4), (0, -42, 0, 5.8))).cut(above(-13))
    shaft.emboss(wardrobe.creases(0.9, seed=side)).add(ring((0, -13, 0), 7.8, 1.2, turn(pitch=104)))
    shaft.stain("#C9B458", above(-15.5), 0.9).stain(MUD, ragged(below(-36), 7, 5), 0.6, 3)
    boot = wardrobe.boot(WADERS, 1.05, laced=False)
    return Part([leg, shaft, *anatomy.moved(boot, (0, -BUILD.shin, 0), anatomy.stance(side))])


_STANCE = ((-29, 28), (21, -2))

FISHWIFE = Walker(
    model="monster3",
    parts=biped_parts(head, chest, hips, upper_arm, forearm, thigh, shin, HAND_SIZE) | {"weapon": weapon},
    rig=Biped(BUILD, armed=True, neck=21),
    poses={
        1: Pose(head=(-4, 193), waist=(1, 120), hands=((-56, 146), (36, 106)), feet=_STANCE, twist=0.85,
                wrists=(112, 0)),
        2: Pose(hands=((-30, 118), (42, 116)), feet=((-24, 26), (21, -5)), wrists=(12, 0), twist=0.85),
        3: Pose(hands=((-56, 192), (20, 130)), feet=((-28, 26), (19, -5)), mood="roar", wrists=(0, 0), claws=(1,)),
        4: Pose(hands=((-78, 172), (56, 140)), feet=((-30, 26), (21, -5)), mood="roar", claws=(1,), grow=(1.15, 1),
                wrists=(35, 0)),
        5: Pose(hands=((8, 92), (68, 84)), feet=((-36, 26), (24, -6)), mood="roar", grow=(1.55, 1), wrists=(-50, 0)),
        6: Pose(head=(30, 166), hands=((6, 90), (66, 88)), feet=((-34, 26), (24, -6)), grow=(1.4, 1),
                wrists=(-50, 0)),
    },
    gait=Gait(lead=1, hand_drops=(70, 50), claws=(1,), reach=(1.05, 1.2), loll=7, track=14),
    walk=(1, 8, 9, 10, 11, 12, 13, 14, 7, 8, 9, 10, 11, 12, 13, 14, 7),
    pace=10,
    blow=5,
    same_outline=((6, 5),),
)
