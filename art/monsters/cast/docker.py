"""The docker: hard hat, reflective vest, and a cargo hook that he never put down."""

import numpy as np

from common.figures import anatomy, wardrobe
from common.figures.clay import Clay, Material
from common.figures.cutouts import Part
from common.figures.shapes import (SIDES, ball, below, between, blotches, box, curve, limb, noise, ragged, stripe, turn)
from monsters import flesh
from monsters.flesh import MUD, SKIN
from monsters.poses import Gait, Pose
from monsters.rigs import Biped
from monsters.walker import Walker, biped_parts

BUILD = anatomy.Build(shoulders=24, waist=17, hips=10.5, trunk=50, upper_arm=31, forearm=27, thigh=43, shin=39,
                      girth=1.15)
HAND_SIZE = 1.15
SHIRT = Material("#6E7C82", grime=0.65)
VEST = Material("#F0761C", roughness=0.7, grime=0.6)
DENIM = Material("#566E8C", grime=0.7)
HAT = Material("#F2BE2C", roughness=0.33, grime=0.55)


def head(mood):
    lumps = flesh.Face(jaw=1.14, brow=1.2, skew=0.7, seed=1).sculpt(mood)
    lumps[0].stain("#33302C", lambda x, y, z: np.maximum(y + 5 - 0.3 * np.abs(x) + noise(x, y, z, 0.35) * 9, y + 1),
                   0.55, 2)
    flesh.wound(lumps[0], 8, -2.5, (1.5, 2.2), 4)
    return flesh.head_part(lumps + [_hard_hat()], mood, 1.04, yaw=5)


def _hard_hat():
    hat = Clay(HAT, 0.25).add(ball((0, 0, 0), (13, 11.5, 14.4)))
    ridges = hat.shell(0.9, HAT)
    hat.add(*[curve(*[(*ridges.front(x * narrowing, y, -1.2), 1.3)
                      for y, narrowing in ((2, 1), (6, 0.95), (9, 0.8), (10.8, 0.6))]) for x in (-5, 0, 5)], blend=0.6)
    hat.cut(below(0)).add(ball((0, 0.3, 2), (15.2, 1.1, 17.5)), blend=1.2)
    hat.cut(ragged(ball((11, 1, 14), 3.6), 1.5, 2), ball((-9, 10, 9), 3.6))
    hat.stain(MUD, lambda x, y, z: np.abs(x - 9.5 + 0.5 * y + noise(x, y, z, 1.8)) - 0.2, soft=0.15)
    flesh.bloody(hat.stain("#6B5A34", blotches(2.5, 0.42, 2), 0.8), 7.5, 5, 2, 3)
    return hat.move((0, 8.2, -1.5), turn(pitch=-13, roll=-7))


def chest():
    body = flesh.rot(anatomy.trunk(BUILD, SKIN, ribs=0.9), 2)
    shirt = wardrobe.garment(anatomy.trunk(BUILD, SKIN), SHIRT, 1.1)
    vest = wardrobe.garment(shirt, VEST, 1.0, wardrobe.creases(0.9, (9, 12, 9), seed=4))
    flesh.wound(body, 2, 27, (4, 6), 1)
    flesh.tear(shirt, lambda x, y, z: np.maximum(np.abs(x - 1) - 0.2 * y, -z - 4), 2)
    flesh.tear(shirt, below(-7), 3)
    vest.cut(lambda x, y, z: np.maximum(np.abs(x - 1) - 7 - 0.11 * y, -z - 4),
             *[ball((side * 28, 46, 0), (8.5, 19, 40)) for side in SIDES], blend=0.5)
    for tape in (between(13, 18), stripe((-15, 18), (-16.5, 62), 2), stripe((16, 18), (17, 62), 2)):
        vest.stain("#D9E23A", lambda *point, tape=tape: tape(*point) - 1.1).stain("#E4E8E6", tape, soft=0.2)
    flesh.tear(vest, lambda x, y, z: y - 0.22 * x - 1, 5)
    flesh.tear(vest, stripe((-22, 30), (-13, 22), 1.2), 6, 2)
    flesh.bloody(vest, 13, 36, 4, 2).stain(MUD, blotches(9, 0.3, 7), 0.6, 2)
    return Part([body.cut(below(0)), shirt, vest])


def hips():
    jeans = wardrobe.garment(anatomy.pelvis(BUILD, SKIN), DENIM, 1.2, wardrobe.creases(1, slant=0.8))
    jeans.stain(MUD, stripe((1, -5), (0.5, -20), 0.3), 0.8)
    pouch = Clay(wardrobe.LEATHER).add(box(jeans.front(17, -13), (4.4, 6, 3), 1.6, turn(yaw=35, roll=6)),
                                       box(jeans.front(17, -9, 0.9), (4.8, 2.6, 3), 1.2, turn(yaw=35, roll=6)))
    return Part([jeans, pouch, *wardrobe.belt(jeans, -7.5)], [flesh.GROIN])


def upper_arm(side):
    arm = anatomy.upper_arm(BUILD, SKIN, side)
    sleeve = wardrobe.garment(arm, SHIRT, 1.0, wardrobe.creases(seed=side))
    return Part([flesh.rot(arm, side), flesh.tear(sleeve, below(-16 - 4 * side), side, 4)],
                [flesh.shoulder(BUILD)])


def forearm(side):
    return Part([flesh.bare_forearm(BUILD, side)], [flesh.elbow(BUILD)])


def weapon():
    grip = Clay(Material("#8A5A30", roughness=0.5), 0.25).add(limb((-7.5, -12, -2, 1.9), (7.5, -12, -2, 1.9)))
    hook = Clay(wardrobe.STEEL, 0.2).add(curve((0, -12, 0, 1.3), (0.5, -23, 1, 1.3), (-4, -29, 1, 1.5),
                                               (-1, -36, 1, 1.5), (7, -35, 1, 1.1), (9, -26, 1, 0.2)))
    hook.stain("#7A3E1C", blotches(3, 0.15), 0.8).stain(flesh.BLOOD, ragged(ball((8, -31, 1), 5)), 0.9)
    return flesh.fist(-1, HAND_SIZE, [grip, hook])


def thigh(side):
    leg = anatomy.thigh(BUILD, SKIN, side)
    jeans = wardrobe.garment(leg, DENIM, 1.2, wardrobe.creases(1.5, seed=side + 3))
    jeans.stain("#8296A8", ball((0, -24, 10), (5, 16, 8)), 0.5, 4).stain(MUD, blotches(10, 0.25, side), 0.6, 2.5)
    if side < 0:
        flesh.tear(jeans, ball((0, -35, 10), (6.5, 6, 9)), 1, 3)
    else:
        flesh.bloody(jeans, 3, -17, 3.4, 2)
    return Part([flesh.wound(flesh.rot(leg), 1, -36, (2.5, 2)), jeans], [flesh.knee(BUILD, 2)])


def shin(side):
    leg = anatomy.shin(BUILD, SKIN, side).add(limb((0, -10, 0, 6), (0, -30, 1, 6.6)), blend=2)
    jeans = wardrobe.garment(leg, DENIM, 1.2, wardrobe.creases(1.7, (12, 3.6, 12), seed=side + 6))
    flesh.tear(jeans, below(-34), side, 2).stain(MUD, ragged(below(-25), 8, 6), 0.7, 5)
    boot = wardrobe.boot(Material("#7A5430", roughness=0.55, grime=0.7), 1.12, toecap="#3A332C")
    return Part([jeans, *anatomy.moved(boot, (0, -BUILD.shin, 0), anatomy.stance(side))])


def _hop(first):
    """Stands, crouches, springs, flies, lands and rises."""
    squat = dict(feet=((-27, 27), (27, 27)), knees=(-16, 16))
    stand = dict(feet=((-22, 27), (22, 27)), hands=((-50, 132), (52, 132)))
    poses = [
        Pose(**stand),
        Pose(hands=((-48, 92), (50, 92)), **squat),
        Pose(hands=((-50, 118), (52, 118)), feet=squat["feet"], knees=(-7, 7)),
        Pose(hands=((-50, 176), (46, 214)), feet=((-20, 62), (18, 46)), knees=(-12, 6), mood="roar", claws=(1,),
             wrists=(-20, 0), lift=1),
        Pose(hands=((-62, 112), (66, 112)), mood="roar", **squat),
        Pose(hands=((-58, 124), (62, 124)), feet=squat["feet"], knees=(-7, 7)),
        Pose(**stand),
    ]
    return dict(enumerate(poses, first))


DOCKER = Walker(
    model="monster1",
    parts=biped_parts(head, chest, hips, upper_arm, forearm, thigh, shin, HAND_SIZE) | {"weapon": weapon},
    rig=Biped(BUILD, armed=True),
    poses={
        1: Pose(head=(-18, 194), waist=(-9, 124), hands=((-58, 122), (32, 114)), feet=((-28, 47), (19, 25))),
        2: Pose(hands=((-62, 132), (18, 112)), feet=((-28, 40), (17, 21)), wrists=(10, 0), tilt=-8),
        3: Pose(hands=((-96, 176), (52, 128)), feet=((-30, 40), (20, 23)), mood="roar", claws=(1,), wrists=(10, 0)),
        4: Pose(hands=((6, 126), (100, 120)), feet=((-32, 40), (24, 21)), mood="roar", claws=(1,), grow=(1.7, 1),
                wrists=(10, 0)),
        5: Pose(hands=((52, 92), (74, 82)), feet=((-31, 32), (34, 20)), mood="roar", grow=(1.45, 0.9),
                knees=(4, 12)),
        6: Pose(hands=((-10, 112), (60, 112)), feet=((-31, 40), (22, 22))),
        **_hop(15),
        **_hop(22),
    },
    gait=Gait(lead=-1, hand_drops=(64, 46), claws=(1,), wrists=(8, -8), reach=(1.1, 1.2), loll=-5),
    walk=(1, 11, 12, 13, 14, 7, 8, 9, 10),
    pace=9,
    blow=4,
    hop=((15, 3), (16, 4), (17, 3), (18, 5), (19, 5), (20, 3), (21, 3), (22, 4), (23, 7), (24, 3), (25, 4), (26, 5),
         (27, 8), (28, 6)),
    take_off=25,
)
