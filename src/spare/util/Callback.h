#pragma once

#include <source_location>

#include "engine/actions/Scheduler.h"

namespace mg {

/// One call after a delay: the one-shot twin of `timer`. It is cancelled when it ends.
class callback final {
public:
    explicit callback(Engine& engine) : engine_(engine) {}
    ~callback() { cancel(); }
    callback(const callback&) = delete;
    callback& operator=(const callback&) = delete;

    /// `fn` takes the seconds passed, and may start the next call. Starting while a call is pending, or without
    /// a function, is an Error.
    void start(double delay, Scheduler::Callback fn, std::source_location caller = std::source_location::current());
    void cancel() { Scheduler::stop(pending_); }
    bool isIdle() const { return !Scheduler::isRunning(pending_); }

    /// Logs the place that started each pending call.
    static void print_running(Engine& engine);

private:
    Engine& engine_;
    Scheduler::Handle pending_;
};

/// A self-test of timers and one-shot calls that writes to the log. It runs until the engine is cleared.
void testtimer(Engine& engine);

}  // namespace mg
