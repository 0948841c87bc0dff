/*
 * Presses a menu button with one finger, lets a prompt or another window open before the finger
 * lifts, and checks that the button under it then opens nothing.
 */
#include "engine/scene/Node.h"
#include "support/GameTest.h"

namespace mg {
namespace {

using testing::ElementsAre;

using TwoFingersTest = GameTest;

TEST_F(TwoFingersTest, AHeldButtonDoesNothingOnceAWindowOrAQuestionLiesOverIt) {
    launchToMenu();
    const Vec2 weapons = node("Menu", "Weapons").worldBox().center();

    down(1, weapons);
    back();
    up(1, weapons);
    EXPECT_THAT(windows(), ElementsAre("Menu"));
    cancelPrompt();
    wait(1);

    down(1, weapons);
    tap("Menu", "Missions");
    up(1, weapons);
    EXPECT_THAT(windows(), ElementsAre("Menu", "CRW"));
}

}  // namespace
}  // namespace mg
