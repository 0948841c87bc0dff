"""The five mercenaries, with the names and muzzle points that the game's table gives them."""

from typing import NamedTuple

from allies.cast import bollard, gale, iodine, magpie, sparrow
from allies.posing import Person, Pose


class Ally(NamedTuple):
    """`kick` is how hard the gun throws them; `reload_frames` suits their reload time at the middle level."""
    person: Person
    portrait_pose: Pose
    model: str
    portrait: str
    tile: str
    accent: str
    muzzle_point: tuple
    kick: float
    reload_frames: int


ROSTER = {
    "sparrow": Ally(sparrow.PERSON, sparrow.PORTRAIT, "partner1", "head_4", "woman", "#4F9BE8", (293, 408), 1.0, 76),
    "iodine": Ally(iodine.PERSON, iodine.PORTRAIT, "partner2", "head", "man", "#7FBF3F", (285, 375), 0.7, 102),
    "bollard": Ally(bollard.PERSON, bollard.PORTRAIT, "partner3", "head_3", "man_1", "#F2A324", (289, 398), 0.9, 153),
    "gale": Ally(gale.PERSON, gale.PORTRAIT, "partner4", "head_2", "woman_1", "#E0452E", (285, 375), 0.5, 204),
    "magpie": Ally(magpie.PERSON, magpie.PORTRAIT, "partner5", "head_1", "man_2", "#B070F0", (281, 405), 1.5, 255),
}
