#pragma once

#include <deque>
#include <string>

#include "engine/platform/Random.h"
#include "harness/ScriptedBridge.h"
#include "host/DesktopBridge.h"

namespace mg {

class Harness;

/// Sits behind a harness's scripted bridge, and answers as a phone's would on a bad day: mostly well and soon, but
/// also with a failure, very late, or never.
class FickleBridge final {
public:
    FickleBridge(Harness& harness, Random& random) : harness_(harness), random_(random) {}

    /// Deals with the oldest request if its time has come, and tells how; empty when it did nothing.
    std::string tick();
    /// The game that asked has ended.
    void forget() { open_.clear(); }

private:
    int delay();
    std::string answer(const ScriptedBridge::Request& request);
    std::string restoredGoods();

    Harness& harness_;
    Random& random_;
    DesktopBridge honest_{"US"};
    std::deque<ScriptedBridge::Request> open_;
    int wait_ = 0;  ///< Frames until the oldest request is dealt with.
};

}  // namespace mg
