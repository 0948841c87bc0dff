/*
 * Turns rectangles in a node's space into screen quads, through the pen's transform and tint. Both
 * methods list the corners as bottom left, bottom right, top right, top left.
 */
#include "engine/draw/Pen.h"

#include "engine/draw/Texture.h"

namespace mg {

void Pen::fill(const Rect& area, Color top, Color bottom) const {
    if (top.a == 0 && bottom.a == 0) return;
    renderer.drawQuad({vertex({area.x, area.y}, {}, bottom), vertex({area.right(), area.y}, {}, bottom),
                       vertex({area.right(), area.top()}, {}, top), vertex({area.x, area.top()}, {}, top)},
                      {});
}

void Pen::stamp(const Texture& texture, const Rect& source, const Rect& area, Blend blend) const {
    const Size pixels = texture.pixelSize();
    const double left = source.x / pixels.width;
    const double right = (source.x + source.width) / pixels.width;
    // Texture shares run down from the top while the area's y runs up: rows 10 to 30 of 40 give
    // top 0.25 and bottom 0.75.
    const double top = source.y / pixels.height;
    const double bottom = (source.y + source.height) / pixels.height;
    renderer.drawQuad({vertex({area.x, area.y}, {left, bottom}), vertex({area.right(), area.y}, {right, bottom}),
                       vertex({area.right(), area.top()}, {right, top}), vertex({area.x, area.top()}, {left, top})},
                      {&texture, blend, grey});
}

}  // namespace mg
