#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace mg {

/// The preset animations beyond QelActions, which no screen uses: actions by name, a toggle between two places,
/// two pops and a wobble.
class QelPresets final {
public:
    /// An action by its name: "RotateBy" uses the angle, "MoveBy" and "MoveTo" the point, and "FadeIn" neither.
    struct Named {
        std::string name;
        double seconds = 0.5;
        double angle = 0;
        Vec2 point;
    };

    explicit QelPresets(Node& node) : node_(node.shared_from_this()) {}
    /// A toggle, whose action goes to `first.point` and to `second` in turn.
    QelPresets(Node& node, Named first, Vec2 second)
        : node_(node.shared_from_this()), toggle_(std::move(first)), pointbegin2(second) {}
    ~QelPresets() { node_->stopAction(wobble_); }
    QelPresets(const QelPresets&) = delete;
    QelPresets& operator=(const QelPresets&) = delete;

    /// Null for a name that it does not know; what is built on that then runs nothing.
    static Action CreateAction(const Named& action);
    void RepeatForeverPlay(const Named& action) const;
    /// Goes there and back for ever. "MoveTo" goes back to where the node stands now.
    void RepeatForeverPlayReverse(const Named& action) const;
    void RepeatForeverStop() const { node_->stopAllActions(); }
    /// Runs the action once, and `next` after it.
    void SequenceEx(const Named& action, Action next = {});

    /// The toggle's way to the first point, to the second, and whichever is due.
    void Sequence();
    void reverse();
    void ActionEx() { is ? Sequence() : reverse(); }

    /// Pops up, stays for two seconds and fades away.
    void Actions01() const;
    /// Stamps down from half as large again.
    void Actions02() const;
    /// Fades in, as `Actions04` does.
    void Actions05(double seconds, std::function<void()> done = {}) const;

    /// Wobbles ever faster, and then over again, until it is stopped.
    void Shake();
    /// Stops the node and stands it upright for a fresh wobble.
    void play();

    /// The node must be an armature.
    void addBone(const NodePtr& bone, const std::string& parentName) const;

private:
    Action reversed(const Named& action) const;

    NodePtr node_;
    Named toggle_;
    Vec2 pointbegin2;
    bool is = true;      ///< Whether the toggle goes to the first point next.
    double times = 0.5;  ///< The seconds of the next swing.
    double swing_ = 15;  ///< The degrees of the last one.
    ActionId wobble_ = 0;
};

}  // namespace mg
