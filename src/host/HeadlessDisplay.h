#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "host/Bitmap.h"

namespace mg {

class Engine;
class Log;
class Renderer;

/// The real renderer on a surface that needs no display, for tests, tools and benchmarks. An engine that is made
/// with its renderer must end before it does.
class HeadlessDisplay final {
public:
    /// The screen is letterboxed into `pixels`.
    HeadlessDisplay(const AssetFolder& assets, Log& log, Size pixels = kScreen);
    ~HeadlessDisplay();

    Renderer& renderer();

    /// Draws the engine's scene, and waits until the last pixel is done.
    void draw(const Engine& engine, Color background = kBlack);
    /// Draws the scene and answers its pixels. The background may be kTransparent.
    Bitmap capture(const Engine& engine, Color background = kBlack);
    /// The draw calls of the last frame.
    int drawCalls() const;
    /// The real pixels that the shapes of the last frame filled.
    double filledPixels() const;
    /// Frees the pictures of an engine that has ended, which would otherwise wait for the next frame.
    void freeEnded();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace mg
