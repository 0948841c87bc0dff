// What the game costs in a real window on a desktop without a graphics card, where a software rasteriser fills every
// pixel on the processor's cores, on as many cores as a small machine has. Each run reports the processor time of
// the whole process per second of play, in cores; the frames and steps a second and the longest gap between two
// frames; and the cost of a shown frame, and of a step's time, in full-screen pictures: over that of drawing and
// showing one picture that fills the same window, measured in turn with the play.

#include <fmt/core.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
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
/// The play is measured in turns, each a stretch of play after a few pictures, so that the pictures are drawn on the
/// machine as it was while the frames that they are compared with were. How quickly the same pixels are filled moves
/// by a third and more from one moment to the next, on a machine whose cores are shared.
constexpr int kTurns = 4;
constexpr int kPicturesInTurn = 12;
/// After the pictures, before a turn's play is counted: the first frame of the game after them is drawn whole, and
/// the rasteriser's cores settle again on what the frames cost.
constexpr double kSettleSeconds = 0.5;
/// As long as a hand needs to go on with its gesture through all the turns and what lies between them.
constexpr double kGestureSeconds = kPlaySeconds * 2;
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

/// Draws and shows a picture that covers the screen, on as many of the rasteriser's cores as the last frames had.
class Picture final {
public:
    explicit Picture(Harness& game)
        : window_(game.window()),
          bare_(game.assets, game.log, &window_.renderer()),
          picture_(bare_.scene().add<Sprite>("CUI/sence/map1.jpg")) {
        const Size size = picture_.contentSize();
        picture_.setScale(std::max(kScreen.width / size.width, kScreen.height / size.height));
    }

    /// Draws it a few times, and answers the processor seconds of one: the median, which a moment's stall of the
    /// machine does not move. The first, which follows a frame of the game, is not counted.
    double seconds() {
        std::vector<double> shown;
        for (int frame = 0; frame <= kPicturesInTurn; ++frame) {
            // A frame that looks like the last one would not be drawn.
            picture_.setPosition(kScreen.center() + Vec2{frame % 2 * 0.5, 0});
            const double spent = cpuSeconds([&] { window_.show(bare_); });
            if (frame > 0) shown.push_back(spent);
        }
        std::ranges::nth_element(shown, shown.begin() + kPicturesInTurn / 2);
        return shown[kPicturesInTurn / 2];
    }

private:
    WindowDisplay& window_;
    Engine bare_;
    Sprite& picture_;
};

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
    for (int move = 1; move <= kGestureSeconds / kSecondsPerLeg * kMovesPerLeg; ++move) {
        const double leg = static_cast<double>(move) / kMovesPerLeg;
        const double share = static_cast<int>(leg) % 2 == 0 ? leg - std::floor(leg) : std::ceil(leg) - leg;
        actions += pixel(from + (to - from) * share) + fmt::format("sleep {} ", kSecondsPerLeg / kMovesPerLeg);
    }
    return actions + "mouseup 1";
}

/// What the game had spent and shown at a moment of the play, and so, between two moments, over a stretch of it.
struct Tally {
    double processorSeconds = 0;
    double wallSeconds = 0;
    int frames = 0;
    double pixelsFilled = 0;

    static Tally now(Harness& game) {
        return {secondsOn(CLOCK_PROCESS_CPUTIME_ID), secondsOn(CLOCK_MONOTONIC), game.window().framesShown(),
                game.window().pixelsFilled()};
    }
    Tally& operator+=(const Tally& other) {
        processorSeconds += other.processorSeconds;
        wallSeconds += other.wallSeconds;
        frames += other.frames;
        pixelsFilled += other.pixelsFilled;
        return *this;
    }
    Tally operator-(const Tally& before) const {
        return {processorSeconds - before.processorSeconds, wallSeconds - before.wallSeconds, frames - before.frames,
                pixelsFilled - before.pixelsFilled};
    }
};

/// Plays in the window while the player's hand does what `gesture` says, and reports what that cost and how
/// steadily it stepped and showed.
void measurePlay(benchmark::State& state, const VirtualDesktop& desktop, Desktop size, Harness& game, const Bound& most,
                 const std::string& gesture = {}) {
    fillDesktop(desktop, size, game);
    const Size window = game.window().pixelSize();
    Picture picture(game);
    // A frame is seen at the first step after it, which comes at once unless the frame came early, and the steps a
    // second are the slope of the steps taken against the time at each frame, which evens out the frames' jitter:
    // in each turn, weighed by its length. Without enough frames to tell, the steps are counted up to the last one.
    double countFrom = 0;
    bool counting = false;
    Tally turnBegan;
    std::vector<Vec2> marks;  ///< Of the turn being played, from its start.
    const auto since = [&] { return secondsOn(CLOCK_MONOTONIC) - turnBegan.wallSeconds; };
    int steps = 0;
    double lastStep = 0;
    int framesSeen = game.window().framesShown();
    std::optional<double> lastFrame;  ///< Of the turn being played.
    double longestGap = 0;
    // The cores that the frame that a step comes before is drawn on, which the loop chooses again once it is shown.
    int cores = game.window().rasteriserCores();
    std::map<int, int> framesOnCores;
    const std::function<void()> tending = game.afterStep;
    game.afterStep = [&] {
        if (tending) tending();
        const int coresBefore = std::exchange(cores, game.window().rasteriserCores());
        const int framesBefore = std::exchange(framesSeen, game.window().framesShown());
        if (!counting) {
            if (secondsOn(CLOCK_MONOTONIC) < countFrom) return;
            counting = true;
            turnBegan = Tally::now(game);
            lastFrame.reset();
            marks.clear();
            steps = 0;
        }
        ++steps;
        lastStep = since();
        if (framesSeen == framesBefore) return;
        ++framesOnCores[coresBefore];
        if (lastFrame) longestGap = std::max(longestGap, lastStep - *lastFrame);
        lastFrame = lastStep;
        marks.push_back({lastStep, steps - 1.0});
    };
    Tally played;
    double stepsWeighed = 0;  ///< The steps a second of each turn, times its length.
    double stepped = 0;       ///< From each turn's start to its last step.
    double pictureSeconds = 0;
    for ([[maybe_unused]] auto once : state) {
        std::thread hand;
        if (!gesture.empty()) hand = std::thread([&] { desktop.perform(gesture); });
        for (int turn = 0; turn < kTurns; ++turn) {
            pictureSeconds += picture.seconds() / kTurns;
            countFrom = secondsOn(CLOCK_MONOTONIC) + kSettleSeconds;
            game.play(kSettleSeconds + kPlaySeconds / kTurns);
            if (!std::exchange(counting, false)) continue;
            played += Tally::now(game) - turnBegan;
            constexpr std::size_t kFewestMarks = 10;
            const double stepsPerSecond = marks.size() >= kFewestMarks ? slope(marks) : steps / lastStep;
            stepsWeighed += stepsPerSecond * lastStep;
            stepped += lastStep;
        }
        if (hand.joinable()) hand.join();
    }
    game.afterStep = tending;
    const double processorCores = played.processorSeconds / played.wallSeconds;
    const double framesPerSecond = played.frames / played.wallSeconds;
    const double screensFilledPerFrame =
        played.pixelsFilled / (window.width * window.height) / std::max(played.frames, 1);
    const double stepsPerSecond = stepsWeighed / std::max(stepped, 1e-9);
    const double picturesPerStep = processorCores * kFrameSeconds / pictureSeconds;
    const double picturesPerFrame = processorCores / std::max(framesPerSecond, 1e-3) / pictureSeconds;
    double rasteriserCores = 0;
    int framesCounted = 0;
    for (const auto& [count, framesOn] : framesOnCores) {
        rasteriserCores += count * framesOn;
        framesCounted += framesOn;
    }
    state.counters["cores"] = processorCores;
    state.counters["rasteriserCores"] = rasteriserCores / std::max(framesCounted, 1);
    state.counters["picturesPerFrame"] = picturesPerFrame;
    state.counters["picturesPerStep"] = picturesPerStep;
    state.counters["pictureMs"] = pictureSeconds * 1000;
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
