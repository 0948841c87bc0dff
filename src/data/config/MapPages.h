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

    // Design figures that the stage map does not consult.
    Vec2 flip{};
    List<Vec2> pointWin{{1026, 497}, {1050, 273}, {327, 268}, {307, 200}, {390, 584}};
};

Table<MapConfig> makeMapConfigs();

}  // namespace mg
