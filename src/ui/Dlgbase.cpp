/*
 * Puts a window's view on the UI layer and takes it off again, keeping view and layout for the
 * next show. closeAfter marks the window as closing, runs an animation on the layout and ends in
 * takeViewAway, which the immediate ways out also use. isShowing says that show has put the view
 * on the layer, and closing_ that an animated close is under way.
 */
#include "ui/Dlgbase.h"

#include "core/GameWorld.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/ColorLayer.h"
#include "ui/GUIbutton.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

Widget& loadInto(Node& view, const std::string& layoutPath) {
    const auto layout = view.engine().layouts().load(layoutPath);
    view.addChild(layout);
    return *layout;
}

}  // namespace

Dlgbase::Dlgbase(UiContext& ui, const std::string& layoutPath, Color shade)
    : view(std::make_shared<ColorLayer>(ui.engine, shade)), ui_(ui), layout_(loadInto(*view, layoutPath)) {
    view->setAnchor({0.5, 0.5});
    view->setPosition(kScreen.center());
}

Dlgbase::~Dlgbase() = default;

void Dlgbase::show() {
    // Removing the view stops the closing animation, so its final step and call-back never run. It
    // also clears isShowing, so the view is added again below with its touches unblocked.
    if (closing_) takeViewAway();
    if (!isShowing) {
        view->setTouchesBlocked(false);
        view->setPosition(kScreen.center());
        ui_.world.layers.get_layer_ui()->addChild(view, kZOrder);
        isShowing = true;
    }
    // Runs on every show, even when the view was already up.
    for (const auto& wrapper : buttons_) wrapper->onEnter();
}

void Dlgbase::setshow(std::any record) {
    data = std::move(record);
    show();
}

void Dlgbase::onhide(Callback /*callback*/) {
    takeViewAway();
}

void Dlgbase::distroy() {
    takeViewAway();
    // Only the record is dropped, so the window can still be shown again.
    data.reset();
}

void Dlgbase::beginClosing() {
    // A window that is not showing has no close for the next show to drop.
    closing_ = isShowing;
    view->setTouchesBlocked(true);
}

bool Dlgbase::hideAllWinodws() const {
    for (const std::string& name : ui_.windows.get_all_inshow()) ui_.windows.find_window(name)->onhide({});
    return true;
}

std::shared_ptr<TouchListener> Dlgbase::setNodeTouch(Widget& node, TouchListener handlers) {
    node.setTouchEnabled(true);
    return node.addTouchListener(std::move(handlers));
}

GUIbutton& Dlgbase::button(std::string_view path, Callback onClick) {
    // The vector holds pointers, so the reference stays valid as more buttons are added.
    return *buttons_.emplace_back(ComponentUtil::createGUIbutton(ui_, widget<Button>(path), std::move(onClick)));
}

MyText Dlgbase::bindText(std::string_view path, std::string key, double maxWidth, double maxHeight) const {
    return {ui_.strings, widget<Label>(path), std::move(key), maxWidth, maxHeight};
}

void Dlgbase::closeAfter(Action animation, Callback callback) {
    const auto finish = [this, callback = std::move(callback)] {
        // Comes before the call-back, which therefore finds the window hidden and may show it
        // again.
        takeViewAway();
        if (callback) callback();
    };
    if (!isShowing) return finish();
    beginClosing();
    layout_.runAction(act::sequence(std::move(animation), act::call(finish)));
}

void Dlgbase::closeAfter(double seconds, Callback callback) {
    closeAfter(act::delay(seconds), std::move(callback));
}

void Dlgbase::takeViewAway() {
    view->removeFromParent();
    isShowing = false;
    closing_ = false;
}

}  // namespace mg
