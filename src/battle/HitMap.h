#pragma once

#include <vector>

#include "engine/base/Geometry.h"

namespace mg {

class TileMap;

/// What a shot that misses every enemy strikes.
enum class Terrain { Open, Floor, Sky };

/// Sorts the points of a scene picture into floor, sky and everything between, by the tiles of its map.
class HitMap final {
public:
    static constexpr const char* kLayer = "floorLayer";

    /// Both count from 0, and the rows from the top.
    struct Tile {
        int column = 0;
        int row = 0;
    };

    /// Without a map, every point is open.
    HitMap() = default;
    explicit HitMap(const TileMap& map);

    /// Whatever lies outside the map counts as floor.
    Terrain terrainAt(Vec2 point) const;

    /// The tile that a point of the picture lies on, which may be outside the map. There must be a map.
    Tile tileCoordForPosition(Vec2 point) const;
    /// The upper left corner of a tile.
    Vec2 PositionFortileCoord(Tile tile) const;

private:
    Size tileSize_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Terrain> cells_;  ///< In rows from the top.
};

}  // namespace mg
