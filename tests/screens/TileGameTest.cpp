/*
 * Plays the tile game through its windows: a test plants a board, level, score and diamond
 * balance, relaunches, resumes, taps cells, then reads labels, windows and stored values. Cells
 * are {column, row}, counted from 1 at the bottom left, while boards are written with the top row
 * first. The grid in the game's model and the Star widgets on screen are read separately, so that
 * a test can prove they agree. Timing matters throughout, because taps made while tiles are moving
 * are expected to do nothing.
 */
#include "engine/base/NumberText.h"
#include "profile/UserManager.h"
#include "screens/TileBoards.h"
#include "screens/tiles/DlgTilePlay.h"
#include "screens/tiles/Star.h"
#include "support/GameTest.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;
using Rows = std::vector<std::string>;

class TileGameTest : public GameTest {
protected:
    TileGameTest() : GameTest({.tileGame = true}) {}

    void open(int diamonds = 20) {
        launchWith({{"TileDiamonds", diamonds}, {"GuideId", 23}});
        until("mainUI");
    }

    void relaunchAndResume() {
        launch();
        until("mainUI");
        tap("mainUI", "Resume");
    }

    /// Plays on from a saved board, which has arrived when this returns.
    void resume(const Rows& rows, int level = 1, int score = 0, int diamonds = 20) {
        open(diamonds);
        // The saved game has to be written between two launches: the first one provides the
        // profile to write to, and the second one reads it back behind the Resume button.
        user().setLastGameData({boardOf(rows).colours(), level, score});
        relaunchAndResume();
        wait(1.1);
    }

    UserManager& user() const { return context().user; }
    // Usable while the Game window exists, since the result of the lookup is dereferenced at once.
    TileGame& tiles() const { return context().windows.find_window<DlgTilePlay>("Game")->tileGame(); }
    int diamonds() const { return user().GetintOneceDataFKey(); }
    // The cell's centre is in the board's own coordinates, so it goes through the board's world
    // transform before it can be tapped.
    void tapCell(Cell cell) { tap(node("Game", "Board").toWorld().apply(TileGrid::centreOf(cell))); }
    void untilInput() {
        until([this] { return tiles().takesInput(); });
    }

    std::vector<const Star*> stars() const {
        std::vector<const Star*> found;
        for (const ShownWidget& shown : widgets()) {
            if (const auto* star = dynamic_cast<const Star*>(shown.widget)) found.push_back(star);
        }
        return found;
    }

    /// The board as its tiles show it.
    List<int> shownBoard() const {
        TileGrid grid;
        // A star outside the grid has no cell, and value() then throws, which fails the test.
        for (const Star* star : stars()) grid.set(TileGrid::cellAt(star->position()).value(), star->getType());
        // Two stars in one cell overwrite each other in the grid, so the grid would count fewer
        // tiles than there are widgets.
        EXPECT_EQ(grid.tiles().size(), stars().size()) << "tiles lie on each other";
        return grid.colours();
    }

    void expectBoard(const Rows& rows) {
        // One second lets popping, falling and closing finish; the widgets could not match the
        // settled grid earlier.
        wait(1);
        EXPECT_EQ(tiles().grid().colours(), boardOf(rows).colours());
        EXPECT_EQ(shownBoard(), boardOf(rows).colours());
    }

    void missLevel(int diamonds) {
        // Popping the two 1s gives 100 + 20 = 120 and leaves one tile, which brings a bonus of
        // 1995. The resulting 2115 is short of level 3's target of 3900, so the prompt appears.
        resume({"112"}, 3, 100, diamonds);
        tapCell({1, 1});
        until("mbad");
        wait(0.5);
    }
};

TEST_F(TileGameTest, ANewGameIsPlayedThroughItsFirstLevel) {
    open();
    EXPECT_THAT(windows(), ElementsAre("mainUI"));
    EXPECT_FALSE(node("mainUI", "Resume").isShown());
    tap("mainUI", "Fresh/New");
    until([this] { return !stars().empty(); });
    // This tap comes while the stars are still arriving. It has to be ignored, so all 100 tiles
    // remain.
    tapCell(tiles().grid().largestGroup().front());
    EXPECT_THAT(tiles().grid().tiles(), SizeIs(100)) << "the board has not arrived";

    untilInput();
    // Each pass removes a group of at least two tiles, so the loop ends. The assertion stops the
    // test at the first pass where the screen and the grid differ.
    while (!tiles().grid().isOver()) {
        ASSERT_EQ(shownBoard(), tiles().grid().colours());
        tapCell(tiles().grid().largestGroup().front());
        wait(1);
    }
    untilInput();
    EXPECT_EQ(text("Game", "Level/Title"), "Level 2");
    EXPECT_EQ(text("Game", "Score"), numberText(user().getHighestScore()));
    EXPECT_THAT(stars(), SizeIs(100));
    EXPECT_EQ(user().getIsShowTips(), 3);
    EXPECT_THAT(audio.takeStarted(), Contains("sounds/pop.ogg"));
}

TEST_F(TileGameTest, AGroupPopsButNoLoneTileNorAnythingWhileTilesFall) {
    resume({"2...", "1144", "3155"});
    // The 3 at {1, 1} is a lone tile and stays. The tap on {2, 1} pops three 1s for 5 * 3 * 3 = 45
    // points, and the tap on the 5s comes too early to count. The 2 then falls onto the 3, and the
    // emptied second column closes.
    tapCell({1, 1});
    tapCell({2, 1});
    tapCell({3, 1});
    expectBoard({"244", "355"});
    EXPECT_EQ(text("Game", "Score"), "45");
}

TEST_F(TileGameTest, AScoreExactlyAtTheTargetPasses) {
    // 280 + 20 for the pair + 2000 for an empty board makes exactly 2300.
    resume({"11"}, 2, 280);
    tapCell({1, 1});
    untilInput();
    EXPECT_EQ(user().getHighestScore(), 2300);
    EXPECT_EQ(text("Game", "Target"), "3900");
}

TEST_F(TileGameTest, TheLargestGroupBreathesAfterEightIdleSeconds) {
    resume({"11222"});
    const auto breathing = [this] { return std::ranges::count_if(stars(), &Star::hasActions); };
    // The tap hits an empty cell, so the board keeps its three 2s as the largest group, and those
    // three stars are the ones that breathe.
    tapCell({9, 9});
    wait(7);
    EXPECT_EQ(breathing(), 0);
    wait(1);
    EXPECT_EQ(breathing(), 3);
}

TEST_F(TileGameTest, ContinuingCostsFiveDiamondsOnceThePromptHasClosed) {
    missLevel(5);
    EXPECT_EQ(text("mbad", "bad_Label_03"), "5");
    wait(7);
    EXPECT_EQ(text("mbad", "bad_Label_03"), "0");
    tap("mbad", "bad_Button_Catch");
    // Leaving must have no effect while the prompt closes: the test goes on to find the game at
    // level 3, and the five diamonds are not yet taken.
    tap("Game", "Leave");
    EXPECT_EQ(diamonds(), 5);
    wait(0.7);
    EXPECT_EQ(text("Game", "Score"), "100") << "the intro shows another score than the one played from";

    untilInput();
    EXPECT_EQ(text("Game", "Diamonds/Value"), "0");
    EXPECT_EQ(text("Game", "Level/Title"), "Level 3");
    // The replay starts from the level's opening score of 100, not from the 120 or 2115 reached in
    // the failed attempt, which also sets no high score.
    EXPECT_EQ(text("Game", "Score"), "100");
    EXPECT_THAT(stars(), SizeIs(100));
    EXPECT_EQ(user().getHighestScore(), 0);
}

TEST_F(TileGameTest, WithTooFewDiamondsThePromptLeadsToTheShop) {
    missLevel(4);
    tap("mbad", "bad_Button_Catch");
    EXPECT_THAT(windows(), ElementsAre("Game", "mbad", "mPlayBuy"));
    user().setMoney(2500);
    tap("mPlayBuy", "Pack1/Buy");
    // The first purchase turns 2500 dollars into 500 and 4 diamonds into 14. The second cannot be
    // paid for and raises the prompt that is confirmed below.
    tap("mPlayBuy", "Pack1/Buy");
    EXPECT_EQ(diamonds(), 14);
    EXPECT_EQ(user().getMoney(), 500);

    confirmPrompt();
    wait(1);
    EXPECT_GT(user().getMoney(), 500);
    EXPECT_EQ(text("mPlayBuy", "Dollars/Value"), numberText(user().getMoney()));
    back();
    EXPECT_THAT(windows(), ElementsAre("Game", "mbad"));
    EXPECT_EQ(text("mbad", "Diamonds/Value"), "14");
}

TEST_F(TileGameTest, ThePromptReplacesAShopOpenedWhileTheLevelEnds) {
    // No two tiles match, so the level is over from the start and the shop is opened in the time
    // before the prompt.
    resume({"12"}, 3);
    tap("Game", "Diamonds/Add");
    ASSERT_TRUE(shows("mPlayBuy"));
    until("mbad");
    EXPECT_THAT(windows(), ElementsAre("Game", "mbad"));
}

TEST_F(TileGameTest, GivingUpAndResumingNeverAddsTheBonusTwice) {
    missLevel(20);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(text("Game", "Score"), "2115");
        tap("mbad", "bad_Button_Clear");
        until("Menu");
        // The score is stored without the bonus. Each resume finds the same single tile and adds
        // 1995 again, giving 2115 both times; a stored 2115 would grow to 4110 in the second
        // round.
        EXPECT_EQ(storedNumber("TileScore"), 120);
        relaunchAndResume();
        until("mbad");
        wait(0.5);
    }
}

TEST_F(TileGameTest, LeavingInTheMiddleOfAPopSavesASettledBoard) {
    resume({"2...", "1144", "3155"}, 4, 700);
    tapCell({2, 1});
    // Leaving directly after the tap means that the save cannot rely on the animation having
    // ended: the board must be stored as settled and the score as 700 + 45.
    tap("Game", "Leave");
    EXPECT_TRUE(shows("Menu"));
    EXPECT_FALSE(shows("Game"));

    relaunchAndResume();
    expectBoard({"244", "355"});
    EXPECT_EQ(text("Game", "Level/Title"), "Level 4");
    EXPECT_EQ(text("Game", "Score"), "745");
}

TEST_F(TileGameTest, QuittingBetweenTwoLevelsSavesTheNextOne) {
    resume({"11"});
    tapCell({1, 1});
    // The high score changes as soon as the level is won, before the next board takes input.
    // Relaunching at that moment must find level 2 with 20 + 2000 points.
    until([this] { return user().getHighestScore() > 0; });
    relaunchAndResume();
    untilInput();
    EXPECT_EQ(text("Game", "Level/Title"), "Level 2");
    EXPECT_EQ(text("Game", "Score"), "2020");
    EXPECT_THAT(stars(), SizeIs(100));
}

TEST_F(TileGameTest, TheBombTakesASquareAndIsPaidOnlyWhenItGoesOff) {
    resume({"1234", "2344", "3451.2"});
    tap("Game", "bomb");
    // The square around {6, 1} holds that one tile alone, and the bomb stays armed. The tap on the
    // empty {9, 9} then disarms it without a charge.
    tapCell({6, 1});
    EXPECT_EQ(tiles().armedSkill(), TileSkill::Bomb);
    tapCell({9, 9});
    EXPECT_EQ(tiles().armedSkill(), TileSkill::None);
    EXPECT_EQ(diamonds(), 20);

    tap("Game", "bomb");
    // Nine tiles go at once and score as a group, 5 * 9 * 9 = 405. What remains of the fourth
    // column and the lone 2 close up to the left.
    tapCell({2, 2});
    expectBoard({"4.", "4.", "12"});
    EXPECT_EQ(text("Game", "Score"), "405");
    EXPECT_EQ(text("Game", "Diamonds/Value"), "15");
    EXPECT_THAT(audio.takeStarted(), Contains("sounds/Props_Bomb.ogg"));
}

TEST_F(TileGameTest, ThePaintColoursTheChosenTileAndCanEndTheLevel) {
    resume({"113"});
    tap("Game", "paint");
    tapCell({1, 1});
    // Choice6 neither paints nor charges. After the paint is armed again, changeStarType has no
    // chosen tile to work on and must change nothing either.
    tap("Game", "Choice6");
    tap("Game", "paint");
    tiles().changeStarType(4);
    expectBoard({"113"});
    EXPECT_EQ(diamonds(), 20);

    tapCell({1, 1});
    // The later tap replaces the earlier choice, so the second tile becomes a 5 and the first
    // stays a 1.
    tapCell({2, 1});
    tap("Game", "Choice5");
    EXPECT_EQ(shownBoard(), boardOf({"153"}).colours());
    EXPECT_EQ(diamonds(), 15);
    EXPECT_FALSE(node("Game", "Palette").isShown());
    untilInput();
    // 153 has no group left, which ends the level: three tiles remain, for 2000 - 15 = 1985
    // points.
    EXPECT_EQ(user().getHighestScore(), 1985);
}

TEST_F(TileGameTest, TheRainbowRecoloursEveryTileButNeedsInputAndDiamonds) {
    resume({"1111111111", "1111111111", "2211111111"}, 1, 0, 9);
    tapCell({1, 1});
    // The two 2s are still popping, so the rainbow is refused and the nine diamonds stay. The same
    // tap a second later costs five.
    tap("Game", "rainbow");
    EXPECT_EQ(diamonds(), 9);

    wait(1);
    tap("Game", "rainbow");
    EXPECT_EQ(diamonds(), 4);
    EXPECT_THAT(shownBoard(), testing::IsSupersetOf({1, 2, 3, 4, 5}));
    EXPECT_EQ(shownBoard(), tiles().grid().colours());
    EXPECT_THAT(stars(), SizeIs(28));

    // Four diamonds are too few for a skill, whether it is requested by a direct call or by its
    // button; nothing is armed and the shop opens.
    tiles().setSkillType(TileSkill::Rainbow);
    tap("Game", "bomb");
    EXPECT_EQ(tiles().armedSkill(), TileSkill::None);
    EXPECT_EQ(diamonds(), 4);
    EXPECT_TRUE(shows("mPlayBuy"));
}

}  // namespace
}  // namespace mg
