#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "engine/Engine.h"
#include "engine/base/AssetFolder.h"
#include "engine/scene/ColorLayer.h"
#include "harness/SourceTree.h"
#include "harness/VirtualDesktop.h"
#include "host/WindowDisplay.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

/// Tells the window, as the desktop would, that it has been minimised or restored.
void send(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

/// Takes as long to draw as a crowded fight does in a large window on a software rasteriser.
class SlowToDraw final : public Node {
public:
    using Node::Node;
    void draw(const Pen& /*pen*/) const override { std::this_thread::sleep_for(std::chrono::milliseconds(80)); }
};

/// A game's window on a desktop of its own.
class WindowDisplayTest : public testing::Test {
protected:
    /// Runs the window for a while, stepping as it does.
    void runFor(std::chrono::milliseconds span, const std::function<void()>& step) {
        const auto end = std::chrono::steady_clock::now() + span;
        window.run({engine, step, [&] { return std::chrono::steady_clock::now() >= end; }, {}});
    }

    const VirtualDesktop desktop;
    const AssetFolder assets{sourceAssets()};
    CapturedLog log;
    WindowDisplay window{assets, log, false};
    Engine engine{assets, log, &window.renderer()};
};

TEST_F(WindowDisplayTest, AMinimisedWindowStepsNothingAndGoesOnWhenRestored) {
    const auto stepsFor = [&](std::chrono::milliseconds span) {
        int steps = 0;
        runFor(span, [&] { ++steps; });
        return steps;
    };
    EXPECT_GT(stepsFor(std::chrono::milliseconds(300)), 0);
    send(SDL_WINDOWEVENT_MINIMIZED);
    // The step that reads the news is the last.
    EXPECT_LE(stepsFor(std::chrono::milliseconds(600)), 1);
    send(SDL_WINDOWEVENT_RESTORED);
    EXPECT_GT(stepsFor(std::chrono::milliseconds(300)), 0);
}

/// How many steps lay between each frame that a window showed and the one before it, counted step by step.
class FrameGaps final {
public:
    explicit FrameGaps(const WindowDisplay& window) : window_(window), framesBefore_(window.framesShown()) {}

    void afterStep() {
        ++steps_;
        if (window_.framesShown() == framesBefore_) return;
        framesBefore_ = window_.framesShown();
        // The first gap runs from before the count began.
        if (counting_) ++gaps_[steps_];
        counting_ = true;
        steps_ = 0;
    }

    bool empty() const { return gaps_.empty(); }
    int shortest() const { return gaps_.begin()->first; }
    int mostOften() const {
        return std::ranges::max_element(gaps_, {}, [](const auto& gap) { return gap.second; })->first;
    }

private:
    const WindowDisplay& window_;
    int framesBefore_;
    int steps_ = 0;
    bool counting_ = false;
    std::map<int, int> gaps_;
};

TEST_F(WindowDisplayTest, ASoftwareRasteriserShowsAnAnimationEveryThirdStepAndEverySecondWhileThePlayerPlays) {
    auto& square = engine.scene().add<ColorLayer>(kWhite, Size{20, 20});
    for (const bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "while the player drags" : "by itself");
        // A busy machine makes some gaps longer, since a late frame catches up on the steps it owes; none may be
        // shorter than the pace.
        FrameGaps gaps(window);
        int steps = 0;
        runFor(std::chrono::seconds(1), [&] {
            gaps.afterStep();
            square.setPosition({static_cast<double>(++steps % 500), 100});
            if (!playing || steps % 10 != 0) return;
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.state = SDL_BUTTON_LMASK;
            SDL_PushEvent(&motion);
        });
        const int every = playing ? 2 : 3;
        EXPECT_GT(steps, 40);
        ASSERT_FALSE(gaps.empty());
        EXPECT_GE(gaps.shortest(), every) << "a frame came sooner than the pace";
        EXPECT_EQ(gaps.mostOften(), every) << "frames came mostly later than the pace";
    }
}

TEST_F(WindowDisplayTest, FramesThatAreSlowToDrawAreDroppedWhileTheGameKeepsStepping) {
    // The first frames compile what the renderer needs.
    runFor(std::chrono::milliseconds(300), [] {});
    engine.scene().add<SlowToDraw>();
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto lastStep = start;
    int steps = 0;
    runFor(std::chrono::seconds(3), [&] {
        ++steps;
        lastStep = Clock::now();
    });
    // Counted up to the last step, since the loop ends before it steps what the last frame owes.
    EXPECT_GE(steps / std::chrono::duration<double>(lastStep - start).count(), 59.5);
}

}  // namespace
}  // namespace mg
