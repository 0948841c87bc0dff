#pragma once

#include <functional>
#include <string>

#include "data/config/Ids.h"
#include "profile/sdk_test.h"

namespace mg {

class Strings;
class TotalData;

/// Purchases, social actions and the exit and music questions, put into the native bridge's terms. Where there is no
/// bridge to ask, purchases and social actions succeed at once. Every handler may be empty.
class Compute final {
public:
    Compute(sdk_test& line, const TotalData& data, const Strings& strings)
        : line_(line), data_(data), strings_(strings) {}

    /// Whether purchases and social actions really go to a bridge.
    bool reachesBridge() const;

    /// Buys the product of a pay id for real money and passes the reply to both handlers in turn. While another
    /// request is waiting, no reply comes. Returns true when no bridge was asked; only `onReply` hears that success.
    bool Androidpay(int payId, const Bridge::Reply& onReply = {}, const Bridge::Reply& onReplyToo = {});

    /// Runs a social, leaderboard or advert action. While another request is waiting, it fails at once.
    void SDK(SdkKind kind, const Bridge::Reply& onReply = {}, const std::string& text1 = {},
             const std::string& text2 = {}, const std::string& text3 = {});

    /// Asks whether the host handles quitting. Returns false when the matter was left to the game at once.
    bool Exit(const Bridge::Reply& onReply = {}) { return askHost("exit", onReply); }
    /// Tells the host that the player has confirmed quitting, with the same result as Exit().
    bool ExitOK(const Bridge::Reply& onReply = {}) { return askHost("exitok", onReply); }
    /// Asks the host whether sound starts on, starts off or is left to the game.
    void SdkMusic(std::function<void()> onOn, std::function<void()> onOff, std::function<void()> onLeft);

    /// The words that stand before the price of so many items, in the current language.
    std::string setstr01(int count) const;
    /// Does nothing: the language is chosen once, by the first loading screen.
    static std::string setlanguage() { return {}; }

private:
    bool askHost(const std::string& question, const Bridge::Reply& onReply);

    sdk_test& line_;
    const TotalData& data_;
    const Strings& strings_;
};

}  // namespace mg
