#include "harness/ScriptedBridge.h"

#include <utility>

namespace mg {

void ScriptedBridge::pay(const std::string& kind, const std::string& action, const std::string& first,
                         const std::string& second, const std::string& third, Reply reply) {
    requests_.push_back({kind, action, first, second, third});
    open_.push_back(std::move(reply));
}

std::vector<ScriptedBridge::Request> ScriptedBridge::takeRequests() {
    return std::exchange(requests_, {});
}

bool ScriptedBridge::reply(const std::string& status, const std::string& data) {
    if (open_.empty()) return false;
    // Taken off the queue first, since the handler may send the next request.
    const Reply handler = std::move(open_.front());
    open_.pop_front();
    if (handler) handler(status, data);
    return true;
}

}  // namespace mg
