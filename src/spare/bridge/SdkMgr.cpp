/*
 * Checks a request's input, passes it to a line of its own, and answers whether there is a bridge,
 * not whether the request succeeded.
 */
#include "spare/bridge/SdkMgr.h"

#include "engine/base/Log.h"

namespace mg {

bool SdkMgr::pay(const std::string& code, Bridge::Reply onReply) {
    if (code.empty() || !onReply) return false;
    line_.pay("Pay", code, "", "", "", std::move(onReply));
    return line_.hasBridge();
}

bool SdkMgr::send(const std::string& kind, const std::string& action, Bridge::Reply onReply) {
    line_.send(kind, action, "", "", "", std::move(onReply));
    return line_.hasBridge();
}

// The reply holds a plain pointer to this object, which must outlive it.
Bridge::Reply SdkMgr::logReply() const {
    return std::bind_front(&SdkMgr::call_back_fun, this);
}

void SdkMgr::call_back_fun(const std::string& status, const std::string& data) const {
    log_.debug(status + " " + data);
}

}  // namespace mg
