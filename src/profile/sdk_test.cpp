/*
 * Sends requests over the bridge and guards one of them at a time by its number. pay goes through
 * send, which drops a reply once awaited_ is gone, so the this that pay captures is still valid
 * when its reply runs.
 */
#include "profile/sdk_test.h"

namespace mg {

void sdk_test::pay(const std::string& kind, const std::string& action, const std::string& text1,
                   const std::string& text2, const std::string& text3, Bridge::Reply onReply) {
    if (!bridge_ || isPaying()) return;
    // The guard is set before the request goes out, because the reply may come before send
    // returns.
    const int request = ++requests_;
    *awaited_ = request;
    send(kind, action, text1, text2, text3,
         [this, request, onReply = std::move(onReply)](const std::string& status, const std::string& data) {
             // If request 1 was given up and request 2 now waits, a late reply to 1 finds 2 here
             // and leaves the guard alone.
             if (*awaited_ == request) clearPaying();
             if (onReply) onReply(status, data);
         });
}

void sdk_test::send(const std::string& kind, const std::string& action, const std::string& text1,
                    const std::string& text2, const std::string& text3, Bridge::Reply onReply) {
    if (!bridge_) return;
    bridge_->pay(kind, action, text1, text2, text3,
                 [alive = std::weak_ptr(awaited_), onReply = std::move(onReply)](const std::string& status,
                                                                                 const std::string& data) {
                     if (!alive.expired() && onReply) onReply(status, data);
                 });
}

}  // namespace mg
