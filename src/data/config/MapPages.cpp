/*
 * Builds ten map pages that share one layout of points and scroll targets and differ in picture,
 * title, checkpoint ids and flip.
 */
#include "data/config/MapPages.h"

namespace mg {

namespace {

constexpr int kFirstTitle = 2401;

// Checkpoint ids run on from page to page, 15 to a page: page 2 starts at 1 * 5 * 3 + 1 = 16 with
// {16, 17, 18} and ends at 30. The three ids written out per region must match kTracks.
List<List<int>> checkpointsOfPage(int page) {
    int next = (page - 1) * MapConfig::kRegions * MapConfig::kTracks + 1;
    List<List<int>> regions;
    for (int region = 1; region <= MapConfig::kRegions; ++region, next += MapConfig::kTracks) {
        regions.push_back({next, next + 1, next + 2});
    }
    return regions;
}

// Pages 5 to 8 use the pictures of pages 1 to 4 again, with another flip.
Vec2 flipOfPage(int page) {
    if (page <= 4) return {1, 1};
    return page <= 8 ? Vec2{-1, 1} : Vec2{1, -1};
}

MapConfig page(int id, int picture) {
    return {.id = id,
            .bgPng = "ditu" + std::to_string(picture) + ".jpg",
            .areaPng = {"0.png", "1.png", "1-2.png", "1-2-3.png", "1-2-3-4.png", "00.png"},
            .raidType = checkpointsOfPage(id),
            .point = {{{1132, 470}, {1050, 420}, {950, 500}},
                      {{946, 336}, {1080, 180}, {1210, 286}},
                      {{745, 296}, {690, 180}, {544, 293}},
                      {{240, 180}, {351, 241}, {400, 133}},
                      {{486, 472}, {604, 505}, {716, 482}}},
            .camera = {{100, 0}, {100, 100}, {50, 50}, {0, 100}, {0, 0}},
            .Languagename = kFirstTitle + id - 1,
            .flip = flipOfPage(id)};
}

}  // namespace

Table<MapConfig> makeMapConfigs() {
    Table<MapConfig> pages;
    // The id is the size before adding plus one, so list order sets the page number: the ninth
    // entry becomes page 9 with "ditu1.jpg" and title 2409.
    for (const int picture : {0, 1, 2, 3, 0, 1, 2, 3, 1, 3}) pages.add(page(pages.size() + 1, picture));
    return pages;
}

}  // namespace mg
