/*
 * Keeps a tree of nodes in which place, opacity, visibility and touch blocking combine along the
 * way down from the root. Drawing runs from `visit` to `drawWithChildren`, which visits the
 * children around the node's own `draw`. Adding a child to a running node sends `enterScene`
 * through the child's subtree, and detaching it sends `leaveScene`. `runAction` queues actions
 * that `step` advances. Call-backs may change the tree or the actions during a walk, so the walks
 * use copies, indices or marks.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <tuple>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/draw/Pen.h"

namespace mg {

// An action that ends is only marked `over`, since `step` may be walking the list at that moment;
// `step` erases the marked ones afterwards.
struct Node::RunningAction {
    Action action;
    ActionId id = 0;
    std::int64_t startedInStep = 0;
    bool over = false;
};

// Others may still hold a child, whose plain pointer to this parent would dangle.
Node::~Node() {
    for (const NodePtr& child : children_) child->parent_ = nullptr;
}

Transform Node::toParent() const {
    Transform transform = Transform::placing(look_.position, look_.rotation, look_.scale);
    if (look_.ignoresAnchor) return transform;
    // Moves the origin so that the anchor lands on the position. A node of 100 by 40 with its
    // anchor at (0.5, 0.5) and its position at (200, 100), neither turned nor scaled, has its
    // origin at (150, 80).
    const Vec2 origin = transform.apply({-look_.anchor.x * look_.size.width, -look_.anchor.y * look_.size.height});
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWorld() const {
    return parent_ != nullptr ? parent_->toWorld() * toParent() : toParent();
}

Vec2 Node::worldPosition() const {
    return parent_ != nullptr ? parent_->toWorld().apply(position()) : position();
}

bool Node::isShown() const {
    return running_ && isVisible() && (parent_ == nullptr || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    look_.color = look_.color.withAlpha(std::clamp(opacity, 0, 255));
}

void Node::setZOrder(int zOrder) {
    if (zOrder == look_.zOrder) return;
    look_.zOrder = zOrder;
    if (parent_ == nullptr) return;
    // A changed order counts as a new arrival, so the node goes in front of siblings that have the
    // same order.
    arrival_ = ++parent_->lastArrival_;
    parent_->sorted_ = false;
}

const std::vector<NodePtr>& Node::children() const {
    if (!sorted_) {
        // The sort is not stable, so the arrival number settles equal orders.
        std::ranges::sort(children_, {},
                          [](const NodePtr& child) { return std::tuple(child->zOrder(), child->arrival_); });
        sorted_ = true;
    }
    return children_;
}

void Node::addChild(NodePtr child) {
    if (child->parent_ != nullptr) throw Error("the node \"" + child->name() + "\" has a parent already");
    child->parent_ = this;
    child->arrival_ = ++lastArrival_;
    // The list stays sorted if the newcomer belongs at its end: after a last child of order 2, one
    // of order 2 keeps it sorted and one of order 1 does not.
    sorted_ = sorted_ && (children_.empty() || children_.back()->zOrder() <= child->zOrder());
    children_.push_back(child);
    if (running_) child->enterScene();
}

void Node::addChild(const NodePtr& child, int zOrder) {
    // The order is set first, so that `addChild` compares the final one.
    child->setZOrder(zOrder);
    addChild(child);
}

void Node::removeFromParent() {
    if (parent_ == nullptr) return;
    stopSubtree();
    detach();
}

void Node::detach() {
    if (parent_ == nullptr) return;
    // The parent may hold the last reference, so this one keeps the node alive through the rest of
    // the call. By the time `leaveScene` runs, the node has no parent. Its actions are kept,
    // unlike in `removeFromParent`.
    const NodePtr self = shared_from_this();
    engine_.releaseLater(self);
    std::erase(parent_->children_, self);
    parent_ = nullptr;
    if (running_) leaveScene();
}

void Node::removeAllChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

// Each part of "a/b" may skip levels: the nearest "a" below this node, then the nearest "b" below
// that. There is no second try with another "a" if the first holds no "b".
Node* Node::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Node* first = nearest(path.substr(0, slash));
    return first == nullptr || slash == std::string_view::npos ? first : first->find(path.substr(slash + 1));
}

// Searches level by level, so a shallow match beats a deep one; the node itself is not tested. The
// queue grows during the walk, hence the index.
Node* Node::nearest(std::string_view name) const {
    std::vector<const Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const NodePtr& child : queue[next]->children()) {
            if (child->name() == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::failToFind(std::string_view path) const {
    const char* problem = find(path) == nullptr ? "is missing" : "is of another kind";
    throw Error(name() + ": the widget \"" + std::string(path) + "\" " + problem);
}

NodePtr Node::clone() const {
    NodePtr copy = cloneSelf();
    Node& made = *copy;
    // A class that inherits a `cloneSelf` making some other type is caught here, before a copy
    // lacking its own part gets out.
    if (typeid(made) != typeid(*this)) throw Error("the node \"" + name() + "\" cannot be cloned");
    cloneChildrenInto(made);
    return copy;
}

NodePtr Node::cloneSelf() const {
    return NodePtr(new Node(*this));
}

void Node::cloneChildrenInto(Node& copy) const {
    for (const NodePtr& child : children()) copy.addChild(child->clone());
}

ActionId Node::runAction(Action action) {
    if (!action) throw Error("the node \"" + name() + "\" was given no action to run");
    actions_.push_back(
        std::make_shared<RunningAction>(RunningAction{std::move(action), ++lastActionId_, engine_.stepCount()}));
    listAsBusy();
    return lastActionId_;
}

void Node::stopAction(ActionId id) {
    for (const auto& running : actions_) running->over = running->over || running->id == id;
}

void Node::stopAllActions() {
    for (const auto& running : actions_) running->over = true;
}

bool Node::hasActions() const {
    return std::ranges::any_of(actions_, [](const auto& running) { return !running->over; });
}

ActionId Node::after(double seconds, std::function<void()> callback) {
    return runAction(act::sequence(act::delay(seconds), act::call(std::move(callback))));
}

ActionId Node::every(double seconds, std::function<void()> callback) {
    return runAction(act::repeatForever(act::sequence(act::delay(seconds), act::call(std::move(callback)))));
}

std::shared_ptr<TouchListener> Node::addTouchListener(TouchListener listener) {
    return listeners_.emplace_back(std::make_shared<TouchListener>(std::move(listener)));
}

void Node::removeTouchListener(const std::shared_ptr<TouchListener>& listener) {
    std::erase(listeners_, listener);
}

bool Node::receivesTouches() const {
    return running_ && !touchesBlocked_ && (parent_ == nullptr || parent_->receivesTouches());
}

void Node::visit(const Pen& outer) const {
    if (!isVisible()) return;
    // Grey is the node's own and is not taken from the outer pen. With an alpha of 0 the whole
    // subtree is skipped.
    const Pen pen{outer.renderer, outer.transform * toParent(), outer.color * look_.color, look_.grey, outer.sharpText};
    if (pen.color.a > 0) drawWithChildren(pen);
}

void Node::drawWithChildren(const Pen& pen) const {
    // Opacity reaches the children in either case, the tint only with `passesTint`.
    const Pen inner{pen.renderer, pen.transform, look_.passesTint ? pen.color : kWhite.withAlpha(pen.color.a), false,
                    pen.sharpText};
    const auto& nodes = children();
    auto child = nodes.begin();
    // Children of negative order lie behind the node's own drawing; the sorted list lets one
    // iterator serve both loops.
    for (; child != nodes.end() && (*child)->zOrder() < 0; ++child) (*child)->visit(inner);
    draw(pen);
    for (; child != nodes.end(); ++child) (*child)->visit(inner);
}

void Node::setStepping(bool stepping) {
    stepping_ = stepping;
    listAsBusy();
}

void Node::enterScene() {
    running_ = true;
    listAsBusy();
    // A call-back may add or remove siblings, so the walk uses a copy. The test skips a child that
    // has left meanwhile, or that `addChild` has already sent in because `running_` is set.
    // Children enter before their parent's `onEnterScene`.
    for (const NodePtr& child : std::vector(children())) {
        if (child->parent_ == this && !child->running_) child->enterScene();
    }
    onEnterScene();
}

void Node::leaveScene() {
    running_ = false;
    for (const NodePtr& child : std::vector(children_)) {
        if (child->running_) child->leaveScene();
    }
    onLeaveScene();
}

void Node::stopSubtree() {
    stopAllActions();
    // A stopped action may hold its own node alive, and no step will come to sweep it away.
    for (auto& running : actions_) engine_.releaseLater(std::move(running));
    actions_.clear();
    for (const NodePtr& child : children_) child->stopSubtree();
}

void Node::listAsBusy() {
    // The flag keeps the node from being listed twice. `shared_from_this` needs a shared pointer
    // that owns the node already, which is not so inside a constructor.
    if (listedAsBusy_ || !isBusy()) return;
    listedAsBusy_ = true;
    engine_.busyNodes_.push_back(shared_from_this());
}

void Node::step() {
    // By index: a call-back may start actions, which only appends, or remove the node, which empties the list.
    for (std::size_t index = 0; index < actions_.size() && running_; ++index) {
        // Each action has its own allocation, so this reference holds even when a call-back makes
        // the list grow.
        RunningAction& running = *actions_[index];
        // An action started during this step waits for the next one.
        if (running.over || running.startedInStep == engine_.stepCount()) continue;
        ActionStep turn{*this, running.over};
        if (running.action->advance(turn)) running.over = true;
    }
    std::erase_if(actions_, [this](const auto& running) {
        if (running->over) engine_.releaseLater(running);
        return running->over;
    });
    // Comes after the actions, and not at all if one of them took the node out of the scene.
    if (stepping_ && running_) engine_.log().guard([this] { onStep(); });
}

}  // namespace mg
