#pragma once

#include "engine/scene/Node.h"

namespace mg {

/// Shows its children only where its stencil has an alpha above 0 or, when inverted, only elsewhere. The
/// stencil is placed like a child, but is not itself drawn.
class ClippingNode final : public Node {
public:
    ClippingNode(Engine& engine, NodePtr stencil, bool inverted)
        : Node(engine), stencil_(std::move(stencil)), inverted_(inverted) {}

    void setStencil(NodePtr stencil) { stencil_ = std::move(stencil); }

private:
    void drawWithChildren(const Pen& pen) const override;

    NodePtr stencil_;
    bool inverted_;
};

}  // namespace mg
