/*
 * Takes over the requests that the game sends to the scripted bridge and answers them in order of
 * arrival, after random delays and with random outcomes. tick() is meant to run once a frame: it
 * queues new requests, counts down for the oldest and then settles that one alone. Successful
 * answers come from a DesktopBridge, with the data of two actions replaced by random values.
 */
#include "harness/monkey/FickleBridge.h"

#include <array>

#include "engine/base/Steps.h"
#include "harness/Harness.h"

namespace mg {
namespace {

constexpr std::array kCountries{"US", "DE", "FR", "ES", "IT", "PT", "JP", "CN", "TW", "??"};

// Percentages of all requests.
constexpr int kNeverAnswered = 4;
constexpr int kFailing = 20;
constexpr int kLate = 15;
constexpr int kVeryLate = 5;

}  // namespace

std::string FickleBridge::tick() {
    for (ScriptedBridge::Request& request : harness_.takeRequests()) {
        // The countdown belongs to the head of the queue, so a request that joins a waiting one
        // must not restart it.
        if (open_.empty()) wait_ = delay();
        open_.push_back(std::move(request));
    }
    // A wait of 2 lets two ticks pass and answers on the third; 0 answers at once.
    if (open_.empty() || wait_-- > 0) return {};
    // A copy, because pop_front() destroys the element.
    const ScriptedBridge::Request request = open_.front();
    open_.pop_front();
    wait_ = delay();
    return "the bridge " + answer(request) + " " + request[1] + " " + request[2];
}

int FickleBridge::delay() {
    const int roll = random_.between(1, 100);
    // Very late is after the prompt has let the player give up.
    if (roll <= kVeryLate) return random_.between(stepsFor(30), stepsFor(45));
    // Rolls 6 to 20 take up to six seconds, and those above 20 at most three frames.
    return random_.between(0, roll <= kVeryLate + kLate ? stepsFor(6) : 3);
}

std::string FickleBridge::answer(const ScriptedBridge::Request& request) {
    const auto& [kind, action, first, second, third] = request;
    // Rolls 1 to 4 are ignored, 5 to 24 fail, and the rest are answered.
    const int roll = random_.between(1, 100);
    if (roll <= kNeverAnswered) {
        harness_.ignoreRequest();
        return "ignores";
    }
    if (roll <= kNeverAnswered + kFailing) {
        harness_.reply("0");
        return "fails";
    }
    honest_.pay(kind, action, first, second, third, [&](const std::string& status, std::string data) {
        if (request[1] == "getcountryiso") data = kCountries.at(random_.between(0, kCountries.size() - 1));
        if (request[1] == "query") data = restoredGoods();
        harness_.reply(status, data);
    });
    return "answers";
}

std::string FickleBridge::restoredGoods() {
    constexpr int kPositions = 10;
    std::string goods;
    for (int position = 0; position < kPositions; ++position) goods += random_.between(1, 20) == 1 ? "1_" : "0_";
    // Drops the last separator, leaving ten flags joined by nine underscores.
    goods.pop_back();
    return goods;
}

}  // namespace mg
