/*
 * Lets a bot win the first checkpoint before each test, then checks what remains of the win, once
 * after a relaunch and once in the running menu.
 */
#include "MenuFixture.h"
#include "harness/Bot.h"

namespace mg {
namespace {

/// Checkpoint 1 is played through every real window on its way.
class FirstWinTest : public MenuFixture {
protected:
    FirstWinTest() {
        launchToMenu({{"Lock", "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
                      {"bulletNum", "900,0,0,0,0,0,0,0,0,0,0,0,0,0,0"},
                      {"sendLock", "1"}});
        openBriefing(1);
        tap("CTask", "Accept");
        wait(1);
        tap("CGetready", "ImageView_bg/Button_01");
        until("CGame");
        // The bot's play has to bring the fight to its end; the results window is awaited after
        // it.
        Bot(*this).play();
        until("CSettlement");
    }
};

TEST_F(FirstWinTest, ClosingTheProgramOnTheResultsKeepsThePayTheKillsAndTheCheckpoint) {
    // Nothing on the results window is tapped, so rewards and progress must already be stored when
    // it shows. Keeping the same day rules out effects of a new one.
    relaunchOnDay(calendar.dayOfYear());
    EXPECT_GT(storedNumber("Money"), 20000);
    EXPECT_GE(storedNumber("killZombies"), 20);
    EXPECT_THAT(shownCheckpoints(), testing::ElementsAre(2));
}

TEST_F(FirstWinTest, TheMenuMovesOnAndOffersAGun) {
    // The windows are switched directly, which leaves the results without pressing their buttons.
    context().windows.hide_show_window();
    context().windows.show_window("Menu");
    EXPECT_THAT(shownCheckpoints(), testing::ElementsAre(2));
    EXPECT_THAT(windows(), testing::ElementsAre("Menu", "CWQPrompt"));
    EXPECT_EQ(text("CWQPrompt", "BitmapLabel_52"), "M16");
}

}  // namespace
}  // namespace mg
