/*
 * Plays through the stage map and checks what it shows against the stored progress.
 * "CheckpointData" holds the next checkpoint of three tracks, and the map derives its visible
 * checkpoints, page name, flags, overlay and camera from it. Tests either start from a prepared
 * profile or advance by win(), which moves one track on by three. Progress is read back from
 * storage, in some tests after a relaunch, to show that it was saved.
 */
#include <tuple>

#include "MenuFixture.h"
#include "data/TotalData.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/widgets/ScrollView.h"
#include "profile/GameDataManager.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class StageMapTest : public MenuFixture {
protected:
    std::string overlay() const { return dynamic_cast<ImageView&>(node("Menu", "Regions")).texturePath(); }
    Vec2 scrolled() const { return dynamic_cast<ScrollView&>(node("Menu", "Map")).percent(); }
    Vec2 placeOf(const std::string& path) const { return node("Menu", path).position(); }

    int flags() const {
        int count = 0;
        // Regions are numbered from 1, and a page has five, so a finished page counts 5.
        for (int region = 1; region <= 5; ++region) count += isShown("Flag" + numberText(region)) ? 1 : 0;
        return count;
    }
};

TEST_F(StageMapTest, ANewPlayerSeesOneCheckpointWhereTheTutorialPointsAt) {
    launchToMenu();
    EXPECT_THAT(shownCheckpoints(), ElementsAre(1));
    EXPECT_EQ(text("Menu", "PageName"), "The Cordon:0/15");
    EXPECT_FALSE(isShown("NextPage") || isShown("PreviousPage"));
    EXPECT_EQ(flags(), 0);
    EXPECT_EQ(placeOf("Bubble"), (placeOf("Checkpoint1") + Vec2{0, 40}));
    // The checkpoint's touch area must cover the whole 100 by 100 square at (815, 349), so a
    // layout change that moves it breaks the match with the tutorial.
    const Rect button = node("Menu", "Checkpoint1").worldBox();
    EXPECT_TRUE(button.contains({815, 349}) && button.contains({915, 449}));
}

TEST_F(StageMapTest, WinsRevealASecondAndAThirdTrackAndALossMovesNothing) {
    launchToMenu();
    openBriefing(1);
    fight(Outcome::Lost);
    returnToMenu();

    // Entry n is what shows after checkpoint n + 1 is won, counting from 0. From tracks 4,5,6,
    // winning 4 gives 7,5,6 and shows {5, 6}; winning 7 later gives 10,8,9 and shows all three.
    // Before the win of 4 only the smallest is shown.
    const std::vector<std::vector<int>> shownAfter{{2}, {3}, {4}, {5, 6}, {6, 7}, {7, 8}, {8, 9, 10}};
    for (int checkpoint = 1; const std::vector<int>& expected : shownAfter) {
        win(checkpoint++);
        ASSERT_EQ(shownCheckpoints(), expected);
    }
    EXPECT_EQ(storedText("CheckpointData"), "10,8,9");
    EXPECT_EQ(storedText("Chapter"), "1,3,1,1");
    EXPECT_THAT(overlay(), EndsWith("/1-2.png"));
    EXPECT_EQ(flags(), 2);

    // Coming back to the menu again must not apply the last win a second time, which would move 10
    // on to 13.
    returnToMenu();
    EXPECT_EQ(storedText("CheckpointData"), "10,8,9") << "a win counts once";
}

TEST_F(StageMapTest, ATrackThatRunsAheadWaitsUntilThePageTurns) {
    // Checkpoint 16 lies on the next page, so it stays hidden while 14 and 15 are open. Winning
    // those two moves their tracks to 18 and 17, and the page turns.
    launchToMenu({{"CheckpointData", "16,14,15"}});
    EXPECT_THAT(shownCheckpoints(), ElementsAre(14, 15));
    EXPECT_THAT(text("Menu", "PageName"), EndsWith(":13/15"));
    win(15);
    win(14);
    EXPECT_THAT(shownCheckpoints(), ElementsAre(16, 17, 18));
    EXPECT_EQ(storedText("Chapter"), "2,1,1,1");
}

TEST_F(StageMapTest, PagesBetweenTheFirstPageAndTheFurthest) {
    // The player stands on page 3, so two steps back reach the first page, where the previous
    // button has to vanish.
    launchToMenu({{"CheckpointData", "34,35,33"}, {"Chapter", "3,1,1,1"}});
    const std::string furthest = text("Menu", "PageName");
    EXPECT_FALSE(isShown("NextPage"));
    tap("Menu", "PreviousPage");
    EXPECT_TRUE(isShown("NextPage"));
    tap("Menu", "PreviousPage");
    EXPECT_EQ(text("Menu", "PageName"), "The Cordon:15/15");
    EXPECT_FALSE(isShown("PreviousPage") || isShown("Bubble"));
    EXPECT_THAT(shownCheckpoints(), IsEmpty());
    EXPECT_THAT(overlay(), EndsWith("/00.png"));
    EXPECT_EQ(flags(), 5);

    tap("Menu", "NextPage");
    tap("Menu", "NextPage");
    EXPECT_EQ(text("Menu", "PageName"), furthest);
    EXPECT_THAT(shownCheckpoints(), ElementsAre(33, 34, 35));
    EXPECT_TRUE(isShown("Bubble"));
}

TEST_F(StageMapTest, AFinishedPageShowsEachFlagClearOfTheControlsAtItsRegionsView) {
    launchToMenu({{"CheckpointData", "34,35,33"}, {"Chapter", "3,1,1,1"}});
    // The profile opens on page 3 and each tap goes back one page, so the order 2, 1 must match
    // the taps.
    for (const int page : {2, 1}) {
        tap("Menu", "PreviousPage");
        wait(1.5);
        const MapConfig& config = context().data.data_mapConfigs.at(page);
        for (int region = 1; region <= MapConfig::kRegions; ++region) {
            SCOPED_TRACE("page " + numberText(page) + ", flag " + numberText(region));
            // Scrolling to the region's own camera position tests the flag in the view the player
            // gets for that region.
            dynamic_cast<ScrollView&>(node("Menu", "Map")).scrollToPercentBothDirection(config.camera.at(region), 0);
            wait(0.1);
            const Rect flag = node("Menu", "Map/MapPanel/Regions/Flag" + numberText(region)).worldBox();
            // Two opposite corners inside the screen mean that the whole box is inside.
            EXPECT_TRUE(Rect::of(kScreen).contains({flag.x, flag.y}) &&
                        Rect::of(kScreen).contains({flag.right(), flag.top()}));
            for (const ShownWidget& shown : widgets()) {
                // Widgets under "Map" belong to the map itself, and those that take no touch
                // cannot get in a flag's way as controls.
                if (shown.window != "Menu" || shown.path.starts_with("Map") || !shown.widget->isTouchEnabled())
                    continue;
                const Rect control = shown.widget->worldBox();
                // Two boxes overlap only if they do so on both axes. The strict comparisons let
                // edges that merely touch pass.
                EXPECT_FALSE(flag.x < control.right() && control.x < flag.right() && flag.y < control.top() &&
                             control.y < flag.top())
                    << "under " << shown.path;
            }
        }
    }
}

TEST_F(StageMapTest, TheLastPageLooksFinishedEarlyAndEndsWithoutButtons) {
    launchToMenu({{"CheckpointData", "148,149,150"}, {"Chapter", "10,4,1,1"}});
    EXPECT_THAT(overlay(), EndsWith("/00.png"));
    EXPECT_THAT(shownCheckpoints(), ElementsAre(148, 149, 150));
    // The wins are out of order on purpose: each moves its own track past 150, and the relaunch
    // shows that 151,152,153 is stored although no such checkpoints are shown.
    for (const int checkpoint : {149, 148, 150}) win(checkpoint);
    EXPECT_THAT(shownCheckpoints(), IsEmpty());
    EXPECT_FALSE(isShown("Bubble"));
    relaunchOnDay(calendar.dayOfYear());
    EXPECT_EQ(storedText("CheckpointData"), "151,152,153");
}

TEST_F(StageMapTest, TheMapBringsEveryCheckpointUnderTheFingerInItsTurn) {
    launchToMenu();
    for (int checkpoint = 1; checkpoint <= kCheckpointCount; ++checkpoint) {
        // The smallest open checkpoint must be the next in order. The assertion stops the run at
        // the first gap, since later wins would build on a wrong state.
        ASSERT_EQ(shownCheckpoints().front(), checkpoint);
        win(checkpoint);
    }
    EXPECT_EQ(storedText("Chapter"), "10,6,1,1");
}

TEST_F(StageMapTest, ATrackThatRunsAheadOpensClearOfTheSideButtons) {
    // The first view is that of the smallest checkpoint, at the far end of the page from the one ahead.
    for (const auto& [tracks, chapter, ahead] :
         {std::tuple{"28,17,18", "2,1,1,1", 28}, {"88,77,78", "6,1,1,1", 88}, {"43,32,33", "3,1,1,1", 43}}) {
        launchToMenu({{"level", 20}, {"CheckpointData", tracks}, {"Chapter", chapter}});
        // The touch goes to a point on the screen instead of a named widget, so it tests what
        // really lies there in the opening view.
        tap(node("Menu", "Checkpoint" + numberText(ahead)).worldBox().center());
        wait(1);
        EXPECT_TRUE(shows("CTask")) << ahead;
        EXPECT_EQ(context().progress.getCurrentCheckpoint(), ahead);
    }
}

TEST_F(StageMapTest, TheTourVisitsEachOpenCheckpointAndReturnsToTheFirst) {
    launchToMenu({{"CheckpointData", "13,5,9"}});
    const std::pair<int, Vec2> stops[]{{5, {100, 100}}, {9, {50, 50}}, {13, {0, 0}}};
    // The short wait puts each sample just inside a stop: at 0.1, 1.6 and 3.1 seconds. By 4.6 the
    // camera is back at the view of checkpoint 5. Stops go in ascending order, not in the stored
    // order 13,5,9.
    wait(0.1);
    for (const auto& [checkpoint, camera] : stops) {
        EXPECT_EQ(placeOf("Arrow2"), placeOf("Checkpoint" + numberText(checkpoint)));
        EXPECT_EQ(scrolled(), camera);
        wait(1.5);
    }
    EXPECT_EQ(scrolled(), (Vec2{100, 100}));
}

TEST_F(StageMapTest, EachKindOfRaidHasItsMarkerAndEachOpensItsBriefing) {
    launchToMenu({{"CheckpointData", "10,11,12"}});
    for (const auto& [checkpoint, look] : {std::pair{10, "red_02"}, {11, "greed_02"}, {12, "yellow_02"}}) {
        openBriefing(checkpoint);
        EXPECT_TRUE(node("CTask", "RaidText").isShown());
        const Node& marker = node("Menu", "Checkpoint" + numberText(checkpoint) + "/Marker");
        EXPECT_EQ(dynamic_cast<const ArmatureNode&>(marker).currentAnimation(), look);
        tap("CTask", "Back");
    }
}

TEST_F(StageMapTest, ASecondFingerCannotChooseAnotherCheckpoint) {
    launchToMenu({{"CheckpointData", "10,8,9"}});
    const Vec2 other = node("Menu", "Checkpoint9").worldPosition();
    // The second finger is already resting on checkpoint 9 when 8 is tapped and lifts only
    // afterwards, so neither its press nor its release may replace the choice.
    down(2, other);
    tap("Menu", "Checkpoint8");
    up(2, other);
    EXPECT_EQ(context().progress.getCurrentCheckpoint(), 8);
}

TEST_F(StageMapTest, ABriefingCutShortDoesNotBlockTheMap) {
    launchToMenu();
    tap("Menu", "Checkpoint1");
    // The menu goes away before the tapped briefing has opened. That opening must be dropped,
    // neither appearing over the menu later nor keeping the next tap from working.
    context().windows.hide_window("Menu");
    wait(1);

    context().windows.show_window("Menu");
    wait(1);
    EXPECT_THAT(windows(), ElementsAre("Menu"));
    openBriefing(1);
    EXPECT_TRUE(node("CTask", "Accept").isShown());
}

TEST_F(StageMapTest, ClosingTheProgramOnTheResultsKeepsTheKillsAndOnlyAWonCheckpoint) {
    for (const auto& [outcome, tracks] : {std::pair{Outcome::Lost, "1,2,3"}, {Outcome::Won, "4,2,3"}}) {
        launchToMenu({{"killZombies", 5}});
        openBriefing(1);
        fight(outcome);
        // The relaunch comes straight from the results, without a return to the menu. Kills are
        // added to the total after either outcome, 5 + 20 = 25, while only a win moves the first
        // track from 1 to 4.
        context().progress.setkillZombies(20);
        relaunchOnDay(calendar.dayOfYear());
        EXPECT_EQ(storedText("CheckpointData"), tracks);
        EXPECT_EQ(storedNumber("killZombies"), 25);
    }
}

}  // namespace
}  // namespace mg
