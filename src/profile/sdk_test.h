#pragma once

#include <memory>
#include <string>

#include "engine/platform/Bridge.h"

namespace mg {

/// The statuses of the bridge's replies.
namespace bridge_status {
inline constexpr char kSuccess[] = "1";
inline constexpr char kFailure[] = "0";
inline constexpr char kLeftToGame[] = "3";
}  // namespace bridge_status

/// The game's one line to the native bridge, with the guard that lets only one purchase or social action be under
/// way at a time. A reply may come at once, late or never; one that comes after this object's end is dropped.
class sdk_test final {
public:
    /// A null bridge means that the host has none.
    explicit sdk_test(Bridge* bridge) : bridge_(bridge) {}
    sdk_test(const sdk_test&) = delete;
    sdk_test& operator=(const sdk_test&) = delete;

    bool hasBridge() const { return bridge_ != nullptr; }

    /// Whether a guarded request is waiting for its reply.
    bool isPaying() const { return *awaited_ != kNone; }
    /// Stops waiting, so that a reply that never comes blocks nothing. If it comes after all, it is still passed on.
    void clearPaying() { *awaited_ = kNone; }

    /// Sends a guarded request. Without a bridge, or while another is waiting, nothing is sent and no reply comes.
    void pay(const std::string& kind, const std::string& action, const std::string& text1, const std::string& text2,
             const std::string& text3, Bridge::Reply onReply);

    /// Sends a request that neither heeds nor sets the guard. Without a bridge no reply comes.
    void send(const std::string& kind, const std::string& action, const std::string& text1, const std::string& text2,
              const std::string& text3, Bridge::Reply onReply);

private:
    static constexpr int kNone = 0;

    Bridge* bridge_;
    int requests_ = 0;
    /// The number of the request that holds the guard. Open replies watch it to learn whether this object lives.
    std::shared_ptr<int> awaited_ = std::make_shared<int>(kNone);
};

}  // namespace mg
