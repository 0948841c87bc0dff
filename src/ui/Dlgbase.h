#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/Widget.h"

namespace mg {

class GUIbutton;
class MyText;
struct UiContext;

/// The base of every window: a full-screen view that carries a layout, and is put on the UI layer and taken off
/// it again. Taking it off stops every action in it.
///
/// A window that replaces `show` calls the base first. One with a closing animation replaces `onhide` and calls
/// `closeAfter` from it.
class Dlgbase {
public:
    using Callback = std::function<void()>;

    static constexpr int kZOrder = 10;
    /// How long most windows stay after they were hidden.
    static constexpr double kClosingSeconds = 0.6;

    /// `shade` fills the screen behind the layout.
    Dlgbase(UiContext& ui, const std::string& layoutPath, Color shade = kTransparent);
    virtual ~Dlgbase();
    Dlgbase(const Dlgbase&) = delete;
    Dlgbase& operator=(const Dlgbase&) = delete;

    /// Puts the view on top unless it is showing. A close that is still pending is dropped, call-back and all.
    virtual void show();
    virtual void setshow(std::any record);
    /// Takes the view away at once. This version never runs the call-back.
    virtual void onhide(Callback callback);
    virtual void distroy();
    /// From now until its next show the window takes no touches and no keys.
    void beginClosing();

    /// The program is about to end: the last chance to store what would have been stored later.
    virtual void onQuit() {}
    /// Where a mouse's or keyboard's second finger comes down while this window is on top.
    virtual std::optional<Vec2> secondFinger() const { return std::nullopt; }
    /// Whether the window is still on its way in: growing, or bringing its controls into their places.
    virtual bool arriving() const { return false; }

    void setPosition(Vec2 position) const { view->setPosition(position); }
    Vec2 getPosition() const { return view->position(); }
    void setAnchorPoint(Vec2 anchor) const { view->setAnchor(anchor); }
    /// Adds the view to any node, without counting as shown.
    void onshow(Node& parent) const { parent.addChild(view); }
    bool isBeShowing() const { return isShowing; }
    /// Takes every visible window's view away, but leaves the visible set as it is. Dormant: nothing calls it.
    bool hideAllWinodws() const;

    /// Makes a widget touchable and gives it a listener, which makes no hit test of its own.
    static std::shared_ptr<TouchListener> setNodeTouch(Widget& node, TouchListener handlers);
    /// Whether a point of the parent's space lies in the node's bounding box. Dormant: nothing calls it.
    static bool PointCollision(const Node& node, Vec2 point) { return node.boundingBox().contains(point); }

    const NodePtr view;
    bool isShowing = false;
    std::any data;  ///< The record of the last `setshow`.

protected:
    /// The root of the layout.
    Widget& layout() const { return layout_; }

    /// The layout's widget at `path`; see Node::get.
    template <typename T = Widget>
    T& widget(std::string_view path) const {
        return layout_.get<T>(path);
    }

    /// Wraps the layout's button at `path`. The window keeps the wrapper.
    GUIbutton& button(std::string_view path, Callback onClick);

    /// Shows a label key's text on the layout's label at `path`.
    MyText bindText(std::string_view path, std::string key, double maxWidth = 0, double maxHeight = 0) const;

    /// Runs `animation` on the layout, then takes the view away and runs the call-back. A window that is not
    /// showing runs it at once.
    void closeAfter(Action animation, Callback callback);
    void closeAfter(double seconds, Callback callback);

private:
    void takeViewAway();

    UiContext& ui_;
    Widget& layout_;
    std::vector<std::shared_ptr<GUIbutton>> buttons_;
    bool closing_ = false;
};

}  // namespace mg
