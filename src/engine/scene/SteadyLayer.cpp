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
        held_.reset();
        ages_.clear();
        return Node::drawWithChildren(pen);
    }
    next_.restart(pen.renderer);
    Node::drawWithChildren(Pen{next_, pen.transform});
    const std::size_t alike = next_.partsAlike(last_);
    std::swap(next_, last_);
    age(alike);
    if (held_ && (*held_ > alike || heldDensity_ != pen.renderer.pixelDensity())) held_.reset();
    if (!last_.textLiesOnTop()) return last_.replay(pen.renderer);
    // What has settled is painted at once, and more of it once that has stayed as it is for longer.
    if (!held_ || settledParts(kSettledFrames) > *held_) {
        const std::size_t settled = settledParts(kSteadyFrames);
        if (settled == 0) return last_.replay(pen.renderer);
        paint(pen, settled);
    }
    if (canvas_ != nullptr) {
        const Size size = canvas_->size();
        Pen{pen.renderer}.stamp(*canvas_, Rect::of(canvas_->pixelSize()),
                                {corner_.x, corner_.y, size.width, size.height});
    }
    last_.replay(pen.renderer, Recording::Subset::Rest, last_.partStart(*held_), last_.entryCount());
    last_.replay(pen.renderer, Recording::Subset::Text);
}

void SteadyLayer::age(std::size_t alike) const {
    ages_.resize(last_.partCount());
    for (std::size_t part = 0; part < ages_.size(); ++part) ages_[part] = part < alike ? ages_[part] + 1 : 0;
}

std::size_t SteadyLayer::settledParts(int frames) const {
    const auto young = std::ranges::find_if(ages_, [&](int age) { return age < frames; });
    return static_cast<std::size_t>(young - ages_.begin());
}

void SteadyLayer::paint(const Pen& pen, std::size_t parts) const {
    const double density = pen.renderer.pixelDensity();
    held_ = parts;
    heldDensity_ = density;
    const std::size_t end = last_.partStart(parts);
    const Rect covered = last_.bounds(Recording::Subset::Rest, 0, end);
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
    pen.renderer.drawInto(*canvas_, [&] { inPicture.replay(pen.renderer, Recording::Subset::Rest, 0, end); });
}

}  // namespace mg
