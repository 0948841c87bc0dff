#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace mg {

class Log;
class ServerScreens;

/// The handlers of the game server's replies, one a request. Each takes a status, 0 for success, and the body,
/// which it logs. A body that is not the JSON expected counts as a failed request and changes nothing.
class ServerReplies final {
public:
    static constexpr int kFullFightLife = 20;

    ServerReplies(Log& log, ServerScreens& screens) : log_(log), screens_(screens) {}

    void reg_callback_by_http(int status, const std::string& body);
    /// Also gives back one fight life for every half hour since the kept server time.
    void login_callback_by_http(int status, const std::string& body);
    void connect_callback_by_http(int status, const std::string& body);
    void play_start_callback_by_http(int status, const std::string& body);
    void play_end_callback_by_http(int status, const std::string& body);
    void get_ranking1_callback_by_http(int status, const std::string& body) { ranking(__func__, 1, status, body); }
    void get_ranking2_callback_by_http(int status, const std::string& body) { ranking(__func__, 2, status, body); }
    void get_tower_callback_by_http(int status, const std::string& body) { timed(__func__, status, body); }
    void buy_item_callback_by_http(int status, const std::string& body) { timed(__func__, status, body); }
    void buy_gold_callback_by_http(int status, const std::string& body) { timed(__func__, status, body); }
    void use_gold_callback_by_http(int status, const std::string& body) { timed(__func__, status, body); }
    void chat_enter_callback_by_http(int status, const std::string& body) { orFailure(logged(__func__, status, body)); }
    void chat_leave_callback_by_http(int status, const std::string& body) { logged(__func__, status, body); }
    void chat_send_callback_by_http(int status, const std::string& body);
    void chat_getmsg_callback_by_http(int status, const std::string& body) { chat(__func__, status, body); }
    void friend_add_callback_by_http(int status, const std::string& body) { orFailure(logged(__func__, status, body)); }
    void friend_del_callback_by_http(int status, const std::string& body);
    void friend_list_callback_by_http(int status, const std::string& body);
    void mail_list_callback_by_http(int status, const std::string& body);
    void mail_send_callback_by_http(int status, const std::string& body);

    int fightLife = kFullFightLife;
    std::int64_t serverTime = 0;  ///< The last that a reply has told, in seconds.

private:
    using Reader = std::function<void(const nlohmann::json&)>;

    // These answer whether the request has succeeded.
    bool logged(const char* handler, int status, const std::string& body) const;
    bool decoded(const char* handler, int status, const std::string& body, const Reader& read) const;
    /// For a reply of which only the server time matters.
    bool timed(const char* handler, int status, const std::string& body);
    bool chat(const char* handler, int status, const std::string& body);
    /// Opens the connection-failure screen after a failure.
    bool orFailure(bool succeeded);

    void ranking(const char* handler, int number, int status, const std::string& body);

    Log& log_;
    ServerScreens& screens_;
};

}  // namespace mg
