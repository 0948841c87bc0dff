/*
 * Starts a scheduler entry labelled with the place in the source that asked for it, and lists
 * those labels for debugging.
 */
#include "core/Timer.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace mg {

void timer::start(double interval, Scheduler::Callback fn, std::source_location caller) {
    // Both checks come before the scheduler is touched, so a failed start leaves a running timer
    // and its handle as they were.
    if (!isIdle()) throw Error("the timer is running already");
    if (!fn) throw Error("a timer needs a call-back");
    scheduler_id =
        engine_.scheduler().start(interval, std::move(fn), fmt::format("{}:{}", caller.file_name(), caller.line()));
}

void timer::print_running(Engine& engine) {
    engine.log().debug("running timers:");
    int number = 0;
    for (const std::string& origin : engine.scheduler().origins()) {
        if (origin.empty()) continue;  // The engine's own entries.
        engine.log().debug(fmt::format("    timer {}\n    {}\n    {}", ++number, origin, std::string(22, '-')));
    }
}

}  // namespace mg
