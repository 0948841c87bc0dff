// What the game holds in memory, above a process that draws an empty screen. With a software renderer that includes
// every texture. The figures are only true of a process that has run nothing else.

#include <algorithm>
#include <vector>

#include "bench/Measuring.h"
#include "bench/Spectator.h"
#include "bench/Veteran.h"
#include "core/WindowNames.h"
#include "data/raids/Checkpoints.h"
#include "engine/Engine.h"
#include "harness/RaidShortcut.h"
#include "harness/campaign/Campaigner.h"
#include "host/HeadlessDisplay.h"

namespace mg {
namespace {

constexpr double kMostMegabytes = 250;
constexpr int kStepsPerFrame = 12;

constexpr int kFights = 50;
/// Within so many fights every gun, ally and scene has had its turn.
constexpr int kFightsPerRound = 15;
/// Less than one scene picture.
constexpr double kMostGrowthMegabytes = 10;

double megabytesWhenEmpty(Harness& harness) {
    harness.display().draw(Engine(harness.assets, harness.log, &harness.display().renderer()));
    return residentMegabytes();
}

void reportPeak(benchmark::State& state, double empty) {
    const double peak = peakMegabytes() - empty;
    state.counters["emptyMB"] = empty;
    state.counters["peakAboveEmptyMB"] = peak;
    require(state, peak <= kMostMegabytes, "too much memory");
}

void memoryOfFirstChapter(benchmark::State& state) {
    Harness harness({.draws = true});
    const double empty = megabytesWhenEmpty(harness);
    const Spectator spectator(harness, kStepsPerFrame);
    for ([[maybe_unused]] auto once : state) {
        harness.launch();
        Campaigner(harness).playThrough(kCheckpointsPerChapter);
    }
    reportPeak(state, empty);
}
BENCHMARK(memoryOfFirstChapter)->Iterations(1)->Unit(benchmark::kSecond);

void memoryOverFiftyFights(benchmark::State& state) {
    Veteran veteran;
    const double empty = megabytesWhenEmpty(veteran);
    const Spectator spectator(veteran, kStepsPerFrame);
    veteran.start();

    std::vector<double> held;
    for ([[maybe_unused]] auto once : state) {
        for (int number = 0; number < kFights; ++number) {
            veteran.fight(number);
            held.push_back(residentMegabytes() - empty);
        }
    }
    const double early = *std::max_element(held.begin(), held.begin() + kFightsPerRound);
    const double late = *std::max_element(held.end() - kFightsPerRound, held.end());
    state.counters["firstFightsMB"] = early;
    state.counters["lastFightsMB"] = late;
    reportPeak(state, empty);
    require(state, late - early <= kMostGrowthMegabytes, "memory grows from fight to fight");
}
BENCHMARK(memoryOverFiftyFights)->Iterations(1)->Unit(benchmark::kSecond);

/// A long run that relaunches, such as the monkey's or a bot's, holds no more at the end than after its first game.
void memoryOverFortyRelaunches(benchmark::State& state) {
    constexpr int kLaunches = 40;
    constexpr double kMostGrowth = 100;
    Harness harness({.draws = true});
    harness.launch();
    harness.set("FirstGame", true);
    harness.set("GuideId", 23);
    harness.set("sendLock", "1");
    std::vector<double> held;
    for ([[maybe_unused]] auto once : state) {
        for (int launch = 0; launch < kLaunches; ++launch) {
            // Into a fight, which prepares its pictures, with no frame drawn after it.
            harness.launch();
            harness.until(window_name::kMenu);
            enterRaid(harness, 1);
            held.push_back(residentMegabytes());
        }
    }
    state.counters["firstLaunchMB"] = held.front();
    state.counters["lastLaunchMB"] = held.back();
    require(state, held.back() - held.front() <= kMostGrowth, "memory grows from launch to launch");
}
BENCHMARK(memoryOverFortyRelaunches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mg
