/*
 * Loads textures through the engine's cache and fits them into the widget's size. Subclasses pass
 * their own textures to drawTexture, so slice, blend, flips and containment apply to those as
 * well.
 */
#include "engine/widgets/ImageView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/draw/TextureCache.h"

namespace mg {

ImageView::ImageView(Engine& engine, const std::string& path) : Widget(engine) {
    loadTexture(path);
}

void ImageView::loadTexture(const std::string& path) {
    picture_.texture = textureAt(path);
    if (!sized_) setContentSize(picture_.size());
}

void ImageView::setSize(Size size) {
    sized_ = true;
    setContentSize(size);
}

void ImageView::draw(const Pen& pen) const {
    drawTexture(pen, picture_.texture);
}

void ImageView::drawTexture(const Pen& pen, const TexturePtr& texture) const {
    if (!texture) return;
    // Works on a copy, so the widget's own picture keeps its texture.
    Picture shown = picture_;
    shown.texture = texture;
    const Size room = contentSize();
    Size size = room;
    if (contain_) {
        // The smaller ratio fits both sides: a 200 by 100 picture in a 100 by 100 widget is scaled
        // by 0.5 to 100 by 50, then centred with 25 above and below.
        const double scale = std::min(room.width / shown.size().width, room.height / shown.size().height);
        size = {shown.size().width * scale, shown.size().height * scale};
    }
    shown.draw(pen, {(room.width - size.width) / 2, (room.height - size.height) / 2, size.width, size.height});
}

TexturePtr ImageView::textureAt(const std::string& path) const {
    return path.empty() ? nullptr : engine().textures().get(path);
}

void ImageView::prepareTexture(const TexturePtr& texture) const {
    if (texture) engine().prepare(*texture);
}

void preparePictures(const Node& root) {
    if (const auto* image = dynamic_cast<const ImageView*>(&root)) image->prepare();
    for (const NodePtr& child : root.children()) preparePictures(*child);
}

}  // namespace mg
