/*
 * Runs timed call-backs off the engine's step count. start() sets the first call one interval
 * ahead, so an interval of 3 begun at step 10 is due at 13, then 16. stop() only marks an entry;
 * step() skips marked ones and removes them after its walk.
 */
#include "engine/actions/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Steps.h"

namespace mg {

Scheduler::Handle Scheduler::start(double seconds, Callback callback, std::string origin) {
    const int interval = std::max(1, stepsFor(seconds));
    return entries_.emplace_back(std::make_shared<Entry>(
        Entry{std::move(callback), interval, engine_.stepCount() + interval, std::move(origin)}));
}

void Scheduler::stop(const Handle& handle) {
    if (const auto entry = handle.lock()) entry->stopped = true;
}

bool Scheduler::isRunning(const Handle& handle) {
    const auto entry = handle.lock();
    return entry && !entry->stopped;
}

std::vector<std::string> Scheduler::origins() const {
    std::vector<std::string> origins;
    for (const auto& entry : entries_) {
        if (!entry->stopped) origins.push_back(entry->origin);
    }
    return origins;
}

void Scheduler::step() {
    const std::int64_t now = engine_.stepCount();
    for (std::size_t index = 0, count = entries_.size(); index < count; ++index) {
        // A call-back may start another entry and so move the vector's pointers, but the entry
        // itself stays where it is.
        Entry& entry = *entries_[index];
        if (entry.stopped || entry.due > now) continue;
        entry.due = now + entry.interval;
        engine_.log().guard([&entry] { entry.callback(static_cast<double>(entry.interval) / kStepsPerSecond); });
    }
    std::erase_if(entries_, [this](const auto& entry) {
        if (entry->stopped) engine_.releaseLater(entry);
        return entry->stopped;
    });
}

void Scheduler::clear() {
    // The member is already empty when the old entries are destroyed, so their destructors never
    // see a half-cleared list.
    std::exchange(entries_, {});
}

}  // namespace mg
