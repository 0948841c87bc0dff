/*
 * Plays the tutorial and checks that each lesson appears at the right moment, points at its
 * control and lets the player go on. The stored GuideId and GuideIdIndex are the state that the
 * tests turn on: they write them to begin at a lesson, read them to find the hole to tap, and read
 * them again to see the progress. The first fixture holds the helpers for this. A second compares
 * drawn frames with and without the overlay, and a third hooks into obey() to measure each page's
 * control, text and hand in the languages of Text_Language.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "battle/Battle.h"
#include "core/GameWorld.h"
#include "data/TotalData.h"
#include "data/text/Language.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "harness/Bot.h"
#include "harness/RaidShortcut.h"
#include "host/HeadlessDisplay.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/fight/DlgGame.h"
#include "screens/menu/DlgMenu.h"
#include "support/GameTest.h"
#include "support/PatchLight.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

using testing::EndsWith;

class TutorialTest : public GameTest {
protected:
    explicit TutorialTest(const HarnessOptions& options = {}) : GameTest(options) {}

    int currentStep() const { return static_cast<int>(storedNumber("GuideId")); }

    // GuideIdIndex counts pages from 0 while the areas are keyed from 1, so a stored index of 2
    // gives the area of page 3. The current step must be one that has a lesson.
    Rect hole() const {
        const int page = static_cast<int>(storedNumber("GuideIdIndex")) + 1;
        return context().data.data_newHandConfigs.at(currentStep()).area.at(page);
    }

    /// Reads the page for a second and taps its hole.
    void obey() {
        until("guide");
        wait(1);
        onPage();
        // The hole is looked up right before the tap, because the tap can move the stored step and
        // page on. A caller that needs this page's hole must read it before calling obey().
        tap(hole().center());
    }

    /// Looks at a page that is about to be obeyed.
    virtual void onPage() {}

    /// The path of the frontmost control under a point.
    std::string controlAt(Vec2 point) const {
        // A later hit replaces an earlier one, which relies on widgets() listing from back to
        // front. The path is empty when no touchable widget lies under the point. Widgets of the
        // guide are not left out.
        std::string path;
        for (const ShownWidget& shown : widgets()) {
            if (shown.widget->isTouchEnabled() && shown.widget->hitTest(point)) path = shown.path;
        }
        return path;
    }

    // The defaults go in front of the caller's entries, so that an entry for the same key comes
    // later and wins. With {"GuideIdIndex", 2} in more, the profile holds first 0 and then 2 for
    // that key.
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
        // The checkpoint and the outcome must be in place before the menu is shown, since whether
        // a lesson starts there depends on them: lesson 19 shows after a loss at checkpoint 20 but
        // not after a win.
        context().progress.setCurrentCheckpoint(checkpoint);
        context().progress.setisWin(outcome);
        context().windows.show_window("Menu");
    }

    /// Does whatever the screen asks for, as a player who only wants to get on would.
    void playOn() {
        // Takes at most one action per call, so that the caller's loop can check the progress in
        // between. The guide comes first because it holds back touches on the windows below, and
        // pop-ups come before the windows they cover. The menu itself is tapped just at step 10,
        // whose medkit lesson needs a fight at the second checkpoint. When nothing matches, the
        // call has merely let 0.2 seconds pass.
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
        // The window may close or the button may hide during this second, so both are looked at
        // again before the tap. If either is gone nothing is pressed, and the next turn of
        // playOn() decides anew.
        wait(1);
        if (shows(window) && node(window, path).isShown()) tap(window, path);
    }
};

TEST_F(TutorialTest, LeadsANewPlayerFromTheIntroThroughTheMedkit) {
    launch();
    until("firstAmin");
    until("guide", 3000);
    // The first hole spans x 35 to 165 and y 45 to 175 over the menu's Weapons button, so this
    // point lies well outside it.
    tap({600, 300});
    EXPECT_THAT(windows(), testing::ElementsAre("Menu", "guide")) << "a tap beside the hole does nothing";

    int furthest = 1;
    // Step 11 follows the medkit lesson and ends the loop. The turn limit turns a lesson that
    // cannot be passed into a failure instead of an endless run, and furthest catches a step that
    // falls back.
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
    // The medkit lesson comes up at a health of 10, so a higher value shows that the medkit has
    // healed.
    EXPECT_GT(context().battle.scene.fubenHp(), 10);
}

TEST_F(TutorialTest, TheMapsSightLinesKeepStillUnderALesson) {
    launch();
    until("firstAmin");
    until("guide", 3000);
    // The position is taken with the lesson already up and must stay exactly equal. The launch
    // without a lesson at the end is the counter-check: it shows that the arrow does move when
    // nothing holds it.
    const Vec2 resting = node("Menu", "Map/MapPanel/Arrow2").position();
    for (int second = 0; second < 3; ++second) {
        wait(1);
        EXPECT_EQ(node("Menu", "Map/MapPanel/Arrow2").position(), resting);
    }
    launchToMenu();
    EXPECT_NE(node("Menu", "Map/MapPanel/Arrow2").position(), resting) << "the menu without a lesson tours the map";
}

TEST_F(TutorialTest, TheFightsLessonsComeAfterARestartAndAfterAQuit) {
    for (const int step : {6, 7, 9}) {
        // Each round starts the game afresh from a stored step, and the lesson must be on screen
        // when the bot returns.
        launchArmed(step);
        enterRaid(*this, 1);
        Bot(*this).play();
        EXPECT_TRUE(shows("guide")) << step;
        EXPECT_EQ(currentStep(), step);
    }
    // Quitting during lesson 9 stores step 6. The second raid runs in the same process, so it
    // shows that the lesson also returns without a restart.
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

TEST_F(TutorialTest, AFightLeftDuringTheLaterLessonsFallsBackToTheAimingLessonAndOneLeftBeforeItKeepsItsPage) {
    // The case {7, 2, 6, 0} starts at lesson 7 with page index 2 and must come out at lesson 6
    // with index 0. In {6, 1, 6, 1} the fight is left during lesson 6 itself, so step and index
    // stay as they were.
    const struct { int step, page, stepAfter, pageAfter; } cases[] = {{6, 1, 6, 1}, {7, 2, 6, 0}, {9, 1, 6, 0}};
    for (const auto& [step, page, stepAfter, pageAfter] : cases) {
        launchArmed(step, {{"GuideIdIndex", page}});
        enterRaid(*this, 1);
        tap("CGame", "Button_pause");
        wait(1);
        tap("CPause", "Button_01");
        until("Menu");
        EXPECT_EQ(currentStep(), stepAfter) << step;
        EXPECT_EQ(storedNumber("GuideIdIndex"), pageAfter) << step;
    }
}

TEST_F(TutorialTest, TheSliderLessonMovesTheSliderAndResumesTheHud) {
    launchArmed(8);
    enterRaid(*this, 1);
    tap("CGame", "Button_pause");
    until("guide");
    wait(1);
    // The slider's hole spans x 300 to 790, so the drag runs from 545 to 945 and ends beyond the
    // track. The sensitivity must stop at 100 there.
    drag(hole().center(), hole().center() + Vec2{400, 0});
    wait(1);
    EXPECT_EQ(storedNumber("Sensitivity"), 100);
    EXPECT_THAT(windows(), testing::ElementsAre("CGame"));
    EXPECT_FALSE(context().battle.manager.paused());
    // The alarm at this low health appears only if the HUD is being updated again after the pause,
    // which a closed pause window alone would not show.
    context().battle.scene.setFubenHP(20);
    wait(1);
    EXPECT_TRUE(node("CGame", "Button_Medical/Alarm").isShown()) << "the HUD's tick has stopped";
}

TEST_F(TutorialTest, AFingerThatSlidesOffThePauseButtonLeavesNoFightFrozen) {
    // Index 2 is the third page of lesson 7, whose hole lies over the pause button. The drag
    // starts on that button and lifts in the middle of the screen. The pause window must open all
    // the same, or the fight would stand still with nothing to resume it.
    launchArmed(7, {{"GuideIdIndex", 2}});
    enterRaid(*this, 1);
    Bot(*this).play();
    drag(hole().center(), kScreen.center());
    EXPECT_THAT(windows(), testing::ElementsAre("CGame", "CPause", "guide"));
}

TEST_F(TutorialTest, TheHudShowsWhatALessonsControlDidWhileTheLessonHoldsTheFight) {
    // With just 20 rounds stored, nothing is left in reserve when the ammunition page shows, so a
    // reserve above 0 after the tap must come from that tap.
    launchArmed(7, {{"bulletNum", "20,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}});
    enterRaid(*this, 1);
    Bot(*this).play();
    ASSERT_EQ(hole(), (Rect{870, 470, 261, 164}));
    const auto& hud = *context().windows.find_window<DlgGame>("CGame");
    ASSERT_EQ(hud.Bullets(), 0);
    tap(hole().center());
    ASSERT_TRUE(shows("guide"));
    ASSERT_GT(hud.Bullets(), 0);
    // Label_02 shows the reserve behind a slash and Label_01 the other count. Both are compared
    // while the guide is still up, since a HUD that refreshed only once the fight ran on would
    // still show the old numbers here.
    EXPECT_EQ(text("CGame", "Panel/Button_9/ImageView_Bullet001/Label_02"), "/" + numberText(hud.Bullets()));
    EXPECT_EQ(text("CGame", "Panel/Button_9/ImageView_Bullet001/Label_01"), numberText(hud.bullet()));
}

TEST_F(TutorialTest, TheMedkitLessonShowsOnlyToAHurtPlayerAndKeepsThemAliveUntilTheMedkitHeals) {
    // The first checkpoint leaves the player unhurt, so lesson 10 must hold back and stay the
    // current step for a later fight.
    launchArmed(10);
    enterRaid(*this, 1);
    wait(3);
    EXPECT_FALSE(shows("guide")) << "a player at full health is told that they are hurt";
    EXPECT_EQ(currentStep(), 10);

    launchArmed(10);
    enterRaid(*this, 2);
    until("guide");
    EXPECT_EQ(context().battle.scene.fubenHp(), 10);
    // Taken while the lesson is already up. After 60 seconds the clock must read the same and the
    // player must still live, although the fight's phase is Fighting throughout and not a pause.
    const int clock = context().battle.scene.m_fubenTime();
    wait(60);
    ASSERT_FALSE(promptShows()) << "the lesson holds the player's touches, and the fight runs on";
    EXPECT_EQ(context().battle.scene.phase(), FightPhase::Fighting);
    EXPECT_EQ(context().battle.scene.m_fubenTime(), clock) << "the waves come on while the player cannot shoot";
    EXPECT_GT(context().battle.scene.fubenHp(), 0);
    tap(hole().center());
    EXPECT_GT(context().battle.scene.fubenHp(), 50) << "the tap on the spotlit medkit is taken at once";
    EXPECT_EQ(currentStep(), 11);
    EXPECT_FALSE(shows("guide"));
    wait(30);
    EXPECT_LT(context().battle.scene.fubenHp(), 100) << "the player is held alive only while the lesson shows";
}

TEST_F(TutorialTest, TheReviveOverTheMedkitLessonIsSeenWholeAndTheLessonComesAgainOrEndsWithTheFight) {
    for (const bool revived : {true, false}) {
        SCOPED_TRACE(revived);
        launchArmed(10);
        enterRaid(*this, 2);
        until("guide");
        // Only what the lesson does not hold back can end the player while it shows.
        context().battle.scene.setFubenHP(0);
        until([this] { return promptShows(); }, 120);
        // Gives the guide one frame to hide its parts once the prompt is there. The window itself
        // may stay open, so the text and the ring are looked at one by one.
        step();
        EXPECT_FALSE(node("guide", "Panel/Image_57").isShown()) << "the lesson's text under the revive";
        EXPECT_FALSE(node("guide", "Ring").isShown()) << "the lit medkit over the revive's shade";
        if (revived) {
            confirmPrompt();
            wait(1);
            EXPECT_FALSE(shows("guide")) << "the lesson tells a player at full health that they are hurt";
        } else {
            cancelPrompt();
            until("CSettlement");
            EXPECT_FALSE(shows("guide"));
        }
        EXPECT_EQ(currentStep(), 10) << "it comes again in the next fight at the second checkpoint";
    }
    launchArmed(10);
    enterRaid(*this, 2);
    until("guide");
}

TEST_F(TutorialTest, ASpotlightWaitsForItsControlToComeIn) {
    // The frontmost control under the middle of the hole, where it stands.
    const auto controlBox = [this]() -> std::optional<Rect> {
        // The guide is left out because its own widgets lie over the control and could take the
        // hit. The result is empty while no other touchable widget is under the hole.
        std::optional<Rect> box;
        for (const ShownWidget& shown : widgets()) {
            if (shown.window != "guide" && shown.widget->isTouchEnabled() && shown.widget->hitTest(hole().center()))
                box = shown.widget->worldBox();
        }
        return box;
    };
    const struct {
        int lesson, page;
        std::string window, control;
    } cases[] = {
        {2, 1, "CWq", "Upgrade"},   // the unlocked gun's buttons fly in
        {4, 0, "CTask", "Accept"},  // the briefing grows out of the checkpoint
    };
    for (const auto& [lesson, page, window, control] : cases) {
        SCOPED_TRACE(control);
        // Index 1 opens page 2 of lesson 2, the Unlock button, which needs a first gun that is
        // still locked. The zeros replace the value 2 that launchArmed() puts first in Lock. The
        // tap unlocks the gun and leads on to page 3, the Upgrade button.
        launchArmed(lesson, {{"GuideIdIndex", page}, {"Lock", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}, {"sendLock", "0"}});
        if (window == "CWq") {
            tap("Menu", "Weapons");
            until("guide");
            wait(1);
            ASSERT_THAT(controlAt(hole().center()), EndsWith("Unlock"));
            tap(hole().center());
        } else {
            tap("Menu", "Checkpoint1");
            until("guide");
        }
        // Steps frame by frame to catch the first frame in which the outline shows. The hand must
        // stay hidden up to then, and 120 frames without an outline fail the test.
        for (int frame = 0; !node("guide", "Outline").isShown(); ++frame) {
            ASSERT_LT(frame, 120);
            EXPECT_FALSE(node("guide", "Panel/Image_hand").isShown());
            step();
        }
        // The box in the outline's first frame must equal the box two seconds later; a control
        // still flying in would have moved on. The check of the path below also rules out that
        // both boxes are equal just by being empty.
        const std::optional<Rect> shown = controlBox();
        wait(2);
        EXPECT_THAT(controlAt(hole().center()), EndsWith(control));
        EXPECT_EQ(shown, controlBox()) << "the spotlight showed before its control had come to a stop";
    }
}

TEST_F(TutorialTest, AnInterruptedStepOpensOnItsPage) {
    launchToMenu({{"GuideId", 1}});
    for (int page = 0; page < 3; ++page) obey();
    const Rect third = hole();
    // No profile is passed, so the game starts from what the earlier run stored, page index
    // included. The outline must then stand at the hole that was read before the restart.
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
        // The list runs past the end of the lesson it starts with: lesson 13 has its one page over
        // Weapons, and the next three controls belong to lesson 14. Each tap must therefore open
        // the window that holds the next control.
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
    // Either of the two buttons will do here, since which of them the lesson points at is not the
    // point of this check.
    EXPECT_THAT(controlAt(hole().center()), testing::ContainsRegex("/Button_0[12]$"));
}

TEST_F(TutorialTest, EveryHandStaysOnScreenAndAtItsControlAsItBobs) {
    const auto onScreen = [](const Rect& box) {
        return box.x >= 0 && box.y >= 0 && box.right() <= kScreen.width && box.top() <= kScreen.height;
    };
    // How far a point lies outside the area's outline; less than 0 inside it.
    const auto offOutline = [](const Rect& area, Vec2 point) {
        // For the area {612, 67, 80, 80} and the point (700, 100), across is 700 - 692 = 8 and
        // along is -33, so the point lies 8 outside. The area's centre gives -40 both ways.
        const double across = std::max(area.x - point.x, point.x - area.right());
        const double along = std::max(area.y - point.y, point.y - area.top());
        return std::max(across, along);
    };
    launchToMenu();
    for (const NewHandConfig& lesson : context().data.data_newHandConfigs) {
        for (int page = 0; page < lesson.area.size(); ++page) {
            // The step and the page index must be stored before the window is shown, because the
            // guide opens on the stored page. Here page counts from 0, as the stored index does,
            // and the area is looked up with page + 1.
            SCOPED_TRACE(testing::Message() << "lesson " << lesson.id << ", page " << page + 1);
            set("GuideId", lesson.id);
            set("GuideIdIndex", page);
            context().windows.setshow_window("guide", &lesson);
            const Rect& area = lesson.area.at(page + 1);
            for (int frame = 0; frame < 40; ++frame) {
                step();
                for (const char* part : {"Finger", "Palm"}) {
                    ASSERT_TRUE(
                        onScreen(node("guide", std::string("Panel/Image_hand/Picture/Footprint/") + part).worldBox()));
                }
                // The fingertip bobs out from the control's edge and never into the control, whose caption it
                // would cover.
                const double off = offOutline(area, node("guide", "Panel/Image_hand").position());
                // The fingertip may lie from 1 inside the outline to 41 outside it in each of the
                // 40 frames.
                ASSERT_GE(off, -1);
                ASSERT_LE(off, 41);
            }
        }
    }
}

TEST_F(TutorialTest, ALessonWaitsForThePopUpsOverTheMenu) {
    launchArmed(20, {{"level", 4}});
    // The profile starts at level 4 and the level rises while the game runs, which brings up
    // CWQPrompt over the menu. Lesson 20 is due at the same time and must not open until that
    // prompt is closed.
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

TEST_F(TutorialTest, ALessonWhoseGoalIsMetAlreadyHoldsNobody) {
    const struct {
        int step;
        Profile profile;
        int next;
    } cases[] = {
        {1, {}, 3},
        {2, {{"GuideIdIndex", 3}}, 3},
        {3, {{"passControl", 1}}, 6},
        {13, {{"Lock", "2,1,0,0,0,0,0,0,0,0,0,0,0,0,0"}, {"sendLock", "1,2"}}, 15},
        {20, {{"level", 5}, {"MercenaryData", "1,0,0,0,0"}, {"MercenaryIndex", 1}}, 22},
    };
    // The case {13, ..., 15} has the second gun unlocked already, so lessons 13 and 14 are both
    // passed over. The page index must be 0 afterwards even where it was stored as 3, or the next
    // lesson would open in its middle.
    for (const auto& [step, profile, next] : cases) {
        launchArmed(step, profile);
        EXPECT_EQ(currentStep(), next) << step;
        EXPECT_EQ(storedNumber("GuideIdIndex"), 0) << step;
    }
}

TEST_F(TutorialTest, ALessonsTextTakesTwoLinesWhereItWouldOtherwiseTakeThree) {
    const struct {
        int lesson, page, lines;
    } cases[]{{21, 2, 2}, {4, 1, 2}, {7, 1, 2}, {2, 2, 2}, {5, 1, 2}, {14, 1, 1}};
    launchToMenu();
    for (const auto& [lesson, page, lines] : cases) {
        // The pages in this table count from 1, so the stored index is page - 1.
        SCOPED_TRACE(testing::Message() << "lesson " << lesson << ", page " << page);
        set("GuideId", lesson);
        set("GuideIdIndex", page - 1);
        context().windows.setshow_window("guide", &context().data.data_newHandConfigs.at(lesson));
        step();
        const auto& label = dynamic_cast<const Label&>(node("guide", "Panel/Image_57/Label"));
        EXPECT_EQ(label.lineCount(), lines) << label.text();
        EXPECT_LE(node("guide", "Panel/Image_57").worldBox().right(), kScreen.width);
    }
}

TEST_F(TutorialTest, TheLessonAboutALossIsSkippedAfterAWin) {
    // A loss at checkpoint 20 opens lesson 19. After a win there the step must move to 20 with no
    // window shown.
    launchArmed(19);
    comeBackFrom(20, Outcome::Won);
    EXPECT_FALSE(shows("guide"));
    EXPECT_EQ(currentStep(), 20);
}

/// The tutorial as it is drawn.
class DrawnTutorialTest : public TutorialTest {
protected:
    DrawnTutorialTest() : TutorialTest({.draws = true}) {}

    /// The share of a patch's light that the overlay leaves: 1 where it is lit, about 0.4 where it is shaded.
    double lightLeft(const Rect& patch) {
        // Captures the same moment twice, once with the guide and once without, and divides the
        // two sums of light. No step() runs in between, so the overlay alone makes the difference.
        // The guide must be on screen, and it is made visible again before the result is returned.
        const auto light = [&](const Bitmap& frame) { return patchLight(frame, patch); };
        Node* guide = nullptr;
        for (const NodePtr& view : context().world.layers.get_layer_ui()->children()) {
            if (view->name() == "guide") guide = view.get();
        }
        const double lit = light(display().capture(game().engine()));
        guide->setVisible(false);
        const double bare = light(display().capture(game().engine()));
        guide->setVisible(true);
        // Dividing by a nearly black patch would tell nothing about the overlay. A patch of 6 by 6
        // must give more than 1080.
        EXPECT_GT(bare, 30 * patch.width * patch.height) << "too dark to tell";
        return lit / bare;
    }
};

TEST_F(DrawnTutorialTest, ARoundButtonIsLitAsADiscWithItsCountAndNothingBesideIt) {
    launchArmed(10);
    enterRaid(*this, 2);
    until("guide");
    wait(1);
    const Rect hole = this->hole();
    ASSERT_EQ(hole, (Rect{612, 67, 80, 80})) << "the medkit";
    // The patch lies about 54 from the centre (652, 107) while the disc's radius is 40, so it is
    // inside the square hole but outside the disc and must be shaded.
    EXPECT_LT(lightLeft({hole.x, hole.top() - 4, 4, 4}), 0.6) << "the corner beside the round button";
    EXPECT_GT(lightLeft({hole.center().x - 3, hole.center().y - 3, 6, 6}), 0.9) << "the button";
    // This patch is about 47 from the centre and so outside the disc as well. It must be lit all
    // the same, because the count stands there.
    EXPECT_GT(lightLeft({hole.right() - 10, hole.y + 4, 6, 6}), 0.9) << "its count";
}

TEST_F(DrawnTutorialTest, ASquareControlIsLitToItsCorners) {
    launchArmed(7, {{"bulletNum", "20,0,0,0,0,0,0,0,0,0,0,0,0,0,0"}});
    enterRaid(*this, 1);
    Bot(*this).play();
    ASSERT_EQ(hole(), (Rect{870, 470, 261, 164})) << "the ammunition";
    // The patch lies 14 from the left edge and 14 to 20 below the top, inside the rectangle but
    // outside an ellipse that would fit in it. A rounded light would leave it dark.
    EXPECT_GT(lightLeft({hole().x + 14, hole().top() - 20, 6, 6}), 0.9);
}

/// A control that a lesson points at, and the hole that the lesson cuts for it.
struct Spotlit {
    int lesson;
    // Counts from 1, unlike the stored GuideIdIndex.
    int page;
    std::string window;
    std::string control;
    Rect hole;
    bool withParts = true;  ///< Whether what is shown on it counts; a slider's captions stand above its track.
};

/// The tutorial's holes are fixed, so each control must fill its own, in every language.
class TutorialHoles : public TutorialTest, public testing::WithParamInterface<CountryLanguage> {
protected:
    /// How far a control's edge may lie from its hole's: within the highlight drawn round the hole.
    static constexpr double kSlack = 8;

    // The country selects the language under test. Drawing is turned on only when a folder for the
    // pictures is named in the environment, as the measurements need no drawn frames.
    TutorialHoles()
        : TutorialTest(
              {.country = std::string(GetParam().country), .draws = std::getenv("MARROWGATE_SHOTS") != nullptr}) {}

    /// The control and all that is shown on it, at rest: a button that pulses is measured at its own size.
    Rect extent(const Spotlit& spot) const {
        // The scale is set to 1 for the measurement alone. Both factors are kept apart and put
        // back at the end, because this is the live node and the game goes on with it.
        Node& control = node(spot.window, spot.control);
        const Vec2 scale{control.scaleX(), control.scaleY()};
        control.setScale(1);
        std::optional<Rect> box;
        for (const ShownWidget& shown : widgets()) {
            // The added slash keeps siblings out: a control named Button_1 takes in Button_1/Label
            // but not Button_10.
            const bool onIt = spot.withParts && shown.path.starts_with(spot.control + "/");
            if (shown.window != spot.window || (shown.path != spot.control && !onIt)) continue;
            const Rect part = shown.widget->worldBox();
            if (!box) box = part;
            // The right and top edges must be worked out before x and y change, since width and
            // height are taken from them. A box {10, 10, 20, 20} and a part {25, 5, 10, 10} give
            // right 35 and top 30, and so {10, 5, 25, 25}.
            const double right = std::max(box->right(), part.right());
            const double top = std::max(box->top(), part.top());
            box->x = std::min(box->x, part.x);
            box->y = std::min(box->y, part.y);
            box->width = right - box->x;
            box->height = top - box->y;
        }
        control.setScaleX(scale.x);
        control.setScaleY(scale.y);
        if (!box) ADD_FAILURE() << spot.control << " is not on screen";
        return box.value_or(Rect{});
    }

    /// Measures the control of the page on screen, if the table names one.
    void onPage() override {
        const int page = static_cast<int>(storedNumber("GuideIdIndex")) + 1;
        // draws() holds only when the constructor found the variable set, so getenv() does not
        // return null here. The picture is taken before handReach() steps the game on.
        if (draws()) {
            shot(fmt::format("{}/lesson{:02}-{}.{}.png", std::getenv("MARROWGATE_SHOTS"), currentStep(), page,
                             GetParam().code));
        }
        const auto row = std::ranges::find_if(
            kSpotlit, [&](const Spotlit& spot) { return spot.lesson == currentStep() && spot.page == page; });
        SCOPED_TRACE(testing::Message() << "lesson " << currentStep() << ", page " << page << " in "
                                        << GetParam().code);
        // Running through the hand's movement steps the game by 40 frames, so whatever is measured
        // below is seen after those frames. The text and the hand are checked on pages without a
        // row in the table too.
        const std::vector<Rect> reach = handReach();
        readText(page, reach, row == kSpotlit.end() ? nullptr : &*row);
        keepsInSight(row == kSpotlit.end() ? nullptr : &*row, reach, page);
        if (row == kSpotlit.end()) return;
        // The row counts as reached before its hole is compared, so a wrong hole is reported as
        // such and not also as a lesson that was missed.
        seen_.insert(static_cast<std::size_t>(row - kSpotlit.begin()));
        SCOPED_TRACE(row->control);
        ASSERT_EQ(hole(), row->hole);
        const Rect box = extent(*row);
        const Rect& hole = row->hole;
        // The worst of the four edges decides. For the hole {35, 45, 130, 130}, a box {38, 45,
        // 130, 120} is off by 3 on the left, 0 below, 3 on the right and 10 above, and 10 is more
        // than the slack of 8.
        const double off = std::max({std::abs(box.x - hole.x), std::abs(box.y - hole.y),
                                     std::abs(box.right() - hole.right()), std::abs(box.top() - hole.top())});
        EXPECT_LE(off, kSlack) << "in " << GetParam().code << " it spans x " << box.x << " to " << box.right()
                               << " and y " << box.y << " to " << box.top() << ", its hole x " << hole.x << " to "
                               << hole.right() << " and y " << hole.y << " to " << hole.top();
    }

    static bool overlaps(const Rect& a, const Rect& b) {
        // Boxes that merely touch do not overlap: {0, 0, 10, 10} and {10, 0, 5, 5} share an edge,
        // and 10 < 10 is false.
        return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
    }

    // Gives the smallest box round both: {0, 0, 10, 10} and {5, 5, 10, 10} make {0, 0, 15, 15}.
    static Rect joined(const Rect& a, const Rect& b) {
        const double x = std::min(a.x, b.x);
        const double y = std::min(a.y, b.y);
        return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
    }

    /// What the hand's finger and palm cover as it bobs to and fro.
    std::vector<Rect> handReach() {
        const Node& footprint = node("guide", "Panel/Image_hand/Picture/Footprint");
        std::vector<Rect> reach;
        for (int frame = 0; frame < 40; ++frame, step()) {
            // Each part grows a box of its own over the frames. One box round the whole hand would
            // also claim the empty corners beside the finger. The first frame starts the boxes and
            // later frames widen them.
            for (std::size_t part = 0; part < footprint.children().size(); ++part) {
                const Rect box = footprint.children()[part]->worldBox();
                if (reach.size() <= part) reach.push_back(box);
                reach[part] = joined(reach[part], box);
            }
        }
        return reach;
    }

    /// The frontmost widget that a tap at a point would reach, leaving the tutorial aside.
    std::optional<std::size_t> reachedAt(const std::vector<ShownWidget>& shown, Vec2 point) const {
        // Returns a place in the list and not the widget, so that a caller can tell whether a
        // caption stands before or behind what takes the tap. Relies on the list running from back
        // to front.
        std::optional<std::size_t> reached;
        for (std::size_t at = 0; at < shown.size(); ++at) {
            const Widget& widget = *shown[at].widget;
            if (shown[at].window != "guide" && widget.isTouchEnabled() && widget.hitTest(point)) reached = at;
        }
        return reached;
    }

    /// What a page's hand must leave in sight: every control that a tap would reach, and every caption that is not
    /// under a pop-up, besides the page's own control and what is on it; or the controls alone.
    std::vector<std::pair<std::string, Rect>> othersInSight(const Spotlit* spot, bool controlsOnly = false) const {
        const std::vector<ShownWidget> shown = widgets();
        const auto within = [](const std::string& path, const std::string& outer) {
            return path == outer || path.starts_with(outer + "/");
        };
        std::vector<std::pair<std::string, Rect>> others;
        for (std::size_t at = 0; at < shown.size(); ++at) {
            const auto& [window, path, widget] = shown[at];
            if (window == "guide" || !widget->isShown()) continue;
            // Skips the page's control, what is on it, and the containers it lies in, as those
            // surround the spot the hand has to point at. Without a spot nothing is skipped here.
            if (spot != nullptr && window == spot->window &&
                (within(path, spot->control) || within(spot->control, path)))
                continue;
            const Rect box = widget->worldBox();
            // A pop-up's shade takes the touches beside the pop-up, and is no control.
            if (box.width >= kScreen.width && box.height >= kScreen.height) continue;
            const std::optional<std::size_t> reached = reachedAt(shown, box.center());
            const auto* label = dynamic_cast<const Label*>(widget);
            // A caption counts when no touchable widget lies under its centre, or when that widget
            // comes before it in the list. With the caption at 5 and its button at 3 it is in
            // sight; with a pop-up's panel at 9 it is covered.
            const bool caption = label != nullptr && !label->text().empty() && (!reached || *reached < at);
            // A widget is a control here if a tap at its own centre reaches it and nothing in
            // front of it. A scroll view takes touches too, but it holds other widgets and would
            // rule out its whole area.
            const bool control = widget->isTouchEnabled() && reached == at && !dynamic_cast<const ScrollView*>(widget);
            if (control || (caption && !controlsOnly)) others.emplace_back(window + ": " + path, box);
        }
        return others;
    }

    /// The hand covers no control or caption but the one it points at, and nothing that the page speaks of.
    void keepsInSight(const Spotlit* spot, const std::vector<Rect>& hand, int page) const {
        // Starts from the controls and captions, then adds what the page speaks of, which may be a
        // plain picture that othersInSight() does not list.
        std::vector<std::pair<std::string, Rect>> sights = othersInSight(spot);
        if (const auto subjects = kSpokenOf.find({currentStep(), page}); subjects != kSpokenOf.end()) {
            for (const std::string& path : subjects->second.second) {
                sights.emplace_back(path, node(subjects->second.first, path).worldBox());
            }
        }
        for (const auto& [name, box] : sights) {
            EXPECT_FALSE(std::ranges::any_of(hand, [&](const Rect& part) { return overlaps(part, box); }))
                << "the hand covers " << name;
        }
    }

    /// The page's text is whole, on screen, and off its hole, the hand, whatever it speaks of and every control
    /// that a tap would reach.
    void readText(int page, const std::vector<Rect>& hand, const Spotlit* spot) {
        const Node& box = node("guide", "Panel/Image_57");
        // A page may have no text on show, and then there is nothing to keep clear.
        if (!box.isShown()) return;
        const Rect text = box.worldBox();
        EXPECT_TRUE(text.x >= 0 && text.y >= 0 && text.right() <= kScreen.width && text.top() <= kScreen.height);
        EXPECT_FALSE(overlaps(text, hole()));
        // A page listed in kOverControls skips just the check against other controls. Its text
        // must still keep off the hole, the hand and whatever it speaks of.
        const auto controls = kOverControls.contains({currentStep(), page})
                                  ? std::vector<std::pair<std::string, Rect>>()
                                  : othersInSight(spot, true);
        for (const auto& [name, control] : controls) {
            EXPECT_FALSE(overlaps(text, control)) << "the text covers " << name;
        }
        EXPECT_FALSE(std::ranges::any_of(hand, [&](const Rect& part) { return overlaps(text, part); }))
            << "the text covers the hand";
        const auto& label = dynamic_cast<const Label&>(node("guide", "Panel/Image_57/Label"));
        // A fitted size below the label's own would mean that the text had to shrink to fit its
        // box.
        EXPECT_EQ(label.fittedFontSize(), label.fontSize()) << label.text();
        const auto subjects = kSpokenOf.find({currentStep(), page});
        if (subjects == kSpokenOf.end()) return;
        for (const std::string& path : subjects->second.second) {
            EXPECT_FALSE(overlaps(text, node(subjects->second.first, path).worldBox())) << path;
        }
    }

    /// The pages, by lesson and page, whose texts still lie over other controls of their window, which the lesson
    /// keeps from a tap while it shows: the bench's gun list and equip slots, the loadout's armour buttons and the
    /// map's second checkpoint.
    inline static const std::set<std::pair<int, int>> kOverControls{{2, 2},  {2, 3},  {2, 5}, {5, 1},
                                                                    {12, 1}, {14, 2}, {20, 1}};

    /// What a page speaks of besides its control, by lesson and page: a window and paths in it.
    inline static const std::map<std::pair<int, int>, std::pair<std::string, std::vector<std::string>>> kSpokenOf{
        {{2, 1}, {"CWq", {"Bench/Name", "Bench/Model"}}},
        {{2, 2}, {"CWq", {"Buttons/Locked/Notice/Ready/Padlock"}}},
        {{4, 1},
         {"CTask",
          {"Briefing/RaidText/Story", "Briefing/RaidText/Goal", "Briefing/RewardsTitle", "Briefing/Dollars",
           "Briefing/Gold"}}},
        {{5, 1},
         {"CGetready",
          {"Panel/ImageView_bg/ImageView_03/ImageView_04", "Panel/ImageView_bg/ImageView_03/ImageView_05"}}},
        {{8, 1}, {"CPause", {"Panel/Button_01", "Panel/Button_04"}}},
        {{14, 1}, {"CWq", {"Bench/Name", "Bench/Reserve", "Bench/Description"}}},
        {{21, 1}, {"Mercenary", {"Carousel/Card1", "Pages"}}},
        {{21, 2},
         {"Mercenary",
          {"Carousel/Card1/Name", "Carousel/Card1/Sx_Hp/Caption", "Carousel/Card1/Sx_Accurate/Caption",
           "Carousel/Card1/Sx_Rr/Caption", "Carousel/Card1/Sx_Damage/Caption", "Carousel/Card1/Sx_Asb/Caption", "Pages",
           "Button_lvup"}}},
        {{22, 1}, {"CGetready", {"Panel/ImageView_bg/ImageView_02/ImageView_01"}}},
    };

    // Rows are found by lesson and page, and no pair stands twice. One button may have several
    // rows with different holes: Upgrade is 335 wide in lesson 2 and 365 in lesson 12. Each row
    // must also be reached by the walk in EachControlFillsItsHole, so a new row needs a way there.
    inline static const std::vector<Spotlit> kSpotlit{
        {1, 1, "Menu", "Weapons", {35, 45, 130, 130}},
        {2, 1, "CWq", "List/Entries/Gun1/Pick", {20, 385, 307, 135}},
        {2, 2, "CWq", "Buttons/Locked/Unlock", {757, 15, 343, 99}},
        {2, 3, "CWq", "Buttons/Owned/Upgrade", {765, 160, 335, 112}},
        {2, 4, "CWq", "Buttons/Owned/Equip", {760, 83, 348, 80}},
        {2, 5, "CWq", "EquipPanel/Sheet/Slot1/Choose", {320, 134, 172, 75}},
        {2, 6, "CWq", "Back", {5, 542, 130, 100}},
        {3, 1, "Menu", "Map/MapPanel/Checkpoint1", {815, 349, 100, 100}},
        {4, 1, "CTask", "Briefing/Accept", {690, 85, 190, 90}},
        {5, 1, "CGetready", "Panel/ImageView_bg/Button_01", {755, 2, 355, 95}},
        {6, 2, "CGame", "Panel/Button_fire", {891, 75, 160, 160}},
        {7, 1, "CGame", "Panel/Button_9", {870, 470, 261, 164}},
        {7, 2, "CGame", "Panel/Button_change", {1037, 227, 80, 80}},
        {7, 3, "CGame", "Panel/Button_pause", {5, 550, 85, 85}},
        {8, 1, "CPause", "Panel/Slider_01", {300, 225, 490, 80}, false},
        {9, 1, "CGame", "Panel/Button_grenade", {715, 65, 80, 80}},
        {10, 1, "CGame", "Panel/Button_Medical", {612, 67, 80, 80}},
        {11, 1, "Menu", "Weapons", {35, 45, 130, 130}},
        {12, 1, "CWq", "Buttons/Owned/Upgrade", {750, 160, 365, 112}},
        {13, 1, "Menu", "Weapons", {35, 45, 130, 130}},
        {14, 1, "CWq", "List/Entries/Gun2/Pick", {21, 261, 300, 123}},
        {14, 2, "CWq", "Buttons/Locked/Unlock", {757, 5, 343, 109}},
        {14, 3, "CWq", "Buttons/Owned/Equip", {759, 83, 358, 80}},
        {15, 1, "Menu", "Lottery", {968, 398, 130, 130}},
        {16, 1, "Menu", "Weapons", {35, 45, 130, 130}},
        {17, 1, "Menu", "Weapons", {35, 45, 130, 130}},
        {18, 1, "Menu", "Weapons", {35, 45, 130, 130}},
        {19, 1, "Menu", "Weapons", {35, 45, 130, 130}},
        {20, 1, "Menu", "Mercenaries", {25, 222, 130, 130}},
        {21, 1, "Mercenary", "Button_lvup", {90, 2, 340, 95}},
        {21, 2, "Mercenary", "Button_rest", {690, 2, 340, 95}},
        {22, 1, "CGetready", "Panel/ImageView_bg/ImageView_02/Button_02", {735, 120, 181, 80}},
    };
    // The places in kSpotlit of the rows met so far. Each test has a fixture of its own, so each
    // language must reach the whole table by itself.
    std::set<std::size_t> seen_;
};

TEST_P(TutorialHoles, EachControlFillsItsHole) {
    launch();
    until("firstAmin");
    until("guide", 3000);
    // The measuring happens inside playOn(), which calls obey() and so this fixture's onPage()
    // whenever the guide shows.
    for (int turn = 0; currentStep() <= 10; ++turn) {
        ASSERT_LT(turn, 1000) << "stuck at step " << currentStep();
        playOn();
    }

    struct Later {
        int lesson, checkpoint, level, pages;
        Outcome outcome = Outcome::Won;
    };
    // The page count runs on into the following lesson: {20, 21, 5, 3} covers the single page of
    // lesson 20 and both pages of lesson 21. A count that is too low leaves rows unseen, and one
    // that is too high waits for a guide that does not come.
    for (const Later& later : std::vector<Later>{{11, 2, 2, 2},
                                                 {13, 4, 3, 4},
                                                 {15, 7, 3, 1},
                                                 {16, 8, 3, 1},
                                                 {17, 12, 4, 1},
                                                 {18, 15, 4, 1},
                                                 {19, 20, 4, 1, Outcome::Lost},
                                                 {20, 21, 5, 3}}) {
        launchArmed(later.lesson, {{"level", later.level}});
        comeBackFrom(later.checkpoint, later.outcome);
        for (int page = 0; page < later.pages; ++page) obey();
    }
    launchArmed(22, {{"level", 6}, {"CheckpointData", "1,2,3"}, {"Chapter", "1,1,1,1"}});
    tap("Menu", "Checkpoint1");
    until("CTask");
    wait(1);
    tap("CTask", "Accept");
    obey();

    // Without this a lesson that failed to appear would leave its control unmeasured and the test
    // would still pass.
    for (std::size_t row = 0; row < kSpotlit.size(); ++row) {
        EXPECT_TRUE(seen_.contains(row)) << "lesson " << kSpotlit[row].lesson << " was not reached";
    }
}

// The country becomes part of the test's name, so it must be unique among the languages and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Nine, TutorialHoles, testing::ValuesIn(Text_Language),
                         [](const auto& row) { return std::string(row.param.country); });

}  // namespace
}  // namespace mg
