/*
 * Builds the progress panel once, from a layout file, and keeps it off the scene until `show` adds
 * it to the root. `Updata` changes the label and the bar whether or not the panel is showing.
 * `close` takes it off but keeps it, so it can be shown again, while `distroy` gives it up, after
 * which `show` and `Updata` do nothing.
 */
#include "spare/update/updateUI.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace mg {
namespace {

constexpr Color kShade{255, 44, 44, 40};
constexpr double kSecondsPerTurn = 3;

}  // namespace

updateUI::updateUI(Node& root, std::function<void()> restart)
    : root_(root), restart_(std::move(restart)), view(std::make_shared<ColorLayer>(root.engine(), kShade)) {
    view->setAnchor({0.5, 0.5});
    view->setPosition(kScreen.center());
    view->addChild(root.engine().layouts().load("CUI/UpdateUIbg/UpdateUIbg.json"));
    view->get<Widget>("Button_ok").onTouch([this](TouchPhase phase, const Touch&) {
        if (phase != TouchPhase::Ended) return;
        root_.engine().log().debug("eventType:ended");
        // Calls a copy, so a handler that sets another through `setok_fun` does not destroy itself
        // while it runs.
        if (const std::function<void()> handler = onOk_) handler();
    });
    view->get<Widget>("Button_no").onTouch([this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Ended) close();
    });
    Updata(0);
}

void updateUI::show() {
    if (!view || view->parent() != nullptr) return;
    root_.addChild(view);
    view->get("Animation0").runAction(act::repeatForever(act::rotateBy(kSecondsPerTurn, 360)));
}

void updateUI::Updata(int percent) const {
    if (!view) return;
    view->get<Label>("Label_loading").setText(std::to_string(percent) + "%");
    view->get<LoadingBar>("Loading").setPercent(percent);
}

void updateUI::close() const {
    if (view) view->removeFromParent();
    // Runs even if the panel is already gone, and needs `restart_` to hold a function.
    restart_();
}

void updateUI::distroy() {
    if (view) view->removeFromParent();
    view.reset();
}

}  // namespace mg
