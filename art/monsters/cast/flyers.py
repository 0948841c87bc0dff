"""What flies: the bloated fish that shooters hurl, a plague gull, and a warehouse bat."""

from dataclasses import dataclass

import numpy as np

from common.figures import anatomy
from common.figures.clay import Clay, Material
from common.figures.cutouts import Part
from common.figures.shapes import SIDES, ball, below, blotches, chain, curve, limb, noise, ragged, turn
from monsters import flesh
from monsters.animation import Clip
from monsters.rigs import SIDE_NAMES, Placement
from monsters.walker import paired_parts

# The game hits a flyer in the circle that fills its content box.
FLYER_SIZE = 80
_ROAR = flesh.MOODS["roar"]
_DEATH_FRAMES = 30


@dataclass(frozen=True)
class Flyer:
    """A body between two beating wings."""
    model: str
    parts: dict
    shoulder: tuple
    beat: int  # Frames a stroke.
    sweep: float  # Degrees either way.
    roll: float = 6

    def clips(self):
        length = 3 * self.beat
        flight = [self._place(self.sweep * np.sin(6 * np.pi * time), self.roll * np.sin(2 * np.pi * time),
                              2 * np.sin(6 * np.pi * time - 0.8)) for time in np.linspace(0, 1, length + 1)]
        death = [self._place(-70 * min(3 * time, 1), 150 * time, 40 * time - 110 * time * time,
                             1 + 0.25 * np.sin(min(4 * time, 1) * np.pi) - 0.25 * time)
                 for time in np.linspace(0, 1, _DEATH_FRAMES + 1)]
        return {"Walk_action": Clip(flight, loop=True), "Death_action": Clip(death)}

    def _place(self, droop, roll, rise, size=1.0):
        body = Placement("body", FLYER_SIZE / 2, FLYER_SIZE / 2 + rise, roll, size, size)
        bones = {}
        for side, name in SIDE_NAMES.items():
            x, y, _ = body.matrix() @ (side * self.shoulder[0], self.shoulder[1], 1)
            bones[f"wing{name}"] = Placement(f"wing{name}", x, y, roll + side * droop, size, size)
        return bones | {"body": body}


def _webbed(side, skin, web, wrist, tips, root):
    """A fin or wing: bones from `wrist` to each of `tips`, with scalloped web between them and back to `root`."""
    def mirrored(point, radius, depth=0):
        return side * point[0], point[1], depth, radius

    bones = Clay(skin, 0.25).add(chain(mirrored((0, 0), 2.8), mirrored(wrist, 1.9)))
    bones.add(*[limb(mirrored(wrist, 1.3), mirrored(tip, 0.45)) for tip in tips], blend=0.8)
    sheet = Clay(web, 0.25)
    for start, end in zip(tips, tips[1:] + [root]):
        for share in np.linspace(0, 1, 22):
            slack = np.sin(share * np.pi)
            edge = np.add(wrist, (np.add(start, np.subtract(end, start) * share) - wrist) * (1 - 0.2 * slack))
            sheet.add(limb(mirrored(wrist, 0.9, -1), mirrored(edge, 0.9, -1 - 2 * slack)), blend=0.5)
    sheet.add(*[limb(mirrored(root, 1, -1.5), mirrored(np.multiply(wrist, share), 1, -1.5))
                for share in np.linspace(0, 1, 12)], blend=0.5)
    flesh.rot(sheet, side).cut(lambda x, y, z: blotches(5, 0.47, side)(x, y, 0 * z))
    return Part([flesh.rot(bones), sheet])


def bloater():
    skin = Clay(Material("#B4BE84", roughness=0.32), 0.3).add(ball((0, 0, 0), (27, 26, 24)))
    skin.add(ball((0, -11, 8), (22, 15, 17)), blend=3)
    maw = ball((0, -7, 25), (17, 9.5, 15))
    skin.add(curve((-19, -9, 17, 2), (-11, 2.5, 23, 2), (11, 2.5, 23, 2), (19, -9, 17, 2)),
             curve((-19, -9, 17, 2), (-10, -18, 23, 2.6), (10, -18, 23, 2.6), (19, -9, 17, 2)), blend=1.5)
    skin.cut(maw, blend=1)
    for side in SIDES:
        skin.cut(ball((side * 11.5, 10.5, 21), 5.6), blend=1)
        skin.add(curve((side * 4, 11, 22, 2), (side * 11, 15.5, 21, 2.4), (side * 18, 16.5, 14, 1.8)), blend=1.5)
    flesh.rot(skin, 4).stain("#4A5E34", ragged(lambda x, y, z: 10 - y, 8, 5), 0.75, 5)
    skin.stain("#2A3420", blotches(2.6, 0.35, 7), 0.8).stain("#E4DEB8", below(-18), 0.7, 3)
    skin.stain("#5A1418", lambda *point: maw(*point) - 1.2).stain("#120304", ball((0, -7, 12), (14, 8, 8)), soft=2)
    for side in SIDES:
        skin.stain("#180C0E", ball((side * 11.5, 10.5, 19), 6), 0.9, 1)
    spines = Clay(flesh.TOOTH, 0.3)
    for count, latitude in ((17, 4), (13, 30)):
        for index in range(count):
            out = turn(yaw=-latitude, roll=(index + latitude / 60) * 360 / count) @ (1, 0, 0)
            spines.add(limb((*(out * 24), 2.3), (*(out * (37 + 2 * np.sin(index * 5))), 0.25)))
    fangs = [(x, 1.5 - 0.022 * x * x, 24 - 0.025 * x * x, -5 - 2 * np.cos(x * 1.3)) for x in np.linspace(-14, 14, 10)]
    fangs += [(x, -16 + 0.024 * x * x, 25 - 0.025 * x * x, 6 + 2 * np.cos(x)) for x in np.linspace(-12.5, 12.5, 9)]
    return Part([skin, spines, flesh.teeth(fangs, 2),
                 flesh.eyes([(side * 11.3, 10.3, 17.4) for side in SIDES], 4.1, "#B6FF3A", _ROAR)])


def bloater_fin(side):
    return _webbed(side, flesh.SKIN, Material("#D08A48", roughness=0.4), (4, 0),
                   [(17, 11), (21, 3), (20, -5), (15, -12)], (0, -4))


_PLUMAGE = Material("#E2E0D6", grime=0.5)
_BILL = Material("#E8B030", roughness=0.35)


def _feathered(lump):
    return lump.emboss(lambda x, y, z: 0.8 * noise(x, y, z, (1.3, 4.5, 2)))


def gull():
    body = Clay(_PLUMAGE, 0.25).add(ball((0, -6, 0), (14.5, 18, 13)), ball((0, 14, 9), (11, 10.5, 10)), blend=5)
    body.add(*[ball((lane * 4.4, -25 + abs(lane), -8), (3, 11, 1), turn(roll=lane * 13)) for lane in range(-2, 3)])
    _feathered(body)
    for side in SIDES:
        body.cut(ball((side * 6, 16.5, 17.6), 3.2), blend=0.8).stain("#200E10", ball((side * 6, 16, 16), 4), 0.95, 1)
        body.add(limb((side * 2.4, 17.4, 19, 1.2), (side * 9.4, 21, 14, 1.3)), blend=0.8)
    flesh.wound(body, 3, -8, (6, 8), 3)
    flesh.bloody(body, -2, 2, 3, 1)
    ribs = Clay(flesh.TOOTH, 0.25).add(*[curve((-2, y, 12.6, 0.8), (4, y + 0.5, 13, 0.9), (9, y + 3, 9.6, 0.8))
                                         for y in (-5, -9, -13)])
    bill = Clay(_BILL, 0.2).add(curve((0, 14.5, 17, 3.4), (0, 14, 25, 2.6), (0, 11.5, 30, 1.8), (0, 7, 30, 0.3)))
    for side in SIDES:
        bill.add(limb((side * 4.8, 11.5, 16, 1.2), (0, 13, 26, 1.2)), limb((side * 4.8, 11, 16, 1.2), (0, -1, 25, 1.1)),
                 blend=1)
        ankle = (side * 9, -27, 11)
        bill.add(limb((side * 6, -18, 7, 1.6), (*ankle, 1.2)),
                 *[curve((*ankle, 1.2), (side * 9 + toe * 4, -30, 15, 1), (side * 9 + toe * 4.6, -36, 15, 0.25))
                   for toe in (-1, 0, 1)])
    throat = Clay(Material("#400A0C", roughness=0.3), 0.25).add(ball((0, 7.5, 18), (3.6, 6, 3)))
    return Part([body, ribs, bill.stain(flesh.BLOOD, ragged(ball((0, 2, 27), 5)), 0.9), throat,
                 flesh.eyes([(side * 5.8, 16.4, 15.6) for side in SIDES], 2.1, "#FF4A22", _ROAR)])


def gull_wing(side):
    wing = Clay(_PLUMAGE, 0.25).add(curve((0, 0, 1, 5), (side * 13, 13, 1, 4), (side * 25, 13, 1, 2.2)))
    for length, depth in ((12, -2), (7, 0), (4, 2)):
        for index, share in enumerate(np.linspace(0, 1, 11)):
            if (length, index) != (12, 6):
                lie = turn(yaw=side * 16, roll=side * (8 + 88 * share ** 1.6))
                root = np.array((side * 23 * share, 13 * np.sin(share * 1.9), depth))
                wing.add(ball(root + lie @ (0, -length * 0.85, 0), (2.3, length, 0.8), lie))
    wing.stain("#8A949C", lambda x, y, z: z - 1.2, 0.8, 1)
    wing.stain("#1E2024", ragged(lambda x, y, z: 33 - side * x), 0.9, 2)
    return Part([flesh.bloody(wing, side * 14, 5, 2.4, side)])


_BAT_HIDE = Material("#B4A8A8", roughness=0.5)


def bat():
    face = flesh.Face("#FFD04A", jaw=0.85, brow=1.25, nose=False, seed=30).sculpt(_ROAR)
    for side in SIDES:
        hollow = limb((side * 11, 13, 4, 3.6), (side * 17, 26, 1.4, 0.7))
        face[0].add(limb((side * 9.6, 11, 0, 5.4), (side * 18, 30, 0, 0.7)), blend=1.5).cut(hollow, blend=0.8)
        face[0].stain("#7A3438", hollow, 0.9, 0.8)
    body = Clay(Material("#6A5650"), 0.28).add(ball((0, -2, 0), (15, 15, 10)), ball((0, -17, 0), (8.5, 12, 7)), blend=4)
    _feathered(body).stain("#B4A090", ball((0, -14, 8), (5, 10, 6)), 0.7, 3)
    legs = Clay(_BAT_HIDE, 0.25)
    for side in SIDES:
        legs.add(chain((side * 5, -22, 2, 2.6), (side * 11, -26, 5, 1.7), (side * 9, -32, 6, 1.3)),
                 *[limb((side * 9, -32, 6, 1.1), (side * 9 + toe * 3, -38, 8, 0.25)) for toe in (-1, 0, 1)])
    return Part(anatomy.moved(face, (0, 11, 10), np.eye(3) * 0.88) + [body, legs])


def bat_wing(side):
    return _webbed(side, _BAT_HIDE, Material("#A85A58", roughness=0.45), (17, 19),
                   [(41, 19), (40, -4), (27, -19), (11, -21)], (-3, -18))


FLYERS = (
    Flyer("monster10", {"body": bloater} | paired_parts(wing=bloater_fin), (22, -3), beat=14, sweep=24, roll=24),
    Flyer("monster11", {"body": gull} | paired_parts(wing=gull_wing), (8, 3), beat=26, sweep=30),
    Flyer("monster14", {"body": bat} | paired_parts(wing=bat_wing), (8, 2), beat=18, sweep=28),
)
