#pragma once

#include <functional>

#include "engine/base/Steps.h"
#include "host/CoreBudget.h"
#include "host/InputMapper.h"
#include "host/Repainter.h"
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

    /// What an engine draws with. It keeps each frame's shapes, so that only the part of a frame that may look
    /// different from the last one shown is drawn and shown, and a frame that would look the same not at all.
    Renderer& renderer() { return repainter_.renderer(); }

    /// Returns when the client has quit or the window has been closed. While the window is minimised the client is
    /// not stepped, and it goes on from there when the window is restored.
    void run(const Client& client);

    /// Draws the engine's scene and shows it, where the window does not show that already. Answers whether it drew.
    bool show(const Engine& engine);
    /// In real pixels.
    Size pixelSize() const { return window_.pixelSize(); }
    /// How many frames it has shown in all, and how many real pixels their shapes covered.
    int framesShown() const { return framesShown_; }
    double pixelsFilled() const { return pixelsFilled_; }
    /// The cores that a software rasteriser fills on now, as the frames' cost has chosen them; none with a graphics
    /// card. A measurement may choose them itself for the frames that it shows without the loop.
    int rasteriserCores() const { return window_.coresInUse(); }
    void useRasteriserCores(int count) { window_.useCores(count); }

private:
    /// Where the processor fills every pixel, a frame comes every second step while the player plays, and every
    /// third while the screen only moves by itself: that halves or thirds the cost of whatever moves, and motion
    /// still reads as smooth.
    int stepsPerFrame() const;
    /// Answers false when the window has been closed.
    bool takeInput(InputMapper& input);
    void noteWindowEvent(Uint8 event);

    Log& log_;
    GlWindow window_;
    GlRenderer renderer_;
    Repainter repainter_{renderer_};
    /// How the next frame must be drawn and shown: after the window has changed, it is drawn whole and shown as a
    /// whole, which lets the driver see the window's new size; after that it is drawn whole once more.
    enum class Next { Part, Whole, Handover };
    Next next_ = Next::Handover;
    /// The steps and the drawing between two frames, for a software rasteriser to choose its cores by.
    CoreBudget cores_{RasteriserThreads::kFewCores, window_.mostCores()};
    bool minimised_ = false;
    int stepsSinceInput_ = kStepsPerSecond;
    int framesShown_ = 0;
    double pixelsFilled_ = 0;
};

}  // namespace mg
