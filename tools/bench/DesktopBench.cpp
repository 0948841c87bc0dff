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
constexpr double kTurnSeconds = kSettleSeconds + kPlaySeconds / kTurns;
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
        // Out of the budget of large pictures: it would push the game's own out of it in every turn, and the play
        // would pay for decoding them again, as no player's does.
        picture_.frame().texture->kept = true;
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
/// little at every step, through the play of every turn: one piece of the gesture for each, in which the finger
/// stays down at the end, until the last lifts it.
std::vector<std::string> sweep(Desktop size, Vec2 from, Vec2 to) {
    const Letterbox box(Size{static_cast<double>(size.width), static_cast<double>(size.height)});
    const auto pixel = [&](Vec2 point) {
        return fmt::format("mousemove {:.0f} {:.0f} ", box.area.x + point.x * box.density,
                           size.height - box.area.y - point.y * box.density);
    };
    constexpr double kSecondsPerLeg = 1;
    constexpr int kMovesPerLeg = 60;
    constexpr int kMovesPerTurn = static_cast<int>(kTurnSeconds / kSecondsPerLeg * kMovesPerLeg);
    std::vector<std::string> pieces(kTurns);
    pieces.front() = pixel(from) + "mousedown 1 ";
    for (int move = 1; move <= kTurns * kMovesPerTurn; ++move) {
        const double leg = static_cast<double>(move) / kMovesPerLeg;
        const double share = static_cast<int>(leg) % 2 == 0 ? leg - std::floor(leg) : std::ceil(leg) - leg;
        pieces[(move - 1) / kMovesPerTurn] +=
            pixel(from + (to - from) * share) + fmt::format("sleep {} ", kSecondsPerLeg / kMovesPerLeg);
    }
    pieces.back() += "mouseup 1";
    return pieces;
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

/// Watches the play in turns, each counted from a while after its start: what it cost, and how steadily it stepped
/// and showed. A frame is seen at the first step after it, which comes at once unless the frame came early, and the
/// steps a second are the slope of the steps taken against the time at each frame, which evens out the frames'
/// jitter: in each turn, weighed by its length. Without enough frames to tell, the steps are counted up to the last.
class PlayWatch final {
public:
    explicit PlayWatch(Harness& game) : game_(game), tending_(game.afterStep) {
        framesSeen_ = game.window().framesShown();
        cores_ = game.window().rasteriserCores();
        game.afterStep = [this] { afterStep(); };
    }
    ~PlayWatch() { game_.afterStep = tending_; }
    PlayWatch(const PlayWatch&) = delete;
    PlayWatch& operator=(const PlayWatch&) = delete;

    /// Plays for so long, and counts what comes after the first `settling` seconds.
    void playTurn(double settling, double seconds) {
        countFrom_ = secondsOn(CLOCK_MONOTONIC) + settling;
        game_.play(seconds);
        if (!std::exchange(counting_, false)) return;
        played_ += Tally::now(game_) - turnBegan_;
        constexpr std::size_t kFewestMarks = 10;
        const double stepsPerSecond = marks_.size() >= kFewestMarks ? slope(marks_) : steps_ / lastStep_;
        stepsWeighed_ += stepsPerSecond * lastStep_;
        stepped_ += lastStep_;
    }

    const Tally& played() const { return played_; }
    double stepsPerSecond() const { return stepsWeighed_ / std::max(stepped_, 1e-9); }
    double longestGap() const { return longestGap_; }
    /// On how many cores the rasteriser drew the frames, on average.
    double rasteriserCores() const {
        double cores = 0;
        int frames = 0;
        for (const auto& [count, framesOn] : framesOnCores_) {
            cores += count * framesOn;
            frames += framesOn;
        }
        return cores / std::max(frames, 1);
    }

private:
    double since() const { return secondsOn(CLOCK_MONOTONIC) - turnBegan_.wallSeconds; }

    void afterStep() {
        if (tending_) tending_();
        const int coresBefore = std::exchange(cores_, game_.window().rasteriserCores());
        const int framesBefore = std::exchange(framesSeen_, game_.window().framesShown());
        if (!counting_) {
            if (secondsOn(CLOCK_MONOTONIC) < countFrom_) return;
            counting_ = true;
            turnBegan_ = Tally::now(game_);
            lastFrame_.reset();
            marks_.clear();
            steps_ = 0;
        }
        ++steps_;
        lastStep_ = since();
        if (framesSeen_ == framesBefore) return;
        ++framesOnCores_[coresBefore];
        if (lastFrame_) longestGap_ = std::max(longestGap_, lastStep_ - *lastFrame_);
        lastFrame_ = lastStep_;
        marks_.push_back({lastStep_, steps_ - 1.0});
    }

    Harness& game_;
    std::function<void()> tending_;
    double countFrom_ = 0;
    bool counting_ = false;
    Tally turnBegan_;
    std::vector<Vec2> marks_;  ///< Of the turn being played, from its start.
    int steps_ = 0;            ///< Of the turn being played.
    double lastStep_ = 0;
    int framesSeen_ = 0;
    std::optional<double> lastFrame_;  ///< Of the turn being played.
    double longestGap_ = 0;
    /// The cores that the frame that a step comes before is drawn on, which the loop chooses again once it is shown.
    int cores_ = 0;
    std::map<int, int> framesOnCores_;
    Tally played_;
    double stepsWeighed_ = 0;  ///< The steps a second of each turn, times its length.
    double stepped_ = 0;       ///< From each turn's start to its last step.
};

/// Plays in the window while the player's hand does what `gesture` says, a piece in each turn, and reports what
/// that cost and how steadily it stepped and showed.
void measurePlay(benchmark::State& state, const VirtualDesktop& desktop, Desktop size, Harness& game, const Bound& most,
                 const std::vector<std::string>& gesture = {}) {
    fillDesktop(desktop, size, game);
    const Size window = game.window().pixelSize();
    Picture picture(game);
    PlayWatch watch(game);
    double pictureSeconds = 0;
    for ([[maybe_unused]] auto once : state) {
        for (int turn = 0; turn < kTurns; ++turn) {
            pictureSeconds += picture.seconds() / kTurns;
            // The hand rests while the game does not play.
            std::thread hand;
            if (!gesture.empty()) hand = std::thread([&] { desktop.perform(gesture.at(turn)); });
            watch.playTurn(kSettleSeconds, kTurnSeconds);
            if (hand.joinable()) hand.join();
        }
    }
    const Tally& played = watch.played();
    const double processorCores = played.processorSeconds / played.wallSeconds;
    const double framesPerSecond = played.frames / played.wallSeconds;
    const double screensFilledPerFrame =
        played.pixelsFilled / (window.width * window.height) / std::max(played.frames, 1);
    const double stepsPerSecond = watch.stepsPerSecond();
    const double picturesPerStep = processorCores * kFrameSeconds / pictureSeconds;
    const double picturesPerFrame = processorCores / std::max(framesPerSecond, 1e-3) / pictureSeconds;
    state.counters["cores"] = processorCores;
    state.counters["rasteriserCores"] = watch.rasteriserCores();
    state.counters["picturesPerFrame"] = picturesPerFrame;
    state.counters["picturesPerStep"] = picturesPerStep;
    state.counters["pictureMs"] = pictureSeconds * 1000;
    state.counters["stepsPerSecond"] = stepsPerSecond;
    state.counters["framesPerSecond"] = framesPerSecond;
    state.counters["longestGapMs"] = watch.longestGap() * 1000;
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
