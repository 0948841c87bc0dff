#include "host/gl/GlWindow.h"

#include <GLES2/gl2.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Error.h"

namespace mg {
namespace {

/// Whether the X server has refused a request since this was last cleared.
bool refused = false;

/// Left to choose, SDL would fall back on a window that nobody can see.
const char* videoDrivers(GlWindow::Mode mode) {
    if (mode == GlWindow::Mode::Headless) return "offscreen";
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
    return SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "wayland,x11" : "x11,KMSDRM";
}

/// Sets the hints that must precede the start of the video subsystem, and answers its flag.
Uint32 configureVideo(GlWindow::Mode mode) {
    RasteriserThreads::chooseCount();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDrivers(mode), SDL_HINT_OVERRIDE);
    // In a window, an interrupt closes the game in good order; without one nobody would read that event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == GlWindow::Mode::Headless ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return SDL_INIT_VIDEO;
}

/// The wanted size, or about two thirds of a desktop on which that would look lost; never more than fits.
Size startingSize(Size wanted) {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    const double room = std::min(desktop.w / wanted.width, desktop.h / wanted.height);
    const double scale = room < 1 ? room * 0.95 : std::max(1.0, std::floor(room * 3) / 4);
    return {wanted.width * scale, wanted.height * scale};
}

/// A fullscreen window is made as large as the display, for a window manager may not be there to make it so.
Size displaySize(Size fallback) {
    SDL_DisplayMode display{};
    if (SDL_GetDesktopDisplayMode(0, &display) != 0) return fallback;
    return {static_cast<double>(display.w), static_cast<double>(display.h)};
}

Size sizeBy(void (*query)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace

GlWindow::GlWindow(Mode mode, Size size) : video_(configureVideo(mode)) {
    if (!video_.isRunning()) throw Error(std::string("there is no display to open a window on: ") + SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, mode == Mode::Headless ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (mode == Mode::Windowed) size = startingSize(size);
    if (mode != Mode::Headless) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode == Mode::Fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        size = displaySize(size);
    }
    const int place = mode == Mode::Fullscreen ? 0 : SDL_WINDOWPOS_CENTERED;
    window_.reset(SDL_CreateWindow("Marrowgate", place, place, static_cast<int>(size.width),
                                   static_cast<int>(size.height), flags));
    if (window_ != nullptr) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (context_ == nullptr) throw Error(std::string("the display offers no OpenGL ES 2.0 window: ") + SDL_GetError());
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    fillsOnProcessor_ = renderer != nullptr &&
                        (std::strstr(renderer, "llvmpipe") != nullptr || std::strstr(renderer, "softpipe") != nullptr);
    if (fillsOnProcessor_) rasteriser_.emplace();
    if (mode == Mode::Headless) return;
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // Or a held Space would bring up an input method.
    findPartialCopy();
}

void GlWindow::findPartialCopy() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_.get(), &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    // A software rasteriser copies its drawing to the window and keeps it; a graphics card's driver may hand over
    // another buffer after each swap, which would leave the undrawn part stale.
    if (!fillsOnProcessor_) return;
    // The context may also have come from EGL, which offers no such copy.
    using CurrentContext = void* (*)();
    using Extensions = const char* (*)(Display*, int);
    const auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (current == nullptr || extensions == nullptr || current() == nullptr) return;
    Display* display = info.info.x11.display;
    const char* offered = extensions(display, DefaultScreen(display));
    if (offered == nullptr || std::strstr(offered, "GLX_MESA_copy_sub_buffer") == nullptr) return;
    copySubBuffer_ = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    display_ = display;
    drawable_ = info.info.x11.window;
}

void GlWindow::present() const {
    SDL_GL_SwapWindow(window_.get());
}

bool GlWindow::present(std::span<const Rect> parts) const {
    // The drawing keeps the size that the window had when the last swap let the driver look, and a copy of more
    // than it holds is refused. So a window whose size has changed is swapped, and a refusal is caught.
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    const bool settled = copySubBuffer_ != nullptr &&
                         XGetGeometry(display_, drawable_, &root, &x, &y, &width, &height, &border, &depth) != 0 &&
                         Size{static_cast<double>(width), static_cast<double>(height)} == pixelSize();
    if (!settled) {
        present();
        return false;
    }
    const auto rounded = [](double value) { return static_cast<int>(std::lround(value)); };
    refused = false;
    const auto standing = XSetErrorHandler([](Display* /*display*/, XErrorEvent* /*error*/) {
        refused = true;
        return 0;
    });
    for (const Rect& part : parts) {
        copySubBuffer_(display_, drawable_, rounded(part.x), rounded(part.y), rounded(part.width),
                       rounded(part.height));
    }
    XSync(display_, False);
    XSetErrorHandler(standing);
    return !refused;
}

void GlWindow::useCores(int count) {
    if (rasteriser_) rasteriser_->useCores(count);
}

void GlWindow::makeCurrent() const {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

Size GlWindow::pixelSize() const {
    return sizeBy(SDL_GL_GetDrawableSize, window_.get());
}

Size GlWindow::pointSize() const {
    return sizeBy(SDL_GetWindowSize, window_.get());
}

}  // namespace mg

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded to the end. Once it is unloaded, all that it still holds looks like a leak of nobody's.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
