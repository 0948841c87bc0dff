/*
 * Reads the map's floor layer once into a flat array, row by row, so that a later lookup needs
 * only the tile under the point and an index.
 */
#include "battle/HitMap.h"

#include <cmath>

#include "engine/tilemap/TileMap.h"

namespace mg {
namespace {

Terrain terrainOf(const TileMap& map, int tile) {
    if (map.property(tile, "floor") == "TRUE") return Terrain::Floor;
    return map.property(tile, "sky") == "TRUE" ? Terrain::Sky : Terrain::Open;
}

}  // namespace

HitMap::HitMap(const TileMap& map) : tileSize_(map.tileSize()), columns_(map.columns()), rows_(map.rows()) {
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column)
            cells_.push_back(terrainOf(map, map.tileAt(kLayer, column, row)));
    }
}

Terrain HitMap::terrainAt(Vec2 point) const {
    if (cells_.empty()) return Terrain::Open;
    const auto [column, row] = tileCoordForPosition(point);
    // Checked before indexing, since a column past the right edge would otherwise read a cell of
    // the next row.
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return Terrain::Floor;
    return cells_[static_cast<std::size_t>(row) * columns_ + column];
}

HitMap::Tile HitMap::tileCoordForPosition(Vec2 point) const {
    // Heights count upwards but rows downwards. With 10 rows of 32 pixels, y 300 gives floor(10 -
    // 9.375) = 0, the top row.
    return {static_cast<int>(std::floor(point.x / tileSize_.width)),
            static_cast<int>(std::floor(rows_ - point.y / tileSize_.height))};
}

Vec2 HitMap::PositionFortileCoord(Tile tile) const {
    return {tile.column * tileSize_.width, (rows_ - tile.row) * tileSize_.height};
}

}  // namespace mg
