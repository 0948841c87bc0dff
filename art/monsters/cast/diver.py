"""The boss: a salvage diver who has burst his suit and walked ashore with an anchor chained to his back."""

from dataclasses import replace

import numpy as np

from common.figures import anatomy, wardrobe
from common.figures.clay import Clay, Material
from common.figures.cutouts import Part
from common.figures.shapes import (SIDES, ball, below, between, blotches, box, chain, curve, disc, limb, ragged, ring,
                                   turn)
from common.figures.wardrobe import BRASS
from monsters import flesh
from monsters.flesh import SKIN
from monsters.poses import Gait, Pose
from monsters.rigs import Biped
from monsters.walker import Walker, biped_parts

BUILD = anatomy.Build(shoulders=30, waist=19, hips=12, trunk=56, upper_arm=36, forearm=33, thigh=44, shin=41,
                      girth=1.58)
CANVAS = Material("#34484E", roughness=0.55, grime=0.7)
IRON = Material("#6A6662", roughness=0.5, metal=0.45, grime=0.6)
SHELL = Material("#D8D2BC", roughness=0.6)
WEED = Material("#4C6A2A", roughness=0.3)
VERDIGRIS = "#3E8C7A"
RUST = "#8A4620"


def _tarnished(metal, seed=0):
    return metal.stain(VERDIGRIS, blotches((5, 9, 5), 0.22, seed), 0.85, 1)


def _barnacles(surface, x, y, spread, count, seed):
    random = np.random.default_rng(seed)
    crust = Clay(SHELL, 0.25)
    for across, up in random.normal((x, y), spread, (count, 2)):
        root, size = np.array(surface.front(across, up)), random.uniform(1.3, 2.4)
        tip = root + (0.15 * (across - x), 0.15 * (up - y), size)
        mouth = ball(tip + (0, 0, size * 0.5), size * 0.55)
        crust.add(limb((*root, size), (*tip, size * 0.6))).cut(mouth).stain("#1A1210", mouth, soft=0.3)
    return crust


def head(mood):
    face = flesh.Face("#5AF0FF", jaw=1.15, brow=1.35, nose=False, seed=21).sculpt(mood)
    anatomy.moved(face, (0, 1.5 + mood.gape * 0.42, 4), turn(pitch=3) * 0.98)
    face[0].keep(between(-16.5, 11.5))
    helmet = Clay(BRASS, 0.3).add(ball((0, 1, 0), (20, 21.5, 19)))
    helmet.cut(ball((0, 1, 0), (18, 19.5, 17)), disc((0, 0, 16), 14.6, 14))
    helmet.add(ring((0, 0, 13.6), 15.2, 1.9), disc((0, 22.5, 0), 4, 1.6, 0.6, turn(pitch=90)), blend=0.5)
    helmet.add(*[ring((side * 19.4, 1, 3), 6, 1.8, turn(yaw=side * 72)) for side in SIDES], blend=0.6)
    helmet.add(*[ball((15.2 * np.cos(angle), 15.2 * np.sin(angle), 15.4), 1.25)
                 for angle in np.arange(10) * np.pi / 5])
    _tarnished(helmet).stain("#080C0C", ball((0, 1, 0), (18.5, 20, 17.5)), soft=0.3)
    glass = Clay(Material("#9ADCE0", roughness=0.12, grime=0.2), 0.22).add(disc((0, 0, 14), 14.2, 0.4, 0.3))
    glass.keep(lambda x, y, z: 13.9 - 4.2 * np.abs(np.arctan2(y, x) * 1.45 % 1 - 0.5) ** 1.5 * 2 - np.hypot(x, y))
    weed = wardrobe.locks(WEED, [((6, 22, 5, 1), (15, 16, 10, 1.2), (19, 4, 11, 1), (20, -14, 10, 0.3))], 4, 1.3)
    lumps = face + [helmet, glass, weed, _barnacles(helmet, -11, 16, 2.2, 6, 1)]
    return flesh.head_part(lumps, replace(mood, nod=mood.nod / 2), 1.0)


def chest():
    body = flesh.rot(anatomy.trunk(BUILD, SKIN, ribs=1.3), 12)
    suit = wardrobe.garment(anatomy.trunk(BUILD, SKIN), CANVAS, 1.3, wardrobe.creases(1.5))
    plate = anatomy.trunk(BUILD, SKIN).add(ball((0, 50, 2), (27, 15, 19)), blend=5).shell(2.4, BRASS)

    def hem(x, y, z):
        return 39 + 0.018 * x * x - y

    plate.keep(hem, blend=0.5).keep(ball((0, 50, 0), (29, 24, 40)), blend=2)
    plate.emboss(lambda *point: 0.9 * np.clip(hem(*point) + 5, 0, 1))
    bolts = wardrobe.studs(plate, [(x, 41.3 + 0.018 * x * x) for x in range(-20, 21, 5)], wardrobe.STEEL, 1.5)
    flesh.tear(suit, ball((-2, 22, 14), (17, 16, 18)), 5, 4).cut(ragged(below(-6)))
    flesh.wound(body, -4, 18, (4, 6), 9)
    places = [(x, 24 + 1.0 * x) for x in np.arange(-19, 22, 2.7)]
    fetter = wardrobe.links(IRON, [(x, y, max(lump.front(x, y, 2)[2] for lump in (suit, plate, body)))
                                   for x, y in places], 2.6).stain(RUST, blotches(4, 0), 0.8)
    return Part([body.cut(below(0)), suit, _tarnished(plate, 3), bolts, fetter, _barnacles(plate, -17, 48, 2.6, 6, 2)])


def hips():
    suit = wardrobe.garment(anatomy.pelvis(BUILD, SKIN), CANVAS, 1.3, wardrobe.creases(1.3, slant=0.9))
    weights = Clay(IRON, 0.3).add(*[box(suit.front(x, -8, 1.5), (3.6, 5, 2.4), 1, turn(yaw=x * 2.2))
                                    for x in (-18, -10, 11, 19)])
    return Part([suit, weights, *wardrobe.belt(suit, -8, half_width=3)], [flesh.GROIN])


def upper_arm(side):
    arm = anatomy.upper_arm(BUILD, SKIN, side)
    sleeve = wardrobe.garment(arm, CANVAS, 1.1, wardrobe.creases(1.5, seed=side))
    flesh.tear(sleeve, below(-10 if side > 0 else -24), side, 5)
    return Part([flesh.rot(arm, side), sleeve, _barnacles(sleeve, side * 3, -1, 3, 6, 4 + side)],
                [flesh.shoulder(BUILD)])


def forearm(side):
    arm = flesh.bare_forearm(replace(BUILD, girth=1.75), side, 15)
    cuff = _tarnished(arm.shell(1.3, BRASS).keep(between(-29, -22), blend=0.6))
    rivets = wardrobe.studs(cuff, [(x, -25.5) for x in (-5, 0, 5)], wardrobe.STEEL)
    return Part([arm, cuff, rivets, _barnacles(arm, side * 3, -7, 2, 4, 8 + side)], [flesh.elbow(BUILD, 1.5)])


def thigh(side):
    leg = anatomy.thigh(replace(BUILD, girth=1.4), SKIN, side)
    suit = wardrobe.garment(leg, CANVAS, 1.3, wardrobe.creases(1.9, seed=side + 9))
    patch = suit.shell(0.6, wardrobe.LEATHER).keep(box((0, -38, 10), (5.6, 7, 10), 3))
    suit.stain("#5A6238", blotches(9, 0.2, side), 0.5, 2.5)
    return Part([flesh.bloody(suit, side * 2, -19, 3, side), patch], [flesh.knee(BUILD, 1.5)])


def shin(side):
    leg = anatomy.shin(BUILD, SKIN, side).add(limb((0, -10, 0, 7.6), (0, -36, 0, 7)), blend=2)
    suit = wardrobe.garment(leg, CANVAS, 1, wardrobe.creases(1.8, (12, 3.6, 12), seed=side)).cut(below(-37))
    suit.stain("#36422A", ragged(below(-20), 8, 6), 0.7, 5)
    boot = wardrobe.boot(Material("#3A3029", roughness=0.5), 1.42, laced=False)
    toecap = _tarnished(boot[0].shell(0.6, BRASS).keep(lambda x, y, z: 10.5 - z, blend=0.4))
    return Part([suit, *wardrobe.belt(suit, -29, half_width=1.7),
                 *anatomy.moved(boot + [toecap], (0, -BUILD.shin, 0), anatomy.stance(side))])


def anchor():
    """Carried crown uppermost, and turned about the collar."""
    iron = Clay(IRON).add(limb((0, -34, 0, 5), (0, 80, 0, 6.4)))
    for side in SIDES:
        iron.add(curve((0, 80, 0, 6.6), (side * 15, 78, 0, 6), (side * 26, 66, 0, 4.6), (side * 28, 54, 0, 2.4)),
                 blend=3)
        iron.add(chain((side * 21, 62, 1, 1.4), (side * 28, 46, 1, 0.8), (side * 33, 63, 1, 1.4),
                       (side * 27, 58, 1, 4)), blend=2.5)
    iron.add(limb((0, 82, 0, 4), (0, 88, 0, 1)), blend=2).emboss(wardrobe.creases(0.4, (4, 4, 4), 0))
    iron.stain(RUST, blotches((6, 12, 6), -0.05), 0.9, 1.5).stain("#C07434", blotches(3, 0.4, 4), 0.8)
    coil = [(8.4 * np.sin(step), 34 + 2.1 * step, 8.4 * np.cos(step)) for step in np.arange(0, 15, 0.42)]
    weed = wardrobe.locks(WEED, [((x, 83 - 0.012 * x * x, 4, 1.2), (x + 1, 73, 6, 1.1), (x, end, 5, 0.3))
                                 for x, end in ((-15, 52), (12, 60))], 4, 1.4)
    lumps = [iron, wardrobe.links(wardrobe.STEEL, coil).stain(RUST, blotches(4, 0), 0.8), weed,
             _barnacles(iron, 3, 79, 2.6, 6, 6)]
    return Part(anatomy.moved(lumps, (0, -4, 0), turn(roll=11)))


_STANCE = ((-23, 37), (31, 44))
_BRACED = ((-30, 19), (32, 36))

DIVER = Walker(
    model="boss1",
    parts=biped_parts(head, chest, hips, upper_arm, forearm, thigh, shin, hand_size=1.55) | {"load": anchor},
    rig=Biped(BUILD, laden=True, neck=13),
    poses={
        1: Pose(head=(7, 199), waist=(2, 131), hands=((-36, 124), (48, 126)), feet=_STANCE, twist=0.8,
                load=(-4, -6)),
        2: Pose(hands=((-68, 84), (68, 84)), feet=((-30, 36), (34, 42)), knees=(-14, 14), load=(0, -14)),
        3: Pose(hands=((-74, 212), (64, 214)), feet=_BRACED, mood="roar", claws=(-1, 1)),
        4: Pose(hands=((-68, 190), (14, 172)), feet=((-32, 14), (24, 36)), mood="roar", claws=(-1, 1), grow=(1.2, 1.3),
                load=(0, -26)),
        5: Pose(hands=((-54, 128), (34, 120)), feet=_BRACED, mood="roar", claws=(-1, 1), grow=(1.55, 1.45),
                load=(0, -38)),
        6: Pose(hands=((-76, 116), (32, 112)), feet=((-30, 17), (28, 36))),
    },
    gait=Gait(lead=-1, hand_drops=(78, 78), reach=(1.1, 1.1), track=18, ankle=22),
    walk=(1, 7, 8, 9, 10, 11, 12, 13, 14),
    pace=11,
    blow=5,
)

# The same diver, crouched and without his anchor.
WRECKER = replace(
    DIVER, model="boss2", rig=Biped(BUILD, neck=13), gait=Gait(lead=1, hand_drops=(66, 66), track=28, ankle=19),
    poses={number: Pose(hands=hands, feet=((-38, 22), (34, 14)), mood=mood) for number, (hands, mood) in enumerate((
        (((-70, 102), (62, 106)), "glare"), (((-68, 140), (72, 140)), "glare"), (((-30, 200), (52, 200)), "roar"),
        (((-60, 130), (66, 130)), "roar"), (((20, 90), (128, 110)), "roar"), (((-48, 100), (58, 104)), "glare")), 1)})
