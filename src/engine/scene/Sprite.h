#pragma once

#include "engine/draw/Texture.h"
#include "engine/platform/Renderer.h"
#include "engine/scene/Node.h"

namespace mg {

/// A rectangle of a texture, in design pixels from its top left, and the shift with which it is shown.
struct SpriteFrame {
    TexturePtr texture;
    Rect rect;
    Vec2 offset;
};

/// A picture at its own size, anchored at its centre. For a stretched or touchable one there is ImageView.
class Sprite : public Node {
public:
    /// An empty path makes a sprite that shows nothing yet.
    explicit Sprite(Engine& engine, const std::string& path = {});

    void loadTexture(const std::string& path);
    void setTexture(TexturePtr texture);
    void setFrame(SpriteFrame frame);
    const SpriteFrame& frame() const { return frame_; }
    void setBlend(Blend blend) { blend_ = blend; }
    void setFlipX(bool flip) { flipX_ = flip; }

private:
    Sprite(const Sprite&) = default;
    NodePtr cloneSelf() const override { return NodePtr(new Sprite(*this)); }
    void draw(const Pen& pen) const override;

    SpriteFrame frame_;
    Blend blend_ = Blend::Normal;
    bool flipX_ = false;
};

namespace act {

/// Shows the frames one after another on the sprite that runs it. The last one stays.
Action animate(std::shared_ptr<const std::vector<SpriteFrame>> frames, double secondsPerFrame);

}  // namespace act
}  // namespace mg
