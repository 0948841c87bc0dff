#pragma once

#include "screens/menu/map/QelObject.h"

namespace mg {

struct MapConfig;

/// One page of the stage map. All pages draw on the same panel.
class Map final : public QelObject {
public:
    static constexpr const char* kFolder = "CUI/game/ImageView/Checkpoint/";
    /// The picture of the page and its regions, in the panel.
    static constexpr const char* kPage = "Page";

    Map(Node& panel, const MapConfig& page);

    /// Draws the page as it looks while the player stands in a region.
    void UpdataMap(int region) const;

private:
    const MapConfig& page_;
};

}  // namespace mg
