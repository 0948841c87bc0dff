"""Webbing, armour and kit that several people wear."""

import subprocess

import numpy as np
from PIL import Image, ImageDraw, ImageFont
from scipy import ndimage

from common.figures import wardrobe
from common.figures.clay import Clay, Material
from common.figures.shapes import SIDES, ball, below, between, blotches, box, curve, disc, limb, ring, turn, union
from common.figures.wardrobe import BRASS, RUBBER, STEEL

WEBBING = Material("#2A2B28", roughness=0.85)
POLYMER = Material("#24272B", roughness=0.4, grime=0.3)
GOLD = Material("#FFC444", roughness=0.28, metal=0.8, grime=0.15)
BONE, AMBER, SOOT = "#EFE8D8", "#F2A324", "#15161A"
FRONT, BACK = 1, -1
UPRIGHT, SIDEWAYS = turn(pitch=90), turn(yaw=90)


def glass(colour, glow=0.0):
    return Material(colour, roughness=0.14, metal=0.0 if glow else 0.85, glow=glow, grime=0)


def printed(words, x, y, height, face):
    """The region of a line of capitals centred on (x, y), on the FRONT or BACK of something."""
    path = subprocess.check_output(["fc-match", "--format=%{file}", "Bebas Neue:bold"], text=True)
    sheet = Image.new("L", (512, 128))
    ImageDraw.Draw(sheet).text((256, 64), words, 255, ImageFont.truetype(path, 80), anchor="mm")
    ink, scale = np.asarray(sheet, np.float32) / 255, 56 / height

    def region(px, py, pz):
        cover = ndimage.map_coordinates(ink, [64 - (py - y) * scale, 256 + face * (px - x) * scale], order=1)
        return np.maximum(0.5 - cover, -face * pz)

    return region


def cross(centre, size, depth=6.0, rotation=None):
    return union(box(centre, (*half, depth), 0.05, rotation) for half in ((size, size / 3), (size / 3, size)))


def scuffed(lump, colour="#9AA0A4", seed=0):
    """Paint chipped down to what lies under it."""
    return lump.stain(colour, blotches((2.2, 0.7, 2.2), 0.56, seed), 0.7, 0.08)


def jacket(physique, material, slack=0.9):
    cloth = wardrobe.garment(physique.trunk(), material, slack, wardrobe.creases(0.8, (13, 4.5, 13)))
    return cloth.cut(limb((0, 46, 2.5, 6), (0, 56, 0, 12.5)), blend=1)


def collar(material, radius=7.4, top=49.0, gap=2.0):
    """A standing collar, open at the throat."""
    band = Clay(material, 0.25).add(limb((0, 41, -0.5, radius + 0.8), (0, top, -1, radius)))
    band.cut(limb((0, 38, 0, radius - 0.6), (0, top + 4, -1, radius - 0.9)),
             lambda x, y, z: top - 0.28 * z - 1.5 - y, below(37), blend=0.4)
    return band.cut(lambda x, y, z: np.maximum(np.abs(x) - gap - 0.3 * (y - 42), -z), blend=0.4)


def scarf(material, turns=4, seed=0):
    """Cloth wound loosely round the neck."""
    random = np.random.default_rng(seed)
    cloth = Clay(material, 0.25)
    for index in range(turns):
        lie = turn(pitch=112 - 3 * index + random.normal(0, 4), roll=random.normal(0, 8))
        cloth.add(ring((0, 41.5 + 1.8 * index, 1.2 - 0.2 * index), 9 - 0.9 * index, 1.8, lie), blend=0.4)
    return cloth.emboss(wardrobe.creases(0.5, (9, 1.4, 9), seed=seed))


def vest(physique, material, thickness=2.4, bottom=3.0):
    """Body armour with holes for the neck and arms, ribbed with webbing below the chest."""
    armour = physique.trunk().shell(thickness, material)
    armour.emboss(lambda x, y, z: 0.35 * np.clip(2.5 * np.sin(y * 1.5), 0, 1) * (y < 19))
    armour.cut(below(bottom), limb((0, 41, 4, 8.6), (0, 56, -1, 13)), ball((0, 40, 12), (7.5, 7, 8)),
               *[ball((side * (physique.shoulders + 3), 34, 0), (9.5, 16, 30)) for side in SIDES], blend=0.8)
    return armour


def band(body, start, end, half_width, material, lift=0.7):
    """A strap all the way round a body, which crosses it from one (x, y) to another."""
    across = np.array((end[1] - start[1], start[0] - end[0])) / np.hypot(end[0] - start[0], end[1] - start[1])
    return body.shell(lift, material).keep(
        lambda x, y, z: np.abs((x - start[0]) * across[0] + (y - start[1]) * across[1]) - half_width, blend=0.4)


def pouch(material, at, half=(3.2, 5, 2.2), yaw=0.0):
    """A pocket with a flap and a press stud, which faces +z until turned."""
    width, height, depth = half
    bag = Clay(material, 0.22).add(box((0, 0, 0), half, min(depth * 0.7, 2.5)))
    bag.emboss(wardrobe.creases(0.25, (5, 2.5, 5)))
    bag.add(box((0, height * 0.58, 0.3), (width + 0.3, height * 0.5, depth + 0.35), min(depth * 0.5, 1.6)))
    tab = Clay(WEBBING, 0.2).add(box((0, 0, depth + 0.4), (0.9, height * 0.55, 0.45), 0.25))
    stud = Clay(STEEL, 0.15).add(disc((0, 0, depth + 0.8), 0.6, 0.3, 0.2))
    return [lump.move(at, turn(yaw=yaw)) for lump in (bag, tab, stud)]


def hips(physique, trousers, leather):
    """Trousers under a belt hung with pouches."""
    cloth = physique.trousers(trousers)
    lumps = [cloth, *wardrobe.belt(cloth, -3, leather, 2.4)]
    for yaw in (-125, -55, 55, 125, 180):
        angle = np.radians(yaw)
        at = ((physique.waist + 4) * np.sin(angle), -5, (physique.waist * 0.8 + 3) * np.cos(angle))
        lumps += pouch(leather, at, (3.4, 4.6, 2.2), yaw)
    return lumps


def radio(at):
    case = Clay(POLYMER, 0.15).add(box((0, 0, 0), (2.1, 3.4, 1.4), 0.6), limb((-1.2, 3, 0, 0.45), (-1.4, 10, 0, 0.28)),
                                   disc((1, 3.7, 0), 0.6, 0.7, 0.2, UPRIGHT))
    case.cut(*[box((0, y, 1.5), (1.4, 0.16, 0.4), 0.1) for y in (-2.2, -1.4, -0.6, 0.2)])
    light = Clay(glass("#8CFF4A", 1.5), 0.12).add(box((0, 1.8, 1.3), (1.2, 0.55, 0.25), 0.1))
    return [case.move(at), light.move(at)]


def cartridges(places, axis, length, radius, case=BRASS, tip="#C8683A"):
    """Rounds that lie along `axis`, one centred on each place."""
    axis = np.divide(axis, np.linalg.norm(axis))
    cases, tips = Clay(case, 0.2), Clay(Material(tip, roughness=0.35, metal=0.4, grime=0.2), 0.2)
    for place in map(np.array, places):
        shoulder = place + axis * length * 0.15
        cases.add(limb((*(place - axis * (length / 2 - radius)), radius), (*shoulder, radius)))
        tips.add(limb((*shoulder, radius * 0.92), (*(place + axis * length / 2), radius * radius * 0.36)))
    return [cases, tips]


def helmet(material, brim=2.6, nape=-3.5):
    """A shell that clears the brow at height `brim` and drops to `nape` over the ears."""
    def edge(x, y, z):
        return y - nape - (brim - nape) * np.clip((z - 0.5) / 4, 0, 1)

    shell = Clay(material, 0.18).add(ball((0, 2.8, -0.6), (9.5, 10.2, 11.5)))
    shell.emboss(lambda *point: 0.45 * np.clip(3 - 2 * edge(*point), 0, 1))
    return shell.cut(edge, ball((0, 2, -0.4), (8.1, 9.2, 10.3)), blend=0.3)


def goggles(lens, rims, y=0.0, z=9.0, radius=2.5, pitch=0.0):
    frame, panes = Clay(rims, 0.12), Clay(lens, 0.12)
    for side in SIDES:
        facing, centre = turn(pitch=pitch, yaw=side * 14), np.array((side * (radius + 0.75), y, z))
        frame.add(disc(centre - facing @ (0, 0, 1), radius + 0.2, 1.7, 0.4, facing),
                  ring(centre + facing @ (0, 0, 0.8), radius, 0.42, facing))
        panes.add(ball(centre + facing @ (0, 0, 0.6), (radius, radius, 0.7), facing))
        if lens.glow:
            panes.stain("#000000", lambda *point, centre=centre: np.maximum(
                1.5 - np.hypot(point[0] - centre[0], point[1] - y + 0.8), -point[0] * centre[0]), 0.88, 1.5)
    frame.add(limb((-1.2, y, z + 0.4, 0.45), (1.2, y, z + 0.4, 0.45)))
    return [frame, panes]


def headband(material, y, radii, half_width=1.1, pitch=0.0):
    strap = Clay(material, 0.18).add(ball((0, 0, 0), (radii[0], 30, radii[1])))
    return strap.keep(between(-half_width, half_width), blend=0.3).move((0, y, -0.6), turn(pitch=pitch))


def respirator(filter_colour):
    """A half mask with a canister on each cheek."""
    mask = Clay(RUBBER, 0.14).add(ball((0, -6.4, 6.6), (5, 5, 4.9)), limb((0, -1.9, 9.2, 1.1), (0, -6, 10, 2.6)),
                                  blend=1.5)
    cans = Clay(Material(filter_colour, roughness=0.4, grime=0.35), 0.12)
    grilles = Clay(STEEL, 0.1).add(disc((0, -7.2, 12.2), 1.9, 0.7, 0.3, turn(pitch=15)))
    grilles.cut(*[box((0, -7.3 + y, 13), (1.2, 0.16, 0.7), 0.1) for y in (-0.8, 0, 0.8)])
    for side in SIDES:
        facing, centre = turn(pitch=20, yaw=side * 52), np.array((side * 5.6, -7.6, 9))
        mask.add(*[curve((side * 4, y, 8, 0.5), (side * 7.6, y + 0.6, 2, 0.5), (side * 5.5, y + 1.5, -6, 0.5))
                   for y in (-4, -7.5)])
        cans.add(disc(centre, 2.9, 1.5, 0.5, facing))
        grilles.add(*[ring(centre + facing @ (0, 0, 1.5), radius, 0.25, facing) for radius in (0.5, 1.4, 2.4)])
        cans.stain(SOOT, disc(centre + facing @ (0, 0, 1.6), 2.3, 0.4, 0.1, facing), soft=0.1)
    return [mask, cans, grilles]


def rucksack(material, roll):
    """A pack with side pockets under a rolled blanket. Answers the bag first."""
    bag = Clay(material, 0.3).add(box((0, 20, -19), (13, 16, 7.5), 5)).emboss(wardrobe.creases(0.6, (12, 6, 12)))
    bag.add(box((0, 33, -19.5), (13.6, 4.6, 8.2), 3.5))
    blanket = Clay(roll, 0.3).add(disc((0, 0, -20), 5.2, 18, 1.5, SIDEWAYS))
    blanket.emboss(lambda x, y, z: 0.3 * np.sin(4 * np.hypot(y, z + 20) + np.arctan2(y, z + 20)) + 0 * x)
    straps = [band(lump, (x, 0), (x, 9), 1.1, WEBBING, 0.45) for lump in (bag, blanket) for x in (-9, 9)]
    buckles = Clay(STEEL, 0.2).add(*[box((x, 27, -27.2), (1.6, 1.3, 0.6), 0.3) for x in (-9, 9)])
    pockets = [lump for side in SIDES for lump in pouch(material, (side * 14.6, 16, -19), (4.2, 7, 2.6), side * 90)]
    return [bag, blanket, *straps, buckles, *pockets]


def elbow_pad(arm, material):
    middle = arm.lower(0) + (arm.lower(0) - arm.lower(5) + (0, -5, 0)) * 0.22
    return scuffed(Clay(material, 0.25).add(ball(middle, 5.3 * arm.physique.girth)))
