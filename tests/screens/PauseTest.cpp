/*
 * Drives the pause menu of a fight and checks the clock, the settings and the sound around it. The
 * tests start with fight() and pauseFight(), then press the buttons of CPause, of which Button_04
 * lets the fight go on.
 */
#include "engine/widgets/CheckButton.h"
#include "profile/UserManager.h"
#include "support/FightTest.h"

namespace mg {
namespace {

using PauseTest = FightTest;

TEST_F(PauseTest, TheFightStandsStillAndResumesAtOnceWithTheNewSensitivity) {
    fight(1);
    pauseFight();
    wait(3);
    EXPECT_EQ(scene().m_fubenTime(), 0);
    EXPECT_EQ(game().secondFinger(), std::nullopt);

    drag({305, 230}, {900, 230});
    EXPECT_EQ(storedNumber("Sensitivity"), 60) << "stored only when the menu goes";
    tap("CPause", "Button_04");
    EXPECT_FALSE(manager().paused());
    EXPECT_EQ(scene().Sensitivity(), 6);
}

TEST_F(PauseTest, PausingAgainWhileItClosesBringsItBack) {
    fight(1);
    pauseFight();
    tap("CPause", "Button_04");
    // After 0.3 seconds the menu is still closing; the second pause has to bring it back to full
    // opacity.
    wait(0.3);
    pauseFight();
    EXPECT_TRUE(manager().paused());
    EXPECT_EQ(node("CPause", "Panel").parent()->opacity(), 255);
    tap("CPause", "Button_04");
    EXPECT_FALSE(manager().paused());
}

TEST_F(PauseTest, TheSwitchesActAtOnceAndAreRemembered) {
    fight(1);
    pauseFight();
    tap("CPause", "Button_03");
    tap("CPause", "Button_02");
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_FALSE(context().user.getBgSongState());
    EXPECT_FALSE(context().user.getSoundState());

    fight(1);
    pauseFight();
    EXPECT_TRUE(dynamic_cast<CheckButton&>(node("CPause", "Button_02")).isSelected());
    // Throws away what started earlier, so that the exact match below sees only what Button_03
    // starts.
    audio.takeStarted();
    tap("CPause", "Button_03");
    EXPECT_THAT(audio.takeStarted(), testing::ElementsAre("sounds/mainfightSound.mp3"));
}

}  // namespace
}  // namespace mg
