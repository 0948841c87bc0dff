// What the game costs in a real window on a desktop without a graphics card, where a software rasteriser fills every
// pixel on the processor's cores, on as many cores as a small machine has. Each run reports the processor time of
// the whole process per second of play, in cores; the frames and steps a second and the longest gap between two
// frames; and the cost of a shown frame, and of a step's time, in full-screen pictures: over that of drawing and
// showing one picture that fills the same window, measured in the same run.

#include <fmt/core.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "bench/BusyFight.h"
#include "bench/Measuring.h"
#include "bench/Veteran.h"
#include "engine/Engine.h"
#include "engine/scene/Sprite.h"
#include "harness/VirtualDesktop.h"
#include "host/Letterbox.h"
#include "host/WindowDisplay.h"

namespace mg {
namespace {

struct Desktop {
    int width;
    int height;
};
constexpr Desktop kFullHd{1920, 1080};
constexpr Desktop kQuadHd{2560, 1440};

constexpr double kPlaySeconds = 8;
constexpr int kPictures = 60;
constexpr int kCores = 4;
/// As many as an endless raid holds once the player stops thinning it out.
constexpr int kCrowd = 40;
constexpr double kLeastStepsPerSecond = 59.5;
constexpr double kUnbounded = 1e9;

/// What may be spent, in cores and in full-screen pictures, and how few frames a second may be shown. The pictures
/// hold on a loaded machine too, where the cores that a process gets are fewer and slower.
struct Bound {
    double cores;
    double picturesPerStep = kUnbounded;
    double picturesPerFrame = kUnbounded;
    double framesPerSecond = 0;
};
constexpr Bound kStillMenu{.cores = 0.5, .picturesPerStep = 1};
constexpr Bound kWeapons{.cores = 0.5, .picturesPerStep = 0.15};
constexpr Bound kMapDrag{.cores = 1.5, .framesPerSecond = 20};
constexpr Bound kCrowdedFight{.cores = 3, .picturesPerFrame = 3, .framesPerSecond = 20};
constexpr Bound kCrowdedFightInQuadHd{.cores = 3, .framesPerSecond = 15};

/// Draws and shows one picture that covers the screen, again and again, and answers the processor seconds of one:
/// the median of a few batches, which a moment's stall of the machine does not move.
double pictureSeconds(Harness& game) {
    WindowDisplay& window = game.window();
    Engine bare(game.assets, game.log, &window.renderer());
    auto& picture = bare.scene().add<Sprite>("CUI/sence/map1.jpg");
    const Size size = picture.contentSize();
    picture.setScale(std::max(kScreen.width / size.width, kScreen.height / size.height));
    constexpr int kBatches = 5;
    constexpr int kPerBatch = kPictures / kBatches;
    std::vector<double> batches;
    for (int frame = 0; frame <= kPictures; ++frame) {
        // A frame that looks like the last one would not be drawn.
        picture.setPosition(kScreen.center() + Vec2{frame % 2 * 0.5, 0});
        const double spent = cpuSeconds([&] { window.show(bare); });
        if (frame == 0) continue;
        if ((frame - 1) % kPerBatch == 0) batches.push_back(0);
        batches.back() += spent / kPerBatch;
    }
    std::ranges::nth_element(batches, batches.begin() + kBatches / 2);
    return batches[kBatches / 2];
}

/// The cost of a picture as the frames that it is compared with paid for theirs: a software rasteriser's cores fill
/// the same pixels for more processor time the more of them there are, so each count of cores that the frames were
/// drawn on has the picture drawn on as many, and counts as often as they were.
double pictureSecondsAsShown(Harness& game, const std::map<int, int>& framesOnCores) {
    WindowDisplay& window = game.window();
    const int standing = window.rasteriserCores();
    double seconds = 0;
    int frames = 0;
    for (const auto& [cores, count] : framesOnCores) {
        window.useRasteriserCores(cores);
        seconds += pictureSeconds(game) * count;
        frames += count;
    }
    window.useRasteriserCores(standing);
    return frames > 0 ? seconds / frames : pictureSeconds(game);
}

/// The least-squares slope of y over x.
double slope(const std::vector<Vec2>& points) {
    Vec2 mean;
    for (const Vec2& point : points) mean = mean + point / static_cast<double>(points.size());
    double covariance = 0;
    double variance = 0;
    for (const Vec2& point : points) {
        covariance += (point.x - mean.x) * (point.y - mean.y);
        variance += (point.x - mean.x) * (point.x - mean.x);
    }
    return covariance / variance;
}

/// Makes the game's window as large as the desktop, which a window manager would do for a full screen.
void fillDesktop(const VirtualDesktop& desktop, Desktop size, Harness& game) {
    desktop.perform(fmt::format("search --sync --name Marrowgate windowmove --sync %1 0 0 windowsize --sync %1 {} {}",
                                size.width, size.height));
    // For the window's events to come in.
    game.play(1);
}

/// The xdotool actions of a finger that presses at one point of the screen and drags to and fro to another, a
/// little at every step, for the time of the play.
std::string sweep(Desktop size, Vec2 from, Vec2 to) {
    const Letterbox box(Size{static_cast<double>(size.width), static_cast<double>(size.height)});
    const auto pixel = [&](Vec2 point) {
        return fmt::format("mousemove {:.0f} {:.0f} ", box.area.x + point.x * box.density,
                           size.height - box.area.y - point.y * box.density);
    };
    constexpr double kSecondsPerLeg = 1;
    constexpr int kMovesPerLeg = 60;
    std::string actions = pixel(from) + "mousedown 1 ";
    for (int move = 1; move <= kPlaySeconds / kSecondsPerLeg * kMovesPerLeg; ++move) {
        const double leg = static_cast<double>(move) / kMovesPerLeg;
        const double share = static_cast<int>(leg) % 2 == 0 ? leg - std::floor(leg) : std::ceil(leg) - leg;
        actions += pixel(from + (to - from) * share) + fmt::format("sleep {} ", kSecondsPerLeg / kMovesPerLeg);
    }
    return actions + "mouseup 1";
}

/// Plays in the window while the player's hand does what `gesture` says, and reports what that cost and how
/// steadily it stepped and showed.
void measurePlay(benchmark::State& state, const VirtualDesktop& desktop, Desktop size, Harness& game, const Bound& most,
                 const std::string& gesture = {}) {
    fillDesktop(desktop, size, game);
    const Size window = game.window().pixelSize();
    // A frame is seen at the first step after it, which comes at once unless the frame came early, and the steps a
    // second are the slope of the steps taken against the time at each frame, which evens out the frames' jitter.
    // Without enough frames to tell, the steps are counted up to the last one.
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto since = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    std::vector<Vec2> marks;
    int steps = 0;
    double lastStep = 0;
    int framesSeen = game.window().framesShown();
    double longestGap = 0;
    // The cores that the frame that a step comes before is drawn on, which the loop chooses again once it is shown.
    int cores = game.window().rasteriserCores();
    std::map<int, int> framesOnCores;
    const std::function<void()> tending = game.afterStep;
    game.afterStep = [&] {
        if (tending) tending();
        ++steps;
        lastStep = since();
        const int coresBefore = std::exchange(cores, game.window().rasteriserCores());
        if (game.window().framesShown() == framesSeen) return;
        framesSeen = game.window().framesShown();
        ++framesOnCores[coresBefore];
        if (!marks.empty()) longestGap = std::max(longestGap, lastStep - marks.back().x);
        marks.push_back({lastStep, steps - 1.0});
    };
    double processorCores = 0;
    double framesPerSecond = 0;
    double screensFilledPerFrame = 0;
    for ([[maybe_unused]] auto once : state) {
        const int framesBefore = game.window().framesShown();
        const double filledBefore = game.window().pixelsFilled();
        const double wallBefore = secondsOn(CLOCK_MONOTONIC);
        const double cpuBefore = secondsOn(CLOCK_PROCESS_CPUTIME_ID);
        std::thread hand;
        if (!gesture.empty()) hand = std::thread([&] { desktop.perform(gesture); });
        game.play(kPlaySeconds);
        const double wall = secondsOn(CLOCK_MONOTONIC) - wallBefore;
        processorCores = (secondsOn(CLOCK_PROCESS_CPUTIME_ID) - cpuBefore) / wall;
        if (hand.joinable()) hand.join();
        const int frames = game.window().framesShown() - framesBefore;
        framesPerSecond = frames / wall;
        screensFilledPerFrame =
            (game.window().pixelsFilled() - filledBefore) / (window.width * window.height) / std::max(frames, 1);
    }
    constexpr int kFewestMarks = 10;
    const double stepsPerSecond = marks.size() >= kFewestMarks ? slope(marks) : steps / lastStep;
    game.afterStep = tending;
    // Right after the play, on the machine as it was then.
    const double picture = pictureSecondsAsShown(game, framesOnCores);
    const double picturesPerStep = processorCores * kFrameSeconds / picture;
    const double picturesPerFrame = processorCores / std::max(framesPerSecond, 1e-3) / picture;
    double rasteriserCores = 0;
    int framesCounted = 0;
    for (const auto& [count, frames] : framesOnCores) {
        rasteriserCores += count * frames;
        framesCounted += frames;
    }
    state.counters["cores"] = processorCores;
    state.counters["rasteriserCores"] = rasteriserCores / std::max(framesCounted, 1);
    state.counters["picturesPerFrame"] = picturesPerFrame;
    state.counters["picturesPerStep"] = picturesPerStep;
    state.counters["pictureMs"] = picture * 1000;
    state.counters["stepsPerSecond"] = stepsPerSecond;
    state.counters["framesPerSecond"] = framesPerSecond;
    state.counters["longestGapMs"] = longestGap * 1000;
    state.counters["screensFilledPerFrame"] = screensFilledPerFrame;
    require(state, processorCores <= most.cores, fmt::format("it uses more than {} cores", most.cores));
    require(state, picturesPerStep <= most.picturesPerStep,
            fmt::format("a step's time costs over {} pictures", most.picturesPerStep));
    require(state, picturesPerFrame <= most.picturesPerFrame,
            fmt::format("a frame costs over {} pictures", most.picturesPerFrame));
    require(state, framesPerSecond >= most.framesPerSecond,
            fmt::format("it shows fewer than {} frames a second", most.framesPerSecond));
    require(state, stepsPerSecond >= kLeastStepsPerSecond, "it steps slower than real time");
    require(state, window == Size{static_cast<double>(size.width), static_cast<double>(size.height)},
            "the window does not fill the desktop");
}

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

void desktopStillMenu(benchmark::State& state) {
    const VirtualDesktop desktop(kFullHd.width, kFullHd.height);
    keepToCores(kCores);
    Veteran veteran("US", Surface::Window);
    veteran.start();
    veteran.wait(2);
    measurePlay(state, desktop, kFullHd, veteran, kStillMenu);
}
BENCHMARK(desktopStillMenu)->Iterations(1)->Unit(benchmark::kSecond);

void desktopWeapons(benchmark::State& state) {
    const VirtualDesktop desktop(kFullHd.width, kFullHd.height);
    keepToCores(kCores);
    Veteran veteran("US", Surface::Window);
    veteran.start();
    veteran.navigator.open("Weapons", "CWq");
    veteran.wait(2);
    measurePlay(state, desktop, kFullHd, veteran, kWeapons);
}
BENCHMARK(desktopWeapons)->Iterations(1)->Unit(benchmark::kSecond);

/// Drags the stage map to and fro without a pause.
void desktopMapDrag(benchmark::State& state, Desktop size, Bound most) {
    const VirtualDesktop desktop(size.width, size.height);
    keepToCores(kCores);
    Veteran veteran("US", Surface::Window);
    veteran.start();
    veteran.wait(2);
    measurePlay(state, desktop, size, veteran, most, sweep(size, {700, 330}, {450, 330}));
}
BENCHMARK_CAPTURE(desktopMapDrag, FullHd, kFullHd, kMapDrag)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(desktopMapDrag, QuadHd, kQuadHd, Bound{.cores = kUnbounded})->Iterations(1)->Unit(benchmark::kSecond);

/// A player who holds the trigger and sweeps the aim over a crowd that strikes at them.
void desktopCrowdedFight(benchmark::State& state, Desktop size, Bound most) {
    const VirtualDesktop desktop(size.width, size.height);
    keepToCores(kCores);
    BusyFight fight(kCrowd, true, Surface::Window, BusyFight::Crowd::AtThePlayer);
    fight.fillField();
    int steps = 0;
    int least = fight.alive();
    int largest = least;
    fight.afterStep = [&] {
        if (++steps % BusyFight::kStepsPerRound != 0) return;
        least = std::min(least, fight.alive());
        fight.tend();
        largest = std::max(largest, fight.alive());
    };
    measurePlay(state, desktop, size, fight, most, sweep(size, {700, 380}, {450, 380}));
    state.counters["crowdLeast"] = least;
    state.counters["crowdMost"] = largest;
}
BENCHMARK_CAPTURE(desktopCrowdedFight, FullHd, kFullHd, kCrowdedFight)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(desktopCrowdedFight, QuadHd, kQuadHd, kCrowdedFightInQuadHd)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace mg
