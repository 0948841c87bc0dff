"""The nurse: she worked the quarantine ward to the end, and walks on a broken hip."""

import numpy as np

from common.figures import anatomy, wardrobe
from common.figures.clay import Clay, Material
from common.figures.cutouts import Part
from common.figures.shapes import (SIDES, above, ball, below, between, blotches, box, limb, noise, ragged, stripe,
                                   turn)
from monsters import flesh
from monsters.flesh import MUD, SKIN
from monsters.poses import Pose
from monsters.rigs import Biped
from monsters.walker import Walker, biped_parts

BUILD = anatomy.Build(shoulders=17.5, waist=10.5, hips=8.2, trunk=43, upper_arm=29, forearm=26, thigh=45, shin=43,
                      girth=0.87, bust=5.6)
UNIFORM = Material("#7FB2B4", grime=0.65)
LINEN = Material("#E6E2D4", grime=0.45)
HAIR = Material("#3A2420", roughness=0.45)
EMBLEM = "#2E8A4A"


def _cross(x, y, arm):
    bars = [box((x, y, 0), half, 0.05) for half in ((arm, arm / 3, 40), (arm / 3, arm, 40))]
    return lambda *point: np.minimum(bars[0](*point), bars[1](*point))


def head(mood):
    lumps = flesh.Face("#B6FF5A", jaw=0.8, brow=0.72, skew=0.4, seed=1).sculpt(mood)
    for side in SIDES:
        lumps[0].stain("#2A0E10", ragged(stripe((side * 5, 0), (side * 5.8, -6), 0.5), 0.8, 1.5), 0.85, 0.3)
    falls = [((side * 0.4, 16.5 - depth, 6 + depth, 1.5), (side * 9.6, 14.5 - depth / 2, 3 + depth, 1.7),
              (side * 13.5, 2, depth, 1.7), (side * 12.5, -12, depth, 1.4),
              (side * 14, -27 + 4 * side + depth, 1, 0.35)) for side in SIDES for depth in (-3, 0, 3)]
    fringe = ((0, 15, 9, 1), (5, 11, 12, 0.9), (9.4, 4, 10.4, 0.7), (9, -10, 8, 0.25))
    hair = wardrobe.locks(HAIR, falls + [fringe], 4, 1.3, 3).add(ball((0, 5.5, -4.5), (12.8, 14, 13)),
                                                                 ball((0, -8, -6), (12, 14, 6)), blend=1)
    cap = Clay(LINEN, 0.22).add(ball((0, -4, -5), (12, 30, 9))).keep(between(-3, 4), blend=0.6)
    cap.keep(lambda x, y, z: np.abs(x) - 9 - 0.5 * y).stain(EMBLEM, _cross(0, 0.6, 2.4), soft=0.12)
    flesh.bloody(cap, 7, 2, 1.5, 2).move((1.5, 17, 4), turn(pitch=-16, roll=-11))
    return flesh.head_part(lumps + [hair, cap], mood, 0.96, yaw=-5)


def chest():
    body = flesh.rot(anatomy.trunk(BUILD, SKIN, ribs=0.7), 8)
    dress = wardrobe.garment(anatomy.trunk(BUILD, SKIN), UNIFORM, 1.3, wardrobe.creases(1, seed=2))

    def vee(x, y, z):
        return 32 + 1.9 * np.abs(x) - y

    collar = dress.shell(0.8, LINEN).keep(lambda x, y, z: np.abs(vee(x, y, z) - 4) - 4.5, blend=0.4).keep(above(34))
    dress.cut(vee).stain(MUD, stripe((0, 32), (0.6, -10), 0.22), 0.8, 0.2)
    dress.stain(LINEN.colour, box((9.5, 32, 10), (3.2, 2.6, 20)), soft=0.15)
    dress.stain(EMBLEM, _cross(9.5, 32, 1.9), soft=0.1)
    flesh.tear(dress, ball((-11, 14, 6), (5, 6.5, 8)), 4)
    flesh.bloody(flesh.bloody(dress, -4, 29, 4, 4), -8, 8, 3, 1)
    flesh.wound(body, -9, 14, (2.4, 3.6), 2)
    buttons = wardrobe.studs(dress, [(1.8, y) for y in (4, 11, 18, 25)], LINEN, 0.95)
    return Part([body, dress, collar, buttons], [flesh.Seam(0, -1, 24, depth=6)])


def hips():
    skirt = Clay(UNIFORM).add(ball((0, -2, 0), (12, 11, 8.6)))
    skirt.add(*[limb((side * 6, -13, 0, 10), (side * 10.5, -40, 0, 11)) for side in SIDES], blend=5)
    sash = wardrobe.belt(skirt, -5.5, Material("#22343E"), 2)
    skirt.emboss(wardrobe.drapes(1.5, 4))
    flesh.tear(skirt, lambda x, y, z: y + 36 - 0.3 * x, 9, 5)
    flesh.tear(skirt, stripe((-8, -42), (-7, -25), 1.4), 1, 1.5)
    flesh.bloody(skirt, 5, -19, 4.2, 6).stain(MUD, ragged(below(-33), 7, 6), 0.45, 4)
    return Part([skirt, *sash])


def _bandage(limb_clay, low, high, seed):
    wrap = limb_clay.shell(0.6, LINEN).emboss(lambda x, y, z: 0.5 * ((y + 0.4 * x + noise(x, y, z, 6)) / 3 % 1))
    wrap.keep(lambda x, y, z: between(low, high)(x, y + 0.4 * x, z))
    wrap.stain("#6A5A3C", blotches(6, 0, seed), 0.6, 2)
    return flesh.bloody(wrap, 0, (low + high) / 2 + 2, 2.2, seed)


def upper_arm(side):
    arm = anatomy.upper_arm(BUILD, SKIN, side)
    sleeve = wardrobe.garment(arm, UNIFORM, 1.0, wardrobe.creases(1, seed=side)).cut(below(-13))
    return Part([flesh.rot(arm, side), sleeve.stain(LINEN.colour, below(-10), soft=0.2)],
                [flesh.shoulder(BUILD)])


def forearm(side):
    arm = flesh.bare_forearm(BUILD, side, 12)
    return Part([arm, _bandage(arm, -22, -8, 3)] if side > 0 else [arm], [flesh.elbow(BUILD)])


def thigh(side):
    leg = flesh.rot(anatomy.thigh(BUILD, SKIN, side), side + 4)
    flesh.wound(leg, 0, -BUILD.thigh + 3 + 5 * (side > 0), (2.2, 2.6), side)
    return Part([leg.stain(MUD, above(-22), 0.55, 6)], [flesh.knee(BUILD)])


def shin(side):
    leg = flesh.muddy_shin(BUILD, side, 8)
    if side < 0:
        lumps, foot = [leg, _bandage(leg, -38, -14, 5)], [flesh.muddy_foot(side)]
    else:
        stocking = flesh.tear(leg.shell(0.4, Material("#4A4852")), blotches((4, 12, 4), 0.2, 3), 2, 1)
        lumps = [leg, flesh.tear(stocking, above(-10), 3)]
        foot = wardrobe.boot(Material("#D8D4C4", roughness=0.45, grime=0.7), 0.85)
    return Part(lumps + anatomy.moved(foot, (0, -BUILD.shin, 0), anatomy.stance(side) * 0.92))


def _lurch(hands, feet, knees=(9, -3), **rest):
    """Her knees knock together, and her right hand is always out."""
    return Pose(hands=hands, feet=feet, knees=knees, **{"claws": (1,), **rest})


_STANCE = ((-24, 10), (4, 38))

NURSE = Walker(
    model="monster4",
    parts=biped_parts(head, chest, hips, upper_arm, forearm, thigh, shin, hand_size=0.88, claws=5.5),
    rig=Biped(BUILD, neck=20),
    poses={
        1: _lurch(((-27, 112), (19, 112)), _STANCE, (24, 15), head=(6, 177), waist=(-15, 118), tilt=-16, twist=0.9,
                  wrists=(-25, 45)),
        2: _lurch(((-20, 110), (26, 112)), _STANCE, (16, 8), tilt=10),
        3: _lurch(((-30, 146), (32, 150)), _STANCE, (12, 6), claws=(-1, 1), mood="roar"),
        4: _lurch(((-48, 170), (12, 168)), _STANCE, (6, 2), claws=(-1, 1), mood="roar", grow=(1.2, 1.2)),
        5: _lurch(((-56, 112), (-8, 108)), _STANCE, (4, 0), claws=(-1, 1), mood="roar", grow=(1.7, 1.8)),
        6: _lurch(((-40, 92), (38, 98)), ((-24, 6), (8, 36)), claws=()),
        7: _lurch(((-20, 94), (38, 116)), ((-14, 11), (12, 38)), tilt=-14),
        8: _lurch(((-36, 110), (16, 130)), ((-14, 11), (12, 44)), (6, 4), tilt=-18),
        9: _lurch(((-36, 104), (16, 126)), ((-14, 16), (14, 10)), (6, 0), tilt=-6),
        10: _lurch(((-30, 92), (28, 104)), ((-16, 18), (12, -27)), (6, 2), tilt=12),
        11: _lurch(((-14, 70), (34, 80)), ((-36, 22), (12, -6)), (10, 8), tilt=22, mood="roar", grow=(1, 1.2)),
        12: _lurch(((-6, 72), (42, 86)), ((-35, 24), (10, 0)), (12, 8), tilt=24, mood="roar", grow=(1, 1.2)),
        13: _lurch(((-10, 84), (40, 98)), ((-36, 20), (8, 6)), (14, 8), tilt=14),
        14: _lurch(((-18, 94), (28, 108)), ((-28, 8), (6, 20)), (16, 10), tilt=0),
    },
    walk=(1, 7, 8, 9, 10, 11, 12, 13, 14),
    pace=10,
    blow=5,
    hop=((1, 0), (10, 7), (11, 6), (3, 6), (4, 4), (6, 5), (13, 6), (1, 10)),
    take_off=4,
    falls_to=-1,
)
