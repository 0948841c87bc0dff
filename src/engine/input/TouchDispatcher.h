#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/input/TouchListener.h"

namespace mg {

class Engine;
class Node;

/// Hands the host's touches to the scene's listeners, front to back. It works on a snapshot, so a handler may
/// change the scene freely.
class TouchDispatcher final {
public:
    explicit TouchDispatcher(Engine& engine) : engine_(engine) {}

    void down(int finger, Vec2 point);
    /// Like `up` and `cancel`, does nothing for a finger that is not down.
    void move(int finger, Vec2 point);
    void up(int finger, Vec2 point);
    void cancel(int finger);
    void cancelAll();
    bool isDown(int finger) const { return fingers_.contains(finger); }

    /// Forgets all touches without telling their listeners.
    void clear() { fingers_.clear(); }

private:
    struct Target {
        std::shared_ptr<Node> node;
        std::shared_ptr<TouchListener> listener;

        bool isListening() const;
    };
    struct Finger {
        Touch touch;
        std::vector<Target> claims;
    };

    static void collect(Node& node, std::vector<Target>& frontToBack);
    void deliver(const Finger& finger, TouchPhase phase);

    Engine& engine_;
    std::map<int, Finger> fingers_;
};

}  // namespace mg
