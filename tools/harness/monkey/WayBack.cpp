#include "harness/monkey/WayBack.h"

#include <algorithm>
#include <array>

#include "engine/base/Error.h"
#include "engine/scene/Node.h"
#include "harness/Harness.h"

namespace mg {
namespace {

constexpr int kFramesBetweenTaps = 30;
/// Two minutes: enough for the whole tutorial, or for giving up on a payment that is never answered.
constexpr int kMostTaps = 240;

struct Exit {
    const char* window;
    const char* control;
};

/// The first of a window's controls that shows is taken. Windows that are not here go at a touch, or by themselves.
constexpr auto kExits = std::to_array<Exit>({
    {"Menu", "CloseDrawer"},
    {"CTask", "Back"},
    {"CDLPrompt", "Button_75"},
    {"CSJPrompt", "Button2"},
    {"CRW", "Button_Clear"},
    {"mFree", "Button_Clear"},
    {"CJAchievement", "Button_Clear"},
    {"CWq", "EquipPanel/Close"},
    {"CWq", "Back"},
    {"CGetready", "Button_Clear"},
    {"Lottery", "Back"},
    {"Mercenary", "Button_Clear"},
    {"CShop", "Back"},
    {"CSCPrompt", "Button_Clear"},
    {"CWQPrompt", "Button_Clear"},
    {"CGame", "Button_pause"},
    {"CPause", "Button_01"},
    {"CSettlement", "Button_01"},
    {"mainUI", "Back"},
    {"Game", "Leave"},
    {"mbad", "bad_Button_Clear"},
    {"mPlayBuy", "Close"},
});

}  // namespace

std::optional<Vec2> tutorialHole(const Harness& harness) {
    if (!harness.shows("guide")) return std::nullopt;
    return harness.node("guide", "Outline").worldBox().center();
}

void WayBack::walk() const {
    for (int taps = 0; taps < kMostTaps; ++taps) {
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
    if (harness_.promptShows()) return centreOf("diale", "Button_25");
    if (const auto hole = tutorialHole(harness_)) return hole;
    const std::vector<std::string> windows = harness_.windows();
    if (windows.empty()) return std::nullopt;
    const std::string& top = windows.back();
    if (std::ranges::count(kExits, top, &Exit::window) == 0) return kScreen.center();
    for (const auto& [window, control] : kExits) {
        if (const auto point = window == top ? centreOf(window, control) : std::nullopt) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> WayBack::centreOf(const std::string& window, const std::string& path) const {
    const Node& control = harness_.node(window, path);
    return control.isShown() ? std::optional(control.worldBox().center()) : std::nullopt;
}

}  // namespace mg
