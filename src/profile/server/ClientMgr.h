// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <functional>
#include <string>

#include "profile/server/ServerSettings.h"

namespace mg {

class Log;

/// Our identity at the game server's API. It composes the requests and sends none, so no reply ever comes.
class ClientMgr final {
public:
    /// Takes a status, 0 for success, and the reply's body.
    using Reply = std::function<void(int status, const std::string& body)>;

    explicit ClientMgr(Log& log, ServerSettings settings = {}) : log_(log), settings_(std::move(settings)) {}

    /// Takes the user name of the settings.
    void init();
    void setDeviceId(std::string id) { user_name = std::move(id); }

    /// The address that would register a role.
    std::string reg(const std::string& roleName, const Reply& onReply) const;
    /// The address that would log in.
    std::string login() const;

private:
    Log& log_;
    ServerSettings settings_;
    std::string user_name;
};

/// The start-up's handler for the reply to a registration, which only logs it.
void reg_callback_by_http(Log& log, int status, const std::string& text);

}  // namespace mg
