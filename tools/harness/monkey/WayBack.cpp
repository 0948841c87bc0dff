/*
 * Drives the game back to its menu by touch alone. Each round of the walk tests whether the menu
 * is the sole window and reacts to a tap; otherwise it taps whatever exit the current screen
 * offers, then waits. Nothing is remembered between rounds, so every choice rests on what the
 * harness shows at that moment.
 */
#include "harness/monkey/WayBack.h"

#include <span>

#include "engine/base/Error.h"
#include "engine/scene/Node.h"
#include "harness/Harness.h"
#include "harness/WaysOut.h"

namespace mg {
namespace {

constexpr int kFramesBetweenTaps = 30;
/// Two minutes: enough for the whole tutorial, or for giving up on a payment that is never answered.
constexpr int kMostTaps = 240;

}  // namespace

std::optional<Vec2> tutorialHole(const Harness& harness) {
    if (!harness.shows("guide")) return std::nullopt;
    return harness.node("guide", "Outline").worldBox().center();
}

void WayBack::walk() const {
    for (int taps = 0; taps < kMostTaps; ++taps) {
        // The order matters: menuAnswers() taps, so it may run only once the menu is bare. Success
        // leaves "CRW" showing, not the bare menu.
        if (isAtBareMenu() && menuAnswers()) return;
        if (const auto point = exit()) player_.tap(*point);
        player_.wait(kFramesBetweenTaps);
    }
    throw Error("there is no way back to the menu");
}

bool WayBack::isAtBareMenu() const {
    return harness_.windows() == std::vector<std::string>{"Menu"} && !harness_.promptShows();
}

bool WayBack::menuAnswers() const {
    player_.tap(harness_.node("Menu", "Missions").worldBox().center());
    return harness_.shows("CRW");
}

std::optional<Vec2> WayBack::exit() const {
    // A prompt takes precedence over the tutorial, and both over the window list.
    if (harness_.promptShows()) return centreOf("diale", "Button_25");
    if (const auto hole = tutorialHole(harness_)) return hole;
    const std::vector<std::string> windows = harness_.windows();
    if (windows.empty()) return std::nullopt;
    const std::string& top = windows.back();
    for (const std::span<const WayOut> ways : {std::span<const WayOut>(kPopUps), {kWaysBack}}) {
        for (const auto& [window, button] : ways) {
            // A hidden button yields nothing, so the search goes on to later entries for the same
            // window.
            if (const auto point = window == top ? centreOf(window, button) : std::nullopt) return point;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> WayBack::centreOf(const std::string& window, const std::string& path) const {
    const Node& control = harness_.node(window, path);
    return control.isShown() ? std::optional(control.worldBox().center()) : std::nullopt;
}

}  // namespace mg
