"""What makes one walking monster: its parts, its rig, its pose table, and the timing of its animations."""

from dataclasses import dataclass
from functools import partial

from monsters import flesh
from monsters.poses import Gait
from monsters.rigs import CLAW_ZOOM, SIDE_NAMES


@dataclass(frozen=True)
class Walker:
    model: str
    parts: dict  # {picture: function that sculpts it}
    rig: object
    poses: dict  # {pose number: Pose}; the gait supplies those of 7 to 14 that are missing.
    walk: tuple  # Pose numbers. It opens with pose 1, on which a shooter is held.
    pace: int  # Frames from one pose of the walk to the next.
    blow: int  # The pose in which the attack lands.
    gait: Gait = None
    hop: tuple = ()  # (pose number, frames taken to reach it)
    take_off: int = 0  # The pose that is held in the air.
    falls_to: int = 1
    same_outline: tuple = ()  # (pose, the pose whose outline it shares)


def head_parts(head):
    return {name: partial(head, mood) for name, mood in flesh.MOODS.items()}


def paired_parts(**sculptors):
    """A left and a right picture from each function of a side."""
    return {name + suffix: partial(sculpt, side)
            for name, sculpt in sculptors.items() for side, suffix in SIDE_NAMES.items()}


def biped_parts(head, chest, hips, arm, forearm, thigh, shin, hand_size, claws=2.8):
    return head_parts(head) | {"chest": chest, "hips": hips} | paired_parts(
        arm=arm, forearm=forearm, thigh=thigh, shin=shin,
        hand=partial(flesh.hanging_hand, size=hand_size, claws=claws),
        claw=partial(flesh.clawing_hand, size=hand_size * CLAW_ZOOM, claws=claws + 0.8))
