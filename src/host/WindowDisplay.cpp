#include "host/WindowDisplay.h"

#include <chrono>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "host/FrameClock.h"

namespace mg {

WindowDisplay::WindowDisplay(const AssetFolder& assets, Log& log, bool fullscreen)
    : log_(log),
      window_(fullscreen ? GlWindow::Mode::Fullscreen : GlWindow::Mode::Windowed, kScreen),
      renderer_(window_, assets, log) {}

void WindowDisplay::run(const Client& client) {
    using Clock = std::chrono::steady_clock;
    InputMapper input(client.engine.touches(), client.input);
    FrameClock clock;
    for (auto last = Clock::now(); !client.hasQuit();) {
        const auto now = Clock::now();
        const int steps = clock.advance(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        for (int step = 0; step < steps && !client.hasQuit(); ++step) {
            if (!takeInput(input)) return;
            client.step();
        }
        if (steps > 0) {
            show(client.engine);
        } else {
            SDL_Delay(1);
        }
    }
}

bool WindowDisplay::takeInput(InputMapper& input) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        bool pressed = false;
        log_.guard([&] { pressed = input.handle(event, Letterbox(window_.pointSize())); });
        if (pressed) break;
    }
    return true;
}

void WindowDisplay::show(const Engine& engine) {
    if ((SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_MINIMIZED) != 0) return;
    log_.guard([&] { renderer_.drawFrame(kBlack, [&] { engine.draw(); }); });
    window_.present();
    ++framesShown_;
}

}  // namespace mg
