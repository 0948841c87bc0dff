#pragma once

#include "engine/draw/Pen.h"
#include "engine/scene/Node.h"

namespace mg {

/// A filled rectangle, in one colour or blending from top to bottom. The fill's alpha is its own and does not
/// fade the children, and it blocks no touches.
class ColorLayer final : public Node {
public:
    ColorLayer(Engine& engine, Color fill, Size size = kScreen) : Node(engine, size), top_(fill), bottom_(fill) {}

    void setFill(Color fill) { setGradient(fill, fill); }
    void setGradient(Color top, Color bottom) {
        top_ = top;
        bottom_ = bottom;
    }

private:
    void draw(const Pen& pen) const override { pen.fill(Rect::of(contentSize()), top_, bottom_); }

    Color top_;
    Color bottom_;
};

}  // namespace mg
