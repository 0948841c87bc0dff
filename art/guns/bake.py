"""The player's guns: in first person, on the weapon display, and the reload ring. The pieces are gun names."""

from pathlib import Path

from common.blender import run_blender
from common.paths import scratch
from common.pictures import contact_sheet
from guns import display, first_person, reload
from guns.catalogue import GUNS


def bake(pieces):
    renders = scratch("guns")
    # The display holds every gun, so one that was never rendered here is rendered even when not asked for.
    names = [name for name in GUNS if not pieces or name in pieces or not (renders / f"{name}-shot.png").exists()]
    run_blender(Path(__file__).with_name("render.py"), renders, *names)
    for name in names:
        first_person.write(GUNS[name], renders)
    display.write(renders)
    reload.write()

    contact_sheet({name: first_person.preview(GUNS[name], renders) for name in names},
                  renders / "first-person.jpg", columns=3, cell=(604, 376))
    for sheet, level in (("bare", 0), ("upgraded", -1)):
        contact_sheet({name: display.looks(GUNS[name], renders)[level] for name in names},
                      renders / f"{sheet}.jpg", columns=3, cell=(608, 300))
