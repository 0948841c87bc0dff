"""The game's colours, and the materials that the interface is built from."""

from dataclasses import dataclass

import numpy as np
from PIL import ImageColor

INK = "#0B0D10"
BONE = "#EFE8D8"
AMBER = "#F2A324"
BLOOD = "#B3261E"
TOXIC = "#7FBF3F"
GOLD = "#FFD04A"
RUST = "#6B3A1E"


def rgb(colour):
    """A "#RRGGBB" colour as three floats from 0 to 1."""
    return np.array(ImageColor.getrgb(colour)[:3], np.float32) / 255


@dataclass(frozen=True)
class Material:
    """A finish: its colours from top to bottom, the glint on a lit edge, and what shows where it is chipped."""

    ramp: tuple
    glint: str
    bare: str = "#8C959C"
    grime: float = 0.16


class Finish:
    """The materials by name."""

    GUNMETAL = Material(("#39424C", "#272E36", "#1B2026"), "#9DAAB4", "#6C757C", 0.22)
    DARK = Material(("#222931", "#171C22", "#12161B"), "#66737E", "#4A535B", 0.24)
    WELL = Material(("#090C0F", "#10151A", "#171E24"), "#56636E", "#30383F")
    STEEL = Material(("#77858F", "#4E5A66", "#353F49"), "#E4EDF0", "#A9B2B6")
    CHROME = Material(("#D5DADB", "#8E989E", "#4C565E"), "#FFFFFF", "#565E64")
    AMBER = Material(("#FFC54A", "#EE981C", "#B85C0A"), "#FFF4C8", "#6A4420", 0.12)
    GREEN = Material(("#A6DC58", "#66A52E", "#356A17"), "#EDFFC8", "#35462A", 0.12)
    RED = Material(("#E8553E", "#B3261E", "#6E1210"), "#FFCDB4", "#45231F", 0.13)
    BLUE = Material(("#74D2EE", "#2F92C0", "#17527C"), "#E0FAFF", "#283E4C", 0.12)
    GOLD = Material(("#FFF2AE", "#FFD04A", "#D98616"), "#FFFFF0", "#9A6418", 0.08)
    BRONZE = Material(("#DDA06A", "#A4622F", "#5E3418"), "#FFE6C4", "#4A2C18")
    BONE = Material(("#FFFCF2", "#EFE8D8", "#B5AD9A"), "#FFFFFF", "#7D776A", 0.07)
    DEAD = Material(("#4A4E52", "#393D41", "#2C2F33"), "#7C8286", "#55595C")
    EMBER = Material(("#5A4226", "#382C20", "#26201B"), "#E8B868", "#7A6A50", 0.2)
