#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <span>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace mg {

class Texture;

/// A corner of something drawn: a screen point, a point of the texture (0 to 1, from its top left) and a tint.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    Color color;
};

/// Corners in the order bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

enum class Blend { Normal, Add };

/// What a shape is filled with.
struct Paint {
    const Texture* texture = nullptr;  ///< None fills with the corners' colours alone.
    Blend blend = Blend::Normal;
    bool grey = false;  ///< Each channel becomes 0.4 (r + g + b) of the texture; the tint is ignored.
};

/// What the engine needs of a host to draw. Points are design pixels; shapes appear in the order given.
class Renderer {
public:
    using Drawing = std::function<void()>;

    virtual ~Renderer() = default;

    /// Real pixels per design pixel, so that text can be rasterised sharp.
    virtual double pixelDensity() const = 0;

    /// Decodes and uploads a texture now, so that its first drawing costs nothing.
    virtual void prepare(const Texture& texture) = 0;

    /// Fills the quad with its corners' tints blended across it, times the texture where there is one; a quad whose
    /// corners are all clear, that lies outside the clip, or whose picture cannot be had in this frame draws nothing.
    virtual void drawQuad(const Quad& quad, const Paint& paint) = 0;

    /// Draws one triangle for every three vertices, each as `drawQuad` draws its quad; a last one or two are left out.
    virtual void drawTriangles(std::span<const Vertex> vertices, const Paint& paint) = 0;

    /// Draws a shape that was kept from one of the two calls above: a quad's corners, or triangles.
    void drawKept(std::span<const Vertex> vertices, bool quad, const Paint& paint) {
        if (!quad) return drawTriangles(vertices, paint);
        Quad corners;
        std::ranges::copy(vertices, corners.begin());
        drawQuad(corners, paint);
    }

    /// Draws `content` only inside an upright screen rectangle. Calls may nest.
    virtual void clipToRect(const Rect& rect, const Drawing& content) = 0;

    /// Draws `content` only where `stencil` would draw with an alpha above 0 or, when `inverted`, only
    /// elsewhere. Calls may nest.
    virtual void clipToStencil(const Drawing& stencil, bool inverted, const Drawing& content) = 0;

    /// Clears a canvas texture and draws `content` into it, with the origin at its bottom left.
    virtual void drawInto(const Texture& canvas, const Drawing& content) = 0;

    /// Draws `content`, which covers much of the screen and changes in most frames, as a fight's field does. A
    /// renderer that pays for every pixel may fill it at a lower density and scale it up to the screen; whatever is
    /// drawn after it stays as sharp as ever.
    virtual void drawCoarse(const Drawing& content) { content(); }
};

}  // namespace mg
