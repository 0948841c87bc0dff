// What a busy fight costs. Each figure is a ratio within one run, of processor time rather than of the wall clock,
// so that it means the same on a slow or a loaded machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include "battle/Battle.h"
#include "bench/BusyFight.h"
#include "bench/Measuring.h"
#include "data/raids/RaidConfig.h"
#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "host/HeadlessDisplay.h"
#include "screens/fight/DlgGame.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

constexpr int kCrowd = 40;
constexpr int kHorde = 400;

// At 1/60 s of play a step, this allows a step of the crowd 1/12000 s on average, about 83
// microseconds.
constexpr double kLeastTimesRealTime = 200;
// The horde is ten times the crowd, so a cost that grows in proportion gives a ratio near 10, and
// one that grows with the square a ratio near 100.
constexpr double kMostHordeRatio = 12;
constexpr double kMostFrameRatio = 6;
constexpr int kMostDrawCalls = 50;

// tend() runs before the clock starts, so only the steps are counted.
double secondsOfRound(BusyFight& fight) {
    fight.tend();
    return cpuSeconds([&] { fight.step(BusyFight::kStepsPerRound); }, CLOCK_THREAD_CPUTIME_ID);
}

void fightStepping(benchmark::State& state) {
    BusyFight crowd(kCrowd, false);
    BusyFight horde(kHorde, false);
    crowd.fillField();
    horde.fillField();

    double crowdSeconds = 0;
    double hordeSeconds = 0;
    // The two fights take turns, so that a change in the machine's speed during the run touches
    // both sums alike.
    for ([[maybe_unused]] auto round : state) {
        crowdSeconds += secondsOfRound(crowd);
        hordeSeconds += secondsOfRound(horde);
    }
    const double played = static_cast<double>(state.iterations()) * BusyFight::kStepsPerRound * kFrameSeconds;
    state.counters["timesRealTime"] = played / crowdSeconds;
    // The name spells out kHorde and kCrowd and has to change with them.
    state.counters["stepOf400To40"] = hordeSeconds / crowdSeconds;
    require(state, played / crowdSeconds >= kLeastTimesRealTime, "stepping is too slow");
    require(state, hordeSeconds / crowdSeconds <= kMostHordeRatio, "a step grows faster than the crowd");
}
BENCHMARK(fightStepping)->Iterations(240)->Unit(benchmark::kMillisecond);

// Weighs a step and a draw of the fight against a draw of its background picture alone, both on
// the same display.
void fightFrame(benchmark::State& state) {
    BusyFight fight(kCrowd, true);
    fight.fillField();
    HeadlessDisplay& display = fight.display();

    // Borrows the fight's assets, log and renderer. Being declared after the fight, it is
    // destroyed before them.
    Engine bare(fight.assets, fight.log, &display.renderer());
    GameFireSence& scene = fight.context().battle.scene;
    auto& picture = bare.scene().add<Sprite>("CUI/sence/" + scene.m_fuben().mapName + ".jpg");
    // The same place and scale as in the fight, so that both draws cover the same part of the
    // screen with it.
    picture.setPosition(scene.stage().picture().position());
    picture.setScale(scene.stage().picture().scaleX());
    display.draw(bare);
    display.draw(fight.game().engine());

    double frameSeconds = 0;
    double pictureSeconds = 0;
    int drawCalls = 0;
    for ([[maybe_unused]] auto round : state) {
        fight.tend();
        for (int frame = 0; frame < BusyFight::kStepsPerRound; ++frame) {
            // No clock is named, so this counts the whole process, with the renderer's threads.
            frameSeconds += cpuSeconds([&] {
                fight.step();
                display.draw(fight.game().engine());
            });
            // Read before the bare scene is drawn on the same display, so that the count belongs
            // to the fight's frame.
            drawCalls = std::max(drawCalls, display.drawCalls());
            // One bare draw for each frame of the fight keeps the sums comparable: 6 ms against 2
            // ms gives 3, however many frames are played.
            pictureSeconds += cpuSeconds([&] { display.draw(bare); });
        }
    }
    state.counters["frameToPicture"] = frameSeconds / pictureSeconds;
    state.counters["mostDrawCalls"] = drawCalls;
    require(state, frameSeconds / pictureSeconds <= kMostFrameRatio, "a frame costs too many scene pictures");
    require(state, drawCalls <= kMostDrawCalls, "too many draw calls");
}
BENCHMARK(fightFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

/// Times every frame of a fight on the game's own thread, which is where files are read and decoded.
class FrameLog final {
public:
    explicit FrameLog(BusyFight& fight) : fight_(fight) {}

    /// Does something within a frame, and plays on for some rounds.
    void play(const std::string& name, int rounds, const std::function<void()>& deed) {
        frame(name, deed);
        for (int index = 0; index < rounds * BusyFight::kStepsPerRound; ++index) {
            // A round begins at each multiple of kStepsPerRound. A paused fight is still stepped
            // and drawn, but not tended.
            const bool tends = index % BusyFight::kStepsPerRound == 0 && !fight_.context().battle.manager.paused();
            frame(name, [&] { tends ? fight_.tend() : void(); });
        }
    }

    void press(const std::string& window, const std::string& button, int rounds = 4) {
        // The point is taken once, before the finger goes down, so the release lands in the same
        // place even if the button moves. Down and up fall in separate frames, both logged under
        // the button's name.
        const Vec2 point = fight_.node(window, button).worldPosition();
        constexpr int kFinger = 1;
        frame(button, [&] { fight_.down(kFinger, point); });
        play(button, rounds, [&] { fight_.up(kFinger, point); });
    }

    /// By how much the dearest frame exceeds the median one, and what was going on in it.
    std::pair<double, std::string> worstExcess() {
        // Pairs sort by seconds first, so the last is the dearest frame and the middle one the
        // median: 2, 3 and 9 ms give an excess of 6 ms. At least one frame must have been logged.
        std::ranges::sort(frames_);
        return {frames_.back().first - frames_[frames_.size() / 2].first, frames_.back().second};
    }

private:
    void frame(const std::string& name, const std::function<void()>& deed) {
        // The deed, the step and the draw are timed as one, so whatever the deed sets off in this
        // frame counts towards it.
        const auto work = [&] {
            deed();
            fight_.step();
            fight_.display().draw(fight_.game().engine());
        };
        frames_.emplace_back(cpuSeconds(work, CLOCK_THREAD_CPUTIME_ID), name);
    }

    BusyFight& fight_;
    std::vector<std::pair<double, std::string>> frames_;
};

// The order matters: the CPause buttons are pressed after Button_pause, and the one in diale after
// isResurgence(). The CGame window must already be open, since the pointer to it is followed
// unchecked.
void useEverything(BusyFight& fight, FrameLog& frames) {
    auto& hud = *fight.context().windows.find_window<DlgGame>("CGame");
    frames.play("the first enemies", 40, [] {});
    frames.play("the warning", 2, [&] { hud.WarningEff(); });
    frames.play("blows", 2, [&] { hud.HurtEff(); });
    frames.play("the combo banner", 4, [&] { hud.setCombo(10, 20, 100); });
    for (const char* button : {"Button_gun", "Button_change", "Button_9", "Button_grenade", "Button_Medical"}) {
        frames.press("CGame", button);
    }
    frames.press("CGame", "Button_pause");
    frames.press("CPause", "Button_02", 1);
    frames.press("CPause", "Button_04");
    frames.play("the revive offer", 3, [&] { hud.isResurgence([] {}, [] {}); });
    frames.press("diale", "Button_25", 1);
    frames.play("the end letters", 9, [&] { hud.gameEndrunAction(EndLetters::Win, [] {}); });
}

void fightFirstUses(benchmark::State& state) {
    // Declared before the fight because the callback in its assets refers to this map, which must
    // outlive it.
    std::map<std::string, int> opened;
    BusyFight fight(kCrowd, true);
    fight.display().draw(fight.game().engine());
    // Set after the first draw, so files read while the fight was set up are not counted.
    fight.assets.onRead = [&opened](const std::string& path) { ++opened[path]; };

    FrameLog frames(fight);
    for ([[maybe_unused]] auto once : state) useEverything(fight, frames);

    const auto [excess, during] = frames.worstExcess();
    // Taken before the next line drops the files that were opened only once.
    state.counters["filesOpened"] = static_cast<double>(opened.size());
    std::erase_if(opened, [](const auto& file) { return file.second < 2; });
    state.counters["openedTwice"] = static_cast<double>(opened.size());
    // An excess of 8 ms reads as 0.48 of a frame.
    state.counters["dearestUseInFrames"] = excess / kFrameSeconds;
    require(state, excess <= kFrameSeconds, "a first use costs more than a frame: " + during);
    // The message is built even when the bound holds, so an empty map has to be ruled out first.
    if (!opened.empty()) require(state, false, "opened twice: " + opened.begin()->first);
}
// A single iteration, since a second pass over the same fight would no longer meet first uses.
BENCHMARK(fightFirstUses)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mg
