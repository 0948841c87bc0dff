/*
 * Finds the way between windows by looking at what is on screen, tapping one control and looking
 * again. settle is the heart of it: the other moves call it after a tap, so that pop-ups, tutorial
 * pages and prompts are gone before the next decision. No path is remembered, so a move that ends
 * somewhere unexpected is simply tried again from there. The loops are bounded, and running out of
 * tries ends in giveUp.
 */
#include "harness/campaign/Navigator.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "data/TotalData.h"
#include "engine/base/Error.h"
#include "engine/widgets/ScrollView.h"
#include "harness/Harness.h"
#include "harness/WaysOut.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"

namespace mg {
namespace {

/// Long enough for a window to open or close, or for a list to snap into place.
constexpr double kGlanceSeconds = 0.7;
constexpr int kMostTries = 60;

/// Taps the first of these buttons that is on show, and answers whether there was one.
bool takeFirst(Harness& harness, std::span<const WayOut> ways) {
    // The order of the table decides when several buttons show: in CWq, EquipPanel/Close is taken
    // before Back. A button is looked up only once its window is known to show.
    const auto way = std::ranges::find_if(ways, [&](const WayOut& each) {
        return harness.shows(each.window) && harness.node(each.window, each.button).isShown();
    });
    if (way != ways.end()) harness.tap(way->window, way->button);
    return way != ways.end();
}

// Gives the nearest list above the node, or null when it lies in none.
const ScrollView* listAround(const Node& node) {
    for (const Node* above = node.parent(); above != nullptr; above = above->parent()) {
        if (const auto* list = dynamic_cast<const ScrollView*>(above)) return list;
    }
    return nullptr;
}

}  // namespace

void Navigator::press(const std::string& window, const std::string& path) {
    scrollTo(window, path);
    harness_.tap(window, path);
}

void Navigator::scrollTo(const std::string& window, const std::string& path) {
    const Node& control = harness_.node(window, path);
    const ScrollView* list = listAround(control);
    if (list == nullptr) return;

    // The list's box is read once, whereas the control's is read anew after each drag, which moves
    // it.
    const Rect view = list->worldBox();
    for (int tries = 0; !view.contains(control.worldBox().center()); ++tries) {
        if (tries == kMostTries) giveUp("scrolling to " + path);
        const Vec2 away = control.worldBox().center() - view.center();
        // The stroke is centred on the view and as long as the distance, up to two thirds of the
        // view. In a view 300 high, a control 120 below the centre is dragged from +60 to -60; one
        // 600 below only from +100 to -100.
        const Vec2 halfStroke{std::clamp(away.x / 2, -view.width / 3, view.width / 3),
                              std::clamp(away.y / 2, -view.height / 3, view.height / 3)};
        harness_.drag(view.center() + halfStroke, view.center() - halfStroke);
        harness_.wait(kGlanceSeconds);
    }
}

void Navigator::settle() {
    for (int tries = 0; tries < kMostTries; ++tries) {
        harness_.wait(kGlanceSeconds);
        if (clearPopUp()) continue;
        if (!harness_.promptShows()) return;
        // A prompt that does not show this button is left alone and given time to go away.
        if (harness_.node("diale", "Button_25").isShown()) harness_.cancelPrompt();
    }
    giveUp("clearing the pop-ups");
}

void Navigator::await(const std::string& what, const std::function<bool()>& condition) {
    for (int tries = 0; !condition(); ++tries) {
        if (tries == kMostTries) giveUp("waiting for " + what);
        settle();
    }
}

void Navigator::toMenu() {
    // The menu must be the only window, so one still open above it means another step back.
    for (int tries = 0; harness_.windows() != std::vector<std::string>{"Menu"}; ++tries) {
        if (tries == kMostTries) giveUp("going back to the menu");
        stepBack();
    }
}

void Navigator::stepBack() {
    // Finding no button is no failure here, since time still passes in settle and the next try
    // looks again.
    takeFirst(harness_, kWaysBack);
    settle();
}

void Navigator::open(const std::string& menuButton, const std::string& window) {
    // The tutorial may lead somewhere else on the way.
    for (int tries = 0; !harness_.shows(window); ++tries) {
        if (tries == kMostTries) giveUp("opening " + window);
        toMenu();
        press("Menu", menuButton);
        settle();
    }
}

bool Navigator::clearPopUp() {
    // The tutorial goes first: while its page shows, the pop-ups' own buttons are not tried.
    if (!harness_.shows("guide")) return takeFirst(harness_, kPopUps);
    obeyTutorial();
    return true;
}

void Navigator::obeyTutorial() {
    harness_.wait(kGlanceSeconds);
    const ScreenContext& game = harness_.context();
    const NewHandConfig& lesson = game.data.data_newHandConfigs.at(game.user.getGuideId());
    // The areas run one ahead of the step: at step index 0, the area at index 1 is tapped.
    harness_.tap(lesson.area.at(game.user.getGuideIdIndex() + 1).center());
}

void Navigator::giveUp(const std::string& what) const {
    throw Error(fmt::format("stuck {}, with {}{} on screen", what, fmt::join(harness_.windows(), ", "),
                            harness_.promptShows() ? " and the prompt" : ""));
}

}  // namespace mg
