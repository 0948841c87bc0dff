// The dearest frame of every window, first shows and later ones alike. See Spectator for what a frame's time counts.

#include <fmt/core.h>

#include <cstdlib>

#include "bench/Measuring.h"
#include "bench/Spectator.h"
#include "bench/Veteran.h"
#include "data/TotalData.h"
#include "engine/base/NumberText.h"
#include "engine/scene/Node.h"
#include "harness/campaign/Campaigner.h"
#include "screens/Screen.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

// A window may take up to three frames' time in its dearest frame before the benchmark counts as
// missed.
constexpr double kMostSeconds = 3 * kFrameSeconds;
/// Enough for the tutorial's first lessons, a level-up and an offer.
constexpr int kNewcomersCheckpoints = 2;
constexpr double kGlanceSeconds = 0.3;
constexpr int kTileMoves = 30;

/// As on a machine that has never run the game.
void forgetCompiledShaders() {
    // The graphics driver reads this from the environment, so it has to be set before a harness
    // that draws is made.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
}

// Turns the spectator's frames into one counter for each window, in whole milliseconds, and holds
// the dearest of them to the bound.
void report(benchmark::State& state, const Spectator& spectator) {
    double dearest = 0;
    for (const auto& [window, frame] : spectator.dearest()) {
        state.counters[window] = std::round(frame.seconds * 1000);
        // Loading screens get a counter but no bound, as they are there to cover slow work. A
        // window cheaper than the dearest so far needs no check of its own: if that one kept the
        // bound, so does this. With 20, 15 and 30 ms in turn, the first and the third are checked.
        if (Spectator::isLoadingScreen(window) || frame.seconds < dearest) continue;
        dearest = frame.seconds;
        require(state, dearest <= kMostSeconds, fmt::format("{} stalls, reading \"{}\"", window, frame.largestFile));
    }
    state.counters["DEAREST_MS"] = std::round(dearest * 1000);
}

void windowsOfANewcomer(benchmark::State& state) {
    forgetCompiledShaders();
    Harness harness({.draws = true});
    // Made after the harness and so destroyed before it, which its destructor relies on when it
    // takes its callbacks back.
    const Spectator spectator(harness);
    for ([[maybe_unused]] auto once : state) {
        harness.launch();
        harness.until("firstAmin");
        harness.until("Menu", 3 * Harness::kPatience);
        Campaigner(harness).playThrough(kNewcomersCheckpoints);
    }
    // Reported after the loop, when the frames of the whole run are in.
    report(state, spectator);
}
// One iteration only: the harness outlives the loop's body, so a second pass would launch the same
// game again and not a newcomer's.
BENCHMARK(windowsOfANewcomer)->Iterations(1)->Unit(benchmark::kSecond);

void browse(Veteran& veteran, const std::string& window, const std::vector<std::string>& controls) {
    for (const std::string& control : controls) {
        // The wait after each press lets the frames that follow it be drawn and charged as well,
        // not just the one that takes the touch.
        veteran.navigator.press(window, control);
        veteran.wait(kGlanceSeconds);
    }
}

void tourTheMenus(Veteran& veteran) {
    const ScreenContext& game = veteran.context();
    Navigator& navigator = veteran.navigator;
    navigator.open("Weapons", "CWq");
    for (const GunConfig& gun : game.data.data_gunConfigs)
        browse(veteran, "CWq", {"Gun" + numberText(gun.id) + "/Pick"});
    navigator.open("Mercenaries", "Mercenary");
    // Starts from 1 because the first ally is in view without a drag: 4 allies take 3 drags.
    for (int page = 1; page < game.data.data_partnerConfigs.size(); ++page) {
        veteran.drag({800, 350}, {350, 350});
        navigator.settle();
    }
    navigator.open("Achievements", "CJAchievement");
    browse(veteran, "CJAchievement", {"CheckBox_02"});
    navigator.open("Missions", "CRW");
    navigator.open("Lottery", "Lottery");
    navigator.open("Shop", "CShop");
    navigator.settle();
    // Tab1 comes last, so that the tour also returns to a tab after the others have been shown.
    browse(veteran, "CShop", {"Tab2", "Tab3", "Tab4", "Tab1"});
    veteran.tap("CShop", "Back");
    navigator.toMenu();
}

/// For the pop-ups that take a purchase, a new day or a lost level to come up.
void glanceAt(Harness& harness, const std::vector<std::string>& popUps) {
    GameUIManager& windows = harness.context().windows;
    for (const std::string& window : popUps) {
        windows.show_window(window);
        // Twice the glance while the pop-up is up, then one more once it is hidden, so that the
        // window beneath is drawn again before the next one shows.
        harness.wait(2 * kGlanceSeconds);
        windows.hide_window(window);
        harness.wait(kGlanceSeconds);
    }
}

/// Goes round twice, with fights between that push the menus' pictures out of memory.
void windowsOfAVeteran(benchmark::State& state, const char* country) {
    forgetCompiledShaders();
    Veteran veteran(country);
    const Spectator spectator(veteran);
    for ([[maybe_unused]] auto once : state) {
        veteran.start();
        // The second round shows what it costs to bring a window back, which the first cannot; the
        // spectator keeps whichever frame was dearer.
        for (int round = 0; round < 2; ++round) {
            tourTheMenus(veteran);
            glanceAt(veteran, {"CDLPrompt", "CSJPrompt", "mFree", "CSCPrompt", "CShare", "CYBPrompt"});
            // Round 0 plays fights 0 and 1, round 1 plays 2 and 3, so no fight repeats the guns of
            // an earlier one while there are at least four.
            for (int fight = 0; fight < 2; ++fight) veteran.fight(2 * round + fight);
        }
    }
    report(state, spectator);
}
BENCHMARK_CAPTURE(windowsOfAVeteran, English, "US")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(windowsOfAVeteran, Japanese, "JP")->Iterations(1)->Unit(benchmark::kSecond);

void windowsOfTheSideGame(benchmark::State& state) {
    forgetCompiledShaders();
    Harness harness({.draws = true, .tileGame = true});
    const Spectator spectator(harness);
    for ([[maybe_unused]] auto once : state) {
        harness.launch();
        harness.until("mainUI");
        harness.wait(2);
        harness.tap("mainUI", "Fresh/New");
        harness.wait(8);
        const Rect board = harness.node("Game", "Board").worldBox();
        for (int move = 0; move < kTileMoves; ++move) {
            // Only x varies from tap to tap; y stays a twentieth of the board's height from the
            // edge where its box begins.
            harness.tap({board.x + board.width * harness.random.fraction(), board.y + board.height / 20});
            harness.wait(kGlanceSeconds);
        }
        glanceAt(harness, {"mPlayBuy", "mbad"});
    }
    report(state, spectator);
}
BENCHMARK(windowsOfTheSideGame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mg
