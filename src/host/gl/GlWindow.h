#pragma once

#include <optional>
#include <span>

#include "engine/base/Geometry.h"
#include "engine/base/Owned.h"
#include "host/SdlSubsystem.h"
#include "host/gl/RasteriserThreads.h"

struct _XDisplay;

namespace mg {

/// A surface with an OpenGL ES 2.0 context and a stencil buffer: a desktop window, or one that needs no display.
class GlWindow final {
public:
    enum class Mode { Windowed, Fullscreen, Headless };

    /// A window on a small or a very large desktop adjusts `size`, and a fullscreen one takes the display's. Having no
    /// display is an Error.
    GlWindow(Mode mode, Size size);

    void makeCurrent() const;
    /// Shows what has been drawn, waiting for the display where it allows that.
    void present() const;
    /// Whether it can show a part of what has been drawn, and keeps what has been drawn for the next frame unless
    /// the whole has been shown.
    bool presentsPart() const { return copySubBuffer_ != nullptr; }
    /// Whether a processor fills every pixel, as on a machine without a graphics card.
    bool fillsOnProcessor() const { return fillsOnProcessor_; }
    /// Lets a software rasteriser fill on so many cores, from a few, which cost less, to the most worth giving it.
    void useCores(int count);
    /// Those of a software rasteriser, and none with a graphics card.
    int coresInUse() const { return rasteriser_ ? rasteriser_->coresInUse() : 0; }
    int mostCores() const { return rasteriser_ ? rasteriser_->mostCores() : 0; }
    /// Shows some parts, in real pixels from the bottom left. Answers false when it could not, and has shown the
    /// whole: what has been drawn may then be lost, and the next frame must be drawn whole.
    bool present(std::span<const Rect> parts) const;

    /// In real pixels.
    Size pixelSize() const;
    /// In the units of mouse events, which are larger than pixels on a dense display.
    Size pointSize() const;

    SDL_Window* handle() const { return window_.get(); }

private:
    void findPartialCopy();

    SdlSubsystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<void, SDL_GL_DeleteContext> context_;
    /// Copies part of the drawing to an X window without exchanging buffers.
    using CopySubBuffer = void (*)(_XDisplay* display, unsigned long window, int x, int y, int width, int height);
    CopySubBuffer copySubBuffer_ = nullptr;
    bool fillsOnProcessor_ = false;
    std::optional<RasteriserThreads> rasteriser_;
    _XDisplay* display_ = nullptr;
    unsigned long drawable_ = 0;
};

}  // namespace mg
