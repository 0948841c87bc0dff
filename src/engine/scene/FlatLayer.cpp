/*
 * Splits the origin's place in real pixels into whole pixels and a phase, repaints the kept
 * picture if it is out of date, then stamps it on whole pixels.
 */
#include "engine/scene/FlatLayer.h"

#include <cmath>

#include "engine/draw/Pen.h"

namespace mg {

void FlatLayer::drawWithChildren(const Pen& pen) const {
    const double density = pen.renderer.pixelDensity();
    const Vec2 place = pen.transform.apply({}) * density;
    const Vec2 whole{std::floor(place.x), std::floor(place.y)};
    const Vec2 phase = place - whole;
    if (canvas_ == nullptr || canvas_->density() != density) {
        // With a pixel more each way for the part of a pixel that it is drawn for.
        const Size size = contentSize();
        canvas_ = std::make_unique<Texture>(
            "", Size{std::ceil(size.width * density) + 1, std::ceil(size.height * density) + 1}, density);
        painted_ = false;
    }
    // Rest means two draws at one place. With x at 10.3, 10.7 and 10.7, the picture made for phase
    // 0.3 serves the second draw too, and the third repaints it for 0.7.
    const bool resting = place == lastPlace_;
    lastPlace_ = place;
    if (!painted_ || (resting && phase != phase_)) paint(pen, phase);
    Pen placed = pen;
    // At 10.7 and density 2 this shifts by -0.7 / 2 = -0.35 design pixels.
    placed.transform.tx += (whole.x - place.x) / density;
    placed.transform.ty += (whole.y - place.y) / density;
    placed.stamp(*canvas_, Rect::of(canvas_->pixelSize()), Rect::of(canvas_->size()));
}

void FlatLayer::paint(const Pen& pen, Vec2 phase) const {
    const Transform shifted = Transform::placing(phase / canvas_->density());
    pen.renderer.drawInto(*canvas_, [&] { Node::drawWithChildren(Pen{pen.renderer, shifted}); });
    painted_ = true;
    phase_ = phase;
}

}  // namespace mg
