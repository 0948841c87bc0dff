#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Transform.h"
#include "engine/input/TouchListener.h"

namespace mg {

class Engine;
class Node;
struct Pen;

using NodePtr = std::shared_ptr<Node>;

/// A place in the scene graph. By itself it draws nothing and serves as a layer or a group.
///
/// Nodes live in shared pointers: a parent owns its children, and whoever detaches a node and wants it back
/// keeps a pointer of their own. A detached node survives until the step ends, so a call-back may remove the
/// node that it runs on.
class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(Engine& engine, Size size = {}) : engine_(engine) { look_.size = size; }
    virtual ~Node();
    Node& operator=(const Node&) = delete;

    Engine& engine() const { return engine_; }

    // Placement. The position is where the anchor stands, from the parent's lower left corner.

    Vec2 position() const { return look_.position; }
    void setPosition(Vec2 position) { look_.position = position; }
    void setX(double x) { look_.position.x = x; }
    void setY(double y) { look_.position.y = y; }
    double scaleX() const { return look_.scale.x; }
    double scaleY() const { return look_.scale.y; }
    void setScale(double scale) { look_.scale = {scale, scale}; }
    void setScaleX(double scale) { look_.scale.x = scale; }
    void setScaleY(double scale) { look_.scale.y = scale; }
    /// Degrees clockwise.
    double rotation() const { return look_.rotation; }
    void setRotation(double degrees) { look_.rotation = degrees; }
    /// A share of the content size: {0, 0} is the lower left corner.
    Vec2 anchor() const { return look_.anchor; }
    void setAnchor(Vec2 anchor) { look_.anchor = anchor; }
    /// The node's own unscaled size.
    Size contentSize() const { return look_.size; }
    void setContentSize(Size size) { look_.size = size; }

    Transform toParent() const;
    Transform toWorld() const;
    /// The content's rectangle in the parent's space.
    Rect boundingBox() const { return toParent().bounds(Rect::of(contentSize())); }
    /// The content's rectangle on the screen.
    Rect worldBox() const { return toWorld().bounds(Rect::of(contentSize())); }
    /// Where the anchor stands on the screen.
    Vec2 worldPosition() const;
    /// A screen point in the node's own space.
    Vec2 fromWorld(Vec2 point) const { return toWorld().inverse().apply(point); }

    // Appearance.

    bool isVisible() const { return look_.visible; }
    void setVisible(bool visible) { look_.visible = visible; }
    /// Whether the node is in the scene with itself and all its ancestors visible.
    bool isShown() const;
    /// From 0 to 255; it fades the children too.
    int opacity() const { return look_.color.a; }
    void setOpacity(int opacity);
    /// The tint, which multiplies. Only a widget passes it on to its children.
    Color color() const { return look_.color.withAlpha(255); }
    void setColor(Color color) { look_.color = color.withAlpha(opacity()); }
    /// Draws the node's own picture, not its children, in grey.
    void setGrey(bool grey) { look_.grey = grey; }
    bool isGrey() const { return look_.grey; }

    // The tree. Siblings are drawn by ascending z-order, equal ones in the order of their arrival; children
    // with a negative z-order lie behind their parent.

    const std::string& name() const { return look_.name; }
    void setName(std::string name) { look_.name = std::move(name); }
    int tag() const { return look_.tag; }
    void setTag(int tag) { look_.tag = tag; }
    int zOrder() const { return look_.zOrder; }
    /// A changed z-order counts as a new arrival among the equal siblings.
    void setZOrder(int zOrder);
    /// A stored number that does not change the drawing.
    double globalZOrder() const { return look_.globalZOrder; }
    void setGlobalZOrder(double zOrder) { look_.globalZOrder = zOrder; }

    Node* parent() const { return parent_; }
    /// The children in drawing order.
    const std::vector<NodePtr>& children() const;
    /// Whether the node is part of the running scene.
    bool isRunning() const { return running_; }

    /// Adds a node that has no parent, at its own z-order.
    virtual void addChild(NodePtr child);
    void addChild(const NodePtr& child, int zOrder);

    /// Makes a `T` from the engine and `arguments`, and adds it.
    template <typename T, typename... Arguments>
    T& add(Arguments&&... arguments) {
        auto child = std::make_shared<T>(engine_, std::forward<Arguments>(arguments)...);
        addChild(child);
        return *child;
    }

    /// Leaves the parent and stops the actions of the whole subtree. Listeners, armatures and particles only
    /// sleep until the node is back.
    void removeFromParent();
    /// Leaves the parent; the actions wait until the node is back.
    void detach();
    virtual void removeAllChildren();

    /// Follows a path of names joined by "/". Each name is that of a child or, failing that, of the nearest
    /// deeper descendant. Null when there is none.
    Node* find(std::string_view path) const;

    /// The descendant at `path`, which must exist and be a `T`; otherwise an Error that names the path.
    template <typename T = Node>
    T& get(std::string_view path) const {
        auto* found = dynamic_cast<T*>(find(path));
        if (found == nullptr) failToFind(path);
        return *found;
    }

    /// A copy of the node and its descendants, without their actions, listeners and handlers.
    NodePtr clone() const;

    // Actions run on invisible nodes too, and wait while the node is outside the scene. One started during a
    // step first runs in the next.

    ActionId runAction(Action action);
    void stopAction(ActionId id);
    void stopAllActions();
    bool hasActions() const;
    /// Calls once, after the delay, as an action.
    ActionId after(double seconds, std::function<void()> callback);
    /// Calls at every interval, and at most once a step (0: every step), as an action.
    ActionId every(double seconds, std::function<void()> callback);

    // Touches.

    /// The listener is offered every touch of the screen while the node is in the scene, visible or not.
    std::shared_ptr<TouchListener> addTouchListener(TouchListener listener);
    void removeTouchListener(const std::shared_ptr<TouchListener>& listener);
    /// While set, nothing in the subtree is offered a touch, and those that it holds end as cancelled.
    void setTouchesBlocked(bool blocked) { touchesBlocked_ = blocked; }
    /// Whether the node is in the scene and outside every blocked subtree.
    bool receivesTouches() const;

    /// Draws the node and its descendants; `outer` is the parent's pen.
    void visit(const Pen& outer) const;

protected:
    /// For clones: takes the look and nothing else.
    Node(const Node& other) : enable_shared_from_this(), engine_(other.engine_), look_(other.look_) {}

    /// A copy of this node alone. Classes that layouts can make override it.
    virtual NodePtr cloneSelf() const;
    /// Gives `copy` clones of the children.
    virtual void cloneChildrenInto(Node& copy) const;

    /// Draws the node's own picture, in its own space.
    virtual void draw(const Pen& /*pen*/) const {}
    /// Draws the picture and the children in order. Nodes that clip wrap it.
    virtual void drawWithChildren(const Pen& pen) const;

    /// Called every step while the node is in the scene and `setStepping` is on.
    virtual void onStep() {}
    void setStepping(bool stepping);
    virtual void onEnterScene() {}
    virtual void onLeaveScene() {}

    /// Makes the anchor a mere number: the position is then that of the node's origin.
    void ignoreAnchor() { look_.ignoresAnchor = true; }
    void passTintToChildren() { look_.passesTint = true; }

private:
    friend class Engine;
    friend class TouchDispatcher;

    struct Look {
        std::string name;
        Vec2 position;
        Vec2 scale{1, 1};
        Vec2 anchor;
        Size size;
        double rotation = 0;
        double globalZOrder = 0;
        int zOrder = 0;
        int tag = 0;
        Color color;
        bool visible = true;
        bool grey = false;
        bool ignoresAnchor = false;
        bool passesTint = false;
    };
    struct RunningAction;

    [[noreturn]] void failToFind(std::string_view path) const;
    Node* nearest(std::string_view name) const;
    void enterScene();
    void leaveScene();
    void stopSubtree();
    bool isBusy() const { return running_ && (stepping_ || !actions_.empty()); }
    void listAsBusy();
    void step();

    Engine& engine_;
    Look look_;
    Node* parent_ = nullptr;
    mutable std::vector<NodePtr> children_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<TouchListener>> listeners_;
    std::uint64_t arrival_ = 0;
    std::uint64_t lastArrival_ = 0;
    ActionId lastActionId_ = 0;
    mutable bool sorted_ = true;
    bool running_ = false;
    bool stepping_ = false;
    bool listedAsBusy_ = false;
    bool touchesBlocked_ = false;
};

}  // namespace mg
