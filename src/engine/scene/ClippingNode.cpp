/*
 * Draws a node and its children through a stencil that shares the node's transform, and so moves
 * with them.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/draw/Pen.h"

namespace mg {

void ClippingNode::drawWithChildren(const Pen& pen) const {
    const auto stencil = [&] {
        // Without a stencil nothing shows or, when inverted, everything.
        if (stencil_) stencil_->visit({pen.renderer, pen.transform});
    };
    pen.renderer.clipToStencil(stencil, inverted_, [&] { Node::drawWithChildren(pen.inClip()); });
}

}  // namespace mg
