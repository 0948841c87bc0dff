"""The guns, and the geometry of the two views in which the game shows them."""

from typing import NamedTuple

# First person, in screen pixels. The game draws the armature at VIEW_SCALE; STAGE is the part of the
# screen that is rendered, which reaches past its edges so that sway and recoil bare no cut.
SCREEN = (1136, 640)
VIEW_SCALE = 1.3
VIEW_DENSITY = 2
VIEW_HEIGHT = 480
STAGE = (500, -40, 1176, 376)
FILE_PIXELS_PER_SCREEN_PIXEL = VIEW_DENSITY / VIEW_SCALE

# The side view of the display, in design pixels.
DISPLAY_SIZE = (600, 280)
DISPLAY_DENSITY = 1.5


class Gun(NamedTuple):
    """A gun: its muzzle point from the gun table, where on the screen we want that, and how hard it kicks."""

    name: str
    upgrades: int
    muzzle: tuple
    muzzle_screen_x: int
    kick: float

    @property
    def muzzle_on_screen(self):
        return self.muzzle_screen_x, VIEW_SCALE * self.muzzle[1] - 240

    @property
    def view_size(self):
        """The content size that makes the game's placement put the muzzle point where we want it."""
        return self.muzzle[0] + (SCREEN[0] + 115 - self.muzzle_screen_x) / VIEW_SCALE, VIEW_HEIGHT

    @property
    def view_origin(self):
        """Where the game places the armature on the screen."""
        width, height = self.view_size
        return SCREEN[0] - VIEW_SCALE * width / 2 + 115, VIEW_SCALE * height / 2 - 240


GUNS = {gun.name: gun for gun in (
    Gun("M92F", 3, (130, 362), 715, 1.0),
    Gun("MP5", 3, (127, 362), 700, 0.6),
    Gun("DE", 3, (120, 365), 705, 1.5),
    Gun("UMP", 3, (113, 326), 760, 0.7),
    Gun("M4", 4, (128, 347), 715, 0.75),
    Gun("M16", 3, (143, 331), 735, 0.85),
    Gun("FN", 3, (152, 303), 770, 1.6),
    Gun("M249", 3, (123, 319), 760, 0.8),
    Gun("SCAR", 3, (98, 328), 745, 0.95),
    Gun("KAM40", 1, (145, 314), 770, 1.7),
    Gun("AAT", 3, (66, 310), 775, 0.9),
    Gun("AK47", 4, (95, 327), 745, 1.1),
    Gun("AUG", 4, (152, 309), 785, 0.7),
    Gun("M32", 3, (156, 353), 710, 1.6),
    Gun("AAX", 3, (143, 286), 780, 0.6),
)}
