"""What the plague does to a body: its skin, its wounds, its face and its hands."""

from dataclasses import dataclass

import numpy as np

from common.figures import anatomy
from common.figures.clay import Clay, Material
from common.figures.cutouts import Part, Seam
from common.figures.shapes import (SIDES, ball, below, blotches, chain, curve, limb, noise, ragged, rough, turn, union)

# Light and nearly grey, because the game multiplies it by each monster's tint.
SKIN = Material("#C0C3B0", roughness=0.48, grime=0.48)
TOOTH = Material("#EADDB4", roughness=0.3, grime=0.4)
GUM = Material("#6E1E22", roughness=0.25)
BLOOD = "#5A0E0C"
BRUISE = "#5E5468"
MUD = "#2C251C"
GROIN = Seam(-15, -1, 30, depth=11)


@dataclass(frozen=True)
class Mood:
    gape: float  # How far the jaw drops.
    nod: float  # Degrees that the face tips down.
    eyes_lit: bool = True


MOODS = {"glare": Mood(2.0, 9), "roar": Mood(8.0, -2), "slack": Mood(5.0, -16, eyes_lit=False)}


def rot(skin, seed=0, decay=0.68):
    """Mottles, veins and pits bare skin."""
    skin.emboss(lambda x, y, z: 0.22 * rough(x, y, z, 2.6, seed))
    skin.stain(BRUISE, blotches(9, 0.14, seed), decay, 2.4)
    skin.stain("#7F9070", blotches(7, 0.2, seed + 5), 0.75 * decay, 2)
    skin.stain("#3C4452", lambda x, y, z: 6 * np.abs(rough(x, y, z, (6, 10, 6), seed + 9))
               + 0.5 * np.maximum(noise(x, y, z, 11, seed + 2), 0) - 0.06, 0.55, 0.22)
    return skin


def bloody(lump, x, y, radius, seed=0):
    """A soaked patch that runs downward, with spatter around it."""
    def soaked(px, py, pz):
        run = 1 + 2.2 * np.clip(noise(px, 0 * py, 0 * pz, 1.3, seed), 0, 1)
        return np.hypot(px - x, np.where(py < y, (py - y) / run, py - y)) - radius

    def spatter(px, py, pz):
        return 0.25 + np.hypot(px - x, py - y) / (5 * radius) - noise(px, py, pz, 1.1, seed)

    return lump.stain(BLOOD, ragged(soaked, radius * 0.6, 3, seed), 0.96, 0.7).stain(BLOOD, spatter, 0.9, 0.08)


def wound(skin, x, y, radii, seed=0):
    hollow = ragged(ball(skin.front(x, y, 0.6), (*radii, 2.2)), 0.9, 2, seed)
    skin.cut(hollow, blend=0.5)
    return bloody(skin, x, y, min(radii), seed).stain("#7C2420", lambda *point: hollow(*point) - 0.6)


def tear(cloth, region, seed=0, depth=3.0):
    """Rips a region out of cloth and dirties the frayed edge."""
    hole = ragged(region, depth, (3.2, 7, 3.2), seed)
    return cloth.cut(hole).stain(MUD, lambda *point: hole(*point) - 0.6, 0.7, 1.4)


def teeth(places, seed=0, missing=0.12):
    """Crooked teeth. Each place is (x, y, z, length), and a negative length hangs down."""
    random = np.random.default_rng(seed)
    enamel = Clay(TOOTH, 0.16)
    for x, y, z, length in places:
        lean, wear, luck = random.normal(0, 0.22), random.uniform(0.8, 1.2), random.random()
        if luck > missing or abs(length) > 3:
            tip = 0.24 if abs(length) > 2.6 else 0.5
            enamel.add(limb((x, y, z, 0.62 + 0.05 * abs(length)), (x + lean, y + length * wear, z + 0.3, tip)))
    return enamel


def eyes(places, radius, colour, mood):
    """Burning eyes with pinprick pupils, or clouded ones once dead."""
    material = Material(colour, glow=1.9) if mood.eyes_lit else Material("#777B70", roughness=0.3)
    globes = Clay(material, 0.15).add(*[ball(place, radius) for place in places])
    if mood.eyes_lit:
        for x, y, z in places:
            globes.stain("#FFF6D0", ball((x, y, z + radius), radius * 0.5), soft=0.4)
            globes.stain("#100400", ball((x, y + 0.15, z + radius), radius * 0.23), soft=0.08)
    return globes


@dataclass(frozen=True)
class Face:
    """One monster's features. The head is about 25 by 36, centred on the origin."""
    eye_colour: str = "#FFB020"
    jaw: float = 1.0  # Its width.
    brow: float = 1.0  # Its weight.
    nose: bool = True
    skew: float = 0.0  # How far the jaw hangs to one side.
    seed: int = 0

    def sculpt(self, mood):
        """Answers the skin first, then the mouth, teeth and eyes."""
        skin = self._skull()
        self._hang_jaw(skin, mood.gape)
        self._carve_eyes(skin)
        self._carve_nose(skin)
        mouth = self._open_mouth(skin, mood.gape)
        globes = eyes([(side * 4.9, 2.3, 8.9) for side in SIDES], 2.05, self.eye_colour, mood)
        return [skin, *mouth, globes]

    def _skull(self):
        skin = Clay(SKIN, 0.22).add(ball((0, 6, -1.5), (11.6, 12, 13.2)))
        skin.add(ball((0, -1.5, 2.5), (9.4, 9, 9.2)), ball((0, -5.6, 7.6), (6, 4, 5.2)), blend=2.5)
        for side in SIDES:
            skin.cut(ball((side * 14.2, 6, 6), 4), ball((side * 10.6, -7, 8), (3.8, 4.6, 5)), blend=2.5)
            skin.add(chain((side * 5.6, -1.8, 9.2, 1.7), (side * 8.6, -1, 7.2, 2.3), (side * 10.6, 0.5, 1, 1.4)),
                     blend=1.6)
            skin.add(ball((side * 12.2, 1, -1), (1.3, 3.9, 2.6), turn(yaw=-side * 35, roll=-side * 14)), blend=0.8)
            skin.cut(ball((side * 13, 1, 0.4), (1, 2.4, 1.3)), blend=0.4)
        skin.emboss(lambda x, y, z: 0.2 * np.sin(2.7 * (y - 0.22 * np.abs(x)) + 1.5 * noise(x, y, z, 4))
                    * np.exp(-((y - 10) / 3.2) ** 2 - (x / 8) ** 2))
        return rot(skin, self.seed, decay=0.3)

    def _hang_jaw(self, skin, gape):
        chin = -14 - gape
        skin.add(ball((self.skew / 2, -8 - gape / 2, 1), (6.8 * self.jaw, 6 + gape / 2, 6)), blend=1.5)
        for side in SIDES:
            corner = (side * 8.2 * self.jaw + self.skew / 2, -9 - gape * 0.4, 0.5, 1.9)
            front = (side * 3 * self.jaw + self.skew, chin, 8, 2.5)
            skin.add(chain((side * 9.4, -2, -0.5, 1.6), corner, front, (self.skew, chin - 0.3, 9, 2.4)), blend=1.8)
            skin.add(curve((side * 2.8, -2, 11.4, 0.8), (side * 6.8, -5, 10, 1.1),
                           (side * 7.2 + self.skew / 2, -9 - gape / 2, 7.5, 1.1), front[:3] + (1.2,)), blend=1)

    def _carve_eyes(self, skin):
        for side in SIDES:
            socket = ball((side * 5, 2.2, 11.4), (3.6, 3, 3.7), turn(roll=side * 16))
            skin.cut(socket, blend=1.2)
            skin.add(curve((side * 1.3, 3.6, 11.6, 1.35 * self.brow), (side * 4.8, 5.5, 11.4, 1.6 * self.brow),
                           (side * 9.2, 6.4, 7.6, 1.2 * self.brow)), blend=1)
            skin.add(curve((side * 2.6, 1.2, 9.4, 0.5), (side * 5, 0.1, 10.2, 0.7), (side * 7.6, 1.8, 8.6, 0.5)),
                     blend=0.5)
            skin.cut(limb((side * 0.7, 4.6, 13.4, 0.45), (side * 1.3, 9, 11.6, 0.3)), blend=0.5)
            skin.stain(BRUISE, ball((side * 5.2, 0.4, 10), 4.2), 0.8, 1.6)
            skin.stain("#1C0F12", ball((side * 5, 2, 9.6), (3.7, 2.8, 3)), 0.97, 0.8)
            skin.stain("#4C4A50", ball((side * 9, -7, 6), (2.4, 4, 4)), 0.6, 2)

    def _carve_nose(self, skin):
        if self.nose:
            skin.add(limb((0, 3, 11.2, 0.9), (0.2, -1.5, 13.9, 1.35)),
                     *[ball((side * 1.8, -2.1, 12.4), 1.2) for side in SIDES], blend=0.8)
            holes = union(ball((side * 1.35, -2.9, 13.4), (0.75, 0.7, 1.2)) for side in SIDES)
        else:
            skin.add(limb((0, 3, 11.2, 0.9), (0, 0.6, 12.4, 1.3)), blend=0.8)
            holes = union(limb((side * 0.3, 0, 13, 0.7), (side * 1.1, -2.6, 12.2, 1.15)) for side in SIDES)
        skin.cut(holes, blend=0.3).stain("#200A0A", lambda *point: holes(*point) - 0.3)

    def _open_mouth(self, skin, gape):
        top, bottom = -5.2, -11.6 - gape
        cavity = union([ball((self.skew / 2, (top + bottom) / 2, 10), (5.3, (top - bottom) / 2, 8)),
                        *[limb((side * 3.4, -6.6, 11, 1.7), (side * 2.6 + self.skew, bottom + 1.9, 9, 1.9))
                          for side in SIDES]])
        skin.cut(ragged(cavity, 0.5, 2, self.seed), blend=0.6)
        bloody(skin, self.skew + 1, bottom, 2.6, self.seed)
        skin.stain("#4A1416", lambda *point: cavity(*point) - 0.9, 0.9, 0.6)
        skin.stain("#120304", lambda x, y, z: np.maximum(cavity(x, y, z) - 0.8, z - 7.5), soft=0.6)
        lanes = np.linspace(-4.5, 4.5, 8)
        fangs = np.array((1.8, 3.1, 1.9, 2.1, 2.1, 1.9, 3.1, 1.8))
        upper = [(x, top - 0.7, 11.9 - 0.12 * x * x, -length * 0.92) for x, length in zip(lanes, fangs)]
        lower = [(x * 0.85 + self.skew, bottom + 0.5 + 0.03 * x * x, 10.2 - 0.1 * x * x, length * 0.7)
                 for x, length in zip(lanes, fangs)]
        gums = Clay(GUM, 0.2).add(chain(*[(x, y + 0.6, z - 0.2, 0.95) for x, y, z, _ in upper]),
                                  chain(*[(x, y - 0.6, z - 0.2, 0.95) for x, y, z, _ in lower]),
                                  ball((self.skew, bottom + 1.8, 6), (2.8, 1.6, 3.2)))
        return [gums, teeth(upper + lower, self.seed)]


def head_part(lumps, mood, size=1.0, yaw=0):
    return Part(anatomy.moved(lumps, matrix=turn(pitch=mood.nod, yaw=yaw) * size))


def _gory_hand(side, **shape):
    flesh, nails = anatomy.hand(SKIN, side, **shape)
    rot(flesh, 3 + side).stain(BLOOD, ragged(below(-16.5), 5, 3, side), 0.9, 1.6)
    return [flesh, nails]


def hanging_hand(side, size, claws=2.8):
    lumps = _gory_hand(side, curl=26, spread=14, claws=claws)
    return Part(anatomy.moved(lumps, matrix=turn(pitch=-18, yaw=side * 28) * size), [Seam(0, 1, 3.8 * size)])


def clawing_hand(side, size, claws=3.6):
    """Fingers up and hooked at the viewer."""
    palm, nails = _gory_hand(side, curl=41, spread=27, claws=claws)
    hollow = ball((0, -7, -3.4), (2.7, 3.2, 2.1))
    palm.add(ball((-side * 2.6, -3.8, -1.6), (2.2, 3, 1.8)), ball((side * 3, -5, -1.2), (1.6, 3.6, 1.6)), blend=0.6)
    palm.cut(hollow, blend=1).stain(BLOOD, ragged(hollow, 2, 2, side), 0.85, 1)
    return Part(anatomy.moved([palm, nails], matrix=turn(pitch=152, yaw=side * 16) * size), [Seam(0, -1, 3.8 * size)])


def fist(side, size, held):
    """A hand closed around the lumps `held`, which hang from the same wrist."""
    return Part(anatomy.moved(_gory_hand(side, curl=68, spread=2, claws=1) + held, matrix=np.eye(3) * size),
                [Seam(0, 1, 3.8 * size)])


def bare_forearm(build, side, seed=0):
    arm = rot(anatomy.forearm(build, SKIN, side), seed + side)
    arm.stain("#5C5A58", ragged(below(4 - build.forearm), 6, 5, seed), 0.3, 8)
    return wound(arm, -1.5, -0.4 * build.forearm, (1.5, 5.5), seed) if side == (-1) ** seed else arm


def muddy_shin(build, side, seed=0):
    leg = rot(anatomy.shin(build, SKIN, side), seed + side)
    return leg.stain(MUD, ragged(below(6 - build.shin), 9, 6, side), 0.62, 10)


def muddy_foot(side):
    return rot(anatomy.foot(SKIN, side)).stain(MUD, ragged(below(3), 5), 0.68, 5)


def shoulder(build):
    return Seam(-3, 1, 10.5 * build.girth)


def elbow(build, slack=0.0):
    return Seam(0, 1, 5.8 * build.girth + slack)


def knee(build, slack=0.0):
    return Seam(-build.thigh, -1, 6.8 * build.girth + slack)
