#pragma once

#include "engine/platform/Bridge.h"

namespace mg {

class Node;
class sdk_test;

/// A screen of eight buttons, each of which sends one request to the native bridge, for trying a host out. It must
/// outlive the scene that it is put on.
class BridgeTestScreen final {
public:
    explicit BridgeTestScreen(sdk_test& line) : line_(line) {}

    /// Puts the screen on a scene.
    void star(Node& scene);
    /// Sends the request of a button, from 1; any other number succeeds at once. Nothing happens without a bridge
    /// or while a request is waiting.
    void callback(int number, const Bridge::Reply& onReply = {});

private:
    sdk_test& line_;
};

}  // namespace mg
