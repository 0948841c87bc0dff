/*
 * Compares the lettered pictures of the languages and loads the game's layouts through a real
 * engine. Both tests walk the folders recursively instead of keeping a list, so a new picture or
 * layout is covered without an edit here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "data/text/Language.h"
#include "engine/Engine.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLibrary.h"
#include "harness/SourceTree.h"

namespace mg {
namespace {

namespace fs = std::filesystem;

std::set<std::string> picturesOf(const AssetFolder& assets, const CountryLanguage& row) {
    const fs::path folder = assets.fullPath("CUI/game/Font/" + std::string(row.fontFolder));
    std::set<std::string> pictures;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        // Paths are kept relative to the language's own folder, which makes the sets of two
        // languages comparable.
        if (file.path().extension() == ".png") pictures.insert(file.path().lexically_relative(folder));
    }
    return pictures;
}

TEST(LayoutAssets, EveryLanguageHasTheSameLetteredPictures) {
    const AssetFolder assets(sourceAssets());
    const std::set<std::string> english = picturesOf(assets, Text_Language.front());
    // Equality alone would also hold if every folder lacked pictures.
    EXPECT_TRUE(english.contains("ImageView/logo.png"));
    for (const CountryLanguage& row : Text_Language) EXPECT_EQ(picturesOf(assets, row), english) << row.fontFolder;
}

TEST(LayoutAssets, EveryLayoutLoads) {
    const AssetFolder assets(sourceAssets());
    Log log(Log::terminal(false));
    Engine engine(assets, log);
    int loaded = 0;
    for (const auto& file : fs::recursive_directory_iterator(assets.fullPath("CUI/game"))) {
        const std::string path = file.path().lexically_relative(assets.fullPath(""));
        // The extension is tested first so that only JSON files are parsed; those without a root
        // are passed over and not counted.
        if (file.path().extension() != ".json" || !readJson(assets, path).contains("root")) continue;
        EXPECT_NO_THROW(engine.layouts().load(path)) << path;
        ++loaded;
    }
    EXPECT_GT(loaded, 20);
    // Catches problems that were reported to the log instead of thrown.
    EXPECT_EQ(log.reportCount(), 0);
}

}  // namespace
}  // namespace mg
