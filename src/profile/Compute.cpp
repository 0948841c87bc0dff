/*
 * Turns purchases, social actions and questions to the host into messages on line_, and answers in
 * the bridge's place when it is not to be asked. Purchases and social actions depend on
 * reachesBridge(), while the exit and music questions go through askHost(), which has a switch of
 * its own.
 */
#include "profile/Compute.h"

#include <fmt/format.h>

#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/base/NumberText.h"

namespace mg {

namespace {

struct SdkAction {
    const char* kind;
    const char* action;
};

/// What the bridge calls each SdkKind, in the order of that enum.
const List<SdkAction> Haiwai_sdk{
    {"Ogury", ""},
    {"FacebookInterface", "login"},
    {"FacebookInterface", "like"},
    {"FacebookInterface", "share"},
    {"FacebookInterface", "friendinvite"},
    {"TwitterInterface", "share"},
    {"TwitterInterface", "follow"},
    {"GoogleInterface", "login"},
    {"GoogleInterface", "plusone"},
    {"GoogleInterface", "share"},
    {"GoogleInterface", "follow"},
    {"GoogleInterface", "show"},
    {"GoogleInterface", "submit"},
    {"GoogleInterface", "getrank"},
};

void answer(const Bridge::Reply& onReply, const std::string& status, const std::string& data = {}) {
    if (onReply) onReply(status, data);
}

}  // namespace

bool Compute::reachesBridge() const {
    return line_.hasBridge() && !data_.flags.boolWrap;
}

bool Compute::Androidpay(int payId, const Bridge::Reply& onReply, const Bridge::Reply& onReplyToo) {
    const Product& product = data_.table_stopDatastringcharging.at(payId);
    if (!reachesBridge()) {
        answer(onReply, bridge_status::kSuccess);
        return true;
    }
    // Captures copies of both handlers, as the reply can come after this method has returned. The
    // order matters to GameCom::RMBmode(), whose own handler must run second, after its caller's.
    const auto tellBoth = [onReply, onReplyToo](const std::string& status, const std::string& data) {
        answer(onReply, status, data);
        answer(onReplyToo, status, data);
    };
    const std::string price = numberText(product.val5);
    if (data_.flags.bEnglish) {
        line_.pay("Utils", "purchase", product.val3, product.val3, price, tellBoth);
    } else {
        line_.send(product.val1, product.val2, product.val3, product.val4, price, tellBoth);
    }
    return false;
}

void Compute::SDK(SdkKind kind, const Bridge::Reply& onReply, const std::string& text1, const std::string& text2,
                  const std::string& text3) {
    // The order of these checks decides the answer: with no bridge to reach, the action succeeds
    // even while line_ is paying.
    if (!reachesBridge()) return answer(onReply, bridge_status::kSuccess);
    if (line_.isPaying()) return answer(onReply, bridge_status::kFailure);
    if (!data_.flags.bEnglish) return;

    // A List counts from 1, so a kind of 2 picks the second row, the Facebook login. The rows must
    // stay in step with the enum.
    const SdkAction& request = Haiwai_sdk.at(static_cast<int>(kind));
    if (kind == SdkKind::FacebookInvite) {  // Choosing friends takes long, and must not hold up other requests.
        line_.send(request.kind, request.action, text1, text2, text3, onReply);
    } else {
        line_.pay(request.kind, request.action, text1, text2, text3, onReply);
    }
}

void Compute::SdkMusic(std::function<void()> onOn, std::function<void()> onOff, std::function<void()> onLeft) {
    // With no host to ask, askHost() answers kLeftToGame at once, so onLeft can run before this
    // method returns. A status other than these three calls nothing.
    askHost("music", [onOn = std::move(onOn), onOff = std::move(onOff), onLeft = std::move(onLeft)](
                         const std::string& status, const std::string& /*data*/) {
        if (status == bridge_status::kSuccess && onOn) onOn();
        if (status == bridge_status::kFailure && onOff) onOff();
        if (status == bridge_status::kLeftToGame && onLeft) onLeft();
    });
}

std::string Compute::setstr01(int count) const {
    // The pattern is looked up at run time, so fmt cannot check it while compiling; one that does
    // not fit a single integer makes fmt::format throw.
    return fmt::format(fmt::runtime(strings_.named("buyCountFor")), count);
}

bool Compute::askHost(const std::string& question, const Bridge::Reply& onReply) {
    if (!line_.hasBridge() || data_.flags.boff) {
        answer(onReply, bridge_status::kLeftToGame);
        return false;
    }
    line_.send("Pay", question, "", "", "", onReply);
    return true;
}

}  // namespace mg
