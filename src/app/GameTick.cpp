// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#include "app/GameTick.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Steps.h"

namespace mg {
namespace {

constexpr double kInterval = 0.1;
constexpr int kMostSilentSeconds = 70;

}  // namespace

GameTick::GameTick(Engine& engine, std::function<void()> everyTick)
    : log_(engine.log()), everyTick_(std::move(everyTick)), timer_(engine) {}

void GameTick::start_game_tick() {
    if (!std::exchange(started_, true)) timer_.start(kInterval, [this](double seconds) { tick(seconds); });
}

double GameTick::get_total_milliseconds() const {
    return steps_ * 1000.0 / kStepsPerSecond;
}

void GameTick::ConnFailure() const {
    log_.debug("ConnFailure_Test.");
}

void GameTick::ConnClose() const {
    log_.debug("ConnClose_Test.");
}

void GameTick::tick(double seconds) {
    // Time is kept as a count of steps, not as a sum of fractions, so rounding errors do not pile
    // up.
    steps_ += stepsFor(seconds);
    everyTick_();
    // Raises `seconds_` by one at most in each tick.
    if (steps_ / kStepsPerSecond > seconds_) second_tick();
}

void GameTick::second_tick() {
    ++seconds_;
    connect_check();
}

void GameTick::connect_check() {
    // Without a reset, the counts 1 to 70 return here and the 71st goes on to the report.
    if (++silentSeconds_ <= kMostSilentSeconds) return;
    log_.debug("连接已经断开！！！！");
    // `started_` stays true, so `start_game_tick` will not set the timer going again, not even
    // from the call-back below.
    stop_game_tick();
    if (onConnectionLost) onConnectionLost();
}

}  // namespace mg
