#pragma once

#include <string>

#include "profile/sdk_test.h"

namespace mg {

class Log;

/// A second, plainer set of requests to the native bridge, with a purchase guard of its own. Each answers false,
/// and sends nothing, when its input is empty or there is no bridge.
class SdkMgr final {
public:
    SdkMgr(Bridge* bridge, Log& log) : line_(bridge), log_(log) {}

    /// Reports an event for statistics.
    bool stat(const std::string& event) { return !event.empty() && send("Stat", event, logReply()); }
    /// While a purchase is under way it sends nothing, and still answers true.
    bool pay(const std::string& code, Bridge::Reply onReply);
    bool ads() { return send("Ads", "", logReply()); }
    bool share(const Bridge::Reply& onReply) { return onReply && send("Share", "", onReply); }

private:
    bool send(const std::string& kind, const std::string& action, Bridge::Reply onReply);
    Bridge::Reply logReply() const;
    void call_back_fun(const std::string& status, const std::string& data) const;

    sdk_test line_;
    Log& log_;
};

}  // namespace mg
