#pragma once

namespace mg {

class GlyphCache;
struct Pen;
struct TextLayout;
struct TextStyle;

/// The real pixels that one unit of the pen's space covers.
double pixelScaleOf(const Pen& pen);

/// Draws a text: first all its outlines, then the fills over them. Upright text that has `settled` at its scale is
/// fitted to the pixel grid; any other is scaled down from the next of a few fixed sizes.
void paintText(const Pen& pen, GlyphCache& cache, const TextLayout& layout, const TextStyle& style, bool settled);

}  // namespace mg
