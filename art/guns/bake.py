"""The player's guns: in first person, on the weapon display, and the reload ring.

The pieces are gun names, and "hands" or "display" to bake one view only: `./run art guns hands M4`.
"""

from pathlib import Path

from common.blender import run_blender
from common.paths import scratch
from common.pictures import contact_sheet
from guns import display, first_person, reload
from guns.catalogue import GUNS

VIEWS = ("hands", "display")


def bake(pieces):
    views = [view for view in VIEWS if view in pieces] or list(VIEWS)
    asked = [piece for piece in pieces if piece not in VIEWS]
    renders = scratch("guns")
    names = [name for name in GUNS if not asked or name in asked]
    reload.write()
    if "hands" in views:
        run_blender(Path(__file__).with_name("render.py"), renders, "hands", *names)
        for name in names:
            first_person.write(GUNS[name], renders)
        for sheet, level in (("first-person", 1), ("first-person-upgraded", -1)):
            contact_sheet({name: first_person.preview(GUNS[name], renders, level) for name in names},
                          renders / f"{sheet}.jpg", columns=3, cell=(604, 376))
    if "display" in views:
        # The display holds every gun, so one that was never rendered here is rendered even when not asked for.
        sides = [name for name in GUNS if name in names or not (renders / f"{name}-level1.png").exists()]
        run_blender(Path(__file__).with_name("render.py"), renders, "display", *sides)
        display.write(renders)
        for sheet, level in (("bare", 0), ("upgraded", -1)):
            contact_sheet({name: display.looks(GUNS[name], renders)[level] for name in sides},
                          renders / f"{sheet}.jpg", columns=3, cell=(608, 300))
