#include "engine/scene/SteadyLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/draw/Pen.h"

namespace mg {

void SteadyLayer::holdEach(Node& parent, std::span<const std::string_view> names) {
    bool moving = false;
    for (const NodePtr& child : std::vector(parent.children())) {
        const bool named = std::ranges::find(names, child->name()) != names.end();
        // Each child from the first named one on goes to the end, in the order that they had.
        moving = moving || named;
        if (!moving) continue;
        const int order = child->zOrder();
        child->detach();
        if (!named) {
            parent.addChild(child, order);
            continue;
        }
        auto layer = std::make_shared<SteadyLayer>(parent.engine());
        layer->addChild(child);
        parent.addChild(layer, order);
    }
}

bool SteadyLayer::drawsAsPicture(const Pen& pen) {
    const Transform& place = pen.transform;
    return pen.color == kWhite && !pen.grey && pen.sharpText == nullptr && place.a == 1 && place.b == 0 &&
           place.c == 0 && place.d == 1;
}

void SteadyLayer::drawWithChildren(const Pen& pen) const {
    if (!drawsAsPicture(pen)) {
        holds_ = false;
        steadyFrames_ = 0;
        return Node::drawWithChildren(pen);
    }
    next_.restart(pen.renderer);
    Node::drawWithChildren(Pen{next_, pen.transform});
    const bool alike = next_.drawsAlike(last_);
    std::swap(next_, last_);
    steadyFrames_ = alike ? steadyFrames_ + 1 : 0;
    holds_ = holds_ && alike && canvas_ != nullptr && canvas_->density() == pen.renderer.pixelDensity();
    if (steadyFrames_ < kSteadyFrames || !last_.textLiesOnTop()) return last_.replay(pen.renderer);
    if (!holds_) paint(pen);
    if (canvas_ != nullptr) {
        const Size size = canvas_->size();
        Pen{pen.renderer}.stamp(*canvas_, Rect::of(canvas_->pixelSize()),
                                {corner_.x, corner_.y, size.width, size.height});
    }
    last_.replay(pen.renderer, Recording::Subset::Text);
}

void SteadyLayer::paint(const Pen& pen) const {
    holds_ = true;
    const double density = pen.renderer.pixelDensity();
    const Rect covered = last_.bounds(Recording::Subset::Rest);
    if (!(covered.width > 0) || !(covered.height > 0)) {
        canvas_.reset();
        return;
    }
    // On whole pixels around what the children cover. A shape that reaches a hair into a pixel, as the rounding of
    // its corners may make it, covers no pixel's centre there.
    constexpr double kHair = 1e-3;
    corner_ = {std::floor(covered.x * density + kHair) / density, std::floor(covered.y * density + kHair) / density};
    const Size pixels{std::ceil((covered.right() - corner_.x) * density - kHair),
                      std::ceil((covered.top() - corner_.y) * density - kHair)};
    if (canvas_ == nullptr || canvas_->pixelSize() != pixels || canvas_->density() != density) {
        canvas_ = std::make_unique<Texture>("", pixels, density);
    }
    // Placed in the picture, the shapes are drawn as they would be on the screen but for the text, which the
    // picture leaves out: set on the pixels' grid, it could round to other pixels there.
    Transform placed = pen.transform;
    placed.tx -= corner_.x;
    placed.ty -= corner_.y;
    Recording inPicture;
    inPicture.restart(pen.renderer);
    Node::drawWithChildren(Pen{inPicture, placed});
    pen.renderer.drawInto(*canvas_, [&] { inPicture.replay(pen.renderer, Recording::Subset::Rest); });
}

}  // namespace mg
