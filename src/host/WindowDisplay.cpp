/*
 * Runs a game in a window: elapsed time becomes steps, input is taken before each step, and a
 * frame is shown once enough steps have gone by. What the player does resets a count of steps,
 * which sets how often frames come when the processor fills them. Window events and the outcome of
 * each presentation set `next_`, which decides how much of the following frame is drawn and how it
 * is shown.
 */
#include "host/WindowDisplay.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "host/FrameClock.h"
#include "host/Letterbox.h"

namespace mg {
namespace {

// The longest wait for an event, so a client's quitting is still noticed about ten times a second.
constexpr int kMinimisedWaitMilliseconds = 100;

/// A key, a click, a drag or a touch: what the player does, rather than where the pointer merely passes.
bool isPlayersTouch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return true;
        // The state holds the buttons that are down, so only a drag counts.
        case SDL_MOUSEMOTION: return event.motion.state != 0;
        default: return false;
    }
}

}  // namespace

// The renderer needs the window, and the repainter the renderer, so the order in which the class
// declares them matters.
WindowDisplay::WindowDisplay(const AssetFolder& assets, Log& log, bool fullscreen)
    : log_(log),
      window_(fullscreen ? GlWindow::Mode::Fullscreen : GlWindow::Mode::Windowed, kScreen),
      renderer_(window_, assets, log) {}

void WindowDisplay::run(const Client& client) {
    using Clock = std::chrono::steady_clock;
    InputMapper input(client.engine.touches(), client.input);
    FrameClock clock;
    int unshownSteps = 0;
    auto busySince = Clock::now();
    Clock::duration idle{};
    for (auto last = Clock::now(); !client.hasQuit();) {
        if (minimised_) {
            // As a phone suspends a game in the background: nothing steps, and nothing is caught up afterwards.
            SDL_WaitEventTimeout(nullptr, kMinimisedWaitMilliseconds);
            if (!takeInput(input)) return;
            // Moving `last` on drops the time spent minimised, which would otherwise reach the
            // clock as one long stretch.
            last = Clock::now();
            continue;
        }
        const auto now = Clock::now();
        const int steps = clock.advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        for (int step = 0; step < steps && !client.hasQuit(); ++step) {
            if (!takeInput(input)) return;
            client.step();
            ++stepsSinceInput_;
        }
        unshownSteps += steps;
        // At three steps a frame, passes of 1, 0 and 2 steps show one frame. Steps beyond the need
        // are dropped with the reset, not owed to the next frame.
        if (unshownSteps >= stepsPerFrame()) {
            show(client.engine);
            unshownSteps = 0;
            const auto shown = Clock::now();
            // Only working time counts: 33 ms between frames with 20 of them slept gives 13.
            window_.useCores(cores_.afterFrame(std::chrono::duration<double>(shown - busySince - idle).count()));
            busySince = shown;
            idle = {};
        } else {
            // The sleep is measured because SDL_Delay may last longer than it is asked to.
            const auto waiting = Clock::now();
            SDL_Delay(1);
            idle += Clock::now() - waiting;
        }
    }
}

int WindowDisplay::stepsPerFrame() const {
    if (!renderer_.fillsOnProcessor()) return 1;
    // A button held still sends no events, so its state is asked for as well.
    const bool playing = stepsSinceInput_ < kStepsPerSecond || SDL_GetMouseState(nullptr, nullptr) != 0;
    return playing ? 2 : 3;
}

bool WindowDisplay::takeInput(InputMapper& input) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        if (isPlayersTouch(event)) stepsSinceInput_ = 0;
        if (event.type == SDL_WINDOWEVENT) noteWindowEvent(event.window.event);
        bool pressed = false;
        log_.guard([&] { pressed = input.handle(event, Letterbox(window_.pointSize())); });
        // The events after a press stay queued until the next call, so a release that came with it
        // is handled a step later.
        if (pressed) break;
    }
    return true;
}

void WindowDisplay::noteWindowEvent(Uint8 event) {
    // Whatever the window event, the next frame is drawn and shown whole.
    next_ = Next::Handover;
    if (event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
    if (event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED) minimised_ = false;
}

bool WindowDisplay::show(const Engine& engine) {
    // Asked of SDL directly, as `minimised_` changes only when events are taken. `next_` stays as
    // it was for the next call.
    if ((SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_MINIMIZED) != 0) return false;
    using enum Repainter::Extent;
    const std::optional<std::vector<Rect>> drawn = repainter_.draw(engine, log_,
                                                                   next_ != Next::Part      ? Whole
                                                                   : window_.presentsPart() ? Changes
                                                                                            : WholeIfChanged);
    if (!drawn) return false;
    // Where parts can be presented, `next_` goes from Handover through Whole to Part, so two whole
    // frames come before the first partial one.
    if (next_ == Next::Handover || !window_.presentsPart()) {
        window_.present();
        next_ = Next::Whole;
    } else {
        // A false answer starts that sequence again.
        next_ = window_.present(*drawn) ? Next::Part : Next::Handover;
    }
    ++framesShown_;
    pixelsFilled_ += repainter_.filledPixels();
    return true;
}

}  // namespace mg
