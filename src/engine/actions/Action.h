#pragma once

#include <memory>

namespace mg {

class Node;

/// One step of time, handed down through an action and its parts.
struct ActionStep {
    Node& node;
    const bool& stopped;  ///< Turns true when a call-back stops the action that it is part of.
    bool spent = false;   ///< Whether a part has used the time up. Parts that take none still run.
};

/// A change to a node over time. The functions in Actions.h make them.
class ActionBase {
public:
    virtual ~ActionBase() = default;

    /// Does this step's share of the work, and answers whether the action has ended.
    virtual bool advance(ActionStep& step) = 0;

    /// Makes the action run from its start again.
    virtual void rewind() = 0;
};

using Action = std::unique_ptr<ActionBase>;

/// Names a running action on its node; never 0.
using ActionId = int;

}  // namespace mg
