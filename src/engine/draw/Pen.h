#pragma once

#include <functional>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/platform/Renderer.h"

namespace mg {

/// What a node draws with: the renderer, and the placement and tint that it has from its ancestors.
struct Pen {
    Renderer& renderer;
    Transform transform;  ///< From the node's own space to the screen.
    Color color;          ///< The tint, with the opacity as its alpha.
    bool grey = false;
    /// Within a coarse layer: where text is set aside, to be drawn over the layer at the screen's own density.
    std::vector<std::function<void()>>* sharpText = nullptr;

    /// The pen for what a clip holds. Text in a clip is drawn in it, even in a coarse layer: set aside to be drawn
    /// over the layer, it would no longer be clipped.
    Pen inClip() const {
        Pen inside = *this;
        inside.sharpText = nullptr;
        return inside;
    }

    /// A corner at a point of the node's space.
    Vertex vertex(Vec2 point, Vec2 texturePoint = {}, Color tint = kWhite) const {
        const Vec2 screen = transform.apply(point);
        return {static_cast<float>(screen.x), static_cast<float>(screen.y), static_cast<float>(texturePoint.x),
                static_cast<float>(texturePoint.y), color * tint};
    }

    /// Fills a rectangle with a blend from one colour at its top to another at its bottom.
    void fill(const Rect& area, Color top, Color bottom) const;

    /// Draws the part `source` of a texture (file pixels from its top left) stretched over `area`.
    void stamp(const Texture& texture, const Rect& source, const Rect& area, Blend blend = Blend::Normal) const;
};

}  // namespace mg
