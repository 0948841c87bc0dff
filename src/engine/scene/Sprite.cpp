/*
 * Stamps a rectangle of a texture at the node's own size. Paths, whole textures and animation
 * steps all end in `setFrame`, which keeps the content size equal to the frame's rectangle.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/draw/Pen.h"
#include "engine/draw/TextureCache.h"

namespace mg {

Sprite::Sprite(Engine& engine, const std::string& path) : Node(engine) {
    setAnchor({0.5, 0.5});
    if (!path.empty()) loadTexture(path);
}

void Sprite::loadTexture(const std::string& path) {
    setTexture(engine().textures().get(path));
}

void Sprite::setTexture(TexturePtr texture) {
    // Must come before the move below, which empties `texture`.
    const Rect whole = texture ? Rect::of(texture->size()) : Rect();
    setFrame({std::move(texture), whole, {}});
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    setContentSize(frame_.rect.size());
}

void Sprite::draw(const Pen& pen) const {
    if (!frame_.texture) return;
    const double density = frame_.texture->density();
    const Rect& rect = frame_.rect;
    // Frames are measured in design pixels, the source in texture pixels: at density 2, an x of 10
    // becomes 20.
    Rect source{rect.x * density, rect.y * density, rect.width * density, rect.height * density};
    // Starts at the right edge and runs backwards: x 10 with width 30 becomes x 40 with width -30.
    if (flipX_) source = {source.right(), source.y, -source.width, source.height};
    pen.stamp(*frame_.texture, source, {frame_.offset.x, frame_.offset.y, rect.width, rect.height}, blend_);
}

Action act::animate(std::shared_ptr<const std::vector<SpriteFrame>> frames, double secondsPerFrame) {
    // Read ahead of the call, whose arguments also move `frames` away.
    const auto count = static_cast<double>(frames->size());
    return tween(count * secondsPerFrame, [frames = std::move(frames), count](Node& node) -> Apply {
        // Without frames the clamp below would have an upper limit of -1.
        if (frames->empty()) return {};
        return [&sprite = dynamic_cast<Sprite&>(node), &frames = *frames, count](double share) {
            // A frame's interval includes its end, so that the first one shows for its full time too.
            const double index = std::clamp(std::ceil(share * count - 1e-9) - 1, 0.0, count - 1);
            // With 4 frames, a share of 0.25 still gives index 0, 0.26 gives 1, and 1 gives 3. A
            // share of 0 comes to -1, which the clamp lifts to 0.
            sprite.setFrame(frames[static_cast<std::size_t>(index)]);
        };
    });
}

}  // namespace mg
