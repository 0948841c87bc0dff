#pragma once

#include "engine/draw/Pen.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Node.h"

namespace mg {

/// A layer whose children fill much of the screen and move in most frames, such as a fight's field. The renderer
/// may draw them at a lower density than what lies over them; text in it is drawn over all of it, sharp.
class CoarseLayer final : public Node {
public:
    using Node::Node;

private:
    void drawWithChildren(const Pen& pen) const override {
        std::vector<std::function<void()>> text;
        Pen coarse = pen;
        coarse.sharpText = &text;
        pen.renderer.drawCoarse([&] { Node::drawWithChildren(coarse); });
        for (const auto& draw : text) draw();
    }
};

}  // namespace mg
