/*
 * Shows a canvas that is repainted only when content is pending; the constructor queues an empty
 * node, so the first draw paints too.
 */
#include "engine/scene/RenderTexture.h"

#include <utility>

#include "engine/draw/Pen.h"

namespace mg {

RenderTexture::RenderTexture(Engine& engine, Size size)
    : Node(engine, size), canvas_("", size, 1), pending_(std::make_shared<Node>(engine)) {
    setAnchor({0.5, 0.5});
}

void RenderTexture::draw(const Pen& pen) const {
    // Taking the pointer out makes each content paint just once.
    if (const NodePtr content = std::exchange(pending_, nullptr)) {
        pen.renderer.drawInto(canvas_, [&] { content->visit(Pen{pen.renderer}); });
    }
    pen.stamp(canvas_, Rect::of(canvas_.pixelSize()), Rect::of(contentSize()));
}

}  // namespace mg
