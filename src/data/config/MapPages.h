#pragma once

#include "data/List.h"
#include "data/Table.h"
#include "engine/base/Geometry.h"

#include <string>

namespace mg {

/// A page of the stage map: five regions, each with one checkpoint on each of the three tracks.
struct MapConfig {
    static constexpr int kRegions = 5;
    static constexpr int kTracks = 3;

    int id = 0;
    std::string bgPng{};          ///< Under "CUI/game/ImageView/Checkpoint/", like the overlays.
    List<std::string> areaPng{};  ///< The overlay by area reached; the sixth covers a finished page.
    List<List<int>> raidType{};   ///< Checkpoint ids by region, then by track.
    List<List<Vec2>> point{};     ///< By region; its flag stands at the first point.
    List<Vec2> camera{};          ///< By region, the scroll target in percent of the scroll range.
    int Languagename = 0;
    std::string name{};
};

Table<MapConfig> makeMapConfigs();

}  // namespace mg
