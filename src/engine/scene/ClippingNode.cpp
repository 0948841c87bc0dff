#include "engine/scene/ClippingNode.h"

#include "engine/draw/Pen.h"

namespace mg {

void ClippingNode::drawWithChildren(const Pen& pen) const {
    const auto stencil = [&] {
        if (stencil_) stencil_->visit({pen.renderer, pen.transform});
    };
    // Text in a clip is drawn in it, even in a coarse layer.
    Pen inPlace = pen;
    inPlace.sharpText = nullptr;
    pen.renderer.clipToStencil(stencil, inverted_, [&] { Node::drawWithChildren(inPlace); });
}

}  // namespace mg
