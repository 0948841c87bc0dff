/*
 * Draws a page's overlay for region id and places a flag at each region's first point, showing
 * those below id: an id of 3 shows flags 1 and 2.
 */
#include "screens/menu/map/Regional.h"

#include "data/config/MapPages.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/ImageView.h"
#include "screens/menu/map/Map.h"

namespace mg {

void Regional::show(const MapConfig& page) const {
    dynamic_cast<ImageView&>(view).loadTexture(Map::kFolder + page.areaPng.at(id));
    for (int region = 1; region <= MapConfig::kRegions; ++region) {
        Node& flag = view.get("Flag" + numberText(region));
        flag.setPosition(page.point.at(region).at(1));
        flag.setVisible(region < id);
    }
}

}  // namespace mg
