"""The interface's symbols, as SVG in a 100 x 100 box: white is solid and black cuts away."""

import math

CUT = "#000"


def _fill(path, colour="#fff"):
    return f'<path d="{path}" fill="{colour}"/>'


def _line(path, width=10, colour="#fff", cap="butt"):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="{cap}"/>'


def _dot(x, y, radius, colour="#fff"):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}"/>'


def _ring(x, y, radius, width):
    return _dot(x, y, radius + width / 2) + _dot(x, y, radius - width / 2, CUT)


def _slab(x, y, width, height, radius=2, colour="#fff"):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{colour}"/>'


def _moved(shape, transform):
    return f'<g transform="{transform}">{shape}</g>'


def _around(shape, count):
    return "".join(_moved(shape, f"rotate({360 * turn / count} 50 50)") for turn in range(count))


def _mirrored(shape):
    return _moved(shape, "translate(100 0) scale(-1 1)")


def _both(half):
    return half + _mirrored(half)


def _star(x, y, outer, inner, points=5):
    corners = [((outer, inner)[step % 2], math.pi * step / points) for step in range(points * 2)]
    return "M" + "L".join(f"{x + r * math.sin(a):.1f} {y - r * math.cos(a):.1f}" for r, a in corners) + "Z"


_CHEVRON = _fill("M54 8H78L44 50 78 92H54L20 50Z")
_SPEAKER = _fill("M6 36H24L50 13V87L24 64H6Z")
_CARTRIDGE = _fill("M41 34Q41 16 50 5Q59 16 59 34ZM40 38H60L62 46V83H38V46ZM37 87H63V94H37Z")
_PERSON = _dot(50, 29, 20) + _fill("M14 92Q14 56 40 55H60Q86 56 86 92Z")
_SKULL = (_fill("M50 5C24 5 11 22 11 43Q11 54 16 60L14 68 29 75 31 93"
                "H69L71 75 86 68 84 60Q89 54 89 43C89 22 76 5 50 5Z")
          + _both(_fill("M22 41L45 49Q43 62 32 61Q21 59 22 41Z", CUT) + _line("M43.5 80V95", 3.5, CUT))
          + _fill("M50 59L57 73H43Z", CUT) + _line("M58 4L54 17 61 24 57 32", 2.5, CUT))
_SHIELD = "M50 4Q68 16 89 16C91 56 78 82 50 97C22 82 9 56 11 16Q32 16 50 4Z"
_CROSSHAIR = _ring(50, 50, 33, 8) + _around(_slab(45.5, 2, 9, 31, 1), 4) + _dot(50, 50, 6)
_LOCK_BODY = _slab(17, 43, 66, 51, 7) + _dot(50, 62, 8, CUT) + _fill("M47 64H53L56 83H44Z", CUT)
_ARROW = _fill("M50 5L92 52H67V93H33V52H8Z")
_KNIFE = _fill("M50 0Q62 16 59 60H43V16ZM34 63H67V70H34ZM44 72H57V97Q50 102 44 97Z")

SYMBOLS = {
    "back": _fill("M4 42L42 9V29C78 29 96 50 94 90C84 64 68 56 42 56V75Z"),
    "left": _CHEVRON,
    "right": _mirrored(_CHEVRON),
    "up": _ARROW,
    "down": _moved(_ARROW, "rotate(180 50 50)"),
    "close": _line("M17 17L83 83M83 17L17 83", 21),
    "plus": _line("M50 10V90M10 50H90", 24),
    "minus": _line("M10 50H90", 24),
    "tick": _line("M11 50L38 76 90 20", 19),
    "gear": _around(_fill("M42 4H58L61 22H39Z"), 8) + _dot(50, 50, 35) + _dot(50, 50, 15, CUT),
    "sound": _SPEAKER + _line("M61 34Q73 50 61 66M74 19Q101 50 74 81", 9),
    "mute": _SPEAKER + _line("M63 35L93 65M93 35L63 65", 10),
    "music": _fill("M31 18L89 6V70H79V30L41 38V80H31Z") + _dot(25, 79, 16) + _dot(73, 69, 16),
    "exit": _line("M56 30V12H13V88H56V70", 11) + _fill("M33 42H70V25L98 50 70 75V58H33Z"),
    "pause": _both(_slab(19, 12, 23, 76)),
    "play": _fill("M22 8L92 50 22 92Z"),
    "skip": _fill("M6 16L46 46V16L82 46V16H94V84H82V54L46 84V54L6 84Z"),
    "home": _fill("M50 6L97 50H84V92H60V62H40V92H16V50H3Z"),
    "lock": _line("M31 46V31A19 19 0 0 1 69 31V46", 11) + _LOCK_BODY,
    "unlock": _line("M31 46V26A19 19 0 0 1 68 21L69 28", 11) + _LOCK_BODY,
    "star": _fill(_star(50, 54, 50, 22)),
    "skull": _SKULL,
    "boss": _both(_fill("M30 42Q0 36 5 2Q14 22 38 24Z")) + _moved(_SKULL, "translate(10 17) scale(.8)"),
    "crosshair": _CROSSHAIR,
    "headshot": _ring(50, 50, 40, 6) + _around(_slab(46, 0, 8, 18, 1), 4)
                + _moved(_SKULL, "translate(22 23) scale(.56)"),
    "reload": _around(_line("M17 46A34 34 0 0 1 72 25", 13) + _fill("M91 10V46H55Z"), 2),
    "swap": _around(_fill("M10 22H62V5L95 30 62 53V38H10Z"), 2),
    "heart": _fill("M50 92C18 68 5 52 5 34C5 8 40 2 50 28C60 2 95 8 95 34C95 52 82 68 50 92Z"),
    "shield": _fill(_SHIELD) + _fill("M50 18Q63 26 78 27C77 55 68 73 50 84Z", CUT),
    "clock": _ring(50, 56, 35, 10) + _slab(37, 2, 26, 10) + _line("M50 8V20M76 28L86 18M50 33V58L67 67", 8),
    "trophy": _fill("M26 8H74V36Q74 58 56 63V76H68L74 93H26L32 76H44V63Q26 58 26 36Z")
              + _both(_line("M28 19H10Q9 46 33 50", 7)) + _fill(_star(50, 33, 15, 6.5), CUT),
    "calendar": _slab(9, 15, 82, 78, 6) + _slab(17, 38, 66, 47, 1, CUT) + _line("M32 60L45 73 69 47", 10)
                + _both(_slab(22, 2, 17, 27, 6, CUT) + _slab(26, 5, 9, 20, 4)),
    "gift": _both(_slab(8, 31, 37, 18) + _slab(14, 54, 31, 40) + _line("M49 27C40 0 14 10 28 23Q36 28 49 27", 7)),
    "cart": _line("M3 13H19L33 68H85", 8) + _fill("M22 23H96L86 57H30Z") + _dot(39, 85, 9) + _dot(77, 85, 9),
    "slots": _fill("M4 30Q4 10 42 10T80 30V92H4Z") + _slab(11, 35, 62, 32, 2, CUT) + _slab(22, 76, 40, 8, 2, CUT)
             + "".join(_line(f"M{x} 43h12l-7 19", 5) for x in (14, 34, 54))
             + _line("M80 68H91V30", 6) + _dot(91, 23, 8),
    "soldier": _fill("M24 33C22 -5 78 -5 76 33L82 39H18ZM31 43H69Q68 66 50 69Q32 66 31 43Z")
               + _fill("M5 96Q6 74 33 68L50 80 67 68Q94 74 95 96Z") + _both(_slab(34, 45, 14, 8, 3, CUT))
               + _both(_line("M27 70V97", 3.5, CUT)) + _fill(_star(50, 21, 9, 4), CUT),
    "gun": _fill("M9 20H14V16H20V20H87V16H92V20H97V38H9ZM5 41H90V48H42L35 86H8L17 52Z")
           + _line("M38 62H55Q62 62 62 46M48 46Q47 53 51 56", 4.5) + _line("M18 24V35M24 24V35M30 24V35", 2.5, CUT)
           + _slab(48, 23, 16, 6, 1, CUT),
    "bullets": "".join(_moved(_CARTRIDGE, f"translate({x} 0)") for x in (-31, 0, 31)),
    "bullet": _moved(_CARTRIDGE, "rotate(35 50 50)"),
    "grenade": '<ellipse cx="46" cy="63" rx="29" ry="33"/>' + _slab(35, 10, 22, 18)
               + _line("M14 52H78M14 73H78M38 31Q28 63 38 96M54 31Q64 63 54 96", 3.5, CUT)
               + _line("M55 14Q84 20 86 66", 7) + _ring(23, 19, 9, 4.5),
    "medkit": _line("M35 26V13H65V26", 8) + _slab(5, 25, 90, 64, 8) + _line("M50 36V78M29 57H71", 15, CUT),
    "knives": _moved(_KNIFE, "rotate(-42 50 50)") + _moved(_line("M51 20V62", 24, CUT) + _KNIFE, "rotate(42 50 50)"),
    "flame": _fill("M47 2C52 24 72 30 70 50Q78 44 79 34C98 66 80 97 50 97"
                   "C18 97 4 68 24 40Q25 50 31 54C26 30 44 22 47 2Z")
             + _fill("M50 56C54 68 65 72 63 82Q60 91 50 91C34 91 33 72 50 56Z", CUT),
    "bolt": _fill("M44 3H76L58 37H84L32 98 44 55H18Z"),
    "blast": _fill(_star(50, 50, 49, 25, 9)) + _fill(_star(50, 50, 21, 10, 7), CUT),
    "wrench": _moved(_dot(50, 19, 24) + _slab(41, 30, 18, 76, 9) + _slab(40, -10, 20, 33, 4, CUT)
                     + _dot(50, 96, 4, CUT), "rotate(45 50 50)"),
    "share": _line("M76 20L24 50 76 80", 9) + _dot(76, 20, 16) + _dot(22, 50, 16) + _dot(76, 80, 16),
    "thumbsUp": _slab(5, 45, 19, 46) + _fill("M29 47Q46 32 48 7Q68 6 62 38H87Q97 42 93 53L85 84Q83 91 74 91H42L29 86Z"),
    "person": _PERSON,
    "personAdd": _moved(_PERSON, "translate(-8 6) scale(.92)") + _line("M81 20V56M63 38H99", 11),
    "ranking": _slab(36, 42, 28, 51) + _slab(4, 58, 28, 35) + _slab(68, 69, 28, 24) + _fill(_star(50, 21, 20, 9)),
    "infinity": _line("M50 50C34 22 8 28 8 50S34 78 50 50S92 28 92 50S66 78 50 50Z", 12),
    "hand": _line("M39 11V58M54 42V58M68 46V60M81 52V66M15 56L35 80", 13.5, cap="round")
            + _fill("M32 56H88V68Q87 84 79 96H42L30 80Z") + _line("M46.5 34V54M61 38V56M74.6 42V59", 2, CUT),
    "warning": _fill("M46 7H54L98 86 94 92H6L2 86Z") + _fill("M44 33H56L54 66H46Z", CUT) + _dot(50, 78, 6.5, CUT),
    "info": _dot(50, 50, 45) + _dot(50, 27, 8, CUT) + _line("M38 46H51V74M36 75H66", 11, CUT),
    "flag": _slab(12, 4, 9, 92) + _fill("M25 10Q42 2 58 11T92 12L80 34 92 56Q74 64 58 55T25 54Z"),
    "clipboard": _slab(15, 12, 70, 84, 6) + _slab(30, 2, 40, 24, 5, CUT) + _slab(34, 4, 32, 17, 4)
                 + _line("M27 42H73M27 58H73M27 74H58", 7, CUT),
    "medal": _fill("M20 3H42L50 20 58 3H80L62 38H38Z") + _dot(50, 66, 34, CUT) + _dot(50, 66, 30)
             + _fill(_star(50, 67, 21, 9), CUT),
    "rank": "".join(_moved(_fill("M14 28L50 4 86 28V46L50 22 14 46Z"), f"translate(0 {y})") for y in (0, 25, 50)),
    "crown": _fill("M4 24L29 47 50 12 71 47 96 24 85 73H15ZM15 78H85V89H15Z"),
    "dollar": _line("M73 31C68 12 27 14 28 35C29 54 73 44 73 66C73 87 29 88 25 67", 14) + _line("M50 3V97", 8),
    "ingots": "".join(_fill(f"M{x} {y}h30l8 27h-46Z") for x, y in ((35, 19), (10, 51), (60, 51))),
    "globe": _ring(50, 50, 41, 8) + _line("M50 9C22 30 22 70 50 91C78 70 78 30 50 9M12 37H88M12 63H88", 6),
    "gamepad": _fill("M27 22H73C96 22 106 80 88 82Q78 82 68 64H32Q22 82 12 82C-6 80 4 22 27 22Z")
               + _line("M28 32V56M16 44H40", 8, CUT) + _dot(67, 49, 5.5, CUT) + _dot(78, 38, 5.5, CUT),
}
