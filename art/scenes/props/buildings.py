"""Houses, shops and towers. A building's front lies along x at y 0, and its body behind that."""

from scenes.props.cordon import sign
from scenes.props.structures import ladder, railing, ribbed, water_tower
from scenes.stage import circle, steps
from scenes.surfaces import (BONE, CONCRETE, GLASS, IRON, LAMPLIGHT, RUST, SOOT, STEEL, STONE, VOID, glow, lit_pane,
                             matte, metal, surface, wood)

GROUND_FLOOR, STOREY = 3.7, 3.0
WALLS = (surface("brick", "#965640"), surface("plaster", "#A89A7C"), surface("brick", "#70483C"),
         surface("plaster", "#6F8C88"), surface("brick", "#A07C58"), surface("plaster", "#A47460"))
SHOP_COLOURS = ("#24504A", "#6A2420", "#26405A", "#3A3430")
SHOPS = ("CHANDLERY", "PAWN & LOAN", "BAKERY", "THE DROWNED RAT", "HARDWARE", "LAUNDRY", "BAIT & TACKLE", "GROCER")
SCRAWLS = ("KEEP OUT", "NO FOOD", "HELP US", "GONE NORTH", "RUN")
TRIM = matte("#A8A08E")
SLATE = surface("brick", "#4A5058")


def boards(stage, width, heights):
    for at in steps(heights[0] + 0.2, heights[1] - 0.2, 4):
        with stage.at(0, -0.04, at, roll=stage.between(-11, 11)):
            stage.box(wood("#9A8260").shaded(stage.between(0.6, 1.1)), width + 0.3, 0.03, 0.2)


def window(stage, width=1.1, height=1.7, lit=0.16, light=LAMPLIGHT):
    """A sash in a reveal: lit, dark, broken or boarded up."""
    half, frame = width / 2, matte("#8E8A7C")
    pane = lit_pane(light) if stage.chance(lit) else stage.pick((GLASS, GLASS, VOID))
    stage.box(pane, width, (0.17, 0.19), (0, height))
    for x in (-half + 0.03, 0, half - 0.03):
        stage.box(frame, (x - 0.028, x + 0.028), (0.11, 0.17), (0, height))
    for z in (0.03, height * 0.55, height - 0.03):
        stage.box(frame, width, (0.1, 0.17), (z - 0.03, z + 0.03))
    stage.box(TRIM, width + 0.24, (-0.11, 0.1), (-0.12, 0.004))
    stage.box(TRIM, width + 0.3, (-0.05, 0.1), (height - 0.004, height + 0.22))
    if stage.chance(0.4):
        stage.box(matte("#7A705C"), width, (0.155, 0.165), (height * stage.between(0.4, 0.8), height))
    if stage.chance(0.17):
        boards(stage, width, (0, height))
    elif stage.chance(0.1):
        stage.box(STEEL, 0.7, (-0.4, 0.1), (0, 0.45), bevel=0.02)
        stage.rod(VOID, (0.1, -0.41, 0.22), (0.1, -0.3, 0.22), 0.17, 12)


def facade(stage, wall, width, levels, top, opening=1.1, **windows):
    """A wall from the ground to `top`, pierced by a row of windows above each level."""
    bays = max(1, round(width / (opening + 1.15)))
    centres = [(index + 0.5) * width / bays - width / 2 for index in range(bays)]
    edges = [-width / 2, *[x + side * opening / 2 for x in centres for side in (-1, 1)], width / 2]
    below = 0
    for level in levels:
        sill = level + 0.75
        stage.box(wall, width, (0, 0.2), (below, sill))
        below = sill + 1.7
        for left, right in zip(edges[::2], edges[1::2]):
            stage.box(wall, (left, right), (0, 0.2), (sill, below))
        for x in centres:
            stage.put(window, x, 0, sill, width=opening, **windows)
    stage.box(wall, width, (0, 0.2), (below, top))


def awning(stage, width, colour, reach=1.3, drop=0.6):
    edges = steps(-width / 2, width / 2, round(width / 0.3) + 1)
    for index, (left, right) in enumerate(zip(edges, edges[1:])):
        hem = stage.pick((0.2, 0.2, 0.24, 0.2, 0.5))
        section = ((0, 0), (-reach / 2, -drop * 0.62), (-reach, -drop), (-reach - 0.02, -drop - hem))
        stage.loft(matte(BONE if index % 2 else colour), [[(x, y, z) for y, z in section] for x in (left, right)],
                   False)


def shopfront(stage, width, name):
    colour = stage.pick(SHOP_COLOURS)
    joinery, half = wood(colour), width / 2 - 0.3
    stage.put(sign, 0, -0.26, 3.15, lines=[name], width=half * 2, height=0.8, board=colour, ink="#E8CF90")
    stage.box(joinery, width - 0.3, (-0.4, 0), (3.55, 3.68))
    stage.box(joinery, width - 0.5, (-0.22, 0), (2.65, 3.55))
    posts = steps(-half, half, max(3, round(width / 2.2) + 1))
    for x in posts:
        stage.box(joinery, (x - 0.13, x + 0.13), (-0.24, 0), (0, 2.7), bevel=0.02)
    for index, (left, right) in enumerate(zip(posts, posts[1:])):
        with stage.at((left + right) / 2, -0.06):
            shop_bay(stage, right - left, joinery, is_door=index == 1)
    if stage.chance(0.6):
        stage.put(awning, 0, -0.25, 2.75, width=half * 2, colour=stage.pick(("#9A3028", "#2C6660")), drop=0.45)


def shop_bay(stage, width, joinery, is_door):
    if not is_door and stage.chance(0.4):
        with stage.at(-width / 2, 0, 1.35, roll=90):
            ribbed(stage, metal("#808888", 0.55), 2.7, width, pitch=0.14)
        with stage.at(roll=stage.between(-8, 8)):
            stage.text(matte("#A02018"), stage.pick(SCRAWLS), 0, -0.04, 1.4, 0.5, width * 0.8)
        return
    stage.box(lit_pane(LAMPLIGHT, 0.8) if stage.chance(0.35) else GLASS, width, 0.02, (0, 2.7))
    stage.box(joinery, width, (-0.08, 0), (0, 1.0 if is_door else 0.6), bevel=0.02)
    stage.box(joinery, width, (-0.06, 0), (2.1, 2.18))
    for x in (-0.48, 0.48) if is_door else (0,):
        stage.box(joinery, (x - 0.04, x + 0.04), (-0.07, 0), (0, 2.7))
    if not is_door:
        stage.put(boards, y=-0.1, width=width - 0.4, heights=(0.6, 2.1))


def fire_escape(stage, levels):
    for level in levels:
        stage.box(IRON, 3.2, (-0.9, 0), (level + 0.4, level + 0.46))
        railing(stage, IRON, (-1.6, -0.9, level + 0.46), (1.6, -0.9, level + 0.46), gap=0.25, radius=0.014)
        for x in (-1.6, 1.6):
            railing(stage, IRON, (x, -0.9, level + 0.46), (x, 0, level + 0.46), gap=0.25, radius=0.014)
            stage.rod(IRON, (x, -0.9, level + 0.4), (x, 0, level - 0.3), 0.025)
    for low, high in zip(levels, levels[1:]):
        ladder(stage, IRON, (-1.1, -0.5, low + 0.46), (1.1, -0.5, high + 0.46))


def chimney(stage, wall, height=2.4):
    stage.box(wall, 1.1, 0.6, (0, height))
    stage.box(TRIM, 1.25, 0.75, (height - 0.2, height - 0.05))
    for x in (-0.3, 0.05, 0.35):
        stage.rod(matte("#9A5838"), (x, 0, height), (x, 0, height + stage.between(0.3, 0.6)), 0.11, 8, taper=0.8)


def pitched_roof(stage, wall, width, depth, rise):
    """A roof whose gable faces the front."""
    half = width / 2
    stage.prism(wall, [(-half, 0), (half, 0), (0, rise)], (0, depth))
    for x in (-half - 0.35, half + 0.35):
        stage.prism(SLATE, [(x, -0.2), (0, rise + 0.05), (0, rise + 0.25), (x, 0)], (-0.25, depth + 0.25))
        stage.prism(TRIM, [(x, -0.25), (0, rise), (0, rise + 0.25), (x, 0)], (-0.3, -0.25))
    stage.rod(VOID, (0, -0.03, rise * 0.38), (0, 0, rise * 0.38), 0.36, 14)
    stage.rod(TRIM, (0, -0.02, rise * 0.38), (0, 0, rise * 0.38), 0.48, 14)


def building(stage, width=8, depth=9, floors=3, wall=None, shop=None, gabled=False, escape=False, **windows):
    wall = wall or stage.pick(WALLS)
    levels = [GROUND_FLOOR + STOREY * index for index in range(floors - 1)]
    top = GROUND_FLOOR + STOREY * (floors - 1) + 0.3
    facade(stage, wall, width, levels if shop else [0.3, *levels], top, **windows)
    for side in (-1, 1):
        with stage.at(side * (width / 2 + 0.002), depth / 2 + 0.002, turn=side * 90):
            facade(stage, wall, depth, [0.3, *levels], top, **windows)
    stage.box(VOID, width - 0.5, (0.25, depth), (0, top - 0.1))
    stage.box(TRIM, width + 0.14, (-0.07, depth), (GROUND_FLOOR, GROUND_FLOOR + 0.2))
    stage.box(STONE, width + 0.1, (-0.04, depth), (0, 0.6))
    stage.rod(IRON, (width / 2 - 0.12, -0.12, 0), (width / 2 - 0.12, -0.12, top), 0.06)
    if shop:
        shopfront(stage, width, shop)
    if escape:
        fire_escape(stage, levels)
    with stage.at(z=top):
        if gabled:
            pitched_roof(stage, wall, width, depth, width * 0.42)
        else:
            flat_roof(stage, width, depth)
        stage.put(chimney, width * 0.3, 1.5, wall=wall, height=3.2 if gabled else 2)


def flat_roof(stage, width, depth):
    stage.box(TRIM, width + 0.3, (-0.15, depth), (-0.35, 0))
    stage.box(TRIM, width + 0.7, (-0.35, depth), (0, 0.18))
    for x in steps(-width / 2, width / 2, round(width / 0.6)):
        stage.box(TRIM, (x - 0.08, x + 0.08), (-0.3, 0), (-0.25, 0))
    stage.rod(IRON, (-width * 0.3, 1, 0), (-width * 0.3, 1, 3.2), 0.025)
    for z in (2.4, 2.7, 3.0):
        stage.rod(IRON, (-width * 0.3, 0.4, z), (-width * 0.3, 1.6, z), 0.015)
    if stage.chance(0.3):
        stage.put(water_tower, 0, 3, height=2, radius=1.2)


def terrace(stage, x, start, widths, floors=(3, 4, 3, 2), gabled=0.35, shops=True):
    """A row of houses along y, facing the middle of the picture."""
    first_shop = int(x + start)
    for index, width in enumerate(widths):
        is_gabled = stage.chance(gabled)
        stage.put(building, x, start + width / 2, turn=90 if x < 0 else -90, width=width - 0.02,
                  floors=floors[index % len(floors)], wall=WALLS[(index + int(abs(x + start))) % len(WALLS)],
                  shop=SHOPS[(first_shop + index) % len(SHOPS)] if shops else None, gabled=is_gabled,
                  escape=shops and not is_gabled and index % 2 == 0)
        start += width


def neon(stage, word, colour, size=0.6):
    """An upright blade sign that hangs down from the origin."""
    height = size * (len(word) * 1.22 + 0.4)
    stage.box(metal(SOOT), size * 1.4, (0, 0.2), (-height, 0), bevel=0.03)
    x = size * 0.58
    outline = [(-x, -0.02, -0.08), (x, -0.02, -0.08), (x, -0.02, 0.08 - height), (-x, -0.02, 0.08 - height)]
    for start, end in zip(outline, outline[1:] + outline[:1]):
        stage.rod(glow(colour, 2), start, end, 0.014)
    for index, letter in enumerate(word):
        stage.text(glow(colour, 6), letter, 0, -0.02, -size * (0.8 + index * 1.22), size)
    stage.effect("halo", (0, -0.3, -height / 2), colour=colour, radius=height * 0.6, power=0.22)
    for z in (-0.3, 0.3 - height):
        stage.rod(IRON, (-1.3, 0.25, z), (1.3, 0.25, z), 0.025)


def clock(stage, radius):
    stage.rod(IRON, (0, -0.08, 0), (0, 0, 0), radius * 1.12, 28)
    stage.rod(lit_pane("#FFDFA0", 1.5), (0, -0.1, 0), (0, 0, 0), radius, 28)
    for x, z in circle(12):
        stage.rod(VOID, (x * radius * 0.72, -0.11, z * radius * 0.72), (x * radius * 0.92, -0.11, z * radius * 0.92),
                  radius * 0.035, 4)
    for x, z in ((-0.3, -0.4), (0.68, 0.3)):
        stage.rod(VOID, (0, -0.13, 0), (x * radius, -0.13, z * radius), radius * 0.05, 4)


def clock_tower(stage, height=17):
    stage.box(STONE, 5, 5, (0, height))
    for z in (height - 9, height - 4.4, height):
        stage.box(TRIM, 5.7, 5.7, (z, z + 0.4), bevel=0.1)
    for side in range(4):
        with stage.at(turn=90 * side):
            stage.put(clock, 0, -2.5, height - 2, radius=1.45)
            stage.box(STONE, (2.1, 2.7), (2.1, 2.7), (0, height + 1))
            stage.rod(SLATE, (2.4, 2.4, height + 1), (2.4, 2.4, height + 3), 0.45, 4, taper=0.05)
            for x in (-0.9, 0.9):
                stage.prism(VOID, [(x - 0.4, height - 8), (x + 0.4, height - 8), (x + 0.4, height - 5.8),
                                   (x, height - 5.1), (x - 0.4, height - 5.8)], (-2.53, -2.5))
    with stage.at(z=height + 0.4, turn=45):
        stage.lathe(metal("#3F7468"), [(3.4, 0), (1.7, 1.8), (0.15, 7.5), (0.04, 10)], 4)


def smokestack(stage, height=30, radius=1.4):
    stage.lathe(WALLS[2], [(radius * 1.4, 0), (radius, height - 1.5), (radius * 1.2, height - 1), (radius, height)])
    stage.effect("smoke", (0, 0, height - 0.5), height=height * 1.2, drift=0.6, density=0.7)


def skyline(stage, x, y, heights, count=40):
    """Far blocks, which the haze turns into silhouettes."""
    for _ in range(count):
        width, height = stage.between(7, 16), stage.between(*heights)
        with stage.at(stage.between(*x), stage.between(*y), turn=stage.between(-20, 20)):
            wall = CONCRETE.shaded(stage.between(0.15, 0.4))
            stage.box(wall, width, 12, (0, height))
            if stage.chance(0.5):
                stage.prism(wall, [(-width / 2, height), (width / 2, height), (0, height + width * 0.35)], 12)
                stage.box(wall, (2, 3), 1, (height, height + width * 0.45))
            else:
                stage.box(wall, width * 0.5, 6, (height, height + 2.5))
                stage.rod(RUST, (1, 0, height), (1, 0, height + stage.between(4, 9)), 0.12)
            for z in range(3, int(height) - 1, 3):
                for at in steps(1.5 - width / 2, width / 2 - 1.5, int(width / 2.2)):
                    stage.face(glow(LAMPLIGHT, 2.2) if stage.chance(0.07) else VOID, (at - 0.5, -6.05, z),
                               (at + 0.5, -6.05, z), (at + 0.5, -6.05, z + 1.5), (at - 0.5, -6.05, z + 1.5))
