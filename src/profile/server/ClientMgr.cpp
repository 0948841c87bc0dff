// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#include "profile/server/ClientMgr.h"

#include <fmt/core.h>

#include <string_view>

#include "engine/base/Log.h"

namespace mg {
namespace {

// Works byte by byte, so a space becomes %20 and a character of three UTF-8 bytes becomes three
// escapes.
std::string percentEncoded(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        const bool plain = kUnreserved.find(byte) != std::string_view::npos;
        // The cast matters where char is signed: byte 0xE5 would otherwise be formatted as a
        // negative number and not as E5.
        encoded += plain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

}  // namespace

void ClientMgr::init() {
    log_.debug("ClientMgr:init");
    // This replaces an id given earlier through setDeviceId, so that call must follow init to
    // last.
    user_name = settings_.userName;
}

std::string ClientMgr::reg(const std::string& roleName, const Reply& /*onReply*/) const {
    return settings_.apiAddress + "?type=reg&user=" + percentEncoded(user_name) + "&role=" + percentEncoded(roleName);
}

std::string ClientMgr::login() const {
    return settings_.apiAddress + "?type=login&user=" + percentEncoded(user_name);
}

// Status 0 logs the body, 1 logs that the name has illegal characters, and other values log their
// number without the body.
void reg_callback_by_http(Log& log, int status, const std::string& text) {
    if (status == 0) {
        log.debug("ClientMgr:reg_callback_by_http:" + text);
    } else if (status == 1) {
        log.debug("ClientData:reg_callback_by_http:名字中含有非法字符");
    } else {
        log.debug(fmt::format("返回错误码ClientMgr:reg_callback_by_http:net_status:{}", status));
    }
}

}  // namespace mg
