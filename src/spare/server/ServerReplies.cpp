/*
 * Turns the game server's replies into calls on the screens, and keeps the server time and the
 * fight lives. The handlers share nested steps: logged checks the status, decoded adds the JSON
 * parsing, and timed, chat and ranking add their own readers. Many handlers pass the answer on to
 * orFailure, which opens the failure screen, while registration, login and connecting report a
 * failure through calls of their own.
 */
#include "spare/server/ServerReplies.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "spare/server/ServerScreens.h"

namespace mg {

// These generate the conversions that get uses below. A field missing from the JSON throws, which
// decoded turns into a failed request.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RankEntry, sn, role_name, point)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ChatLine, name, time, msg)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(FriendEntry, user_id, role_name, newmsg)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Mail, f_role_name, t_role_name, msg, add_time)

namespace {

using Json = nlohmann::json;

constexpr int kNameRefused = 1;
constexpr std::int64_t kSecondsPerFightLife = 1800;

/// The whole refill periods from one server time to a later one. Both are the server's word, so their difference
/// may not fit in a number.
std::int64_t periodsBetween(std::int64_t from, std::int64_t to) {
    // A server time that stood still or went back earns nothing.
    if (to <= from) return 0;
    // Subtracting a negative start can overflow, so the limit is moved instead: from -1, the
    // latest time whose difference still fits is the maximum less 1. The huge answer does no harm,
    // as the caller clamps it.
    if (from < 0 && to > std::numeric_limits<std::int64_t>::max() + from)
        return std::numeric_limits<std::int64_t>::max();
    return (to - from) / kSecondsPerFightLife;
}

}  // namespace

void ServerReplies::reg_callback_by_http(int status, const std::string& body) {
    if (logged(__func__, status, body)) return screens_.initGamedata();
    status == kNameRefused ? screens_.nameErr() : screens_.netErr();
}

void ServerReplies::login_callback_by_http(int status, const std::string& body) {
    // Has to be read first, because timed overwrites serverTime.
    const std::int64_t before = serverTime;
    if (!timed(__func__, status, body)) return screens_.netErr();
    if (fightLife < kFullFightLife) {
        const std::int64_t periods = periodsBetween(before, serverTime);
        // With 17 lives and 5400 seconds gone, 3 periods bring the lives to 20; a longer absence
        // gives no more. The test above keeps the upper bound positive, as clamp requires, and
        // clamping before the cast keeps the number within an int.
        fightLife += static_cast<int>(std::clamp<std::int64_t>(periods, 0, kFullFightLife - fightLife));
    }
    screens_.initGamedata();
}

void ServerReplies::connect_callback_by_http(int status, const std::string& body) {
    if (!logged(__func__, status, body)) screens_.connectFial();
}

void ServerReplies::play_start_callback_by_http(int status, const std::string& body) {
    if (orFailure(timed(__func__, status, body))) screens_.enter();
}

void ServerReplies::play_end_callback_by_http(int status, const std::string& body) {
    orFailure(timed(__func__, status, body));
}

void ServerReplies::chat_send_callback_by_http(int status, const std::string& body) {
    // The reply to a sent line carries chat lines as well, so chat shows them before the screen
    // learns that sending is over.
    if (chat(__func__, status, body)) screens_.sendOver(status, body);
}

void ServerReplies::friend_del_callback_by_http(int status, const std::string& body) {
    // The list is asked for again rather than edited here.
    if (orFailure(logged(__func__, status, body))) screens_.requestFriends();
}

void ServerReplies::friend_list_callback_by_http(int status, const std::string& body) {
    orFailure(decoded(__func__, status, body, [this](const Json& reply) {
        // All entries are converted before the screen is called, so one malformed entry leaves the
        // shown list as it was.
        screens_.updataList(reply.at("friends").get<std::vector<FriendEntry>>());
    }));
}

void ServerReplies::mail_list_callback_by_http(int status, const std::string& body) {
    orFailure(decoded(__func__, status, body,
                      [this](const Json& reply) { screens_.updataList(reply.at("mails").get<std::vector<Mail>>()); }));
}

void ServerReplies::mail_send_callback_by_http(int status, const std::string& body) {
    if (orFailure(logged(__func__, status, body))) screens_.senUpdata();
}

// The handler's name is passed in because __func__ written here would name this function in every
// log line.
bool ServerReplies::logged(const char* handler, int status, const std::string& body) const {
    if (status == 0) {
        log_.debug(fmt::format("{}: {}", handler, body));
    } else {
        log_.error(fmt::format("{}: status {}", handler, status));
    }
    return status == 0;
}

bool ServerReplies::decoded(const char* handler, int status, const std::string& body, const Reader& read) const {
    if (!logged(handler, status, body)) return false;
    try {
        // The reader runs inside the try as well, so a missing field or a wrong type fails the
        // request just as broken syntax does.
        read(Json::parse(body));
        return true;
    } catch (const Json::exception& problem) {
        log_.error(fmt::format("{}: {}", handler, problem.what()));
        return false;
    }
}

bool ServerReplies::timed(const char* handler, int status, const std::string& body) {
    // A missing or non-numeric time throws before anything is assigned, so the kept time survives
    // a bad reply.
    return decoded(handler, status, body, [this](const Json& reply) { reply.at("stime").get_to(serverTime); });
}

bool ServerReplies::chat(const char* handler, int status, const std::string& body) {
    return orFailure(decoded(handler, status, body, [&](const Json& reply) {
        screens_.get_chatOver(status, reply.get<std::vector<ChatLine>>());
    }));
}

// Hands the answer back so that a handler can report a failure and decide on its next step in one
// condition.
bool ServerReplies::orFailure(bool succeeded) {
    if (!succeeded) screens_.showConnectionFailure();
    return succeeded;
}

void ServerReplies::ranking(const char* handler, int number, int status, const std::string& body) {
    orFailure(decoded(handler, status, body, [&](const Json& reply) {
        // The entries are converted before the time is stored, so a malformed ranking leaves
        // serverTime alone. The screen comes last, when both have been read.
        const auto entries = reply.at("rank").get<std::vector<RankEntry>>();
        reply.at("stime").get_to(serverTime);
        screens_.updataList(number, entries);
    }));
}

}  // namespace mg
