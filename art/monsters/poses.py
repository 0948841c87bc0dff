"""A pose: where a figure's head, waist, hands and feet are. The rigs work out everything between them."""

from dataclasses import dataclass, replace

import numpy as np

# The fields that can be blended and fitted, with how dearly the fitting holds to what the pose table says.
STIFFNESS = {"head": 0.75, "waist": 0.3, "hands": 0.13, "feet": 0.28, "knees": 0.25, "load": 0.15, "twist": 45,
             "tilt": 0.5, "wrists": 0.13, "grow": 60, "lift": 100}


@dataclass(frozen=True)
class Pose:
    """Pairs are (the viewer's left, the viewer's right); points are model coordinates."""
    hands: tuple  # The wrists.
    feet: tuple  # The ankles.
    head: tuple = None  # By default the centre of the pose's head circle.
    waist: tuple = None  # By default wherever it carries the head over the feet.
    knees: tuple = (0, 0)  # Pushed sideways.
    load: tuple = (0, 0)  # The shift of what is carried on the back.
    twist: float = 1  # The shoulders' width as seen.
    tilt: float = 0  # Of the head, clockwise.
    wrists: tuple = (0, 0)  # Bent clockwise.
    grow: tuple = (1, 1)  # A hand swells as it comes at the viewer.
    lift: float = 0  # 1 when too far off the ground to cast a shadow.
    mood: str = "glare"
    claws: tuple = ()  # The sides whose hand is raised and open.

    def numbers(self):
        return np.concatenate([np.ravel(getattr(self, name)) for name in STIFFNESS]).astype(float)

    def stiffness(self):
        return np.concatenate([np.full(np.size(getattr(self, name)), value) for name, value in STIFFNESS.items()])

    def with_numbers(self, numbers):
        fields, start = {}, 0
        for name in STIFFNESS:
            old = np.asarray(getattr(self, name))
            fields[name] = numbers[start:start + old.size].reshape(old.shape)
            start += old.size
        return replace(self, **fields)


@dataclass(frozen=True)
class Gait:
    """Makes poses 7 to 14, the eight phases of two steps, from their head circles and bounds."""
    lead: int  # The side whose foot comes down in pose 7.
    hand_drops: tuple  # How far below the head the wrists are carried.
    claws: tuple = ()
    wrists: tuple = (0, 0)
    reach: tuple = (1, 1)  # How much each hand is swollen by being held out toward the viewer.
    loll: float = 0  # The head's standing tilt.
    snarls: tuple = (5, 6)  # The phases in which the jaw drops.
    track: float = 13  # Half the distance between the feet.
    ankle: float = 17  # Its height over the toes.

    # A planted foot slides up the screen as the body passes over it, then lifts and swings down to the front.
    _FOOT_RISE = (0, 5, 12, 19, 25, 36, 33, 13)

    def pose(self, phase, head, bounds):
        left, right, bottom, _ = bounds
        middle = 0.35 * (left + right) / 2 + 0.15 * head[0]
        phases = [(phase + (0 if side == self.lead else 4)) % 8 for side in (-1, 1)]
        rises = [self._FOOT_RISE[own] for own in phases]
        feet = [(middle + side * self.track, bottom + self.ankle + rise - min(rises))
                for side, rise in zip((-1, 1), rises)]
        swings = [np.cos(own * np.pi / 4) for own in phases]
        hands = [(x, head[1] - drop + 5 * swing)
                 for x, drop, swing in zip((left + 13, right - 13), self.hand_drops, swings)]
        return Pose(hands=hands, feet=feet, claws=self.claws, wrists=self.wrists,
                    grow=[reach - 0.08 * swing for reach, swing in zip(self.reach, swings)],
                    tilt=self.loll + 9 * self.lead * np.sin(phase * np.pi / 4 - 1),
                    mood="roar" if phase in self.snarls else "glare")
