/*
 * Claims rewards through their windows and checks that each pays once, whether a second tap, a
 * close, a quit or a crash follows. A test stores a profile with launchToMenu(), claims by
 * tapping, and then reads the labels or the stored values. After crashAndReturn() only what was
 * stored before the crash is left, whereas a plain launch() stands for leaving in good order. The
 * calendar is moved by hand to bring on the next day.
 */
#include "data/TotalData.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "support/EveryLanguage.h"
#include "support/GameTest.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// Long enough after a claim for the login window to close by itself and for a mission row to show
// its next stage.
constexpr double kFlightSeconds = 4.2;

class RewardsTest : public GameTest {
protected:
    using GameTest::GameTest;

    void open(const std::string& menuButton) {
        tap("Menu", menuButton);
        wait(0.7);
    }

    /// Starts the program again after a crash, and waits for the menu.
    void crashAndReturn() {
        kill();
        launch();
        until("Menu");
        wait(1);
    }

    bool visible(const std::string& window, const std::string& path) const { return node(window, path).isShown(); }
    ScrollView& scrollView(const std::string& window) const {
        return dynamic_cast<ScrollView&>(node(window, "ScrollView"));
    }
    std::vector<std::string> listed(const std::string& window) const {
        std::vector<std::string> names;
        // The names keep the order of the row nodes, so a test can check both what is listed and
        // what comes last.
        for (const NodePtr& row : scrollView(window).inner().children()) names.push_back(row->name());
        return names;
    }
};

// The login reward.

TEST_F(RewardsTest, AWeekOfLoginsPaysEachDayOnceAndThenStops) {
    launchToMenu({{"level", 4}, {"Money", 0}, {"Gold", 0}, {"kit", 0}, {"Grenade", 0}});
    for (int day = 1; day <= 7; ++day) {
        // Each round needs a new day and a fresh start, as the reward is offered on entering the
        // menu.
        calendar.setDayOfYear(10 + day);
        crashAndReturn();
        ASSERT_TRUE(shows("CDLPrompt")) << day;
        // Seven cards span six steps, and the list is scrolled to the current one: day 4 gives 3 *
        // 100 / 6 = 50 percent.
        EXPECT_NEAR(scrollView("CDLPrompt").percent().x, (day - 1) * 100 / 6.0, 0.01);
        // Day 3 serves as the sample card: grey once its day has passed, and enlarged to 1.2 on
        // the day itself.
        EXPECT_EQ(node("CDLPrompt", "Day3/Image_icon").isGrey(), day > 3);
        EXPECT_EQ(node("CDLPrompt", "Day3/Panel").scaleX(), day == 3 ? 1.2 : 1);
        tap("CDLPrompt", "Button_75");
        // This tap falls while the first claim is still under way, and must add nothing to the
        // total.
        tap("CDLPrompt", "Button_75");
        EXPECT_TRUE(shows("CDLPrompt"));
        wait(kFlightSeconds);
        EXPECT_THAT(windows(), ElementsAre("Menu"));
    }
    EXPECT_EQ(text("Menu", "Dollars/Value"), "42000");
    calendar.setDayOfYear(30);
    crashAndReturn();
    EXPECT_FALSE(shows("CDLPrompt"));
    EXPECT_EQ(storedNumber("Gold"), 15);
    EXPECT_EQ(storedNumber("Grenade"), 2);
    EXPECT_EQ(storedNumber("kit"), 3);
}

class LoginCardsTest : public RewardsTest, public testing::WithParamInterface<CountryLanguage> {
protected:
    LoginCardsTest() : RewardsTest({.country = std::string(GetParam().country)}) {}
};

TEST_P(LoginCardsTest, NameEachDaysRewardAtFullSize) {
    launchToMenu({{"level", 4}, {"dayend", 0}});
    ASSERT_TRUE(shows("CDLPrompt"));
    for (int day = 1; day <= 7; ++day) {
        const auto& name = dynamic_cast<const Label&>(node("CDLPrompt", "Day" + numberText(day) + "/Label_mony"));
        // A label that had to shrink would have a fitted size below its own, so equal sizes mean
        // that the words fit in this language.
        EXPECT_DOUBLE_EQ(name.fittedFontSize(), name.fontSize()) << name.text();
    }
}

INSTANTIATE_TEST_SUITE_P(Nine, LoginCardsTest, testing::ValuesIn(Text_Language), countryOf);

TEST_F(RewardsTest, TheLoginRewardOpensAtLevelFourAndHoldsALessonBack) {
    launchToMenu({{"level", 3}, {"dayend", 0}});
    EXPECT_THAT(windows(), ElementsAre("Menu"));

    constexpr int kMercenaryLesson = 20;
    launchToMenu({{"level", 4}, {"dayend", 0}});
    EXPECT_THAT(windows(), ElementsAre("Menu", "CDLPrompt"));
    // With a lesson due, the reward still comes first. The guide appears only after the claim has
    // closed the window, and then stays on top of the window that is opened next.
    launchToMenu({{"level", 5}, {"dayend", 0}, {"GuideId", kMercenaryLesson}});
    ASSERT_THAT(windows(), ElementsAre("Menu", "CDLPrompt"));
    tap("CDLPrompt", "Button_75");
    wait(kFlightSeconds);
    EXPECT_THAT(windows(), ElementsAre("Menu", "guide"));
    tap("Menu", "Mercenaries");
    EXPECT_THAT(windows(), ElementsAre("Mercenary", "guide"));
}

TEST_F(RewardsTest, TheLoginRewardRestartsTheMissionsAndCountsADayCutShort) {
    launchToMenu(
        {{"level", 4}, {"Money", 0}, {"day", 3}, {"dayend", 0}, {"DayTask", "10,0,0,0,0,0,0,0,0,7,0,0,0,0,0"}});
    // The new day clears the 10 in the first entry but leaves the 7 in the tenth, so not every
    // mission starts again.
    EXPECT_EQ(storedText("DayTask"), "0,0,0,0,0,0,0,0,0,7,0,0,0,0,0");
    EXPECT_FALSE(visible("Menu", "Missions/Badge"));
    tap("CDLPrompt", "Button_75");
    // The crash comes right after the tap, before the window has closed, yet the day has moved
    // from 3 to 4 and its 10000 are stored.
    crashAndReturn();
    EXPECT_FALSE(shows("CDLPrompt"));
    EXPECT_EQ(storedNumber("Money"), 10000);
    EXPECT_EQ(storedNumber("day"), 4);
}

// The level-up reward.

class LevelUpTest : public RewardsTest {
protected:
    /// Shows the results of a fight that takes a new player to a level, and waits for the first level-up.
    void winUpTo(int level) {
        launchToMenu({{"Money", 0}, {"Gold", 0}, {"kit", 0}, {"level", 1}, {"Experience", 0}, {"passControl", 0}});
        GameDataManager& progress = context().progress;
        progress.setCurrentCheckpoint(2);
        progress.setGameConfigDate(context().data.raid(RaidMode::Story, 2), RaidMode::Story);
        progress.Initers({.health = 100, .outcome = Outcome::Won});
        // Replaces the experience that Initers() left, so that the level reached is known exactly.
        // For level 3 it is the levelExp of levels 1 and 2, plus 1.
        progress.font2 = 1;
        for (int passed = 1; passed < level; ++passed) {
            progress.font2 += context().data.data_levelConfigs.at(passed).levelExp;
        }
        // Kept in the fixture because the tests compare it after launch(), when this progress
        // object is gone.
        pay = progress.getMoney;
        context().windows.hide_show_window();
        context().windows.show_window("CSettlement");
        until("CSJPrompt");
    }

    void showLevel(int level) {
        context().user.setlevel(level);
        context().windows.show_window("CSJPrompt");
    }

    int pay = 0;
};

TEST_F(LevelUpTest, TwoLevelsInOneFightBothPayOnceHoweverTheWindowGoes) {
    // The last exit does nothing, since the launch() that follows it is itself the quit.
    const std::pair<const char*, std::function<void()>> exits[] = {
        {"OK", [this] { tap("CSJPrompt", "Button2"); }},
        {"weapons", [this] { tap("CSJPrompt", "Button1"); }},
        {"hidden", [this] { context().windows.hide_window("CSJPrompt"); }},
        {"quit", [] {}},
    };
    for (const auto& [name, leave] : exits) {
        winUpTo(3);
        // "X 3000" belongs to the second window, the one for level 3. Leaving waits for it, so
        // that both rewards, 2000 and 3000, are due.
        until([this] { return text("CSJPrompt", "Label_mony") == "X 3000"; });
        leave();
        launch();
        EXPECT_EQ(storedNumber("Money"), pay + 2000 + 3000) << name;
        EXPECT_EQ(storedNumber("kit"), 1) << name;
    }
}

TEST_F(LevelUpTest, ACrashWhileItShowsKeepsTheRewardWithTheLevel) {
    winUpTo(2);
    crashAndReturn();
    EXPECT_EQ(storedNumber("level"), 2);
    // Only the 2000 for level 2 is there: the fight's own pay was not booked before the crash,
    // while the level and its reward survive together.
    EXPECT_EQ(storedNumber("Money"), 2000);
    EXPECT_EQ(storedNumber("kit"), 1);
}

TEST_F(LevelUpTest, TheWeaponsButtonBooksResultsThatAreStillCounting) {
    winUpTo(4);
    // Level 2 is as far as the results have got. The button has to bring forward levels 3 and 4
    // with their 3000 and 4000, and the fight's pay as well.
    ASSERT_EQ(storedNumber("level"), 2);
    tap("CSJPrompt", "Button1");
    EXPECT_EQ(text("CWq", "Dollars/Value"), std::to_string(pay + 2000 + 3000 + 4000));
    // Results that were still counting would have time here to open another window over CWq.
    wait(8);
    EXPECT_THAT(windows(), ElementsAre("CWq"));
    tap("CWq", "Back");
    until("Menu");
    launch();
    EXPECT_EQ(storedNumber("level"), 4);
    EXPECT_EQ(storedNumber("Money"), pay + 2000 + 3000 + 4000);
    EXPECT_EQ(storedNumber("passControl"), 1);
}

TEST_F(LevelUpTest, NamesWhatReallyUnlocks) {
    struct Case {
        int level;
        std::string caption;
        std::string gun;
        std::string prop;
    };
    launchToMenu();
    // Level 14 brings no weapon, so the window names the level of the next one, 15. At level 19
    // nothing is left to announce.
    for (const Case& expected : {Case{2, "New Weapon Unlocked", "MP5", "Piercing Rounds"},
                                 {6, "New Weapon Unlocked", "M16", "Squad Patch"},
                                 {7, "New Weapon Unlocked", "FN", ""},
                                 {14, "Next weapon", "LV.15", ""},
                                 {15, "New Weapon Unlocked", "M32", ""},
                                 {18, "New Weapon Unlocked", "AAX", ""},
                                 {19, "All equipment unlocked", "", ""}}) {
        showLevel(expected.level);
        EXPECT_EQ(text("CSJPrompt", "Label_lock"), expected.caption);
        EXPECT_EQ(text("CSJPrompt", "weapon_name"), expected.gun);
        // The prop's label is read only while its icon shows, because the same window is used for
        // one level after another and a hidden label need not be empty.
        EXPECT_EQ(visible("CSJPrompt", "Image_proIcon1") ? text("CSJPrompt", "Label_pro_name") : "", expected.prop);
    }
}

TEST_F(LevelUpTest, ALevelShownAgainPaysNothingMore) {
    launchToMenu({{"Money", 0}});
    for (int round = 0; round < 2; ++round) {
        // The level is shown twice in a row, and twice more after the window was closed: four
        // shows pay 5000 once.
        showLevel(5);
        showLevel(5);
        wait(1);
        tap("CSJPrompt", "Button2");
    }
    EXPECT_EQ(text("Menu", "Dollars/Value"), "5000");
}

// The daily missions.

TEST_F(RewardsTest, AMissionPaysOneStageAClaim) {
    // The 450 covers more than one stage of the first mission, and 250 is half of the 500 that
    // Row2 asks for.
    launchToMenu({{"Money", 0}, {"DayTask", "450,250,0,0,0,0,0,0,0,0,0,0,0,0,0"}});
    open("Missions");
    EXPECT_THAT(listed("CRW"), ElementsAre("Row1", "Row2", "Row3", "Row4"));
    EXPECT_EQ(text("CRW", "Row2/BitmapLabel"), "50%");
    EXPECT_FALSE(visible("CRW", "Row3/BitmapLabel"));

    const Vec2 claim = node("CRW", "Row1/Button_01").worldPosition();
    tap(claim);
    // The same spot again, before the row has moved on to its next stage, so the total has to stay
    // at 500.
    tap(claim);
    wait(kFlightSeconds);
    EXPECT_EQ(text("Menu", "Dollars/Value"), "500");
    EXPECT_EQ(text("CRW", "Row1/Label_1"), "Kill 300 zombies");

    // The second stage pays 2000, although the window closes at once. The third then stands at
    // 75%, as 450 of 600.
    tap(claim);
    tap("CRW", "Button_Clear");
    EXPECT_EQ(text("Menu", "Dollars/Value"), "2500");
    crashAndReturn();
    open("Missions");
    EXPECT_EQ(text("CRW", "Row1/BitmapLabel"), "75%");
    EXPECT_EQ(storedNumber("Money"), 2500);
}

TEST_F(RewardsTest, AMissionThatIsNotOpenYetShowsAPadlockAndOnlyAFinishedOneATick) {
    const auto box = [this](int row) {
        return dynamic_cast<const ImageView&>(node("CRW", "Row" + numberText(row) + "/Image_02")).texturePath();
    };
    // The 6 in the second entry means that the mission has no stage left to claim; the other
    // missions are at 1.
    launchToMenu({{"UnlockDayTask", "1,6,1,1,1,1,1,1,1,1,1,1,1,1,1"}});
    open("Missions");
    EXPECT_THAT(listed("CRW"), ElementsAre("Row1", "Row2", "Row3", "Row4"));
    EXPECT_EQ(box(1), "CUI/game/Button/button15.png") << "open";
    EXPECT_EQ(box(2), "CUI/game/Button/gou.png") << "every stage claimed";
    EXPECT_EQ(box(3), "CUI/game/Button/locked.png") << "opens at checkpoint 4";
    EXPECT_EQ(box(4), "CUI/game/Button/locked.png") << "opens at checkpoint 6";
}

TEST_F(RewardsTest, TheListAndItsSliderFollowEachOtherAndAFinishedMissionLeaves) {
    launchToMenu({{"Gold", 0}, {"CheckpointData", "148,149,150"}, {"Props", "1,0,0,0,0,0,0,0"}});
    open("Missions");
    const auto& slider = dynamic_cast<Slider&>(node("CRW", "Slider_01"));
    drag({400, 100}, {400, 290});
    wait(1);
    // Row3 now stands at 370, the height at which Row1 stands when the list is at its top.
    EXPECT_NEAR(node("CRW", "Row3").worldPosition().y, 370, 0.1);
    EXPECT_EQ(slider.percent(), 18);

    // Now the other way round: the slider is pulled to its end and moves the list, which brings
    // Row15 within reach of the tap.
    drag(slider.worldPosition(), {slider.worldPosition().x, 5});
    wait(1);
    tap("CRW", "Row15/Button_01");
    wait(kFlightSeconds);
    EXPECT_EQ(storedNumber("Gold"), 20);
    EXPECT_NEAR(scrollView("CRW").percent().y, 100, 0.1);
    EXPECT_EQ(slider.percent(), 100);

    tap("CRW", "Button_Clear");
    // On the next opening the paid Row15 has gone, and the list starts at its top again.
    open("Missions");
    EXPECT_EQ(listed("CRW").back(), "Row14");
    EXPECT_NEAR(node("CRW", "Row1").worldPosition().y, 370, 0.1);
}

// The achievements and the service record.

TEST_F(RewardsTest, TheServiceRecordComesFirstAndShowsTheStoredTotals) {
    launchToMenu({{"Gold", 0}});
    open("Achievements");
    EXPECT_EQ(text("CJAchievement", "Hits/Value"), "0(0.00%)");
    EXPECT_EQ(text("CJAchievement", "Panel_1/Experience/Value"), "0/50");
    EXPECT_FALSE(visible("CJAchievement", "CheckBox_01/Badge"));
    tap("CJAchievement", "CheckBox_01");
    // A second tap on the chosen tab must not switch it off, so Panel_2 stays.
    tap("CJAchievement", "CheckBox_01");
    EXPECT_TRUE(visible("CJAchievement", "Panel_2"));
    tap("CJAchievement", "AddGold");
    EXPECT_EQ(text("CJAchievement", "Gold/Value"), "10");
    tap("CJAchievement", "Button_Clear");

    set("achiever", "300,200,100,9,40,5,4,3,2,1");
    open("Achievements");
    EXPECT_FALSE(visible("CJAchievement", "Panel_2"));
    // 200 hits of 300 shots are 66.67%. The headshots are measured against the shots too: 100 of
    // 300 is 33.33%, where 100 of 200 hits would be 50%.
    EXPECT_EQ(text("CJAchievement", "Hits/Value"), "200(66.67%)");
    EXPECT_EQ(text("CJAchievement", "Headshots/Value"), "100(33.33%)");
    EXPECT_EQ(text("CJAchievement", "Kills/Value"), "40");
    // The grades start at the sixth entry with 5, 4, 3, 2, 1, so the fourth grade is the ninth
    // entry, 2.
    EXPECT_EQ(text("CJAchievement", "Grade4/Value"), "2");
    tap("CJAchievement", "Button_03");
    EXPECT_THAT(windows(), ElementsAre("CWq"));
}

TEST_F(RewardsTest, AchievementsLeadFromClaimToClaimAndPayOnceDespiteACrash) {
    launchToMenu({{"Money", 0}, {"killZombies", 49}, {"killboss", 1}});
    open("Achievements");
    tap("CJAchievement", "CheckBox_01");
    // 49 of 50 is just short, so it is Row16, ready to be claimed, that the list brings into view.
    EXPECT_EQ(text("CJAchievement", "Row17/BitmapLabel"), "98%");
    EXPECT_NEAR(node("CJAchievement", "Row16").worldPosition().y, 292, 0.1);
    tap("CJAchievement", "Row16/Button");
    EXPECT_EQ(text("CJAchievement", "CheckBox_01/Badge/Count"), "1");
    EXPECT_EQ(text("CJAchievement", "Dollars/Value"), "500");
    wait(2.5);
    // After the claim the list moves on by itself, until the next row to claim stands where Row16
    // stood.
    EXPECT_NEAR(node("CJAchievement", "Row22").worldPosition().y, 292, 0.1);
    tap("CJAchievement", "Row22/Button");

    crashAndReturn();
    EXPECT_FALSE(visible("Menu", "Achievements/Badge"));
    // 500 from Row16 and 2000 from Row22, the latter stored although the crash follows its tap at
    // once.
    EXPECT_EQ(storedNumber("Money"), 2500);
}

// The free offers.

TEST_F(RewardsTest, EveryOfferPaysOnceAndOnlyTheDailyOnesComeBack) {
    launchToMenu({{"Money", 0}, {"Gold", 0}});
    open("FreeOffers");
    for (const std::string row : {"Row1", "Row2", "Row3", "Row4"}) tap("mFree", row + "/Button_01");
    // Rows 5 and 6 are tapped only after this drag has brought them up.
    drag({400, 100}, {400, 400});
    wait(0.7);
    for (const std::string row : {"Row5", "Row6"}) tap("mFree", row + "/Button_01");
    tap("mFree", "Button_Clear");
    EXPECT_EQ(text("Menu", "Dollars/Value"), "9000");
    EXPECT_EQ(text("Menu", "Gold/Value"), "45");

    wait(1);
    open("FreeOffers");
    // The daily rows stay listed after a claim, but Row2 has no button until the next day.
    EXPECT_THAT(listed("mFree"), ElementsAre("Row2", "Row3"));
    EXPECT_FALSE(visible("mFree", "Row2/Button_01"));

    calendar.setDayOfYear(2);
    crashAndReturn();
    open("FreeOffers");
    tap("mFree", "Row2/Button_01");
    crashAndReturn();
    EXPECT_EQ(storedNumber("Money"), 12000);
    // A claimed row is stored as 2. The new day set rows 2 and 3 back to 0, and only row 2 was
    // claimed again, for the 3000 that make 12000.
    EXPECT_EQ(storedText("Freebag"), "2,2,0,2,2,2");
}

/// The free offers in German, whose rows were once English in every language.
class GermanOffersTest : public RewardsTest {
protected:
    GermanOffersTest() : RewardsTest({.country = "DE"}) {}
};

TEST_F(GermanOffersTest, EachRowSaysInThePlayersLanguageWhatItIsAndHowOftenItPays) {
    launchToMenu();
    open("FreeOffers");
    EXPECT_EQ(text("mFree", "Row1/Label_1"), "Facebook: Gefällt mir");
    // Only the Facebook share and the invitation come back each day; the Twitter share pays once.
    for (const auto& [row, limit] : {std::pair{"Row1", "Nur einmal"},
                                     {"Row2", "Einmal am Tag"},
                                     {"Row3", "Einmal am Tag"},
                                     {"Row4", "Nur einmal"},
                                     {"Row5", "Nur einmal"},
                                     {"Row6", "Nur einmal"}}) {
        EXPECT_EQ(text("mFree", std::string(row) + "/Label_4"), limit) << row;
    }
}

class ScriptedOffersTest : public RewardsTest {
protected:
    ScriptedOffersTest() : RewardsTest({.bridge = BridgeKind::Scripted}) {}

    void SetUp() override {
        // Runs before each test, so the offers are already open. With this bridge a request stays
        // open until the test answers it with reply().
        launchToMenu({{"Money", 0}, {"Gold", 0}});
        open("FreeOffers");
    }
};

TEST_F(ScriptedOffersTest, AFailurePaysNothingAndOnlyAFailedInviteSignsIn) {
    tap("mFree", "Row1/Button_01");
    tap("mFree", "Row2/Button_01");  // The bridge is still busy with the first.
    reply("0");
    EXPECT_THAT(takeRequests(), ElementsAre(Contains("like")));
    tap("mFree", "Row3/Button_01");
    reply("0");
    EXPECT_THAT(takeRequests(), ElementsAre(Contains("friendinvite"), Contains("login")));
    // This answers the login and not the invitation, so its success must not pay anything.
    reply("1");
    EXPECT_EQ(storedNumber("Money") + storedNumber("Gold"), 0);

    tap("mFree", "Row1/Button_01");
    reply("1");
    EXPECT_EQ(storedNumber("Gold"), 15);
}

TEST_F(ScriptedOffersTest, LateAndRepeatedAnswersPayOnce) {
    tap("mFree", "Row3/Button_01");
    tap("mFree", "Row3/Button_01");
    tap("mFree", "Row1/Button_01");
    ASSERT_EQ(openRequests(), 3);
    tap("mFree", "Button_Clear");
    // The first answer arrives after the window has been closed, the others a second later. Both
    // invitations succeed, but together they pay 3000 once, beside the 15 gold of Row1.
    reply("1");
    wait(1);
    reply("1");
    reply("1");
    EXPECT_EQ(text("Menu", "Dollars/Value"), "3000");
    EXPECT_EQ(text("Menu", "Gold/Value"), "15");
    EXPECT_THAT(storedText("Freebag"), StartsWith("2,0,2,0"));
}

}  // namespace
}  // namespace mg
