"""Magpie, the looter: a beaked mask under a hood, a mantle of feathers, grenades, and other people's gold."""

import numpy as np

from allies import gear
from allies.body import Physique
from allies.posing import Person, Pose, Weapon
from common.figures import wardrobe
from common.figures.clay import Clay, Material
from common.figures.shapes import ball, box, curve, limb, noise, ring, stripe, turn

COAT = Material("#4A3466", grime=0.55)
MASK = Material("#DDD2B8", roughness=0.42, grime=0.4)
SACKING = Material("#9A7C4C", grime=0.6)
PHYSIQUE = Physique(COAT, shoulders=19, waist=13.5, girth=0.88)


def head():
    hood = Clay(COAT, 0.2).add(ball((0, 1.5, -0.5), (10, 12, 12)))
    hood.add(limb((0, 6, -5, 6), (0, 3, -15, 1.6)), limb((0, 9, 0, 4), (0, 9, 11, 2)),
             ball((0, -9, -2), (10.4, 7, 10)), blend=4)
    hood.emboss(lambda x, y, z: 0.7 * np.clip(1 - 2.2 * np.abs(noise(x, y + 0.7 * z, z, (12, 3.4, 14))), 0, 1) ** 2)
    opening = limb((0, 1, 9, 7.6), (0, -7, 9, 5.8))
    hood.cut(opening, ball((0, 0, 2), (8, 9.5, 10)), blend=0.8)
    hood.stain("#C89A3C", lambda *point: np.abs(opening(*point) - 1.1) - 0.25, 0.9, 0.12)
    cowl = Clay(gear.RUBBER, 0.25).add(ball((0, -1, 0), (7.6, 11.5, 8.4)))
    mask = Clay(MASK, 0.13).add(ball((0, -0.5, 3.6), (6.6, 7.5, 5.8)))
    mask.add(curve((0, -4, 7, 3.7), (0, -4.4, 14, 2.7), (0, -7, 20, 1.3), (0, -11, 23, 0.2)), blend=1.6)
    mask.cut(lambda x, y, z: np.maximum(np.abs(y + 5 + 0.026 * np.maximum(z - 9, 0) ** 2) - 0.1, 8 - z))
    mask.stain(gear.SOOT, lambda x, y, z: 17.5 - z, 0.9, 2.5)
    rivets = Clay(gear.GOLD, 0.12).add(ring((0, -4.2, 11.2), 3.35, 0.35))
    return [hood, cowl, mask, rivets, *gear.goggles(gear.glass("#B8FF5A", 1.7), wardrobe.BRASS, 0.9, 9, 2.2)]


def mantle():
    """Rows of black feathers with white ones among them, lying over the shoulders and the back."""
    random = np.random.default_rng(5)
    dark = Clay(Material("#16222E", roughness=0.33, grime=0.2), 0.22)
    pale = Clay(Material("#E4E0D6", grime=0.3), 0.22)
    for row, (wide, deep, y, droop) in enumerate(((20, 14, 39, 42), (16, 11.5, 43, 28), (11.5, 9, 46.5, 8))):
        for yaw in np.linspace(48, 312, 26 - 4 * row) + random.normal(0, 3, 26 - 4 * row):
            across, along = np.sin(np.radians(yaw)), np.cos(np.radians(yaw))
            lie = turn(droop + 30 * along * along + random.normal(0, 7), yaw) @ turn(roll=random.normal(0, 18))
            centre = (wide * across, y - 3 * along * along, deep * along - 1)
            (pale if row == 0 and abs(across) > 0.6 else dark).add(
                ball(centre, (2, 0.45, 7), lie), ball(centre, (0.35, 0.7, 8), lie))
    return [dark.stain("#1E6A80", lambda x, y, z: noise(x, y, z, 6) + 0.2, 0.7), pale]


def swag():
    sack = Clay(SACKING, 0.35).add(ball((3, 13, -20), (14, 14, 9.5)), limb((0, 20, -20, 7), (-5, 30, -21, 3.5)),
                                   blend=4)
    sack.emboss(wardrobe.drapes(1.1)).stain(gear.SOOT, gear.printed("$", 2, 13, 13, gear.BACK), 0.85, 0.3)
    loot = Clay(gear.GOLD, 0.2).add(box((-7, 33, -22), (2.2, 6, 1.4), 0.4, turn(roll=24)),
                                    box((-3, 33, -24), (2.2, 5, 1.4), 0.4, turn(-15, roll=-14)),
                                    ring((-4.5, 29, -21), 4.6, 0.7, gear.UPRIGHT))
    return [sack, loot]


def trunk():
    coat = gear.jacket(PHYSIQUE, COAT, 1.4)
    coat.stain("#D8D2C2", lambda x, y, z: np.maximum(np.abs(x) - 0.16 * y, -z), soft=0.2)
    coat.cut(lambda x, y, z: np.maximum(stripe((0, 0), (0, 20), 0.3)(x, y, z), 9 - z))
    start, end = np.array((-13, 37)), np.array((12, 6))
    belt = gear.band(coat, start, end, 3, wardrobe.LEATHER)
    places = [belt.front(*(start + (end - start) * share), 1.6) for share in np.linspace(0.1, 0.95, 7)]
    chain = [coat.front(8.5 * np.sin(angle), 41 - 12 * np.cos(angle), 1.3) for angle in np.linspace(-1.4, 1.4, 21)]
    medal = Clay(gear.GOLD, 0.15).add(ring(coat.front(0, 26, 2.4), 2.3, 0.5), ball(coat.front(0, 26, 2.4), (2, 2, 0.5)))
    return [coat, belt, *gear.cartridges(places, (0.78, 0.63, 0), 7.5, 1.8, tip="#B3261E"),
            wardrobe.links(gear.GOLD, chain, 0.9), medal, *mantle(), *swag()]


def dress_arm(arm):
    watches = [arm.bare().shell(1.9, gear.GOLD).keep(arm.stretch(reach, reach + 1.5), blend=0.3)
               for reach in ((44, 47, 50) if arm.side > 0 else (48,))]
    return [arm.sleeve(COAT, 53, 1.0), *watches]


PERSON = Person(PHYSIQUE, head, trunk, lambda: gear.hips(PHYSIQUE, Material("#2A2830"), wardrobe.LEATHER), dress_arm,
                gear.POLYMER, Weapon("m32", 50, (-2.2, -8.8), (30, -1.5)))
PORTRAIT = Pose((-13, 4, 24), (-20, 52, 0), look=(7, 14, -5), stance=(4, 12, 0))
