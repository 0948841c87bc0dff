#pragma once

#include "engine/draw/Pen.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Node.h"

namespace mg {

/// A layer whose children fill much of the screen and move in most frames, such as a fight's field. The renderer
/// may draw them at a lower density than what lies over them.
class CoarseLayer final : public Node {
public:
    using Node::Node;

private:
    void drawWithChildren(const Pen& pen) const override {
        pen.renderer.drawCoarse([&] { Node::drawWithChildren(pen); });
    }
};

}  // namespace mg
