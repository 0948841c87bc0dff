/*
 * Holds up to three textures and picks one at each drawing, so a change of state loads nothing.
 */
#include "engine/widgets/Button.h"

namespace mg {

Button::Button(Engine& engine, const std::string& path) : ImageView(engine, path) {
    setTouchEnabled(true);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTexture(normal);
    pressed_ = textureAt(pressed);
    disabled_ = textureAt(disabled);
}

void Button::draw(const Pen& pen) const {
    // Disabled wins over pressed.
    const TexturePtr& special = !bright_ ? disabled_ : isPressed() ? pressed_ : picture().texture;
    drawTexture(pen, special ? special : picture().texture);
}

void Button::drawWithChildren(const Pen& pen) const {
    constexpr double kZoom = 1.05;
    Pen zoomed = pen;
    if (zooms_ && isPressed()) {
        // The shift keeps the centre still: at width 100 it is -2.5, and 50 * 1.05 - 2.5 is 50
        // again.
        zoomed.transform = pen.transform * Transform::placing(contentSize().center() * (1 - kZoom), 0, {kZoom, kZoom});
    }
    ImageView::drawWithChildren(zoomed);
}

}  // namespace mg
