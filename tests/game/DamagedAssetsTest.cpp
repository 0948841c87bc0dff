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

/// Starts the game with one file cut in half, goes into a fight if it can, and answers the errors that it printed.
std::string errorsWithHalfOf(const std::string& path) {
    const TempFolder folder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceAssets())) {
        const fs::path twin = folder.path() / entry.path().lexically_relative(sourceAssets());
        fs::create_directories(twin.parent_path());
        if (!entry.is_directory()) fs::create_symlink(entry, twin);
    }
    const std::string whole = AssetFolder(sourceAssets()).read(path);
    fs::remove(folder.path() + "/" + path);
    folder.write(path, whole.substr(0, whole.size() / 2));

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
