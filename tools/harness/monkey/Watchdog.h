#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/base/Log.h"

namespace mg {

class Harness;

/// Knows what must hold of the game whatever the player does. A broken rule is an Error that says which.
class Watchdog final {
public:
    /// Listens to the harness's log for as long as it lives.
    explicit Watchdog(Harness& harness);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    /// The rules that are cheap enough for every frame.
    void check();
    /// Holds every stored value against its limits.
    void checkProfile() const;

    /// Every window that was visible at a check.
    const std::set<std::string>& windowsSeen() const { return windowsSeen_; }

private:
    void checkBelongings() const;
    void checkScreen();
    void checkFight();
    /// For a state that is right while one screen gives way to the next, and wrong when it lasts.
    void tolerate(bool state, double seconds, const std::string& fault);

    Harness& harness_;
    Log::Sink sink_;
    std::string errors_;
    std::map<std::string, std::int64_t> since_;  ///< The step at which each tolerated state began.
    std::set<std::string> windowsSeen_;
};

}  // namespace mg
