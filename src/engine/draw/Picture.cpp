/*
 * Draws a picture as up to nine patches: `cut` splits each axis into border, middle and border,
 * and `draw` pairs rows with columns, trims them to the window and stamps what is left. Shares of
 * the texture run upward from its bottom until the stamp, where they become file pixels from the
 * top.
 */
#include "engine/draw/Picture.h"

#include <algorithm>

namespace mg {
namespace {

/// A stretch of the drawn area along one axis, and the shares of the texture at its two ends.
struct Span {
    double from = 0;
    double to = 0;
    double textureFrom = 0;
    double textureTo = 0;

    bool isEmpty() const { return to <= from; }

    Span clipped(double low, double high) const {
        // An empty span would make `share` divide by zero. A window beyond the span yields `high`
        // below `low`, which is empty again.
        if (isEmpty()) return *this;
        const auto share = [this](double at) { return std::lerp(textureFrom, textureTo, (at - from) / (to - from)); };
        low = std::max(low, from);
        high = std::min(high, to);
        return {low, high, share(low), share(high)};
    }
};

/// The near border, the middle and the far border. Borders shrink together when they have no room.
std::array<Span, 3> cut(double start, double length, double near, double far, double textureLength, bool flip) {
    // The far border now comes first, and the shares are mirrored below: borders 10 and 20 of 100
    // give 1, 0.8, 0.1, 0.
    if (flip) std::swap(near, far);
    // Borders 30 and 10 in a length of 20 are halved to 15 and 5, leaving no middle; their texture
    // shares stay whole, so they are squeezed, not cropped.
    const double fit = near + far > length ? length / (near + far) : 1;
    const std::array at{start, start + near * fit, start + length - far * fit, start + length};
    std::array share{0.0, near / textureLength, 1 - far / textureLength, 1.0};
    if (flip) std::ranges::transform(share, share.begin(), [](double value) { return 1 - value; });
    return {
        {{at[0], at[1], share[0], share[1]}, {at[1], at[2], share[1], share[2]}, {at[2], at[3], share[2], share[3]}}};
}

}  // namespace

void Picture::draw(const Pen& pen, const Rect& area, const Rect& window) const {
    if (!texture || area.width <= 0 || area.height <= 0) return;
    const auto columns = cut(area.x, area.width, slice.left, slice.right, size().width, flipX);
    const auto rows = cut(area.y, area.height, slice.bottom, slice.top, size().height, flipY);
    const Size pixels = texture->pixelSize();
    for (const Span& wholeRow : rows) {
        const Span row = wholeRow.clipped(window.y, window.top());
        for (const Span& wholeColumn : columns) {
            const Span column = wholeColumn.clipped(window.x, window.right());
            if (row.isEmpty() || column.isEmpty()) continue;
            // A flipped axis gives a negative width or height here, which mirrors the patch in
            // `stamp`.
            const Rect source{column.textureFrom * pixels.width, (1 - row.textureTo) * pixels.height,
                              (column.textureTo - column.textureFrom) * pixels.width,
                              (row.textureTo - row.textureFrom) * pixels.height};
            pen.stamp(*texture, source, {column.from, row.from, column.to - column.from, row.to - row.from}, blend);
        }
    }
}

}  // namespace mg
