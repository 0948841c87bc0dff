#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/widgets/Button.h"

namespace mg {

class Label;
struct UiContext;

/// What makes a layout's button a button of this game: the click sound, the handler, a number badge and a halo.
/// The button keeps a wrapper that has a handler alive; the wrapper must not be used once the button has ended.
class GUIbutton final : public std::enable_shared_from_this<GUIbutton> {
public:
    using ActionMaker = std::function<Action()>;

    GUIbutton(UiContext& ui, Button& wrapped);

    /// Replaces whatever handler the button had.
    void setTouchClickFun(std::function<void()> onClick);
    /// An action that the button runs at every press.
    void setTouchClickEffectAction(ActionMaker action) { clickAction_ = std::move(action); }
    /// An action that the button runs whenever its window shows.
    void setShowEffcectAction(ActionMaker action);
    void onEnter();
    void onExit() { button.stopAllActions(); }

    /// An empty path makes the button silent.
    void setMusicPath(std::string path) { pathMusic = std::move(path); }
    const std::string& getMusicPath() const { return pathMusic; }
    void playerMusic() const;

    /// Shows the number, at most 99, in the badge, which is hidden unless the number is above 0.
    void setNUM(int number);
    /// Uses a label and a picture of the layout as the badge.
    void setNUM_obj(Label& label, Node& image);

    /// Also dims the button while it is disabled.
    void setTouchEnabled(bool enabled);
    void setPosition(double x, double y) { button.setPosition({x, y}); }

    /// Shows a halo in the button's shape, `extra` wider than the button, and pulsing if asked.
    void setFilter(Color color, double extra, bool pulse);
    /// Takes the halo away. Dormant: nothing calls it.
    void removeFilter();

    Button& button;

private:
    struct Halo {
        Color color;
        double extra = 0;
        bool pulse = false;
    };

    void onPress();
    void restart(const ActionMaker& action);

    UiContext& ui_;
    std::string pathMusic = "sounds/Button.mp3";
    // The badge and the halo are made when first wanted; most buttons never have either.
    Node* numBg = nullptr;
    Label* num = nullptr;
    ImageView* Filter = nullptr;
    Halo FilterActionData;
    ActionMaker clickAction_;
    ActionMaker onEnterAction;
};

namespace ComponentUtil {

std::shared_ptr<GUIbutton> createGUIbutton(UiContext& ui, Button& button, std::function<void()> onClick = {},
                                           GUIbutton::ActionMaker clickAction = {},
                                           GUIbutton::ActionMaker showAction = {});

}  // namespace ComponentUtil
}  // namespace mg
