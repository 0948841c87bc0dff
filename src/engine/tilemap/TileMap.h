#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace mg {

class AssetFolder;

/// A ".tmx" map as data: layers of tile ids, and the properties that go with an id. Nothing draws it.
class TileMap final {
public:
    using Properties = std::map<std::string, std::string>;

    /// A missing or malformed file is an AssetError.
    TileMap(const AssetFolder& assets, const std::string& path);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Size tileSize() const { return tileSize_; }
    bool hasLayer(const std::string& layer) const { return layers_.contains(layer); }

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
    std::map<int, Properties> properties_;
};

}  // namespace mg
