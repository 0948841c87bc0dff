#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "engine/platform/Bridge.h"

namespace mg {

/// A bridge that answers nothing by itself: it records each request and leaves it open until it is told the reply.
class ScriptedBridge final : public Bridge {
public:
    /// The kind, the action and the three texts.
    using Request = std::array<std::string, 5>;

    void pay(const std::string& kind, const std::string& action, const std::string& first, const std::string& second,
             const std::string& third, Reply reply) override;

    /// The requests made since the last call, oldest first.
    std::vector<Request> takeRequests();

    /// Answers the oldest open request; false when none is open.
    bool reply(const std::string& status, const std::string& data = {});

    /// Leaves the oldest open request, if any, unanswered for good.
    void ignore() {
        if (!open_.empty()) open_.pop_front();
    }

    int openCount() const { return static_cast<int>(open_.size()); }

private:
    std::vector<Request> requests_;
    std::deque<Reply> open_;
};

}  // namespace mg
