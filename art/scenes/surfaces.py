"""What things are made of: a material and the colour that tints it."""

from typing import NamedTuple

from scenes.noise import linear


class Surface(NamedTuple):
    material: str
    colour: tuple
    coat: float = 0  # On the ground, how much paint covers it; on metal, how rusty it is.

    def shaded(self, gain):
        return self._replace(colour=tuple(channel * gain for channel in self.colour))


def surface(material, colour, coat=0, gain=1):
    return Surface(material, tuple(map(float, linear(colour, gain))), coat)


def metal(colour, rust=0.4):
    return surface("metal", colour, rust)


def matte(colour):
    return surface("matte", colour)


def wood(colour="#80684C"):
    return surface("timber", colour)


def glow(colour, power=3):
    return surface("glow", colour, gain=power)


def lit_pane(colour, power=1.6):
    return surface("pane", colour, gain=power)


BONE, AMBER, BLOOD, SOOT = "#E4DDCB", "#E8A622", "#A82A20", "#1A1B1D"
LAMPLIGHT, FLOODLIGHT = "#FFBC68", "#CFF0FF"

IRON = metal("#2E3438", 0.3)
STEEL = metal("#8C9498", 0.3)
RUST = metal("#5A4034", 0.8)
RUBBER = matte("#212224")
CONCRETE = matte("#96938A")
STONE = surface("ashlar", "#9C9484")
GLASS = surface("glass", "#0E171B")
VOID = matte("#0B0C0D")
