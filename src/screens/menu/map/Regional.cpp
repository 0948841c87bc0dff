#include "screens/menu/map/Regional.h"

#include <algorithm>

#include "data/config/MapPages.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/ImageView.h"
#include "screens/menu/map/Map.h"

namespace mg {
namespace {

/// Of a region's points, the one nearest the middle of the map, where the controls at the screen's sides do not
/// cover a flag: the first point of the eastern region lies under them at every view.
Vec2 flagPoint(const List<Vec2>& points, Vec2 middle) {
    return *std::ranges::min_element(points, {}, [middle](Vec2 point) { return (point - middle).length(); });
}

}  // namespace

void Regional::show(const MapConfig& page) const {
    dynamic_cast<ImageView&>(view).loadTexture(Map::kFolder + page.areaPng.at(id));
    for (int region = 1; region <= MapConfig::kRegions; ++region) {
        Node& flag = view.get("Flag" + numberText(region));
        flag.setPosition(flagPoint(page.point.at(region), view.contentSize().center()));
        flag.setVisible(region < id);
    }
}

}  // namespace mg
