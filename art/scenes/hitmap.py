"""The tile map that tells floor and sky from everything else in a scene picture."""

import numpy as np

from common.paths import asset

TILE = 16
FLOOR, SKY = 1, 2

TEMPLATE = """<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" width="{columns}" height="{rows}" tilewidth="{tile}" tileheight="{tile}">
 <tileset firstgid="1" name="classes" tilewidth="{tile}" tileheight="{tile}">
  <tile id="0"><properties><property name="floor" value="TRUE"/></properties></tile>
  <tile id="1"><properties><property name="sky" value="TRUE"/></properties></tile>
 </tileset>
 <layer name="floorLayer" width="{columns}" height="{rows}">
  <data encoding="csv">
{data}
  </data>
 </layer>
</map>
"""


def save_hit_map(shot, relative):
    """Gives each tile the class that covers most of it."""
    rows, columns = shot.view.height // TILE, shot.view.width // TILE

    def mostly(mask):
        return mask.reshape(rows, TILE, columns, TILE).mean((1, 3)) > 0.5

    tiles = np.select([mostly(shot.floor), mostly(1 - shot.solid)], [FLOOR, SKY])
    data = ",\n".join(",".join(map(str, row)) for row in tiles)
    asset(relative).write_text(TEMPLATE.format(columns=columns, rows=rows, tile=TILE, data=data))
