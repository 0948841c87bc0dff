/*
 * Checks the kit's styles, each language's logo and fonts, and the achievement medals against the
 * files on disk. Every test opens the source asset folder and walks a table or JSON document, so a
 * missing file fails under its own name. Nothing is drawn here.
 */
#include <gtest/gtest.h>

#include "data/config/Goals.h"
#include "data/config/Guns.h"
#include "data/text/Language.h"
#include "engine/base/Json.h"
#include "engine/layout/LayoutFile.h"
#include "harness/SourceTree.h"

namespace mg {
namespace {

// Absent properties are skipped, so a widget need not have any of them; the recursion reaches
// children at any depth and ends at a widget without them.
void expectFilesExist(const AssetFolder& assets, const Json& widget) {
    for (const char* property : {"image", "pressed", "disabled", "checked", "bar", "thumb", "font"}) {
        if (!widget.contains(property)) continue;
        EXPECT_TRUE(assets.exists(widget[property])) << widget[property];
    }
    for (const Json& child : widget.value("children", Json::array())) expectFilesExist(assets, child);
}

TEST(KitAssets, EveryStyleNamesOnlyStylesAndFilesThatExist) {
    const std::string path = "CUI/game/Kit.json";
    const AssetFolder assets(sourceAssets());
    const Json content = readJson(assets, path);
    const LayoutFile kit(path, content, {});
    for (const auto& style : content.at("styles").items()) {
        expectFilesExist(assets, kit.expand(style.value(), style.key()));
    }
}

TEST(KitAssets, EveryLanguageHasItsLogoAndTheFontsThatItsLabelsName) {
    const AssetFolder assets(sourceAssets());
    for (const CountryLanguage& row : Text_Language) {
        const std::string folder = "CUI/game/Font/" + std::string(row.fontFolder);
        EXPECT_TRUE(assets.exists(folder + "/ImageView/logo.png")) << folder;
        const Json labels = readJson(assets, "text/" + std::string(row.code) + ".json").at("labels");
        int named = 0;
        for (const Json& label : labels) {
            const std::string font = label.value("font", "");
            if (font.empty()) continue;
            ++named;
            // The strings are joined without a separator, so a label's font value has to bring its
            // own leading slash.
            EXPECT_TRUE(assets.exists(folder + font)) << folder << font;
        }
        // Without this, a language whose labels name no font would pass with nothing looked up.
        EXPECT_GT(named, 0) << folder;
    }
}

TEST(KitAssets, EveryAchievementThatShowsNoGunHasItsMedal) {
    const AssetFolder assets(sourceAssets());
    const auto guns = makeGunConfigs();
    for (const AchievementConfig& achievement : makeAchievementConfigs(guns)) {
        // An achievement whose id is also a gun's needs no medal.
        if (guns.contains(achievement.id)) continue;
        EXPECT_TRUE(assets.exists("CUI/game/ImageView/chenjiu/" + achievement.iconPng)) << achievement.id;
    }
}

}  // namespace
}  // namespace mg
