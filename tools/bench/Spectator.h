#pragma once

#include <map>
#include <memory>
#include <string>

namespace mg {

class Harness;
class MixerAudio;

/// Does after a harness's steps what the desktop would: it draws the frame and decodes the sounds. It keeps each
/// window's dearest frame, in processor time of the game's own thread: touches, stepping, reading, decoding,
/// lettering and the graphics driver, but not the filling of pixels, which is a graphics card's work.
class Spectator final {
public:
    struct Frame {
        double seconds = 0;
        std::string largestFile;  ///< Of those that were read in it.
    };

    /// Draws one frame in so many, which saves time on a long run and bunches its first uses.
    explicit Spectator(Harness& harness, int stepsPerFrame = 1);
    ~Spectator();

    /// By the window in front. Frames that begin under a loading screen count for that.
    const std::map<std::string, Frame>& dearest() const { return dearest_; }

    static bool isLoadingScreen(const std::string& window);

private:
    void watch();
    std::string windowInFront() const;

    Harness& harness_;
    int stepsPerFrame_;
    std::unique_ptr<MixerAudio> mixer_;
    std::map<std::string, Frame> dearest_;
    std::string lastInFront_ = "mainloading";
    std::string largestFile_;
    double frameStart_ = 0;
};

}  // namespace mg
