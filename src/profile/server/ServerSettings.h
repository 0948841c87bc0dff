// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <string>

namespace mg {

/// Where the game server is and who we are to it. The defaults are placeholders; a deployment gives its own.
struct ServerSettings {
    std::string _CONFIG_HOST = "127.0.0.1";  ///< The socket server.
    int _CONFIG_PORT = 6666;
    std::string _CONFIG_ACCOUNT = "000000";
    std::string _CONFIG_PASSWD;
    std::string userName = "00000000000";
    std::string apiAddress = "http://127.0.0.1/tolvex/api.php";
};

// The socket protocol's messages to the server,
inline constexpr int MSGID_LOGINAPP_LOGIN = 31;
inline constexpr int MSGID_BASEAPP_CLIENT_LOGIN = 32;
inline constexpr int MSGID_BASEAPP_CLIENT_RPCALL = 33;

// its messages to the client,
inline constexpr int MSGID_CLIENT_LOGIN_RESP = 1;
inline constexpr int MSGID_CLIENT_NOTIFY_ATTACH_BASEAPP = 2;
inline constexpr int MSGID_CLIENT_ENTITY_ATTACHED = 3;
inline constexpr int MSGID_CLIENT_AVATAR_ATTRI_SYNC = 4;
inline constexpr int MSGID_CLIENT_RPC_RESP = 5;

// and the results of a login.
inline constexpr int ENUM_LOGIN_SUCCESS = 0;
inline constexpr int ENUM_LOGIN_RET_ACCOUNT_PASSWD_NOMATCH = 1;
inline constexpr int ENUM_LOGIN_NO_SERVICE = 2;

}  // namespace mg
