#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace mg {

class Harness;

/// The middle of the hole that the tutorial's overlay leaves open, while it shows.
std::optional<Vec2> tutorialHole(const Harness& harness);

/// Finds the way from wherever the game is to a menu that works, as a patient player would: through touches alone,
/// declining every question and following the tutorial where it insists.
class WayBack final {
public:
    /// The tap must let some frames pass, as must the wait.
    struct Player {
        std::function<void(Vec2 point)> tap;
        std::function<void(int frames)> wait;
    };

    WayBack(const Harness& harness, Player player) : harness_(harness), player_(std::move(player)) {}

    /// Not arriving is an Error.
    void walk() const;

private:
    bool isAtBareMenu() const;
    bool menuAnswers() const;
    /// Where to touch in order to leave what is on top; nothing when it is better to wait.
    std::optional<Vec2> exit() const;
    std::optional<Vec2> centreOf(const std::string& window, const std::string& path) const;

    const Harness& harness_;
    Player player_;
};

}  // namespace mg
