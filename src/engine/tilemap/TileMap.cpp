/*
 * Reads the map's XML once, in the constructor, into lookup tables that the other methods only
 * search. Ids count on through the tile sets, so pictures are kept by a set's first id, and
 * properties by that id plus the tile's number within the set. A lookup that finds nothing gives 0
 * or an empty value and does not throw.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/base/Error.h"
#include "engine/base/Xml.h"

namespace mg {
namespace {

/// Stops at the first thing that is not a number.
std::vector<int> readCsv(std::string text) {
    // Reading from a stream skips white space but not commas, so "3,0,7" has to become "3 0 7"
    // first.
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<int>(stream), std::istream_iterator<int>()};
}

}  // namespace

TileMap::TileMap(const AssetFolder& assets, const std::string& path) {
    const pugi::xml_document document = readXml(assets, path);
    const pugi::xml_node map = document.child("map");
    const auto positive = [&](const char* attribute) {
        const int value = map.attribute(attribute).as_int();
        // A missing attribute reads as 0, so it ends here too.
        if (value <= 0) throw AssetError(path, "map", std::string("needs a positive ") + attribute);
        return value;
    };
    columns_ = positive("width");
    rows_ = positive("height");
    tileSize_ = {static_cast<double>(positive("tilewidth")), static_cast<double>(positive("tileheight"))};

    for (const pugi::xml_node set : map.children("tileset")) {
        const std::string picture = set.child("image").attribute("source").value();
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        // A set without a picture still gets its entry. Otherwise sourceOf would take its ids for
        // those of the set before it.
        pictures_[set.attribute("firstgid").as_int(1)] = picture.empty() ? picture : folder + picture;
        for (const pugi::xml_node tile : set.children("tile")) {
            Properties& properties = properties_[set.attribute("firstgid").as_int(1) + tile.attribute("id").as_int()];
            for (const pugi::xml_node property : tile.child("properties").children("property")) {
                properties[property.attribute("name").value()] = property.attribute("value").value();
            }
        }
    }
    for (const pugi::xml_node layer : map.children("layer")) {
        const std::string name = layer.attribute("name").value();
        layerNames_.push_back(name);
        layers_[name] = readCsv(layer.child_value("data"));
        // tileAt relies on this count when it indexes a layer. The product is taken in 64 bits
        // because two large int sides could overflow.
        if (std::ssize(layers_[name]) != std::int64_t{columns_} * rows_) {
            throw AssetError(path, "layer " + name, "does not hold one comma-separated number for each tile");
        }
    }
}

std::vector<int> TileMap::tilesOf(const std::string& layer) const {
    return hasLayer(layer) ? layers_.at(layer) : std::vector<int>();
}

TileMap::Source TileMap::sourceOf(int tile) const {
    // Finds the last set that starts at or before the id. With sets from 1 and 101, tile 150 gives
    // the second set and index 49, and tile 0 comes before both.
    const auto next = pictures_.upper_bound(tile);
    if (next == pictures_.begin()) return {};
    const auto& [firstId, picture] = *std::prev(next);
    return {picture, tile - firstId};
}

int TileMap::tileAt(const std::string& layer, int column, int row) const {
    const auto found = layers_.find(layer);
    if (found == layers_.end() || column < 0 || column >= columns_ || row < 0 || row >= rows_) return 0;
    return found->second[row * columns_ + column];
}

std::string TileMap::property(int tile, const std::string& name) const {
    const auto properties = properties_.find(tile);
    if (properties == properties_.end()) return {};
    const auto found = properties->second.find(name);
    return found == properties->second.end() ? std::string() : found->second;
}

}  // namespace mg
