#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace mg {

/// Repeats `round` until `done`, for a wait on the loopback network. Answers false after ten seconds.
inline bool repeatUntil(const std::function<void()>& round, const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 10s;
    while (!done() && std::chrono::steady_clock::now() < limit) {
        round();
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

}  // namespace mg
