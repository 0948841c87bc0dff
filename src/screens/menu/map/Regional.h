#pragma once

#include "screens/menu/map/QelObject.h"

namespace mg {

struct MapConfig;

/// The look of a page while the player stands in one region: the overlay, and a flag in each region before it. The
/// region after the last stands for a finished page.
class Regional final : public QelObject {
public:
    using QelObject::QelObject;

    void show(const MapConfig& page) const;
};

}  // namespace mg
