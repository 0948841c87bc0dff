#pragma once

#include "engine/draw/Pen.h"
#include "engine/draw/Texture.h"

namespace mg {

/// The borders of a picture that keep their size while its middle stretches, in design pixels.
struct Slice {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const Slice&) const = default;
};

/// A texture together with the way in which it covers a rectangle.
struct Picture {
    TexturePtr texture;
    Slice slice;
    Blend blend = Blend::Normal;
    bool flipX = false;
    bool flipY = false;

    Size size() const { return texture ? texture->size() : Size(); }

    /// Covers `area`; without a texture it draws nothing.
    void draw(const Pen& pen, const Rect& area) const { draw(pen, area, area); }

    /// Draws only what would lie inside `window`.
    void draw(const Pen& pen, const Rect& area, const Rect& window) const;
};

}  // namespace mg
