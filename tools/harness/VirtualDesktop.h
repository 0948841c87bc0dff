#pragma once

#include <sys/types.h>

#include <string>

#include "harness/TempFolder.h"
#include "host/Bitmap.h"

namespace mg {

/// An X server of its own (Xvfb), which DISPLAY names while the object lasts. By default it is a little larger than
/// the game.
class VirtualDesktop final {
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    explicit VirtualDesktop(int width = kWidth, int height = kHeight);
    ~VirtualDesktop();

    /// Moves the real pointer and presses real keys: runs xdotool with these arguments.
    void perform(const std::string& actions) const;

    /// What the whole desktop shows.
    Bitmap capture() const;
    /// One pixel of it, counted from the top left; quick enough to be asked again and again.
    Color pixelAt(int x, int y) const;

private:
    /// Starts one server, and gives its display's name, or nothing when it gave up.
    std::string startServer();
    TempFolder folder_;
    int width_;
    int height_;
    pid_t server_ = 0;
};

}  // namespace mg
