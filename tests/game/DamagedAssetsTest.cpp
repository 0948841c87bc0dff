/*
 * Plays the game on a folder of links to the real assets in which one file is cut, emptied or
 * gone, and checks that the player is not left stuck. Depending on when the file is needed, a
 * window stays shut, the start ends with one line of reason, the loadout refuses the fight, or a
 * fight that is loading gives way to the menu. Single cases spell these out; two sharded trials
 * first record which files a whole game reads and then play once more for each of them, emptied.
 * Where something is refused, an error has to name the file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/Battle.h"
#include "data/TotalData.h"
#include "harness/Bot.h"
#include "harness/Harness.h"
#include "harness/RaidShortcut.h"
#include "harness/SourceTree.h"
#include "harness/TempFolder.h"
#include "harness/campaign/Navigator.h"
#include "host/HeadlessDisplay.h"
#include "profile/GameDataManager.h"
#include "screens/Screen.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

namespace fs = std::filesystem;

/// What becomes of a file: what it holds now, or nothing when it is gone.
using Damage = std::function<std::optional<std::string>(std::string whole)>;

// Half is rounded down, so a file of 5 bytes keeps 2; the file still exists but breaks off in the
// middle.
const Damage halved = [](std::string whole) { return whole.substr(0, whole.size() / 2); };
const Damage emptied = [](const std::string&) { return std::string(); };
const Damage removed = [](const std::string&) { return std::nullopt; };

/// Fills a folder with links to the real assets, but for one file, which is damaged.
void mirrorWith(const TempFolder& folder, const std::string& path, const Damage& damage = halved) {
    // Writing the file first, even empty, makes real folders along its path; links can then go in
    // beside it.
    folder.write(path, "");
    if (const auto content = damage(AssetFolder(sourceAssets()).read(path))) {
        folder.write(path, *content);
    } else {
        fs::remove(folder.path() / fs::path(path));
    }
    fs::path level;
    // Walks down the path and links, at each level, whatever does not lie on it: for
    // CUI/game/Menu.json all but CUI, then within CUI all but game, then within game all but
    // Menu.json. No link covers the damaged file or a folder above it, so the real one stays
    // untouched.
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
    mirrorWith(folder, path);
    std::string errors;
    Harness player({.draws = path.ends_with(".jpg"), .assets = folder.path()});
    player.log.exchangeSink([&errors](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors += line;
    });
    // An exception ends the run inside the guard and becomes a line of the log, so that the errors
    // gathered so far can still be answered.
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

/// The folder comes before the game that reads it.
struct DamagedFolder {
    DamagedFolder(const std::string& path, const Damage& damage) { mirrorWith(folder, path, damage); }
    TempFolder folder;
};

/// The lines come before the game too, which prints some as it ends.
struct PrintedLines {
    std::string errors;
    std::string details;  ///< The debug lines.
};

/// A game on the real assets but for one damaged file, which gathers the lines that it prints.
class DamagedGame final : private DamagedFolder, public PrintedLines, public Harness {
public:
    // The bases are built in the order of their list and destroyed in reverse: the folder is
    // filled before the game gets its path, and both strings are still there for the last lines of
    // a game that ends.
    explicit DamagedGame(const std::string& path, const Damage& damage = halved, bool draws = false,
                         const std::string& country = "US")
        : DamagedFolder(path, damage), Harness({.country = country, .draws = draws, .assets = folder.path()}) {
        // Lines are strung together without a break, so tests search these strings for a part, or
        // compare them whole where a single line is expected.
        log.exchangeSink([this](Log::Level level, std::string_view line) {
            (level == Log::Level::Error ? errors : details) += line;
        });
    }

    /// Starts a player who is past the tutorial and today's rewards, with the first gun in the first slot, and
    /// waits for the menu.
    void launchToMenu() {
        launch();
        for (const auto& [key, value] :
             std::initializer_list<std::pair<std::string, Store::Value>>{{"FirstGame", true},
                                                                         {"GuideId", 23},
                                                                         {"dayend", 1},
                                                                         {"Lock", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
                                                                         {"sendLock", "1"}})
            set(key, value);
        for (const char* stamp : {"fisttimedata", "luck_refre", "EndlessTimer"}) set(stamp, calendar.dayOfYear());
        // Starts over, so that the game begins with the values just set.
        launch();
        until("Menu");
        wait(1);
    }

    /// Damages one more file of the running game's.
    void damage(const std::string& path, const Damage& how) const {
        const std::string whole = AssetFolder(sourceAssets()).read(path);
        // What stands here may be a link to the real asset, and writing without removing it first
        // could go through the link into the source. A damage that answers nothing leaves the file
        // gone.
        fs::remove(folder.path() / fs::path(path));
        if (const auto content = how(whole)) folder.write(path, *content);
    }
};

TEST(DamagedAssetsTest, AWindowThatCannotBeBuiltKeepsThePlayerWhereTheyWereAndTheyGoOnFromThere) {
    using Tap = std::pair<std::string, std::string>;
    // Each case damages a file that one window needs, taps its way there, and then expects the
    // windows of before, an error with the path and a working way on. With Getready.json,
    // Checkpoint1 opens CTask, Accept then opens nothing, Menu and CTask stay, and Gun still leads
    // to CWq.
    const struct {
        const char* path;
        std::vector<Tap> taps;
        std::vector<std::string> stays;
        Tap next;
        std::string opens;
    } cases[] = {
        {"CUI/game/WQ_Weapons.json", {{"Menu", "Weapons"}}, {"Menu"}, {"Menu", "Mercenaries"}, "Mercenary"},
        {"Particles/fire.plist", {{"Menu", "Weapons"}}, {"Menu"}, {"Menu", "Achievements"}, "CJAchievement"},
        {"CUI/game/Stop.json", {{"Menu", "Shop"}}, {"Menu"}, {"Menu", "Weapons"}, "CWq"},
        {"CUI/game/CJ_Lottery.json", {{"Menu", "Lottery"}}, {"Menu"}, {"Menu", "Weapons"}, "CWq"},
        {"CUI/game/Getready.json",
         {{"Menu", "Checkpoint1"}, {"CTask", "Accept"}},
         {"Menu", "CTask"},
         {"CTask", "Gun"},
         "CWq"},
        {"CUI/game/Task.json", {{"Menu", "Checkpoint1"}}, {"Menu"}, {"Menu", "Weapons"}, "CWq"},
    };
    for (const auto& [path, taps, stays, next, opens] : cases) {
        SCOPED_TRACE(path);
        DamagedGame player(path);
        player.launchToMenu();
        for (const auto& [window, button] : taps) {
            player.tap(window, button);
            player.wait(1);
        }
        EXPECT_EQ(player.windows(), stays);
        EXPECT_THAT(player.errors, testing::HasSubstr(path));
        player.tap(next.first, next.second);
        player.wait(1);
        EXPECT_EQ(player.windows(), std::vector{opens});
    }
}

TEST(DamagedAssetsTest, AGameThatCannotOpenWhatItsStartLeadsThroughEndsAndSaysWhyInOneLine) {
    const struct {
        const char* path;
        Damage damage;
        bool returning;
        const char* country;
    } cases[] = {
        {"CUI/game/Menu.json", halved, false, "US"},   {"CUI/game/Font/gold.fnt", halved, true, "US"},
        {"CUI/game/Kit.json", halved, true, "US"},     {"CUI/game/Loading.json", halved, false, "US"},
        {"CUI/game/dialog.json", emptied, true, "US"}, {"CUI/game/Font/German/ImageView/logo.png", removed, true, "DE"},
    };
    for (const auto& [path, damage, returning, country] : cases) {
        SCOPED_TRACE(path);
        DamagedGame player(path, damage, false, country);
        // In spite of the key's name, true stands for a player who has been here before. It is set
        // ahead of the launch, as it decides which way the start goes.
        player.set("FirstGame", returning);
        player.launch();
        player.until([&] { return player.game().hasQuit(); }, Harness::kPatience, "the end of the game");
        const std::string failure = player.game().failure().value_or("");
        EXPECT_THAT(failure, testing::HasSubstr(path));
        EXPECT_EQ(player.errors, failure) << "the failure is the only line that a player sees";
        EXPECT_THAT(player.details, testing::HasSubstr("stack trace:")) << "and its trace is there when asked for";
    }
}

TEST(DamagedAssetsTest, ABrokenStampSparkleStandsNotBetweenTheResultsAndContinue) {
    DamagedGame player("CUI/CJ_Arma/SetterLiter.plist");
    player.launchToMenu();
    ScreenContext& game = player.context();
    game.windows.hide_show_window();
    // No fight is played: the checkpoint and its raid are chosen first, then the results of a win
    // are handed over, and only then the window opens that shows them.
    game.progress.setCurrentCheckpoint(1);
    game.progress.setGameConfigDate(game.data.raid(RaidMode::Story, 1), RaidMode::Story);
    game.progress.Initers({.shots = 10, .hits = 5, .kills = 5, .health = 100, .outcome = Outcome::Won});
    game.windows.show_window("CSettlement");
    player.until([&] { return player.node("CSettlement", "Button_01").isShown(); }, Harness::kPatience, "Continue");
    EXPECT_THAT(player.errors, testing::HasSubstr("SetterLiter.plist"));
}

/// Taps from the menu through the briefing of the first checkpoint to the start on the loadout.
void startFirstCheckpoint(Harness& player) {
    player.tap("Menu", "Checkpoint1");
    player.wait(1);
    player.tap("CTask", "Accept");
    player.wait(1);
    player.tap("CGetready", "ImageView_bg/Button_01");
}

TEST(DamagedAssetsTest, AFightWithADamagedFileIsRefusedOnTheLoadoutBeforeItStarts) {
    const Damage withoutFloor = [](std::string whole) {
        // Both names take 12 characters with their quotes, so the map stays well formed and lacks
        // only the layer. Were the name not there, find would answer npos and replace would throw.
        return whole.replace(whole.find("\"floorLayer\""), 12, "\"otherLayer\"");
    };
    const std::pair<const char*, Damage> cases[] = {
        {"CUI/sence/map1.tmx", emptied},      {"CUI/sence/map1.tmx", halved},
        {"CUI/sence/map1.tmx", withoutFloor}, {"CUI/Armature/pelterno_monster1.armature.json", halved},
        {"CUI/Armature/M92F.png", emptied},   {"models/effect_boom_1.png", removed},
        {"CUI/game/NewMonster.json", halved}, {"CUI/game/SceneLoading.json", halved},
        {"CUI/game/PlayUI.json", halved},     {"CUI/game/Settlement.json", halved},
    };
    for (const auto& [path, damage] : cases) {
        SCOPED_TRACE(path);
        DamagedGame player(path, damage);
        player.launchToMenu();
        startFirstCheckpoint(player);
        // The toast is there at once. The 8 seconds after it leave time for a fight to start in
        // spite of it, which must not happen.
        EXPECT_TRUE(player.promptShows());
        player.wait(8);
        EXPECT_EQ(player.windows(), std::vector<std::string>{"CGetready"});
        EXPECT_FALSE(player.context().battle.scene.inFight());
        EXPECT_THAT(player.errors, testing::HasSubstr(path));
    }
}

TEST(DamagedAssetsTest, AFileDamagedWhileTheFightLoadsLeadsBackToTheMenu) {
    const std::string map = "CUI/sence/map1.tmx";
    // Handing the content back whole makes this file a real copy instead of a link, and the
    // loadout finds nothing wrong with it.
    DamagedGame player(map, [](std::string whole) { return whole; });
    player.launchToMenu();
    startFirstCheckpoint(player);
    // The loadout has let the fight through, so the map is emptied after that check and before the
    // loading reads it again.
    ASSERT_TRUE(player.shows("CNewMonster"));
    player.damage(map, emptied);
    player.until([&] { return player.promptShows(); }, Harness::kPatience, "the toast");
    player.wait(2);
    EXPECT_EQ(player.windows(), std::vector<std::string>{"Menu"});
    EXPECT_FALSE(player.context().battle.scene.inFight());
    EXPECT_THAT(player.errors, testing::HasSubstr(map));
}

/// How a start ended: "" when the first window showed, else the failure or the exception that ended it, or
/// "stranded" when it did neither.
std::string startWith(Harness& player, bool returning) {
    try {
        player.set("FirstGame", returning);
        player.launch();
        const std::string first = returning ? "Menu" : "firstAmin";
        player.until([&] { return player.game().hasQuit() || player.shows(first); }, Harness::kPatience);
        // One more second catches a start that shows its window and then quits or puts up a
        // prompt.
        player.wait(1);
        if (player.game().hasQuit()) return player.game().failure().value_or("quit with no reason");
        return player.shows(first) && !player.promptShows() ? "" : "stranded";
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

/// The trial of every file that a start reads, in shards that run side by side: a new player's start and a
/// returning one's, with each file emptied.
class EveryFileOfTheStart : public testing::TestWithParam<std::tuple<bool, int>> {
public:
    static constexpr int kShards = 8;
};

TEST_P(EveryFileOfTheStart, LetsThePlayerInOrEndsTheStartNamingIt) {
    const auto [returning, shard] = GetParam();
    // A set drops repeated reads and sorts the paths, so each shard, recording for itself, counts
    // the same files in the same order.
    std::set<std::string> read;
    {
        Harness player;
        player.assets.onRead = [&read](const std::string& path) { read.insert(path); };
        ASSERT_EQ(startWith(player, returning), "");
    }
    ASSERT_GT(read.size(), 200U) << "the start reads the menu's and the loading screen's files";
    std::vector<std::string> stranded;
    int index = 0;
    for (const std::string& path : read) {
        // The index moves on for skipped files too: shard 3 of 8 takes files 3, 11, 19 and so on,
        // and the shards together cover each file once.
        if (index++ % kShards != shard) continue;
        DamagedGame player(path, emptied);
        const std::string end = startWith(player, returning);
        // Letting the player in is as good as ending with the path in the reason. Other ends are
        // gathered, so that one run lists them all.
        if (!end.empty() && end.find(path) == std::string::npos) stranded.push_back(path + ": " + end);
    }
    EXPECT_THAT(stranded, testing::IsEmpty());
}

// 2 kinds of player times 8 shards make 16 tests, named from New0 to Returning7.
INSTANTIATE_TEST_SUITE_P(Shards, EveryFileOfTheStart,
                         testing::Combine(testing::Bool(), testing::Range(0, EveryFileOfTheStart::kShards)),
                         [](const testing::TestParamInfo<std::tuple<bool, int>>& shard) {
                             return (std::get<0>(shard.param) ? "Returning" : "New") +
                                    std::to_string(std::get<1>(shard.param));
                         });

/// How the first checkpoint ended, played from the start through the menu: "" when the player came back to the menu,
/// "refused" when the loadout turned the fight down with a toast, else where the player was stuck.
std::string playFirstCheckpoint(DamagedGame& player, const std::function<void()>& atTheMenu = {}) {
    try {
        player.launchToMenu();
        // Called between the start and the fight, so the caller can tell the reads of the one from
        // those of the other.
        if (atTheMenu) atTheMenu();
        startFirstCheckpoint(player);
        // The toast alone is not enough: the loadout has to be the only window, or the fight may
        // be on its way.
        const auto refused = [&] {
            return player.promptShows() && player.windows() == std::vector<std::string>{"CGetready"};
        };
        player.until([&] { return refused() || player.context().battle.scene.inFight(); }, Harness::kPatience,
                     "the fight or its refusal");
        if (refused()) return "refused";
        Bot(player).play();
        Navigator(player).toMenu();
        return "";
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

/// The trial of every file that the first fight reads and the start does not, in shards that run side by side,
/// each file emptied.
class EveryFileOfTheFirstFight : public testing::TestWithParam<int> {
public:
    static constexpr int kShards = 4;
};

TEST_P(EveryFileOfTheFirstFight, IsRefusedBeforeTheFightOrLetsThePlayerBackToTheMenu) {
    std::set<std::string> read;
    std::set<std::string> fight;
    {
        DamagedGame player("text/en.json", [](std::string whole) { return whole; });
        std::set<std::string>* into = &read;
        // Captures the pointer by reference, so that pointing it at the other set, once the menu
        // is reached, sends later reads there.
        player.assets.onRead = [&into](const std::string& path) { into->insert(path); };
        ASSERT_EQ(playFirstCheckpoint(player, [&] { into = &fight; }), "");
    }
    // Files that the start reads too belong to the other trial.
    std::erase_if(fight, [&read](const std::string& path) { return read.contains(path); });
    ASSERT_GT(fight.size(), 20U) << "the fight reads its scene, its monsters and its windows";
    std::vector<std::string> stranded;
    int index = 0;
    for (const std::string& path : fight) {
        if (index++ % kShards != GetParam()) continue;
        DamagedGame player(path, emptied);
        const std::string end = playFirstCheckpoint(player);
        // A refusal counts only if an error names the file. A fight that leads back to the menu
        // counts even if nothing was printed, as the file may be one the fight can do without.
        if (!end.empty() && !(end == "refused" && player.errors.find(path) != std::string::npos)) {
            stranded.push_back(path + ": " + end);
        }
    }
    EXPECT_THAT(stranded, testing::IsEmpty()) << "of " << fight.size();
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryFileOfTheFirstFight, testing::Range(0, EveryFileOfTheFirstFight::kShards));

TEST(DamagedAssetsTest, AFileCutShortIsNamedInAnError) {
    for (const char* path :
         {"text/en.json", "CUI/game/Menu.json", "CUI/game/Task.json", "CUI/game/PlayUI.json",
          "CUI/Armature/pelterno_monster1.armature.json", "CUI/sence/map1.tmx", "CUI/sence/map1.jpg"}) {
        EXPECT_THAT(errorsWithHalfOf(path), testing::HasSubstr(path));
    }
}

}  // namespace
}  // namespace mg
