#include "screens/menu/map/Map.h"

#include "data/config/MapPages.h"
#include "engine/scene/FlatLayer.h"
#include "engine/widgets/ImageView.h"
#include "screens/menu/map/Regional.h"

namespace mg {

namespace {

/// The menu comes back after every fight, and has no loading screen to decode its page behind.
void keepPage(const Node& view, bool kept) {
    for (const char* name : {"District", "Regions"}) {
        if (const TexturePtr& texture = view.get<ImageView>(name).picture().texture) texture->kept = kept;
    }
}

}  // namespace

Map::Map(Node& panel, const MapConfig& page) : QelObject(panel, page.id), page_(page) {}

void Map::UpdataMap(int region) const {
    keepPage(view, false);
    view.get<ImageView>("District").loadTexture(kFolder + page_.bgPng);
    Regional(view.get("Regions"), region).show(page_);
    keepPage(view, true);
    view.get<FlatLayer>(kPage).repaint();
}

}  // namespace mg
