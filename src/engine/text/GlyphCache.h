#pragma once

#include <map>

#include "engine/draw/Texture.h"
#include "engine/text/Typeface.h"

namespace mg {

/// The glyphs that have been rasterised, as white textures. When it outgrows its budget it starts afresh, and the
/// text on screen fills it again.
class GlyphCache final {
public:
    struct Glyph {
        TexturePtr texture;  ///< None for a blank.
        Rect area;           ///< Pixels from the pen.
    };

    /// The answer lasts until the next call.
    const Glyph& get(const Typeface& typeface, const Typeface::RasterRequest& request);

private:
    std::map<std::pair<const Typeface*, Typeface::RasterRequest>, Glyph> glyphs_;
    int pixelCount_ = 0;
};

}  // namespace mg
