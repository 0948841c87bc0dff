/*
 * Schedules single calls on the engine's scheduler and labels each with the source line that asked
 * for it. The label's prefix is how `print_running` picks these calls out of the scheduler's
 * entries. `testtimer` exercises them beside repeating timers.
 */
#include "spare/util/Callback.h"

#include <fmt/core.h>

#include "core/Timer.h"
#include "engine/Engine.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"

namespace mg {
namespace {

/// Tells one-shot calls from timers among the scheduler's entries.
constexpr std::string_view kOriginMark = "once: ";

struct TimerTest {
    explicit TimerTest(Engine& engine) : fast(engine), slow(engine), first(engine), last(engine) {}

    timer fast;
    timer slow;
    callback first;
    callback last;
};

}  // namespace

void callback::start(double delay, Scheduler::Callback fn, std::source_location caller) {
    if (!isIdle()) throw Error("a call is pending already");
    if (!fn) throw Error("a one-shot call needs a function");
    pending_ = engine_.scheduler().start(
        delay,
        [this, fn = std::move(fn)](double seconds) {
            // Cancelled before `fn` runs, so that `fn` finds the object idle and may call `start`
            // again without an Error.
            cancel();
            fn(seconds);
        },
        fmt::format("{}{}:{}", kOriginMark, caller.file_name(), caller.line()));
}

void callback::print_running(Engine& engine) {
    engine.log().debug("running callbacks:");
    for (const std::string& origin : engine.scheduler().origins()) {
        // The empty text padded to 22 dashes draws a line under each origin.
        if (origin.starts_with(kOriginMark)) engine.log().debug(fmt::format("    {}\n    {:-<22}", origin, ""));
    }
}

void testtimer(Engine& engine) {
    // The call-backs own the test, and the scheduler owns them.
    const auto test = std::make_shared<TimerTest>(engine);
    // Holding `test` here keeps the timers alive after `testtimer` returns. `slow` is not stopped
    // below, so its call-back goes on holding them once `fast` has ended.
    const auto tick = [&engine, test](double seconds) { engine.log().debug("timer:" + numberText(seconds)); };
    test->fast.start(1, tick);
    test->slow.start(2, tick);
    test->first.start(2, [&engine](double seconds) {
        engine.log().debug("cb1:" + numberText(seconds));
        timer::print_running(engine);
    });
    test->last.start(10, [&engine, test](double) {
        test->fast.stop();
        engine.log().debug("bye bye timer0");
        timer::print_running(engine);
    });
}

}  // namespace mg
