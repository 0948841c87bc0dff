// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#include "core/sprites/GameMap.h"

#include "engine/Engine.h"
#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"
#include "engine/tilemap/TileMapView.h"

namespace mg {

void GameMap::init(Node& parent, const std::string& name) {
    // Clearing first also empties the collision grid, so a map without a floor file does not
    // inherit the blocked tiles of the one before.
    destroy_map();
    const AssetFolder& assets = parent.engine().assets();
    map_model.emplace(assets, name + ".tmx");
    if (const std::string floor = name + "_floor.tmx"; assets.exists(floor)) SetBlockMap(TileMap(assets, floor));
    map_worldMap = parent.add<TileMapView>(*map_model).shared_from_this();
}

void GameMap::destroy_map() {
    // The view has to leave its parent while the pointer is still held; the reset after it only
    // gives up this object's share and empties the grid, both maps and the home point.
    if (map_worldMap) map_worldMap->removeFromParent();
    *this = {};
}

void GameMap::SetBlockMap(TileMap barrier) {
    const TileMap& map = map_barrier.emplace(std::move(barrier));
    m_blockmap.assign(map.rows(), std::vector<bool>(map.columns()));
    for (int row = 0; row < map.rows(); ++row) {
        for (int column = 0; column < map.columns(); ++column) {
            // Only the exact text "True" blocks a tile; any other value leaves it open.
            m_blockmap[row][column] = map.property(map.tileAt("floor", column, row), "Collidable") == "True";
        }
    }
}

std::vector<int> GameMap::get_map_barrier() const {
    return map_barrier ? map_barrier->tilesOf("Mata") : std::vector<int>();
}

// World y grows upwards while rows count down from the top, hence the subtraction from the map's
// height. With 32 by 32 tiles and 10 rows, the point (40, 300) gives column 1 and row floor(20 /
// 32) = 0. Rounding down rather than towards zero turns x = -1 into column -1, which
// isInTheBarrier can tell from column 0.
GameMap::Tile GameMap::tileCoordForPosition(double x, double y) const {
    const Size tile = barrier().tileSize();
    return {static_cast<int>(std::floor(x / tile.width)),
            static_cast<int>(std::floor((tile.height * barrier().rows() - y) / tile.height))};
}

// With the same 10 rows of 32, column 1 and row 0 give (32, 320), which tileCoordForPosition turns
// back into that tile.
Vec2 GameMap::PositionFortileCoord(int column, int row) const {
    const Size tile = barrier().tileSize();
    return {column * tile.width, (barrier().rows() - row) * tile.height};
}

bool GameMap::isInTheBarrier(double x, double y) const {
    if (!map_barrier) return false;
    const auto [column, row] = tileCoordForPosition(x, y);
    // This test must come before the lookup, since the grid's vectors do not check their indices.
    // At y = 0 the row equals rows(), so the bottom edge counts as blocked.
    if (column < 0 || column >= map_barrier->columns() || row < 0 || row >= map_barrier->rows()) return true;
    return m_blockmap[row][column];
}

const TileMap& GameMap::barrier() const {
    if (!map_barrier) throw Error("there is no barrier map");
    return *map_barrier;
}

}  // namespace mg
