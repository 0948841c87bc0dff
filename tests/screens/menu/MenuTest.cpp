/*
 * Tests the menu as the hub of the game: which windows its buttons open, when its badges show,
 * what a new day resets, how guns cool and how the settings drawer controls sound. Profiles are
 * planted before launch, and a changed calendar day followed by a relaunch plays the passing of
 * time. The tests then compare visible controls with stored values, because much of this state has
 * to survive a relaunch. A second fixture scripts the host's answers about music.
 */
#include <algorithm>
#include <cmath>

#include "MenuFixture.h"
#include "data/TotalData.h"
#include "profile/UserManager.h"
#include "screens/common/WindowRoles.h"

namespace mg {
namespace {

using testing::ElementsAre;

class MenuTest : public MenuFixture {
protected:
    /// Empty while the badge is hidden.
    std::string badge(const std::string& button) const {
        return isShown(button + "/Badge") ? text("Menu", button + "/Badge/Count") : "";
    }
};

TEST_F(MenuTest, TheButtonsThatTheTutorialPointsAtFitItsHoles) {
    launchToMenu();
    const std::pair<const char*, Rect> holes[]{
        {"Weapons", {35, 45, 130, 130}}, {"Mercenaries", {25, 222, 130, 130}}, {"Lottery", {968, 398, 130, 130}}};
    for (const auto& [name, hole] : holes) {
        // All four edges are compared, so a button of the right size in the wrong place fails too.
        // A difference of 8 units per edge is allowed.
        const Rect box = node("Menu", name).worldBox();
        EXPECT_LE(std::max({std::abs(box.x - hole.x), std::abs(box.y - hole.y), std::abs(box.right() - hole.right()),
                            std::abs(box.top() - hole.top())}),
                  8)
            << name;
    }
}

TEST_F(MenuTest, FullScreensReplaceTheMenuAndPopUpsLieOverIt) {
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"Shop", {"CShop"}},
        {"AddGold", {"CShop"}},
        {"Achievements", {"CJAchievement"}},
        {"Mercenaries", {"Mercenary"}},
        {"Weapons", {"CWq"}},
        {"Lottery", {"Lottery"}},
        {"Missions", {"Menu", "CRW"}},
        {"FreeOffers", {"Menu", "mFree"}},
        {"Rank", {"Menu"}},
    };
    for (const auto& [button, visible] : cases) {
        launchToMenu({{"level", 5}, {"topup", topup::kBought}});
        tap("Menu", button);
        // Some buttons may pass through a loading window, which must be gone before the windows
        // are listed.
        until([this] { return !shows("CSceneLoading"); });
        EXPECT_EQ(windows(), visible) << button;
    }
}

TEST_F(MenuTest, BadgesWaitForTheirLevels) {
    const struct {
        // The lottery badge appears from level 3 and shows two more than the stored draws, capped
        // at 99: 1 gives 3, and 118 would give 120. The endless badge needs level 5 and disappears
        // after the first run.
        int level, runs, draws;
        const char *lottery, *endless;
    } cases[]{{2, 0, 1, "", ""}, {3, 0, 1, "3", ""}, {4, 0, 0, "2", ""}, {5, 0, 118, "99", "1"}, {5, 1, 1, "3", ""}};
    for (const auto& [level, runs, draws, lottery, endless] : cases) {
        launchToMenu({{"level", level}, {"EndlessChall", runs}, {"Luckmout1", draws}});
        EXPECT_EQ(badge("Lottery"), lottery) << level;
        EXPECT_EQ(badge("Endless"), endless) << level;
        EXPECT_EQ(badge("Weapons"), numberText(level));
    }
}

TEST_F(MenuTest, OnlyANewDayResets) {
    launchToMenu(
        {{"Luckmout2", 0}, {"EndlessChall", 3}, {"button", "0,0,0,1"}, {"Freebag", "2,2,2,2,2,2"}, {"topup", 1}});
    const auto dailyState = [this] {
        return std::tuple(storedNumber("Luckmout2"), storedNumber("EndlessChall"), storedText("button"),
                          storedNumber("topup"), storedNumber("dayend"), isShown("Share"));
    };
    // The planted values differ from those a new day writes, so the relaunch on the same day
    // proves that nothing is reset, and the next one that the reset happens.
    const int today = calendar.dayOfYear();
    relaunchOnDay(today);
    EXPECT_EQ(dailyState(), std::tuple(0, 3, "0,0,0,1", 1, 1, false));

    relaunchOnDay(today + 1);
    EXPECT_EQ(dailyState(), std::tuple(1, 0, "1,1,1,1", 0, 0, true));
    for (const OverseasConfig& offer : context().data.data_overseasConfigs) {
        // Offers that repeat become available again, while the others stay claimed.
        EXPECT_EQ(context().user.getFreebag().at(offer.id), offer.Repeat ? 0 : kFreeOfferClaimed);
    }

    set("topup", topup::kBought);
    // A bought top-up outlives the change of day, unlike the value 1 above, which went back to 0.
    relaunchOnDay(today + 2);
    EXPECT_EQ(storedNumber("topup"), topup::kBought);
}

TEST_F(MenuTest, DailyMissionsStartAfreshOnADayWithoutALoginReward) {
    // Two profiles for which no login reward opens on the new day: the menu stands alone, and the
    // missions must be reset all the same. Missions that do not repeat keep their 1.
    for (const auto& [level, rewardsTaken] : {std::pair{3, 0}, {9, 7}}) {
        launchToMenu({{"level", level}, {"day", rewardsTaken}, {"DayTask", "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"}});
        relaunchOnDay(calendar.dayOfYear());
        EXPECT_THAT(context().user.getDayTask(), testing::Each(1));
        relaunchOnDay(calendar.dayOfYear() + 1);
        EXPECT_THAT(windows(), ElementsAre("Menu"));
        for (const MissionConfig& mission : context().data.data_missionConfigs) {
            EXPECT_EQ(context().user.getDayTask().at(mission.id), mission.Repeat ? 0 : 1) << level;
        }
    }
}

/// Stands in for the HUD.
class FakeGauge final : public Screen, public HeatGauge {
public:
    explicit FakeGauge(ScreenContext& context) : Screen(context, "CUI/game/dialog.json") {}
    // Records the amounts, so that a test can check both how often the gauge was told and by how
    // much.
    void updateNowGunCool(double amount) override { amounts.push_back(amount); }

    std::vector<double> amounts;
};

TEST_F(MenuTest, OwnedGunsCoolEveryTwentySecondsWhateverWindowShows) {
    launchToMenu(
        {{"Lock", "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0"}, {"Cooling", "90,1,50,0,0,0,0,0,0,0,0,0,0,0,0"}, {"Use", 1}});
    GameUIManager& registry = context().windows;
    // The fake takes the place of the game's window and has to be registered before that window is
    // shown.
    registry.registerWindow("CGame", [this] { return std::make_unique<FakeGauge>(context()); });
    registry.hide_window("Menu");
    registry.show_window("CGame");

    const auto heat = [this](int gun) { return context().user.getCooling().at(gun); };
    const double loss = context().data.data_gunConfigs.at(1).superheatCD;
    until([&] { return heat(1) != 90; });
    // Gun 1 loses its full rate, gun 2 stops at 0 instead of going below it, and gun 3 is locked
    // and keeps its 50. Stored heat is whole, hence the cast.
    EXPECT_EQ(std::tuple(heat(1), heat(2), heat(3)), std::tuple(static_cast<int>(90 - loss), 0, 50));
    // Two guns cooled, but the gauge hears once, with the loss of the gun in use.
    EXPECT_THAT(registry.find_window<FakeGauge>("CGame")->amounts, ElementsAre(loss));
    // The heat is captured when the condition is built, so this measures the full gap between two
    // coolings: 20 seconds at 60 frames each.
    EXPECT_EQ(until([&, before = heat(1)] { return heat(1) != before; }), 20 * 60);
}

TEST_F(MenuTest, EachSwitchOfTheDrawerDoesWhatItsCaptionSays) {
    launchToMenu();
    tap("Menu", "Settings");
    wait(0.3);
    const Rect drawer = node("Menu", "Drawer").worldBox();
    EXPECT_TRUE(drawer.x > 0 && drawer.y > 0) << "its frame stands clear of the screen's edges";
    EXPECT_EQ(text("Menu", "MusicRow/Caption"), "Music");
    EXPECT_EQ(text("Menu", "SoundRow/Caption"), "Sound");
    // Both states are read together, so a switch that also moves the other one is caught.
    const auto state = [this] { return std::pair(audio.isMusicPlaying(), context().user.getSoundState()); };
    tap("Menu", "MusicRow/Music");
    EXPECT_EQ(state(), std::pair(false, true));
    tap("Menu", "SoundRow/Sound");
    EXPECT_EQ(state(), std::pair(false, false));

    // The relaunch shows that both settings are stored: one tap brings the music back, while the
    // effects are still off.
    relaunchOnDay(calendar.dayOfYear());
    tap("Menu", "Settings");
    wait(0.3);
    tap("Menu", "MusicRow/Music");
    EXPECT_EQ(state(), std::pair(true, false));

    // The tap lands on the lottery's button, but with the drawer open it must not reach it.
    tap("Menu", "Lottery");
    wait(0.3);
    EXPECT_THAT(windows(), ElementsAre("Menu")) << "a touch beside the drawer only closes it";
    EXPECT_FALSE(isShown("Drawer"));
    EXPECT_TRUE(isShown("Settings"));
}

class HostMusicTest : public MenuFixture {
protected:
    HostMusicTest() : MenuFixture({.bridge = BridgeKind::Scripted}) {}
};

TEST_F(HostMusicTest, AHostThatIsAskedChoosesBetweenTheMusicAndTheEffects) {
    const struct {
        bool musicBefore;
        const char* answer;
        bool music, effects;
    } cases[]{{true, "0", false, true}, {false, "1", true, false}, {true, "3", true, true}};
    for (const auto& [musicBefore, answer, music, effects] : cases) {
        launchWith({{"FirstGame", true}, {"BgSong", musicBefore}, {"Sound", true}});
        // Set after every launch and before the menu opens, since this case covers the host being
        // asked.
        const_cast<TotalData&>(context().data).flags.boff = false;
        // The first reply settles the country; the question about music is answered after the menu
        // has opened.
        reply("1", "US");
        until("Menu");
        EXPECT_THAT(takeRequests(), testing::Contains(ScriptedBridge::Request{"Pay", "music"}));
        while (openRequests() > 0) reply(answer);
        EXPECT_EQ(audio.isMusicPlaying(), music) << answer;
        EXPECT_EQ(context().user.getSoundState(), effects) << answer;
    }
}

TEST_F(MenuTest, TheBackKeyAndTheExitButtonAskBeforeQuitting) {
    launchToMenu();
    back();
    // Cancelling must leave the game running, so that the same prompt can be reached again through
    // the drawer.
    cancelPrompt();
    wait(1);
    EXPECT_FALSE(game().hasQuit());

    tap("Menu", "Settings");
    wait(0.3);
    // It ends the game, as the other eight languages say, so it does not say "Back".
    EXPECT_EQ(text("Menu", "Exit/Caption"), "Quit");
    tap("Menu", "Exit");
    confirmPrompt();
    wait(1);
    EXPECT_TRUE(game().hasQuit());
}

}  // namespace
}  // namespace mg
