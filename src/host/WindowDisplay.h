#pragma once

#include <functional>

#include "host/InputMapper.h"
#include "host/gl/GlRenderer.h"
#include "host/gl/GlWindow.h"

namespace mg {

class Engine;

/// The desktop's window, and the loop that feeds a game its input and its steps and shows it there.
class WindowDisplay final {
public:
    /// What the loop needs of a game.
    struct Client {
        Engine& engine;
        std::function<void()> step;
        std::function<bool()> hasQuit;
        InputMapper::Hooks input;
    };

    /// Having no display is an Error.
    WindowDisplay(const AssetFolder& assets, Log& log, bool fullscreen);

    Renderer& renderer() { return renderer_; }

    /// Returns when the client has quit or the window has been closed.
    void run(const Client& client);

    /// Draws the engine's scene and shows it.
    void show(const Engine& engine);
    /// How many frames it has shown in all.
    int framesShown() const { return framesShown_; }

private:
    /// Answers false when the window has been closed.
    bool takeInput(InputMapper& input);

    Log& log_;
    GlWindow window_;
    GlRenderer renderer_;
    int framesShown_ = 0;
};

}  // namespace mg
