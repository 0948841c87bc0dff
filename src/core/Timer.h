#pragma once

#include <source_location>

#include "engine/actions/Scheduler.h"

namespace mg {

/// A repeating call for an object's periodic work. It belongs to no node, so it goes on while windows come and
/// go, and it stops when it ends.
class timer final {
public:
    explicit timer(Engine& engine) : engine_(engine) {}
    ~timer() { stop(); }
    timer(const timer&) = delete;
    timer& operator=(const timer&) = delete;

    /// Calls every `interval` seconds (0: every step) with the seconds passed, first one interval from now.
    /// Starting a running timer, or without a call-back, is an Error and changes nothing.
    void start(double interval, Scheduler::Callback fn, std::source_location caller = std::source_location::current());
    /// Holds at once, also inside a call-back of the same step.
    void stop() { Scheduler::stop(scheduler_id); }
    bool isIdle() const { return !Scheduler::isRunning(scheduler_id); }

    /// Logs the place that started each running timer.
    static void print_running(Engine& engine);

private:
    Engine& engine_;
    Scheduler::Handle scheduler_id;
};

}  // namespace mg
