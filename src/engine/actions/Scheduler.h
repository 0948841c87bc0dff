#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mg {

class Engine;

/// Repeating calls that belong to no node, and so go on whatever happens to the scene. They run in the order
/// of their start; one started during a step first runs in the next, and a stop holds at once.
class Scheduler final {
public:
    /// Takes the seconds since its previous call.
    using Callback = std::function<void(double seconds)>;

    struct Entry {
        Callback callback;
        int interval = 1;      ///< In steps.
        std::int64_t due = 0;  ///< The step of the next call.
        std::string origin;    ///< Who started it, for diagnostics.
        bool stopped = false;
    };

    /// Setting `stopped` through the handle ends the calls. It may outlive the scheduler.
    using Handle = std::weak_ptr<Entry>;

    explicit Scheduler(Engine& engine) : engine_(engine) {}

    /// Calls every `seconds`, rounded up to whole steps; 0 means every step.
    Handle start(double seconds, Callback callback, std::string origin = {});
    static void stop(const Handle& handle);
    static bool isRunning(const Handle& handle);

    /// The origins of all running entries.
    std::vector<std::string> origins() const;

    void step();
    void clear();

private:
    Engine& engine_;
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace mg
