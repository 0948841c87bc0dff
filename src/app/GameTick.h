// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <functional>

#include "core/Timer.h"

namespace mg {

class Log;

/// Counts the game's seconds, and watches over a connection: when nobody has reset its count for 70 of them, it
/// reports the loss and stops. The game has no connection, so nothing starts it.
class GameTick final {
public:
    /// `everyTick` is called ten times a second.
    GameTick(Engine& engine, std::function<void()> everyTick);

    /// Starts only once: a tick that was stopped stays so.
    void start_game_tick();
    void stop_game_tick() { timer_.stop(); }
    int get_total_seconds() const { return seconds_; }
    double get_total_milliseconds() const;
    /// Tells the watchdog that the connection lives.
    void reset_connect_check_count() { silentSeconds_ = 0; }

    // What a network layer would report. A connection that succeeds has no login to start.
    void ConnSuccess() { reset_connect_check_count(); }
    void ConnFailure() const;
    void ConnClose() const;

    /// Where `close_connect_message` belongs.
    std::function<void()> onConnectionLost;

private:
    void tick(double seconds);
    void second_tick();
    void connect_check();

    Log& log_;
    std::function<void()> everyTick_;
    timer timer_;
    bool started_ = false;
    int steps_ = 0;
    int seconds_ = 0;
    int silentSeconds_ = 0;
};

}  // namespace mg
