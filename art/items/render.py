"""Runs inside Blender: renders the named things of things.py into a folder."""

import sys
from pathlib import Path

from common import studio
from common.hardsurface import Model
from items import things

SIZE = (400, 400)
MARGIN = 16
FROM_ABOVE = (-0.5, -1, 0.72)
FROM_THE_FRONT = (-0.28, -1, 0.24)


def render(name, folder):
    model = Model()
    getattr(things, name)(model)
    model.freeze()
    direction = FROM_ABOVE if name.startswith(("cash", "gold")) else FROM_THE_FRONT
    centre, span = studio.frame(model.corners(), direction, SIZE, MARGIN, distance=2.0)
    studio.lamp(centre, (-span, -span, span * 1.2), studio.WARM, 2.6, softness=0.8)
    studio.lamp(centre, (span * 1.4, span * 0.7, span * 0.6), studio.COLD, 3.0)
    studio.lamp(centre, (span * 0.2, span * 1.4, span * 1.2), studio.WARM, 0.7, softness=0.7)
    studio.lamp(centre, (span * 0.7, -span * 1.4, -span * 0.1), studio.WARM, 0.7, softness=1.0)
    studio.lamp(centre, (-span * 0.25, -span * 1.5, span * 0.05), "#FFFFFF", 0.6, softness=0.3)
    studio.shoot(folder / f"{name}.png")


def main(folder, *names):
    studio.open_studio(samples=24, ambience=1.1)
    for name in names:
        render(name, Path(folder))


main(*sys.argv[sys.argv.index("--") + 1:])
