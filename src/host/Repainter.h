#pragma once

#include <optional>
#include <vector>

#include "host/DrawList.h"
#include "host/gl/GlRenderer.h"

namespace mg {

class Engine;
class Log;

/// Draws an engine's frames with a renderer whose surface keeps its pixels, only where a frame may look different
/// from the last one drawn. What it draws in part must look, pixel for pixel, as the whole frame drawn afresh would.
class Repainter final {
public:
    explicit Repainter(GlRenderer& renderer)
        : renderer_(renderer),
          list_{renderer,
                GlRenderer::isOpaque,
                {[this](const Renderer::Drawing& content) { return renderer_.keepBackdrop(content); },
                 [this] { return renderer_.showBackdrop(); }, [this] { return renderer_.scalesCoarse(); }}} {}
    Repainter(const Repainter&) = delete;
    Repainter& operator=(const Repainter&) = delete;

    /// How much of a frame to draw.
    enum class Extent {
        Changes,         ///< Where it may differ from the last one drawn.
        WholeIfChanged,  ///< All of it, where some part may differ: for a surface that can only show the whole.
        Whole,           ///< All of it, whatever the last one was.
    };

    /// What an engine draws with.
    Renderer& renderer() { return list_; }

    /// Draws the engine's scene as far as `extent` says, and whole after a frame that left pictures out. Answers the
    /// parts drawn, in real pixels from the bottom left, or nothing when the frame looks as the last one did.
    std::optional<std::vector<Rect>> draw(const Engine& engine, Log& log, Extent extent);
    /// Whether the last frame drawn left out pictures that it had no time to decode.
    bool isBehind() const { return behind_; }
    /// How many real pixels the shapes of the last frame drawn covered.
    double filledPixels() const { return filledPixels_; }
    /// Draws the last frame again, whole and afresh: all of what the engine drew, using nothing kept from before.
    void drawAfresh(Log& log);

private:
    GlRenderer& renderer_;
    DrawList list_;
    double filledPixels_ = 0;
    bool behind_ = false;
};

}  // namespace mg
