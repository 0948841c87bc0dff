#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace mg {

/// A picture of other nodes, flattened into a texture. It is painted when it is next drawn, so that making one
/// needs no renderer.
class RenderTexture final : public Node {
public:
    RenderTexture(Engine& engine, Size size);

    /// Makes `content`, placed from the lower left corner, the picture.
    void paint(NodePtr content) { pending_ = std::move(content); }

private:
    void draw(const Pen& pen) const override;

    Texture canvas_;
    mutable NodePtr pending_;
};

}  // namespace mg
