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
    /// How it draws a frame.
    enum class Drawing {
        Whole,    ///< Afresh, all of it.
        Changes,  ///< As a window does: only where the frame may differ from the last one drawn.
    };

    /// The screen is letterboxed into `pixels`.
    HeadlessDisplay(const AssetFolder& assets, Log& log, Size pixels = kScreen, Drawing drawing = Drawing::Whole);
    ~HeadlessDisplay();

    Renderer& renderer();

    /// Draws the engine's scene, and waits until the last pixel is done. What draws only the changes draws them on
    /// black.
    void draw(const Engine& engine, Color background = kBlack);
    /// Draws the scene and answers its pixels. The background may be kTransparent.
    Bitmap capture(const Engine& engine, Color background = kBlack);
    /// Draws all of the last frame afresh, whichever way it draws, and answers its pixels. What draws only the
    /// changes draws what the engine drew for that frame again, without drawing the scene anew.
    Bitmap captureAfresh(const Engine& engine);
    /// What the surface shows now.
    Bitmap pixels() const;
    /// Whether the last frame left out pictures that it had no time to decode.
    bool isBehind() const;
    /// The draw calls of the last frame.
    int drawCalls() const;
    /// The real pixels that the shapes of the last frame filled.
    double filledPixels() const;
    /// The real pixels that the last frame cleared to a colour, in the surface and in what it drew through.
    double clearedPixels() const;
    /// The real pixels that the solid middles of the last frame's fields wrote as depths alone.
    double depthPixels() const;
    /// Real pixels per design pixel of the last frame's coarse field.
    double fieldDensity() const;
    /// Frees the pictures of an engine that has ended, which would otherwise wait for the next frame.
    void freeEnded();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace mg
