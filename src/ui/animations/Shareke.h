#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace mg {

/// A jitter shake of one node. A running shake does not need the object that started it.
class Shareke final {
public:
    /// How far the node swings: twice up and back, then twice right and back.
    using Box = std::array<double, 4>;

    /// Remembers the node and its place. The duration counts a hundredth of a second for each step.
    void setAction(Node& shaken, double duration, std::function<void()> onDone = {},
                   const Box& box = {10, -10, -10, 10});
    void PlayAction() const;
    /// Stops all the node's actions and puts it back.
    void stopAction() const;

private:
    std::weak_ptr<Node> node;
    Vec2 home_;
    int ticks_ = 0;
    Box ShaderBoundbox{};
    std::function<void()> callfun;
};

}  // namespace mg
