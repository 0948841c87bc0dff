"""The sailor: drowned, starved and barefoot, in a striped jersey."""

import numpy as np

from common.figures import anatomy, wardrobe
from common.figures.clay import Clay, Material
from common.figures.cutouts import Part
from common.figures.shapes import SIDES, above, ball, below, blotches, curve, disc, limb, noise, turn
from monsters import flesh
from monsters.flesh import MUD, SKIN
from monsters.poses import Gait, Pose
from monsters.rigs import Biped
from monsters.walker import Walker, biped_parts

BUILD = anatomy.Build(shoulders=19.5, waist=11.5, hips=8, trunk=52, upper_arm=34, forearm=30, thigh=49, shin=47,
                      girth=0.88)
JERSEY = Material("#DDD9C8", grime=0.6)
NAVY = Material("#42557A", grime=0.75)
KERCHIEF = Material("#B3261E")
ROPE = Material("#B59A62")
WEED = Material("#4C6428", roughness=0.3)


def _striped(cloth, sag):
    cloth.stain("#1E2F58", lambda x, y, z: np.sin(y + sag * z + 0.7 * noise(x, y, z, 8)) + 0.15, soft=0.2)
    return cloth.stain("#5C6238", blotches(9, 0.22, 4), 0.5, 2.5)


def head(mood):
    lumps = flesh.Face("#FFD23C", jaw=0.88, nose=False, skew=-1.3, seed=6).sculpt(mood)
    flesh.wound(lumps[0], -7.5, -6, (1.8, 3), 2)
    cap = Clay(JERSEY, 0.25).add(disc((0, 0, 0), 11.3, 2.8, 1, turn(pitch=90)))
    cap.add(ball((0, 3.6, 0), (14.2, 2.8, 14.6)), blend=1.5).emboss(wardrobe.drapes(0.4))
    cap.stain("#161C2E", below(0.9), soft=0.15).stain("#D6A04A", ball((0, -0.9, 11.4), (3.4, 0.8, 2)), soft=0.15)
    cap.move((-1.5, 11.4, -1), turn(pitch=-6, roll=13))
    hair = wardrobe.locks(Material("#3A3226", roughness=0.4), [
        ((side * 9.5, 12, 4, 1), (side * 12, 6, 4, 0.9), (side * 11.6, -1, 4, 0.3)) for side in SIDES], 5, 0.9)
    weed = wardrobe.locks(WEED, [((6, 16, 12, 0.9), (10, 11, 12, 1), (11, 3, 9, 0.8), (13, -7, 8, 0.3))], 3, 1)
    return flesh.head_part(lumps + [cap, hair, weed], mood, 1.0, yaw=-7)


def chest():
    body = flesh.rot(anatomy.trunk(BUILD, SKIN, ribs=1.2), 4)
    jersey = _striped(wardrobe.garment(anatomy.trunk(BUILD, SKIN), JERSEY, 1.3), 0.2)
    collar = jersey.shell(0.8, NAVY)

    def vee(x, y, z):
        return 39 + 1.25 * np.abs(x) - y

    collar.keep(lambda x, y, z: np.abs(vee(x, y, z) - 3.5) - 5.5, blend=0.4).keep(above(36))
    collar.stain("#E4E2D6", lambda *point: np.abs(vee(*point) - 6.6) - 0.6, soft=0.2)
    jersey.cut(vee)
    flesh.tear(jersey, ball((8, 19, 9), (10, 14, 14), turn(roll=-25)), 3, 4)
    flesh.tear(jersey, lambda x, y, z: y + 2 - 0.3 * x, 8, 4)
    flesh.bloody(jersey, -6, 27, 3.6, 5)
    flesh.wound(body, 6, 14, (3.4, 5), 3)
    x, y, z = collar.front(0, 37, 1)
    knot = Clay(KERCHIEF, 0.3).add(ball((x, y, z), 2.5))
    knot.add(ball((-2.6, y - 7, z), (2.3, 7, 1.1), turn(roll=-20)),
             ball((2.4, y - 5.5, z), (2, 5.5, 1.1), turn(roll=26)),
             *[limb((x, y, z - 1, 1.5), (*collar.front(side * 8, 50), 1.4)) for side in SIDES], blend=0.6)
    return Part([body.cut(below(-2)), jersey, collar, knot.emboss(wardrobe.drapes(0.5))])


def hips():
    trousers = wardrobe.garment(anatomy.pelvis(BUILD, SKIN), NAVY, 1.1, wardrobe.creases(1, slant=0.9))
    rope = Clay(ROPE, 0.25).add(curve(*[(*trousers.front(x, -6.5 - 0.14 * x, 0.3), 1.5) for x in range(-15, 16, 5)]),
                                ball(trousers.front(-5, -6, 1), 2.6),
                                *[curve((-5, -6, 11, 1.2), (x, -12, 11, 1.2), (x - 1, end, 10, 1.2))
                                  for x, end in ((-8, -19), (-3, -17))])
    rope.emboss(lambda x, y, z: 0.3 * np.sin(2.4 * (x + y)))
    buttons = wardrobe.studs(trousers, [(8, -12), (9, -16)], wardrobe.BRASS)
    return Part([trousers, rope, buttons], [flesh.GROIN])


def upper_arm(side):
    arm = anatomy.upper_arm(BUILD, SKIN, side)
    sleeve = _striped(wardrobe.garment(arm, JERSEY, 0.9, wardrobe.creases(1.1, seed=side)), 0.25)
    return Part([flesh.rot(arm, side), flesh.tear(sleeve, below(-19 + 7 * side), side, 5)],
                [flesh.shoulder(BUILD)])


def forearm(side):
    return Part([flesh.bare_forearm(BUILD, side, 3)], [flesh.elbow(BUILD)])


def thigh(side):
    leg = anatomy.thigh(BUILD, SKIN, side)
    trousers = wardrobe.garment(leg, NAVY, 1.3, wardrobe.creases(1.8, (12, 5.5, 12), 1.0, side))
    trousers.stain("#8C9490", blotches(6, 0.25, side), 0.4, 1).stain(MUD, blotches(9, 0.2, side + 4), 0.6, 2)
    flesh.tear(trousers, below(-33) if side < 0 else ball((1, -24, 8), (3, 7, 6)), side, 5 if side < 0 else 2)
    return Part([flesh.rot(leg, side), trousers], [flesh.knee(BUILD, 1.5)])


def shin(side):
    leg = flesh.muddy_shin(BUILD, side)
    lumps = [leg, flesh.muddy_foot(side).move((0, -BUILD.shin, 0), anatomy.stance(side))]
    if side > 0:
        flare = anatomy.shin(BUILD, SKIN, side).add(limb((0, -8, 0, 4.6), (0, -36, 0, 6.4)), blend=2)
        lumps.append(flesh.tear(wardrobe.garment(flare, NAVY, 1.2, wardrobe.drapes(1.4)), below(-30), 2, 6))
    else:
        flesh.wound(leg, 0, -17, (2, 5), 5)
        lumps.append(wardrobe.locks(WEED, [((-5, -28, 2, 0.9), (0, -32, 5, 1), (5, -34, 2, 0.9), (6, -43, 2, 0.3))], 3))
    return Part(lumps)


_STANCE = ((-28, 24), (30, 8))

SAILOR = Walker(
    model="monster2",
    parts=biped_parts(head, chest, hips, upper_arm, forearm, thigh, shin, hand_size=0.98, claws=3.4),
    rig=Biped(BUILD, neck=20),
    poses={
        1: Pose(head=(-14, 177), waist=(-6, 111), hands=((-50, 112), (35, 116)), feet=_STANCE, twist=0.9, tilt=-8,
                wrists=(10, -15)),
        2: Pose(hands=((-46, 72), (24, 88)), feet=((-28, 24), (27, 9)), tilt=-12),
        3: Pose(hands=((-68, 176), (52, 150)), feet=_STANCE, mood="roar", claws=(-1, 1)),
        4: Pose(hands=((-12, 136), (62, 140)), feet=_STANCE, mood="roar", claws=(-1, 1), grow=(1.75, 1.4)),
        5: Pose(hands=((4, 122), (54, 126)), feet=_STANCE, mood="roar", grow=(1.6, 1.3), wrists=(30, 0)),
        6: Pose(hands=((-16, 92), (38, 94)), feet=_STANCE),
    },
    gait=Gait(lead=1, hand_drops=(50, 58), wrists=(-10, 10), reach=(1.35, 1.25), loll=13, snarls=(1, 2, 3), track=13,
              ankle=14),
    walk=(1, 7, 8, 9, 10, 11, 12, 13, 14),
    pace=10,
    blow=4,
    falls_to=-1,
)
