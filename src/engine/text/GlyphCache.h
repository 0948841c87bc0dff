#pragma once

#include <map>

#include "engine/draw/Texture.h"
#include "engine/text/Typeface.h"

namespace mg {

/// The glyphs that have been rasterised, as white textures. When it has outgrown its budget it starts afresh
/// before the next frame, and the text on screen fills it again.
class GlyphCache final {
public:
    /// The pixels of all glyphs together, beyond which it starts afresh.
    static constexpr int kPixelBudget = 3'000'000;

    struct Glyph {
        TexturePtr texture;  ///< None for a blank.
        Rect area;           ///< Pixels from the pen.
    };

    /// The answer lasts until the next frame starts. A renderer may hold on to the textures of a frame's glyphs by
    /// their address until the frame has been shown, so none of them ends while the frame is drawn.
    const Glyph& get(const Typeface& typeface, const Typeface::RasterRequest& request);
    /// Starts afresh when it has outgrown its budget. Called before a frame is drawn, never while it is.
    void startFrame();

    /// The pixels of the glyphs that it holds.
    int pixelCount() const { return pixelCount_; }

private:
    std::map<std::pair<const Typeface*, Typeface::RasterRequest>, Glyph> glyphs_;
    int pixelCount_ = 0;
};

}  // namespace mg
