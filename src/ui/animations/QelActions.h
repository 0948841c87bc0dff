#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace mg {

/// Preset animations on one node.
class QelActions final {
public:
    using Callback = std::function<void()>;

    explicit QelActions(Node* node = nullptr) : node_(node) {}

    void SetAction(Node& node) { node_ = &node; }

    /// Shows the node at `from`, slides it to `to`, lets it rest and fades it out.
    void Actions03(Vec2 from, Vec2 to, Callback done = {}) const;
    /// Fades the node in from nothing.
    void Actions04(double seconds, Callback done = {}) const;

private:
    /// Stops whatever else the node runs, then calls.
    Action ending(Callback done) const;

    Node* node_;
};

}  // namespace mg
