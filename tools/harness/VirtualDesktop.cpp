#include "harness/VirtualDesktop.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>

#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"

namespace mg {

VirtualDesktop::VirtualDesktop(int width, int height) : width_(width), height_(height) {
    // Servers that start at the same moment may reach for the same display number, and the loser gives up: try again.
    constexpr int kTries = 5;
    std::string name;
    for (int attempt = 1; attempt <= kTries && name.empty(); ++attempt) {
        name = startServer();
        if (name.empty()) usleep(200'000 * attempt);
    }
    if (name.empty()) throw Error("Xvfb did not start");
    setenv("DISPLAY", name.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

std::string VirtualDesktop::startServer() {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) throw Error("cannot make a pipe");
    const std::string writer = std::to_string(channel[1]);
    const std::string screen = fmt::format("{}x{}x24", width_, height_);
    server_ = fork();
    if (server_ < 0) throw Error("cannot start Xvfb");
    if (server_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writer.c_str(), "-screen", "0", screen.c_str(), "-fbdir",
               folder_.path().c_str(), "-nocursor", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    close(channel[1]);
    // The server writes its number, as one line, once it is ready; one that gives up closes the pipe unwritten.
    std::string name = ":";
    for (char digit = 0; read(channel[0], &digit, 1) == 1 && digit != '\n';) name += digit;
    close(channel[0]);
    if (name != ":") return name;
    waitpid(server_, nullptr, 0);
    server_ = 0;
    return {};
}

VirtualDesktop::~VirtualDesktop() {
    unsetenv("DISPLAY");
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

void VirtualDesktop::perform(const std::string& actions) const {
    if (std::system(("xdotool " + actions).c_str()) != 0) throw Error("xdotool failed: " + actions);
}

Bitmap VirtualDesktop::capture() const {
    // The server's file ends with its pixels, each as blue, green, red and a spare byte.
    const std::string file = AssetFolder(folder_.path()).read("Xvfb_screen0");
    const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(file.at(offset)); };
    Bitmap bitmap{width_, height_};
    for (std::size_t offset = file.size() - std::size_t{4} * width_ * height_; offset < file.size(); offset += 4) {
        bitmap.pixels.push_back({byte(offset + 2), byte(offset + 1), byte(offset)});
    }
    return bitmap;
}

Color VirtualDesktop::pixelAt(int x, int y) const {
    std::ifstream file(folder_.path() + "/Xvfb_screen0", std::ios::binary);
    file.seekg(-4 * ((height_ - y) * width_ - x), std::ios::end);
    const auto next = [&] { return static_cast<std::uint8_t>(file.get()); };
    const std::uint8_t blue = next(), green = next(), red = next();
    return {red, green, blue};
}

}  // namespace mg
