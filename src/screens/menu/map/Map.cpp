#include "screens/menu/map/Map.h"

#include "data/config/MapPages.h"
#include "engine/widgets/ImageView.h"
#include "screens/menu/map/Regional.h"

namespace mg {

Map::Map(Node& panel, const MapConfig& page) : QelObject(panel, page.id), page_(page) {}

void Map::UpdataMap(int region) const {
    view.get<ImageView>("District").loadTexture(kFolder + page_.bgPng);
    Regional(view.get("Regions"), region).show(page_);
}

}  // namespace mg
