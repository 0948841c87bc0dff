/*
 * Checks the requests the client builds and what the server's replies set off. The handlers of
 * ServerReplies take a result code and a body, and tell the outcome to a ServerScreens. Here that
 * is a recorder which appends a short mark to one string, so a single comparison shows which calls
 * came and in what order.
 */
#include <gmock/gmock.h>

#include <limits>

#include "profile/server/ClientMgr.h"
#include "spare/server/ServerReplies.h"
#include "spare/server/ServerScreens.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

/// Writes down what it is told.
struct Screens final : ServerScreens {
    void initGamedata() override { told += "in;"; }
    void nameErr() override { told += "name;"; }
    void netErr() override { told += "net;"; }
    void showConnectionFailure() override { told += "failure;"; }
    void connectFial() override { told += "again;"; }
    void enter() override { told += "enter;"; }
    void updataList(int ranking, const std::vector<RankEntry>& entries) override {
        // at(0) throws on an empty list, so a reply whose entries got lost cannot pass.
        told += std::to_string(ranking) + entries.at(0).role_name;
    }
    void updataList(const std::vector<FriendEntry>& friends) override { told += friends.at(0).role_name; }
    void updataList(const std::vector<Mail>& mails) override { told += mails.at(0).msg; }
    void requestFriends() override { told += "friends;"; }
    void senUpdata() override { told += "mailed;"; }
    void get_chatOver(int, const std::vector<ChatLine>& lines) override { told += lines.at(0).msg; }
    // The mark starts with a semicolon because get_chatOver() writes the bare message just before
    // it, as in "hi;sent".
    void sendOver(int, const std::string&) override { told += ";sent"; }

    std::string told;
};

struct Server : testing::Test {
    CapturedLog log;
    Screens screens;
    ServerReplies replies{log, screens};
};

TEST_F(Server, TheClientEncodesWhatItPutsIntoARequest) {
    ClientMgr client(log, {.userName = "7", .apiAddress = "api"});
    client.init();
    // The é is two bytes in UTF-8, so it becomes two escapes.
    EXPECT_EQ(client.reg("a b&c=é", {}), "api?type=reg&user=7&role=a%20b%26c%3D%C3%A9");
    // The device id takes the user name's place in the login that follows.
    client.setDeviceId("x/y");
    EXPECT_EQ(client.login(), "api?type=login&user=x%2Fy");
}

TEST_F(Server, EachReplyReachesItsScreen) {
    using R = ServerReplies;
    // A row pairs a handler and a valid body with the marks expected for code 0 and for code 1. An
    // empty mark means that no screen is told.
    const struct {
        void (R::*handler)(int, const std::string&);
        const char* body;
        const char* onSuccess;
        const char* onFailure;
    } cases[] = {
        {&R::reg_callback_by_http, "ok", "in;", "name;"},
        {&R::login_callback_by_http, R"({"stime": 5})", "in;", "net;"},
        {&R::connect_callback_by_http, "ok", "", "again;"},
        {&R::play_start_callback_by_http, R"({"stime": 5})", "enter;", "failure;"},
        {&R::play_end_callback_by_http, R"({"stime": 5})", "", "failure;"},
        {&R::get_ranking2_callback_by_http, R"({"stime": 5, "rank": [{"sn": 1, "role_name": "Ada", "point": 9}]})",
         "2Ada", "failure;"},
        {&R::buy_gold_callback_by_http, R"({"stime": 5})", "", ""},
        {&R::chat_send_callback_by_http, R"([{"name": "Ada", "time": 1, "msg": "hi"}])", "hi;sent", "failure;"},
        {&R::friend_del_callback_by_http, "ok", "friends;", "failure;"},
        {&R::friend_list_callback_by_http, R"({"friends": [{"user_id": 1, "role_name": "Bo", "newmsg": 0}]})", "Bo",
         "failure;"},
        {&R::mail_list_callback_by_http,
         R"({"mails": [{"f_role_name": "A", "t_role_name": "B", "msg": "yo", "add_time": 1}]})", "yo", "failure;"},
        {&R::mail_send_callback_by_http, "ok", "mailed;", "failure;"},
    };
    for (const auto& [handler, body, onSuccess, onFailure] : cases) {
        (replies.*handler)(0, body);
        // The exchange empties the record, so the second call starts afresh with the same body and
        // only its code differs.
        EXPECT_EQ(std::exchange(screens.told, {}), onSuccess) << body;
        (replies.*handler)(1, body);
        EXPECT_EQ(std::exchange(screens.told, {}), onFailure) << body;
    }
}

TEST_F(Server, AMalformedReplyIsAFailure) {
    replies.play_start_callback_by_http(0, "<html>");
    // The time in this body is valid but the list is not, and serverTime still stays 0.
    replies.get_ranking1_callback_by_http(0, R"({"stime": 5, "rank": 3})");
    EXPECT_EQ(screens.told, "failure;failure;");
    EXPECT_EQ(replies.serverTime, 0);
}

TEST_F(Server, ALoginRefillsAFightLifeForEachHalfHour) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Six half hours would make 15 into 21, but the refill stops at 20. One second short of three
    // half hours counts as 2, so 12 becomes 14. A count of 25, already above the limit, is left
    // alone, and a time that runs backwards adds nothing.
    const struct {
        int before;
        std::int64_t from, to;
        int after;
    } cases[] = {{15, 10'000, 10'000 + 3 * 3600, 20},
                 {12, 10'000, 10'000 + 3 * 1800 - 1, 14},
                 {25, 10'000, 10'000 + 3600, 25},
                 {12, 10'000, 10'000 - 3600, 12},
                 // A hostile server's times, whose difference does not fit in a number.
                 {12, Limits::min(), Limits::max(), 20},
                 {12, Limits::max(), Limits::min(), 12}};
    for (const auto [before, from, to, after] : cases) {
        replies.fightLife = before;
        replies.serverTime = from;
        replies.login_callback_by_http(0, "{\"stime\": " + std::to_string(to) + "}");
        EXPECT_EQ(replies.fightLife, after) << from << " to " << to;
        // The new time is kept even when it lies before the old one.
        EXPECT_EQ(replies.serverTime, to);
    }
}

}  // namespace
}  // namespace mg
