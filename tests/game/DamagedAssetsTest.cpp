#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/Harness.h"
#include "harness/RaidShortcut.h"
#include "harness/SourceTree.h"
#include "harness/TempFolder.h"
#include "host/HeadlessDisplay.h"

namespace mg {
namespace {

namespace fs = std::filesystem;

/// Fills a folder with links to the real assets, but for one file, of which it gets the first half.
void mirrorWithHalfOf(const TempFolder& folder, const std::string& path) {
    const std::string whole = AssetFolder(sourceAssets()).read(path);
    folder.write(path, whole.substr(0, whole.size() / 2));
    fs::path level;
    for (const fs::path& part : fs::path(path)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(sourceAssets() / level)) {
            const fs::path name = entry.path().filename();
            if (name != part) fs::create_symlink(entry, folder.path() / level / name);
        }
        level /= part;
    }
}

/// Starts the game with one file cut in half, goes into a fight if it can, and answers the errors that it printed.
std::string errorsWithHalfOf(const std::string& path) {
    const TempFolder folder;
    mirrorWithHalfOf(folder, path);
    std::string errors;
    Harness player({.draws = path.ends_with(".jpg"), .assets = folder.path()});
    player.log.exchangeSink([&errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors += line;
    });
    player.log.guard([&player] {
        player.launch();
        player.set("FirstGame", true);
        player.set("GuideId", 23);
        player.set("Lock", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
        player.set("sendLock", "1");
        player.until("Menu");
        enterRaid(player, 1);
        player.wait(5);
        if (player.draws()) player.display().draw(player.game().engine());
    });
    return errors;
}

TEST(DamagedAssetsTest, AFileCutShortIsNamedInAnError) {
    for (const char* path :
         {"text/en.json", "CUI/game/Menu.json", "CUI/game/Task.json", "CUI/game/PlayUI.json",
          "CUI/Armature/pelterno_monster1.armature.json", "CUI/sence/map1.tmx", "CUI/sence/map1.jpg"}) {
        EXPECT_THAT(errorsWithHalfOf(path), testing::HasSubstr(path));
    }
}

}  // namespace
}  // namespace mg
