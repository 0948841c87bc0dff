#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Owned.h"
#include "host/SdlSubsystem.h"

namespace mg {

/// A surface with an OpenGL ES 2.0 context and a stencil buffer: a desktop window, or one that needs no display.
class GlWindow final {
public:
    enum class Mode { Windowed, Fullscreen, Headless };

    /// A window on a small or a very large desktop adjusts `size`. Having no display is an Error.
    GlWindow(Mode mode, Size size);

    void makeCurrent() const;
    /// Shows what has been drawn, waiting for the display where it allows that.
    void present() const { SDL_GL_SwapWindow(window_.get()); }

    /// In real pixels.
    Size pixelSize() const;
    /// In the units of mouse events, which are larger than pixels on a dense display.
    Size pointSize() const;

    SDL_Window* handle() const { return window_.get(); }

private:
    SdlSubsystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<void, SDL_GL_DeleteContext> context_;
};

}  // namespace mg
