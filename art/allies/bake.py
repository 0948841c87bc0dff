"""The mercenaries: their armatures for the fight and their portraits. The pieces are their names."""

import multiprocessing

from allies import fighter, portraits
from allies.roster import ROSTER
from allies.sitting import photograph
from common.paths import scratch
from common.pictures import contact_sheet


def _sit(name):
    ally, renders = ROSTER[name], scratch("allies")
    photograph(ally.person, [portraits.photo(ally, renders), *fighter.photos(ally, renders)])


def bake(pieces):
    renders, names = scratch("allies"), pieces or list(ROSTER)
    # Sculpting uses one core, so the next sitting is prepared while one renders.
    with multiprocessing.Pool(2) as pool:
        pool.map(_sit, names, chunksize=1)
    contact_sheet({name: portraits.write(ROSTER[name], renders) for name in names}, renders / "portraits.jpg",
                  columns=3, cell=(610, 740))
    contact_sheet({f"{name} {pose}": image for name in names
                   for pose, image in fighter.write(ROSTER[name], renders).items()},
                  renders / "poses.jpg", columns=5, cell=(360, 380))
