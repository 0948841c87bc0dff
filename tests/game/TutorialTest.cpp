#include "battle/Battle.h"
#include "data/TotalData.h"
#include "engine/widgets/Widget.h"
#include "harness/Bot.h"
#include "harness/RaidShortcut.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/menu/DlgMenu.h"
#include "support/GameTest.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

using testing::EndsWith;

class TutorialTest : public GameTest {
protected:
    int currentStep() const { return static_cast<int>(storedNumber("GuideId")); }

    Rect hole() const {
        const int page = static_cast<int>(storedNumber("GuideIdIndex")) + 1;
        return context().data.data_newHandConfigs.at(currentStep()).area.at(page);
    }

    /// Reads the page for a second and taps its hole.
    void obey() {
        until("guide");
        wait(1);
        tap(hole().center());
    }

    /// The path of the frontmost control under a point.
    std::string controlAt(Vec2 point) const {
        std::string path;
        for (const ShownWidget& shown : widgets()) {
            if (shown.widget->isTouchEnabled() && shown.widget->hitTest(point)) path = shown.path;
        }
        return path;
    }

    void launchArmed(int step, Profile more = {}) {
        more.insert(more.begin(), {{"GuideId", step},
                                   {"GuideIdIndex", 0},
                                   {"Money", 90000},
                                   {"sendLock", "1"},
                                   {"Lock", "2,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
                                   {"bulletNum", "900,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}});
        launchToMenu(more);
    }

    /// Returns to the menu as from a fight at that checkpoint.
    void comeBackFrom(int checkpoint, Outcome outcome) {
        context().progress.setCurrentCheckpoint(checkpoint);
        context().progress.setisWin(outcome);
        context().windows.show_window("Menu");
    }

    /// Does whatever the screen asks for, as a player who only wants to get on would.
    void playOn() {
        wait(0.2);
        if (shows("guide")) return obey();
        if (shows("CSJPrompt")) return press("CSJPrompt", "Button2");
        for (const char* popUp : {"CWQPrompt", "CSCPrompt"}) {
            if (shows(popUp)) return press(popUp, "Button_Clear");
        }
        if (shows("CSettlement")) return press("CSettlement", "Button_01");
        if (shows("CTask")) return press("CTask", "Accept");
        if (shows("CGetready")) return press("CGetready", "ImageView_bg/Button_01");
        if (shows("Menu") && currentStep() == 10) return press("Menu", "Checkpoint2");
        if (shows("CGame")) Bot(*this).play();
    }

    void press(const std::string& window, const std::string& path) {
        wait(1);
        if (shows(window) && node(window, path).isShown()) tap(window, path);
    }
};

TEST_F(TutorialTest, LeadsANewPlayerFromTheIntroThroughTheMedkit) {
    launch();
    until("firstAmin");
    until("guide", 3000);
    tap({600, 300});
    EXPECT_THAT(windows(), testing::ElementsAre("Menu", "guide")) << "a tap beside the hole does nothing";

    int furthest = 1;
    for (int turn = 0; currentStep() <= 10; ++turn) {
        ASSERT_LT(turn, 1000) << "stuck at step " << currentStep() << " in " << testing::PrintToString(windows());
        ASSERT_FALSE(promptShows()) << "at step " << currentStep();
        ASSERT_GE(currentStep(), furthest);
        furthest = currentStep();
        playOn();
    }
    EXPECT_THAT(storedText("Lock"), testing::StartsWith("2,"));
    EXPECT_EQ(storedText("sendLock"), "1");
    EXPECT_EQ(context().battle.scene.fubenID(), 2);
    EXPECT_GT(context().battle.scene.fubenHp(), 10);
}

TEST_F(TutorialTest, TheFightsLessonsComeAfterARestartAndAfterAQuit) {
    for (const int step : {6, 7, 9}) {
        launchArmed(step);
        enterRaid(*this, 1);
        Bot(*this).play();
        EXPECT_TRUE(shows("guide")) << step;
        EXPECT_EQ(currentStep(), step);
    }
    launchArmed(9);
    enterRaid(*this, 1);
    tap("CGame", "Button_pause");
    wait(1);
    tap("CPause", "Button_01");
    until("Menu");
    EXPECT_EQ(currentStep(), 6);
    enterRaid(*this, 1);
    until("guide");
}

TEST_F(TutorialTest, TheSliderLessonMovesTheSliderAndResumesTheHud) {
    launchArmed(8);
    enterRaid(*this, 1);
    tap("CGame", "Button_pause");
    until("guide");
    wait(1);
    drag(hole().center(), hole().center() + Vec2{400, 0});
    wait(1);
    EXPECT_EQ(storedNumber("Sensitivity"), 100);
    EXPECT_THAT(windows(), testing::ElementsAre("CGame"));
    EXPECT_FALSE(context().battle.manager.paused());
    context().battle.scene.setFubenHP(20);
    wait(1);
    EXPECT_TRUE(node("CGame", "Button_Medical/Alarm").isShown()) << "the HUD's tick has stopped";
}

TEST_F(TutorialTest, AFingerThatSlidesOffThePauseButtonLeavesNoFightFrozen) {
    launchArmed(7, {{"GuideIdIndex", 2}});
    enterRaid(*this, 1);
    Bot(*this).play();
    drag(hole().center(), kScreen.center());
    EXPECT_THAT(windows(), testing::ElementsAre("CGame", "CPause", "guide"));
}

TEST_F(TutorialTest, AnInterruptedStepOpensOnItsPage) {
    launchToMenu({{"GuideId", 1}});
    for (int page = 0; page < 3; ++page) obey();
    const Rect third = hole();
    launch();
    until("Menu");
    wait(1);
    tap("Menu", "Weapons");
    until("guide");
    EXPECT_EQ(node("guide", "Outline").position(), third.center());
}

TEST_F(TutorialTest, EachLaterStepLiesOverItsControl) {
    struct Case {
        int step;
        int checkpoint;
        int level;
        std::vector<std::string> controls;  ///< Page by page, on into the step that follows.
        Outcome outcome = Outcome::Won;
    };
    const std::vector<Case> cases{
        {11, 2, 2, {"Weapons", "Upgrade"}},
        {13, 4, 3, {"Weapons", "Gun2/Pick", "Unlock", "Equip"}},
        {15, 7, 3, {"Lottery"}},
        {16, 8, 3, {"Weapons"}},
        {17, 12, 4, {"Weapons"}},
        {18, 15, 4, {"Weapons"}},
        {19, 20, 4, {"Weapons"}, Outcome::Lost},
        {20, 21, 5, {"Mercenaries", "Button_lvup", "Button_rest"}},
    };
    for (const Case& lesson : cases) {
        SCOPED_TRACE(lesson.step);
        launchArmed(lesson.step, {{"level", lesson.level}});
        comeBackFrom(lesson.checkpoint, lesson.outcome);
        for (const std::string& control : lesson.controls) {
            until("guide");
            wait(1);
            EXPECT_THAT(controlAt(hole().center()), EndsWith(control));
            tap(hole().center());
        }
    }

    launchArmed(22, {{"level", 6}});
    tap("Menu", "Checkpoint1");
    until("CTask");
    wait(1);
    tap("CTask", "Accept");
    until("guide");
    wait(1);
    EXPECT_THAT(controlAt(hole().center()), testing::ContainsRegex("/Button_0[12]$"));
}

TEST_F(TutorialTest, EveryHandStaysOnScreenAndAtItsControlAsItBobs) {
    const auto onScreen = [](const Rect& box) {
        return box.x >= 0 && box.y >= 0 && box.right() <= kScreen.width && box.top() <= kScreen.height;
    };
    // How far a point lies outside the area's outline, or inside it.
    const auto offOutline = [](const Rect& area, Vec2 point) {
        const double across = std::max(area.x - point.x, point.x - area.right());
        const double along = std::max(area.y - point.y, point.y - area.top());
        return std::abs(std::max(across, along));
    };
    launchToMenu();
    for (const NewHandConfig& lesson : context().data.data_newHandConfigs) {
        for (int page = 0; page < lesson.area.size(); ++page) {
            SCOPED_TRACE(testing::Message() << "lesson " << lesson.id << ", page " << page + 1);
            set("GuideId", lesson.id);
            set("GuideIdIndex", page);
            context().windows.setshow_window("guide", &lesson);
            const Rect& area = lesson.area.at(page + 1);
            for (int frame = 0; frame < 40; ++frame) {
                step();
                ASSERT_TRUE(onScreen(node("guide", "Panel/Image_hand/Picture").worldBox()));
                ASSERT_LE(offOutline(area, node("guide", "Panel/Image_hand").position()), 21);
            }
        }
    }
}

TEST_F(TutorialTest, ALessonWaitsForThePopUpsOverTheMenu) {
    launchArmed(20, {{"level", 4}});
    context().user.setlevel(5);
    context().windows.find_window<DlgMenu>("Menu")->setWin(Outcome::Won);
    comeBackFrom(1, Outcome::Won);
    EXPECT_THAT(windows(), testing::ElementsAre("Menu", "CWQPrompt"));
    wait(1);
    tap("CWQPrompt", "Button_Clear");
    EXPECT_THAT(windows(), testing::ElementsAre("Menu", "guide"));
    wait(1);
    tap(hole().center());
    EXPECT_THAT(windows(), testing::ElementsAre("Mercenary", "guide"));
}

TEST_F(TutorialTest, TheLessonAboutALossIsSkippedAfterAWin) {
    launchArmed(19);
    comeBackFrom(20, Outcome::Won);
    EXPECT_FALSE(shows("guide"));
    EXPECT_EQ(currentStep(), 20);
}

}  // namespace
}  // namespace mg
