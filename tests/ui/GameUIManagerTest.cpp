/*
 * Checks how the window registry opens, closes and stacks windows, and which of them a touch or
 * the back key reaches. Closing takes time: hide_window starts a wait, and its callback runs only
 * when that wait has run out. The first two cases act inside this stretch and count taps on
 * windows that cover the screen; the others cover missing names, blocked back keys and the click
 * sound.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "profile/UserManager.h"
#include "ui/TestWindow.h"

namespace mg {
namespace {

using testing::ElementsAre;
using GameUIManagerTest = WindowFixture;

TEST_F(GameUIManagerTest, AShowDuringTheClosingWaitKeepsTheWindowAndPutsItOnTop) {
    TestWindow& weapons = open("weapons");
    registry().hide_window("weapons", [] { ADD_FAILURE() << "the close was cancelled"; });
    const TestWindow& menu = open("menu");
    wait(0.3);
    // The menu was opened later and would lie on top. Showing "weapons" again must cancel its
    // close and also move it to the end of the list, where it takes the tap.
    registry().show_window("weapons");
    wait(2);
    tap({100, 100});
    EXPECT_THAT(windows(), ElementsAre("menu", "weapons"));
    EXPECT_EQ(weapons.taps, 1);
    EXPECT_EQ(menu.taps, 0);
}

TEST_F(GameUIManagerTest, AClosingWindowTakesNoTouchesNotEvenOneThatBeganBefore) {
    const TestWindow& pause = open("pause");
    int closed = 0;
    // The finger lands before the close and lifts after it. Neither this touch nor a fresh tap may
    // count.
    down(0, {100, 100});
    registry().hide_window("pause", [&] { ++closed; });
    up(0, {100, 100});
    tap({100, 100});
    back();
    // The window's own flag stays true through the wait, while it already no longer counts as
    // shown.
    EXPECT_TRUE(pause.isShowing);
    EXPECT_FALSE(shows("pause"));
    wait(0.6);
    EXPECT_EQ(pause.taps + pause.backs, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(pause.isShowing);
}

TEST_F(GameUIManagerTest, ADestroyedOrUnknownNameShowsNothing) {
    open("intro");
    int asked = 0;
    // Set after "intro" was opened, so that opening is not counted.
    registry().afterShow = [&](const std::string&) { ++asked; };
    registry().hide_window("intro");
    EXPECT_TRUE(registry().destroy_window("intro"));
    for (const char* name : {"intro", "unknown"}) {
        registry().show_window(name);
        registry().hide_window(name, [] { ADD_FAILURE(); });
        EXPECT_EQ(registry().find_window(name), nullptr);
    }
    EXPECT_TRUE(windows().empty());
    EXPECT_EQ(asked, 0);
}

TEST_F(GameUIManagerTest, TheBackKeyIsDeadUnderAQuestionAndUnderTheTutorial) {
    const TestWindow& loadout = open("loadout");
    context().diale.setDiaDig(1, {"Open the slot?"});
    back();
    cancelPrompt();
    EXPECT_EQ(loadout.backs, 0);

    // A toast asks nothing, so unlike the question above it lets the back key through to the
    // window.
    context().diale.setDiaDig(Dialage::kToast, {"A notice"});
    back();
    EXPECT_EQ(loadout.backs, 1);

    registry().registerWindow("guide", [this] { return std::make_unique<Screen>(context(), "CUI/game/dialog.json"); });
    registry().show_window("guide");
    back();
    EXPECT_EQ(loadout.backs, 1);
}

// The button hears whether music is on from the sound manager that it plays on, which the profile's setting turns.
TEST_F(GameUIManagerTest, TheClickNeedsTheMusicSwitchAndTheEffectsSwitch) {
    open("menu");
    AudioManager& sound = context().world.audio;
    // The steps build on each other, so their order matters. The last one turns the music on again
    // first, which leaves the effects switch as the only one off.
    const struct {
        const char* what;
        std::function<void()> act;
        bool clicks;
    } steps[] = {
        {"both on", [] {}, true},
        {"music off in the profile", [&] { context().user.setBgSongState(false); }, false},
        {"music on in the profile", [&] { context().user.setBgSongState(true); }, true},
        {"the music switch off alone", [&] { sound.set_is_play_music(false); }, false},
        {"the effects switch off alone", [&] { sound.set_is_play_music(true), sound.set_play_sound_effect(false); },
         false},
    };
    for (const auto& [what, act, clicks] : steps) {
        act();
        // Drops the sounds started so far, so the comparison below sees only those of this tap.
        audio.takeStarted();
        tap({100, 100});
        EXPECT_EQ(audio.takeStarted(),
                  clicks ? std::vector<std::string>{"sounds/Button.mp3"} : std::vector<std::string>{})
            << what;
    }
}

}  // namespace
}  // namespace mg
