#include "engine/text/GlyphCache.h"

#include <algorithm>

namespace mg {
namespace {

/// Light strokes on a dark ground look thinner than they are, because colours are not blended as light is.
std::uint8_t thickened(int coverage) {
    return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / 440);
}

/// Adds a clear border, which keeps the edges smooth when the glyph is drawn scaled or turned.
GlyphCache::Glyph makeGlyph(const Typeface::Coverage& coverage) {
    if (coverage.values.empty()) return {};
    const int width = coverage.width + 2;
    const int height = coverage.height + 2;
    const Size size{static_cast<double>(width), static_cast<double>(height)};
    const auto texture = std::make_shared<Texture>("", size, 1);
    texture->coverage.resize(width * height);
    for (int row = 0; row < coverage.height; ++row) {
        const std::uint8_t* start = &coverage.values[row * coverage.width];
        std::transform(start, start + coverage.width, &texture->coverage[(row + 1) * width + 1], thickened);
    }
    return {texture, {coverage.left - 1.0, coverage.top + 1.0 - height, size.width, size.height}};
}

}  // namespace

const GlyphCache::Glyph& GlyphCache::get(const Typeface& typeface, const Typeface::RasterRequest& request) {
    const std::pair key(&typeface, request);
    if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    const Glyph& glyph = glyphs_[key] = makeGlyph(typeface.rasterise(request));
    pixelCount_ += static_cast<int>(glyph.area.width * glyph.area.height);
    return glyph;
}

void GlyphCache::startFrame() {
    if (pixelCount_ <= kPixelBudget) return;
    glyphs_.clear();
    pixelCount_ = 0;
}

}  // namespace mg
