#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace mg {

class AssetFolder;

/// A ".tmx" map as data: layers of tile ids, and the properties that go with an id. A TileMapView shows it.
class TileMap final {
public:
    using Properties = std::map<std::string, std::string>;

    /// Where a tile's picture is: a tile set's file, and the tile's place in it, from 0 at the top left.
    struct Source {
        std::string picture;
        int index = 0;
    };

    /// A missing or malformed file is an AssetError.
    TileMap(const AssetFolder& assets, const std::string& path);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Size tileSize() const { return tileSize_; }
    bool hasLayer(const std::string& layer) const { return layers_.contains(layer); }
    /// From back to front.
    const std::vector<std::string>& layerNames() const { return layerNames_; }
    /// A layer's ids, row by row; empty for an unknown layer.
    std::vector<int> tilesOf(const std::string& layer) const;
    /// The picture is empty for the id 0, and for a tile set without one.
    Source sourceOf(int tile) const;

    /// The id at a tile coordinate, counted from 0 at the top left. It is 0 where there is no tile, outside the map
    /// and in an unknown layer.
    int tileAt(const std::string& layer, int column, int row) const;

    /// A property of a tile id; empty when it has none of that name.
    std::string property(int tile, const std::string& name) const;

private:
    int columns_ = 0;
    int rows_ = 0;
    Size tileSize_;
    std::map<std::string, std::vector<int>> layers_;
    std::vector<std::string> layerNames_;
    std::map<int, std::string> pictures_;  ///< By the first id of their tile set.
    std::map<int, Properties> properties_;
};

}  // namespace mg
