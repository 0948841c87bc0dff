/*
 * Holds an enlarged picture on a layer that takes the touches. The picture's position is the one
 * state behind it all: a drag changes it within limits, and both point conversions read it, so
 * they stay right during a drag or a shake. The layer joins a parent at the first show and is
 * afterwards only hidden and shown again.
 */
#include "battle/Stage.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace mg {
namespace {

constexpr double kZoom = 1.5;

/// The centre nearest to `wanted` at which a picture of this length still covers the screen's.
double covering(double wanted, double pictureLength, double screenLength) {
    // A picture 1000 long on a screen of 960 has half = 750, so its centre stays between 960 - 750
    // = 210 and 750.
    const double half = kZoom * pictureLength / 2;
    return std::min(std::max(wanted, screenLength - half), half);
}

/// Once round a square.
Action jolt(double side, double secondsPerSide) {
    // The four moves add up to nothing, so the picture ends where it began.
    return act::sequence(act::moveBy(secondsPerSide, {side, 0}), act::moveBy(secondsPerSide, {0, -side}),
                         act::moveBy(secondsPerSide, {-side, 0}), act::moveBy(secondsPerSide, {0, side}));
}

}  // namespace

Stage::Stage(Engine& engine) : layer_(std::make_shared<Node>(engine, kScreen)), picture_(layer_->add<Sprite>()) {
    picture_.setScale(kZoom);
    listenForDrags();
}

Stage::~Stage() {
    // The listeners capture this stage, so the layer must not stay under its parent after it.
    layer_->removeFromParent();
}

void Stage::listenForDrags() {
    const auto release = [this](const Touch&) { dragging_ = false; };
    layer_->addTouchListener({
        .began = [this](const Touch&) { return layer_->isVisible() && !std::exchange(dragging_, true); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended = release,
        .cancelled = release,
    });
}

void Stage::show(Node& parent, const std::string& picturePath) {
    if (layer_->parent() == nullptr) parent.addChild(layer_);
    // A shake still running would carry the picture off the centre set below.
    picture_.stopAllActions();
    picture_.removeAllChildren();
    picture_.loadTexture(picturePath);
    parent.engine().prepare(*picture_.frame().texture);
    picture_.setPosition(kScreen.center());
    layer_->setVisible(true);
}

void Stage::hide() {
    layer_->setVisible(false);
}

Node& Stage::picture() const {
    return picture_;
}

Size Stage::size() const {
    return picture_.contentSize();
}

Vec2 Stage::toPicture(Vec2 screenPoint) const {
    // At zoom 1.5, a point 150 screen pixels right of the picture's position lies 100 picture
    // pixels right of its middle.
    return size().center() + (screenPoint - picture_.position()) / kZoom;
}

Vec2 Stage::toScreen(Vec2 picturePoint) const {
    return picture_.position() + (picturePoint - size().center()) * kZoom;
}

void Stage::shake() {
    picture_.runAction(act::sequence(jolt(5, 0.03), jolt(3, 0.05)));
}

void Stage::drag(const Touch& touch) {
    // The delta is subtracted, so the picture moves against it and the point under the crosshair
    // moves with it.
    const Vec2 wanted = picture_.position() - touch.delta() * dragFactor_;
    picture_.setPosition(
        {covering(wanted.x, size().width, kScreen.width), covering(wanted.y, size().height, kScreen.height)});
}

}  // namespace mg
