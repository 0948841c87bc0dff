/*
 * Turns a layout into textured quads. For each glyph, paintText() chooses a raster request and a
 * matching transform, fetches the raster from the cache and stamps it with colours taken at its
 * top and bottom. Requests are cache keys, so both ways of placing round the size: the grid way to
 * eighths of a pixel, the free way to half octaves.
 */
#include "engine/text/TextPainter.h"

#include "engine/draw/ColorMix.h"
#include "engine/draw/Pen.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

namespace mg {
namespace {

constexpr double kLargestRaster = 360;
/// Smaller type is spaced to a third of a pixel; in larger type nobody sees the rounding.
constexpr double kFineSpacingBelow = 40;

double roundTo(double value, double partsPerUnit) {
    return std::round(value * partsPerUnit) / partsPerUnit;
}

/// One glyph's raster, and the map from its pixels to the screen.
struct Placement {
    Typeface::RasterRequest request;
    Transform toScreen;
};

// At a size below 40, pixel.x = 10.4 gives 31 thirds, so the corner is pixel 10 and the shift 1/3;
// larger type gives 30 thirds and no shift. The pen's scale is already in the raster's size, so
// the returned transform keeps only the position.
Placement placeOnGrid(const Pen& pen, const TextLayout::Glyph& glyph, double pixelSize) {
    const double density = pen.renderer.pixelDensity();
    const Vec2 pixel = pen.transform.apply(glyph.pen) * density;
    const double thirds = pixelSize < kFineSpacingBelow ? std::round(pixel.x * 3) : std::round(pixel.x) * 3;
    const Vec2 corner{std::floor(thirds / 3), std::round(pixel.y)};
    return {{.glyph = glyph.id, .size = roundTo(pixelSize, 8), .shift = (thirds - corner.x * 3) / 3, .hinted = true},
            Transform::placing(corner / density, 0, {1 / density, 1 / density})};
}

// A size of 50 pixels gives 12 half octaves and a raster of 64, which is scaled down. Between such
// steps the request stays the same, so a growing text reuses its raster. Above 360 the raster is
// scaled up instead.
Placement placeFreely(const Pen& pen, const TextLayout::Glyph& glyph, double pixelSize) {
    const double halfOctaves = std::ceil(2 * std::log2(std::max(pixelSize, 8.0)));
    const double size = std::min(std::exp2(halfOctaves / 2), kLargestRaster);
    const double scale = glyph.fontSize / size;
    return {{.glyph = glyph.id, .size = size}, pen.transform * Transform::placing(glyph.pen, 0, {scale, scale})};
}

void stamp(const Pen& pen, const GlyphCache::Glyph& glyph, Color top, Color bottom) {
    if (glyph.texture == nullptr) return;
    const Rect& area = glyph.area;
    pen.renderer.drawQuad(
        {pen.vertex({area.x, area.y}, {0, 1}, bottom), pen.vertex({area.right(), area.y}, {1, 1}, bottom),
         pen.vertex({area.right(), area.top()}, {1, 0}, top), pen.vertex({area.x, area.top()}, {0, 0}, top)},
        {glyph.texture.get()});
}

/// Glyphs are white and get their colour from the tint, which the renderer's grey would drop.
Color greyed(Color color) {
    const auto level = static_cast<std::uint8_t>((color.r + color.g + color.b) / 3);
    return {level, level, level, color.a};
}

}  // namespace

double pixelScaleOf(const Pen& pen) {
    const Transform& map = pen.transform;
    return std::max(Vec2{map.a, map.b}.length(), Vec2{map.c, map.d}.length()) * pen.renderer.pixelDensity();
}

void paintText(const Pen& pen, GlyphCache& cache, const TextLayout& layout, const TextStyle& style, bool settled) {
    const double scale = pixelScaleOf(pen);
    if (layout.fontSize * scale < 1) return;
    const Transform& map = pen.transform;
    // placeOnGrid() drops any turn, mirroring or uneven scale of the transform, so such text must
    // go the other way.
    const bool upright = map.b == 0 && map.c == 0 && map.a > 0 && std::abs(map.a - map.d) < 1e-9;
    const auto place = settled && upright && layout.fontSize * scale <= kLargestRaster ? placeOnGrid : placeFreely;
    const auto ink = [&](Color color) { return pen.grey ? greyed(color) : color; };
    const double outline = style.outline * layout.fontSize / style.size;

    for (const bool isOutline : {true, false}) {
        if (isOutline && outline <= 0) continue;
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            auto [request, toScreen] = place(pen, glyph, glyph.fontSize * scale);
            // An outline rounded to 0 would ask the typeface for the whole glyph instead of a
            // band, hence the floor of a quarter pixel.
            if (isOutline) request.outline = std::max(0.25, roundTo(outline * request.size / glyph.fontSize, 8));
            const GlyphCache::Glyph& raster = cache.get(*glyph.typeface, request);
            // Heights count from the baseline in raster pixels: at size 100, y = 71.5 gives a
            // share of 1, and the baseline 0.
            const auto colorAt = [&, capitalHeight = request.size * kCapitalHeight](double y) {
                return ink(isOutline ? style.outlineColor : mix(style.bottom, style.top, y / capitalHeight));
            };
            stamp({pen.renderer, toScreen, pen.color}, raster, colorAt(raster.area.top()), colorAt(raster.area.y));
        }
    }
}

}  // namespace mg
