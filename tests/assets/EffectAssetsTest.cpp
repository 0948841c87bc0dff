/*
 * Compares the effect models and particle files with figures written down here, so that a changed
 * asset is noticed before it upsets the timing of a fight. The first test walks through a table of
 * expected models, counts the frames on each sheet and rebuilds the order of play. The others look
 * at the size of the hurt border and at the textures that particle files name.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/base/Json.h"
#include "engine/draw/TextureCache.h"
#include "harness/SourceTree.h"

namespace mg {
namespace {

/// What the battle's timing relies on in a frame-sheet model.
struct ExpectedModel {
    std::string name;
    std::vector<int> framesPerSheet;
    int shown;     ///< It plays frames 1 to this one,
    int hold = 1;  ///< each this many times.
};

std::vector<ExpectedModel> expectedModels() {
    // The frames on the sheets may outnumber those played: effect_headshoot has 5 + 4 + 2 = 11 and
    // plays 10.
    std::vector<ExpectedModel> models{
        {"effect1", {12}, 12, 2},   {"effect_Grenade_hurt", {10}, 10},      {"effect_Grenade_no_hurt", {10}, 10},
        {"effect_boom", {5, 3}, 8}, {"effect_headshoot", {5, 4, 2}, 10, 2}, {"effect_headshoot_no", {9}, 9, 2},
        {"effect_nohurt", {4}, 4},  {"effect_nohurt_floor", {11}, 11}};
    // The numbered flashes and splashes differ in name alone, so their rows are made in a loop.
    for (int flash = 1; flash <= 8; ++flash) models.push_back({"mercenary_fire" + std::to_string(flash), {3}, 3});
    for (int splash = 1; splash <= 4; ++splash) models.push_back({"playhurt" + std::to_string(splash), {1}, 1});
    return models;
}

class EffectAssets : public testing::Test {
protected:
    AssetFolder assets{sourceAssets()};
    TextureCache textures{assets};
};

TEST_F(EffectAssets, EveryModelPlaysItsFramesFromInsideItsSheets) {
    for (const ExpectedModel& expected : expectedModels()) {
        SCOPED_TRACE(expected.name);
        const Json model = readJson(assets, "models/" + expected.name + ".json");

        // Starts with a zero for each expected sheet.
        std::vector<int> framesPerSheet(expected.framesPerSheet.size());
        for (const Json& frame : model.at("frames")) {
            const auto [sheet, x, y, width, height, offsetX, offsetY] = frame.get<std::array<int, 7>>();
            const Size size = textures.get("models/" + expected.name + "_" + std::to_string(sheet) + ".png")->size();
            // The frame's rectangle must lie wholly within its sheet; one that ends exactly at the
            // edge still fits.
            EXPECT_TRUE(x >= 0 && y >= 0 && x + width <= size.width && y + height <= size.height) << frame;
            // Sheets are numbered from 1. A number beyond the expected sheets makes the checked
            // access throw, which fails the test.
            ++framesPerSheet.at(sheet - 1);
        }
        EXPECT_EQ(framesPerSheet, expected.framesPerSheet);

        std::vector<int> order;
        // A hold of 2 with 12 frames gives 1, 1, 2, 2 and so on up to 12, 12, which is 24 entries.
        for (int frame = 1; frame <= expected.shown; ++frame) order.insert(order.end(), expected.hold, frame);
        EXPECT_EQ(model.at("action_map").at("playeffect"), Json(order));
    }
}

TEST_F(EffectAssets, TheHurtBorderCoversTheScreen) {
    const Size size = textures.get("models/playhurt.png")->size();
    EXPECT_EQ(size.width, kScreen.width);
    EXPECT_EQ(size.height, kScreen.height);
}

TEST_F(EffectAssets, EveryParticleFileHasItsTexture) {
    for (const std::string name :
         {"Particles/fire", "Particles/win_zm", "CUI/CJ_Arma/SetterLiter", "CUI/CJ_Arma/gun_star",
          "CUI/CJ_Arma/special1", "CUI/CJ_Arma/special2", "CUI/CJ_Arma/special3"}) {
        SCOPED_TRACE(name);
        pugi::xml_document list;
        ASSERT_TRUE(list.load_string(assets.read(name + ".plist").c_str()));
        // A property list puts a value in the element after its key, so the texture's name is read
        // from the next sibling.
        const pugi::xml_node key = list.select_node("/plist/dict/key[.='texture']").node();
        EXPECT_NO_THROW(textures.get(key.next_sibling().child_value()));
    }
}

}  // namespace
}  // namespace mg
