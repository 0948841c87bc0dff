#pragma once

#include "engine/scene/Node.h"

namespace mg {

class TileMap;

/// Shows a tile map's layers in their order, with its lower left corner on the node's origin. Each tile that has
/// a picture becomes a sprite, which suits small maps.
class TileMapView final : public Node {
public:
    TileMapView(Engine& engine, const TileMap& map);

private:
    void addTile(const TileMap& map, int tile, Vec2 center);
};

}  // namespace mg
