"""The high street at the next dawn, from behind the gunman's shoulder."""

from dataclasses import replace

from scenes.places import main_street
from scenes.view import View

VIEW = View(1360, 640, focal=1050, eye=(-0.6, 3, 1.25), rise=45)
MOOD = replace(main_street.MOOD, sun_height=6.5, sun="#FF9048", glow="#FF7A30", fill_power=0.55, cover=0.55)
build = main_street.build
