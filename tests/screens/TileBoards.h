#pragma once

#include <string>
#include <vector>

#include "screens/tiles/TileGrid.h"

namespace mg {

/// A board drawn as it looks, top row first and resting on the bottom left: a digit is a colour, "." a gap.
inline TileGrid boardOf(const std::vector<std::string>& rows) {
    TileGrid grid;
    int row = static_cast<int>(rows.size());
    for (const std::string& line : rows) {
        int column = 1;
        for (const char tile : line) grid.set({column++, row}, tile == '.' ? TileGrid::kEmpty : tile - '0');
        --row;
    }
    return grid;
}

}  // namespace mg
