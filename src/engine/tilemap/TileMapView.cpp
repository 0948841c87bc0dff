/*
 * Turns each map cell that has a picture into a sprite while the view is being built. No reference
 * to the map is kept, so later changes to it do not show here.
 */
#include "engine/tilemap/TileMapView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileMap.h"

namespace mg {

TileMapView::TileMapView(Engine& engine, const TileMap& map)
    : Node(engine, {map.columns() * map.tileSize().width, map.rows() * map.tileSize().height}) {
    const Size size = map.tileSize();
    for (const std::string& layer : map.layerNames()) {
        for (int row = 0; row < map.rows(); ++row) {
            for (int column = 0; column < map.columns(); ++column) {
                // Rows count downwards but y grows upwards: with 10 rows of height 32, row 0 is
                // centred at y 304.
                addTile(map, map.tileAt(layer, column, row),
                        {(column + 0.5) * size.width, (map.rows() - row - 0.5) * size.height});
            }
        }
    }
}

void TileMapView::addTile(const TileMap& map, int tile, Vec2 center) {
    const auto [picture, index] = map.sourceOf(tile);
    if (picture.empty()) return;
    const TexturePtr texture = engine().textures().get(picture);
    const Size size = map.tileSize();
    // At least 1, or a picture narrower than a tile would make the next line divide by zero. With
    // 3 tiles to a row, index 7 is column 1 of row 2.
    const int perRow = std::max(1, static_cast<int>(texture->size().width / size.width));
    const int row = index / perRow;
    Sprite& sprite = add<Sprite>();
    sprite.setFrame({texture, {index % perRow * size.width, row * size.height, size.width, size.height}});
    sprite.setPosition(center);
}

}  // namespace mg
