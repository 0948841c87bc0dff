"""The frame-sheet effects and the particles. Pieces: any model's name, playhurt, particles."""

from dataclasses import dataclass
from functools import partial
from typing import Callable

from common.pictures import save_png
from effects import bursts, wounds
from effects.frame import Frame, save_model
from effects.particles import bake_particles


@dataclass(frozen=True)
class Model:
    """A flip-book: `paint(frame, age)` draws on frames of the given (width, height, offset, density)."""

    paint: Callable
    frames: list
    sheet_starts: tuple = (0,)
    hold: int = 1  # How many intervals each frame is shown for.
    shown: int = None  # How many of the frames are played, when not all.

    def save(self, name):
        frames = [Frame(*shape) for shape in self.frames]
        for index, frame in enumerate(frames):
            self.paint(frame, (index + 0.3) / len(frames))
        ends = (*self.sheet_starts[1:], None)
        order = [number + 1 for number in range(self.shown or len(frames)) for _ in range(self.hold)]
        save_model(name, [frames[start:end] for start, end in zip(self.sheet_starts, ends)], order)


def _flash(seed, petals, heading):
    return Model(lambda frame, age: bursts.muzzle_flash(frame, int(age * 3), seed, petals, heading), [(280, 280)] * 3)


def _mark(paint, *arguments):
    return Model(lambda frame, _: paint(frame, *arguments), [(210, 210, (0, 0), 2)])


_BOOM = [(230, 298, (10, 23)), (330, 340, (3, 50)), *[(358, 388, (3, 77))] * 6]
# Where the longest tongue of a flash points: up and left from the player's gun at the lower right, and right, a
# little upward, along a mercenary's barrel as it is seen over the shoulder.
_UP_LEFT, _AHEAD = 2.45, 0.35

MODELS = {
    "effect1": Model(bursts.shock_ring, [(128, 128)] * 12, hold=2),
    "effect_Grenade_hurt": Model(partial(bursts.explosion, radius=92, seed=4, grounded=False),
                                 [(220, 220, (0, 8))] * 10),
    "effect_Grenade_no_hurt": Model(partial(bursts.explosion, radius=38, seed=7), [(92, 96, (0, 26), 3)] * 10),
    "effect_boom": Model(partial(bursts.explosion, radius=152, seed=11), _BOOM, sheet_starts=(0, 5)),
    "effect_headshoot": Model(partial(wounds.splash, reach=62, seed=3, drops=80), [(136, 140, (0, -6), 2)] * 11,
                              sheet_starts=(0, 5, 9), hold=2, shown=10),
    "effect_headshoot_no": Model(partial(wounds.splash, reach=36, seed=9, drops=36), [(80, 84, (0, -4), 2)] * 9,
                                 hold=2),
    "effect_nohurt": Model(bursts.ricochet, [(96, 96, (0, 0), 2)] * 4),
    "effect_nohurt_floor": Model(bursts.ground_strike, [(96, 120, (0, 44), 2)] * 11),
    **{f"mercenary_fire{number}": _flash(number, petals, _UP_LEFT if number <= 5 else _AHEAD)
       for number, petals in enumerate((4, 5, 6, 5, 3, 4, 5, 6), 1)},
    "playhurt1": _mark(wounds.claw_marks, 1, 3, 0.6),
    "playhurt2": _mark(wounds.claw_marks, 2, 4, -0.7),
    "playhurt3": _mark(wounds.claw_marks, 3, 3, -1.25),
    "playhurt4": _mark(wounds.blood_splat, 4),
}


def _bake_hurt_border():
    frame = Frame(1136, 640)
    wounds.bloodied_edges(frame)
    save_png(frame.image(feather=0), "models/playhurt.png", density=1)


PIECES = {**{name: partial(model.save, name) for name, model in MODELS.items()},
          "playhurt": _bake_hurt_border, "particles": bake_particles}


def bake(pieces):
    for piece in pieces or PIECES:
        PIECES[piece]()
