// What the game costs in a real window on a desktop without a graphics card, where a software rasteriser fills every
// pixel on the processor's cores. Each figure is the processor time of the whole process per second of play, in
// cores, and also in full-screen pictures per frame: the cost of one frame's time of play over that of drawing and
// showing one picture that fills the same window, measured in the same run.

#include <fmt/core.h>
#include <sched.h>

#include <algorithm>

#include "bench/BusyFight.h"
#include "bench/Measuring.h"
#include "bench/Veteran.h"
#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "harness/VirtualDesktop.h"
#include "host/WindowDisplay.h"

namespace mg {
namespace {

constexpr int kDesktopWidth = 1920;
constexpr int kDesktopHeight = 1080;
constexpr double kPlaySeconds = 8;
constexpr int kPictures = 60;
constexpr int kCrowd = 40;
constexpr int kFightCores = 4;

/// What may be spent, in cores and in full-screen pictures per frame's time. The pictures hold on a loaded machine
/// too, where the cores that a process gets are fewer and slower.
struct Bound {
    double cores;
    double pictures;
};
constexpr Bound kStillMenu{0.5, 1};
constexpr Bound kWeapons{0.5, 0.15};
constexpr Bound kCrowdedFight{2, 1.5};
constexpr double kLeastStepsPerSecond = 59;

/// Draws and shows one picture that covers the screen, again and again, and answers the processor seconds of one.
double pictureSeconds(Harness& game) {
    WindowDisplay& window = game.window();
    Engine bare(game.assets, game.log, &window.renderer());
    auto& picture = bare.scene().add<Sprite>("CUI/sence/map1.jpg");
    const Size size = picture.contentSize();
    picture.setScale(std::max(kScreen.width / size.width, kScreen.height / size.height));
    double seconds = 0;
    for (int frame = 0; frame <= kPictures; ++frame) {
        // A frame that looks like the last one would not be drawn.
        picture.setPosition(kScreen.center() + Vec2{frame % 2 * 0.5, 0});
        const double spent = cpuSeconds([&] { window.show(bare); });
        if (frame > 0) seconds += spent;
    }
    return seconds / kPictures;
}

/// Makes the game's window as large as the desktop, which a window manager would do for a full screen.
void fillDesktop(const VirtualDesktop& desktop, Harness& game) {
    desktop.perform(fmt::format("search --sync --name Marrowgate windowmove --sync %1 0 0 windowsize --sync %1 {} {}",
                                kDesktopWidth, kDesktopHeight));
    // For the window's events to come in.
    game.play(1);
}

/// Plays in the window, and reports what that cost and how steadily it stepped.
void measurePlay(benchmark::State& state, const VirtualDesktop& desktop, Harness& game, const Bound& most) {
    fillDesktop(desktop, game);
    const Size window = game.window().pixelSize();
    const double picture = pictureSeconds(game);
    double cores = 0;
    double stepsPerSecond = 0;
    double framesPerSecond = 0;
    double screensFilledPerStep = 0;
    for ([[maybe_unused]] auto once : state) {
        const int framesBefore = game.window().framesShown();
        const double filledBefore = game.window().pixelsFilled();
        const double wallBefore = secondsOn(CLOCK_MONOTONIC);
        const double cpuBefore = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
        const int steps = game.play(kPlaySeconds);
        const double wall = secondsOn(CLOCK_MONOTONIC) - wallBefore;
        cores = (secondsOn(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) / wall;
        stepsPerSecond = steps / wall;
        framesPerSecond = (game.window().framesShown() - framesBefore) / wall;
        screensFilledPerStep = (game.window().pixelsFilled() - filledBefore) / (kDesktopWidth * kDesktopHeight) / steps;
    }
    state.counters["cores"] = cores;
    const double pictures = cores * kFrameSeconds / picture;
    state.counters["picturesPerFrame"] = pictures;
    state.counters["pictureMs"] = picture * 1000;
    state.counters["stepsPerSecond"] = stepsPerSecond;
    state.counters["framesPerSecond"] = framesPerSecond;
    state.counters["screensFilledPerStep"] = screensFilledPerStep;
    require(state, cores <= most.cores, fmt::format("it uses more than {} cores", most.cores));
    require(state, pictures <= most.pictures, fmt::format("a frame's time costs over {} pictures", most.pictures));
    require(state, stepsPerSecond >= kLeastStepsPerSecond, "it steps slower than real time");
    require(state, window == Size{kDesktopWidth, kDesktopHeight}, "the window does not fill the desktop");
}

void desktopStillMenu(benchmark::State& state) {
    const VirtualDesktop desktop(kDesktopWidth, kDesktopHeight);
    Veteran veteran("US", Surface::Window);
    veteran.start();
    veteran.wait(2);
    measurePlay(state, desktop, veteran, kStillMenu);
}
BENCHMARK(desktopStillMenu)->Iterations(1)->Unit(benchmark::kSecond);

void desktopWeapons(benchmark::State& state) {
    const VirtualDesktop desktop(kDesktopWidth, kDesktopHeight);
    Veteran veteran("US", Surface::Window);
    veteran.start();
    veteran.navigator.open("Weapons", "CWq");
    veteran.wait(2);
    measurePlay(state, desktop, veteran, kWeapons);
}
BENCHMARK(desktopWeapons)->Iterations(1)->Unit(benchmark::kSecond);

/// Keeps the process, and the rasteriser's threads that it starts, to as many cores as a small machine has.
void keepToCores(int count) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0) return;
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed)) continue;
        CPU_SET(cpu, &chosen);
        ++taken;
    }
    sched_setaffinity(0, sizeof(chosen), &chosen);
}

void desktopCrowdedFight(benchmark::State& state) {
    const VirtualDesktop desktop(kDesktopWidth, kDesktopHeight);
    keepToCores(kFightCores);
    BusyFight fight(kCrowd, true, Surface::Window);
    fight.fillField();
    int steps = 0;
    fight.afterStep = [&] {
        if (++steps % BusyFight::kStepsPerRound == 0) fight.tend();
    };
    measurePlay(state, desktop, fight, kCrowdedFight);
}
BENCHMARK(desktopCrowdedFight)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mg
