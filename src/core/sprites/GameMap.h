// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tilemap/TileMap.h"

namespace mg {

class Node;

/// A tiled map for entities to walk on: it shows "<name>.tmx", and takes what blocks them from the layer "floor"
/// of "<name>_floor.tmx". Without that barrier map nothing is blocked.
class GameMap final {
public:
    /// From 0 at the top left.
    struct Tile {
        int column = 0;
        int row = 0;

        bool operator==(const Tile&) const = default;
    };
    /// By row and column; true is blocked.
    using BlockMap = std::vector<std::vector<bool>>;

    /// Takes the place of any earlier map.
    void init(Node& parent, const std::string& name);
    void destroy_map();

    /// Builds the collision grid from a barrier map, which then also gives the size of the tiles.
    void SetBlockMap(TileMap barrier);
    const BlockMap& get_blockmap() const { return m_blockmap; }
    /// The tile ids of the barrier map's layer "Mata", row by row; empty when there is none.
    std::vector<int> get_map_barrier() const;
    /// The data of the shown map, or null.
    const TileMap* get_map_model() const { return map_model ? &*map_model : nullptr; }
    std::optional<Vec2> getHomePoint() const { return homePoint; }

    /// These two are an Error without a barrier map.
    Tile tileCoordForPosition(double x, double y) const;
    /// The tile's top left corner.
    Vec2 PositionFortileCoord(int column, int row) const;

    /// Whether a point is on a blocked tile or off the grid, as its right and bottom edges are.
    bool isInTheBarrier(double x, double y) const;

private:
    const TileMap& barrier() const;

    std::shared_ptr<Node> map_worldMap;
    std::optional<TileMap> map_barrier;
    std::optional<TileMap> map_model;
    BlockMap m_blockmap;
    std::optional<Vec2> homePoint;
};

}  // namespace mg
