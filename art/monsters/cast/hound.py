"""The hound: a yard dog, skin and ribs, that has snapped its chain."""

import numpy as np

from common.figures import anatomy, wardrobe
from common.figures.clay import Clay, Material
from common.figures.cutouts import Part, Seam
from common.figures.shapes import SIDES, ball, below, blotches, chain, curve, limb, noise, ragged, turn
from monsters import flesh
from monsters.poses import Pose
from monsters.rigs import Quadruped
from monsters.walker import Walker, head_parts, paired_parts

HIDE = Material("#B9B6A8", roughness=0.55, grime=0.45)
RIG = Quadruped()


def _mangy(skin, seed, level=-0.04):
    """Bare and rotten, with what is left of a dark coat."""
    coat = blotches(9, level, seed)
    skin.emboss(lambda x, y, z: np.clip(-coat(x, y, z), 0, 1) * (0.4 + 0.6 * noise(x, y, z, (0.7, 3.5, 0.7))))
    return flesh.rot(skin, seed).stain("#51463C", ragged(coat, 1.5, (0.8, 3, 0.8)), 0.85, 0.8)


def head(mood):
    chin = -12 - mood.gape
    skin = Clay(HIDE, 0.22).add(ball((0, 3, 0), (10.6, 9.6, 11)))
    for side in SIDES:
        skin.add(ball((side * 7.4, -2.5, 2), (4.6, 6, 6)),
                 chain((side * 7, -5, 2, 3), (side * 2, chin, 15, 2.2)), blend=2)
        skin.add(limb((side * 2, 1.5, 9, 3.4), (side * 2.3, -2.6, 19, 3.1)), blend=1.5)
        skin.add(limb((side * 7.4, 10, -1, 4.2), (side * 13, 22.5 - 2 * side, -2, 0.6)), blend=1.5)
        hollow = limb((side * 8, 11.5, 2.4, 2.7), (side * 12.2, 19 - 2 * side, 0, 0.6))
        skin.cut(hollow, ball((side * 5.6, 4, 10), (3.2, 2.3, 3.2), turn(roll=side * 26)), blend=0.7)
        skin.add(curve((side * 1.8, 3.8, 11.2, 1.4), (side * 5, 6.2, 10.4, 1.7), (side * 9, 8, 6, 1.1)), blend=1)
    skin.cut(limb((0, 5, 12, 0.7), (0, 12, 6.5, 0.9)), ball((12, 17, 0), 2), blend=0.8)
    skin.emboss(lambda x, y, z: 0.35 * np.sin(2.2 * (z - 0.5 * np.abs(x))) * np.exp(-((z - 15) / 3.5) ** 2) * (y > -2))
    maw = ball((0, (chin - 3.4) / 2, 16), (5.6, (-3.4 - chin) / 2 - 0.6, 12))
    _mangy(skin.cut(maw, blend=0.6), 2, 0.16).stain("#51463C", lambda x, y, z: 17 - z, 0.8, 3)
    for side in SIDES:
        skin.stain("#180C0E", ball((side * 5.5, 3.8, 8.6), (3.8, 2.8, 3)), 0.95, 0.7)
        skin.stain("#5A2A2C", limb((side * 8, 11.5, 2, 2.7), (side * 11.4, 20, 0.4, 0.7)), 0.9)
    skin.stain("#5A1418", lambda *point: maw(*point) - 0.9).stain("#140304", ball((0, chin / 2 - 1.5, 4), 6.5), soft=2)
    nose = Clay(Material("#1A1616", roughness=0.25), 0.18).add(ball((0, -0.8, 21.6), (2.9, 1.9, 1.8)))
    nose.cut(*[ball((side * 1.3, -1, 23.2), 0.8) for side in SIDES])
    lanes = ((0.7, 1.7), (2, 1.9), (3.6, 5.2), (4.8, 2.8), (5.6, 2.7))
    fangs = [(side * x, -4.9, 21.4 - 0.26 * x * x, -length) for side in SIDES for x, length in lanes]
    fangs += [(side * x * 0.76, chin + 1.6 + 0.07 * x * x, 17 - 0.2 * x * x, length * 0.8)
              for side in SIDES for x, length in lanes]
    gums = Clay(flesh.GUM, 0.2).add(ball((0, -4.4, 17.6), (5, 1.2, 4.4)),
                                    curve((0, chin / 2 - 3, 6, 2.4), (0, chin + 2.4, 12, 2.2), (0, chin + 2, 15, 1.8)))
    throat = Clay(Material("#1C0506"), 0.3).add(ball((0, chin / 2 - 1, 1), (6.5, -chin / 2, 3)))
    globes = flesh.eyes([(side * 5.4, 3.9, 8.2) for side in SIDES], 1.9, "#FF5A22", mood)
    return flesh.head_part([skin, throat, nose, gums, flesh.teeth(fangs, 3, 0), globes], mood, 1.2)


def chest():
    skin = Clay(HIDE, 0.3).add(ball((0, 0, 0), (15.5, 20, 14)))
    skin.add(limb((0, 8, 2, 11.5), (0, 27, 4, 9)), limb((0, 4, 12, 2), (0, -17, 7, 2.5)),
             *[ball((side * 7, 0, 9), (6.5, 9, 6)) for side in SIDES], blend=2.5)
    skin.emboss(lambda x, y, z: np.clip(-y / 4 - 1, 0, 1) * (np.abs(np.sin(0.8 * (y - 0.6 * np.abs(x)))) - 0.6) * 1.5)
    collar = skin.shell(1.4, Material("#8A241C", roughness=0.5))
    collar.keep(lambda x, y, z: np.abs(y - 11 - 0.04 * x * x) - 2.6, blend=0.5)
    spikes = Clay(wardrobe.STEEL, 0.22)
    for x in np.linspace(-12.5, 12.5, 6):
        root = np.array(collar.front(x, 11 + 0.04 * x * x))
        spikes.add(limb((*root, 1.6), (*(root + (0.42 * x, -2.4, 3.5)), 0.25)))
    tether = wardrobe.links(wardrobe.STEEL, [skin.front(step ** 1.5 / 4, 7.5 - 3 * step, 2) for step in range(6)], 2)
    return Part([flesh.wound(_mangy(skin, 5), -6, -7, (3, 4.5), 2), collar, spikes, tether])


def flank():
    skin = Clay(HIDE, 0.3).add(ball((0, 0, 0), (16.5, 24, 13)))
    skin.emboss(lambda x, y, z: (np.abs(np.sin(0.62 * (y + 0.03 * x * x))) - 0.6) * 1.8 * np.clip(np.abs(x) / 4, 0, 1))
    skin.add(*[ball(skin.front(0, y), (2, 1.7, 2)) for y in range(-18, 22, 5)], blend=1)
    return Part([flesh.wound(_mangy(skin, 8), 9, 8, (3, 6), 4)])


def rump():
    skin = Clay(HIDE, 0.3).add(ball((0, 0, 0), (12, 14, 11)), *[ball((side * 8, 6, 2), 5) for side in SIDES], blend=3)
    return Part([_mangy(skin.add(*[ball(skin.front(0, y), 1.8) for y in range(-8, 13, 5)], blend=1), 11, -0.1)])


def tail():
    skin = Clay(HIDE, 0.25).add(curve((0, 0, 0, 3), (3, 13, 0, 2.2), (-3, 25, 0, 1.6), (2, 36, 0, 0.6)))
    return Part([_mangy(skin.emboss(lambda x, y, z: 0.3 * np.sin(1.8 * y)), 3, -0.1)])


def _upper_leg(side, length, bulk):
    skin = Clay(HIDE, 0.3).add(chain((0, 6, 0, bulk * 0.7), (0, -length, 0, 4.4), (0, -length - 8, 0, 4.2)))
    skin.add(ball((side, -3, 0), (bulk, 13, bulk)), ball((-side, -length * 0.6, 2), (3.6, 8, 4)), blend=1.5)
    return Part([_mangy(skin, side + bulk)], [Seam(-length, -1, 6), Seam(0, 1, 11)])


def _lower_leg(side, length):
    skin = Clay(HIDE, 0.25).add(chain((0, 0, 0, 4.4), (0, 8 - length, 0, 3), (0, -length, 2, 3.2)))
    skin.add(ball((0, 9 - length, 0.6), 3.2), limb((side, -2, 2.6, 1), (0, 8 - length, 2, 0.7)), blend=1)
    claws = Clay(anatomy.NAIL, 0.2)
    for lane in (-1.5, -0.5, 0.5, 1.5):
        x, y = lane * 2.7, -length - 3.6 + 0.7 * lane * lane
        skin.add(limb((lane, 1 - length, 3, 1.5), (x, y, 5.5, 1.75)), blend=0.4)
        claws.add(limb((x, y - 0.6, 6.6, 0.9), (x * 1.12, y - 4.2, 7.5, 0.2)))
    return Part([_mangy(skin, side, 0.15).stain(flesh.BLOOD, ragged(below(-length), 4), 0.7, 2), claws])


def arm(side):
    return _upper_leg(side, RIG.foreleg[0], 7.8)


def forearm(side):
    return _lower_leg(side, RIG.foreleg[1])


def thigh(side):
    return _upper_leg(side, RIG.hind_leg[0], 8.4)


def shin(side):
    return _lower_leg(side, RIG.hind_leg[1])


_GALLOP = (
    Pose(waist=(16, 134), hands=((-4, 52), (20, 56)), feet=((6, 104), (28, 110)), wrists=(5, 0), lift=0.5, twist=0.9),
    Pose(waist=(6, 80), hands=((-8, 36), (22, 46)), feet=((-4, 6), (18, 20)), wrists=(-20, 0), mood="roar"),
    Pose(waist=(4, 90), hands=((-4, 24), (22, 22)), feet=((-6, 52), (18, 48)), wrists=(-12, 0), mood="roar"),
    Pose(waist=(-14, 94), hands=((-8, 14), (16, 10)), feet=((-32, 52), (-2, 50)), wrists=(-18, 0)),
)

HOUND = Walker(
    model="dog1",
    parts=head_parts(head) | {"chest": chest, "flank": flank, "rump": rump, "tail": tail}
    | paired_parts(arm=arm, forearm=forearm, thigh=thigh, shin=shin),
    rig=RIG,
    poses={
        1: Pose(waist=(2, 62), hands=((-23, 14), (20, 18)), feet=((-16, 26), (14, 30)), wrists=(20, 0), twist=1.15),
        2: Pose(waist=(-2, 56), hands=((-25, 14), (20, 14)), feet=((-18, 26), (16, 26)), wrists=(-80, 0)),
        3: Pose(waist=(-8, 74), hands=((-20, 108), (26, 104)), feet=((-18, 16), (12, 18)), wrists=(-45, 0),
                mood="roar"),
        4: Pose(waist=(0, 44), hands=((-26, 28), (38, 32)), feet=((-14, 0), (14, 4)), mood="roar", grow=(1.35, 1.35)),
        5: Pose(waist=(4, 54), hands=((-24, 8), (18, 8)), feet=((-12, 22), (20, 22)), wrists=(60, 0),
                grow=(1.25, 1.25)),
        6: Pose(waist=(8, 80), hands=((-4, 44), (22, 48)), feet=((0, 32), (18, 36)), twist=0.9),
        **dict(enumerate(_GALLOP * 2, 7)),
    },
    walk=(1, *range(7, 15), *range(7, 15)),
    pace=6,
    blow=4,
    same_outline=((11, 7), (12, 8), (13, 9), (14, 10)),
)
