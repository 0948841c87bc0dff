#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mg {

struct RankEntry {
    int sn = 0;  ///< The place.
    std::string role_name;
    int point = 0;
};

struct ChatLine {
    std::string name;
    std::int64_t time = 0;
    std::string msg;
};

struct FriendEntry {
    std::int64_t user_id = 0;
    std::string role_name;
    int newmsg = 0;  ///< Unread messages.
};

struct Mail {
    std::string f_role_name;  ///< From.
    std::string t_role_name;  ///< To.
    std::string msg;
    std::int64_t add_time = 0;
};

/// What the game server's replies act on. The game has none of these screens.
class ServerScreens {
public:
    virtual ~ServerScreens() = default;

    /// The login screen: the player is in, the name was refused, or the request failed.
    virtual void initGamedata() = 0;
    virtual void nameErr() = 0;
    virtual void netErr() = 0;

    /// Opens the connection-failure screen.
    virtual void showConnectionFailure() = 0;
    /// Tells that screen that connecting again has failed too.
    virtual void connectFial() = 0;

    /// The goods screen: the fight may start.
    virtual void enter() = 0;

    /// Fills the first or the second ranking, the friend list or the mailbox.
    virtual void updataList(int ranking, const std::vector<RankEntry>& entries) = 0;
    virtual void updataList(const std::vector<FriendEntry>& friends) = 0;
    virtual void updataList(const std::vector<Mail>& mails) = 0;
    /// The friend list is stale and should be asked for again.
    virtual void requestFriends() = 0;
    /// The mail screen: the mail was sent.
    virtual void senUpdata() = 0;

    /// The chat screen: lines have come, and the player's own was sent.
    virtual void get_chatOver(int status, const std::vector<ChatLine>& lines) = 0;
    virtual void sendOver(int status, const std::string& body) = 0;
};

}  // namespace mg
