/*
 * Runs ready-made actions on one node. Named actions go through a single lookup, and the runners
 * test its result for null before they start anything. The toggle keeps its turn in `is`, while
 * the wobble carries its pace and direction from round to round in `times` and `swing_` and starts
 * each new round from the last step of the one before.
 */
#include "spare/animations/QelPresets.h"

#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/Error.h"
#include "ui/animations/QelActions.h"

namespace mg {
namespace {

constexpr double kPopScale = 1.5;
constexpr double kPopSeconds = 0.2;
constexpr double kFirstSwingSeconds = 0.2;
constexpr double kLastSwingSeconds = 0.01;

}  // namespace

Action QelPresets::CreateAction(const Named& action) {
    if (action.name == "RotateBy") return act::rotateBy(action.seconds, action.angle);
    if (action.name == "MoveBy") return act::moveBy(action.seconds, action.point);
    if (action.name == "MoveTo") return act::moveTo(action.seconds, action.point);
    if (action.name == "FadeIn") return act::fadeIn(action.seconds);
    return nullptr;
}

// Relative actions are negated, but "MoveTo" reads the node's position during this call, so the
// way back must be built before the node sets off.
Action QelPresets::reversed(const Named& action) const {
    if (action.name == "FadeIn") return act::fadeOut(action.seconds);
    if (action.name == "MoveTo") return act::moveTo(action.seconds, node_->position());
    return CreateAction({action.name, action.seconds, -action.angle, -action.point});
}

void QelPresets::RepeatForeverPlay(const Named& action) const {
    if (Action round = CreateAction(action)) node_->runAction(act::repeatForever(std::move(round)));
}

void QelPresets::RepeatForeverPlayReverse(const Named& action) const {
    if (Action there = CreateAction(action)) {
        node_->runAction(act::repeatForever(act::sequence(std::move(there), reversed(action))));
    }
}

void QelPresets::SequenceEx(const Named& action, Action next) {
    if (Action first = CreateAction(action)) {
        node_->runAction(next ? act::sequence(std::move(first), std::move(next)) : std::move(first));
    } else {
        is = false;
    }
}

void QelPresets::Sequence() {
    SequenceEx(toggle_);
    is = false;
}

void QelPresets::reverse() {
    SequenceEx({toggle_.name, toggle_.seconds, toggle_.angle, pointbegin2});
    is = true;
}

void QelPresets::Actions01() const {
    node_->stopAllActions();
    node_->setScale(0);
    // An earlier run leaves the node faded out, so its opacity must be restored.
    node_->setOpacity(255);
    node_->runAction(
        act::sequence(act::scaleTo(kPopSeconds, kPopScale), act::delay(2), act::fadeOut(1), act::scaleTo(0, 0.0)));
}

void QelPresets::Actions02() const {
    node_->stopAllActions();
    node_->setScale(kPopScale);
    node_->runAction(act::scaleTo(kPopSeconds, 1.0));
}

void QelPresets::Actions05(double seconds, std::function<void()> done) const {
    QelActions(node_.get()).Actions04(seconds, std::move(done));
}

// One round swings out and back by the same angle, then starts the next to the other side in half
// the time. After `play()` the swings last 0.2, 0.1, 0.05, 0.025, 0.0125 and 0.00625 seconds; the
// last is not above 0.01, so the time returns to 0.2. Without `play()` the first swing takes 0.5.
void QelPresets::Shake() {
    swing_ = -swing_;
    const auto again = [this] {
        node_->stopAllActions();
        if (times > kLastSwingSeconds) {
            times /= 2;
        } else {
            play();
        }
        Shake();
    };
    // A second call replaces the running wobble instead of adding to it.
    node_->stopAction(wobble_);
    wobble_ =
        node_->runAction(act::sequence(act::rotateBy(times, swing_), act::rotateBy(times, -swing_), act::call(again)));
}

void QelPresets::play() {
    times = kFirstSwingSeconds;
    node_->stopAllActions();
    node_->setRotation(0);
}

void QelPresets::addBone(const NodePtr& bone, const std::string& parentName) const {
    auto* armature = dynamic_cast<ArmatureNode*>(node_.get());
    if (armature == nullptr) throw Error("only an armature has bones");
    armature->addToBone(parentName, bone);
}

}  // namespace mg
