#pragma once

#include <functional>

namespace mg {

class Button;
class CheckButton;
class Node;
class Widget;
struct UiContext;

/// The menu's drawer with the music and sound switches and the exit button. It slides in from the left over a
/// shade, and a touch on the shade closes it. A switch is ticked while its sound is off.
class SettingsDrawer final {
public:
    /// `askToExit` runs when the player wants to leave and the host leaves that to the game.
    SettingsDrawer(UiContext& game, const Node& layout, std::function<void()> askToExit);

    /// Ignored while the drawer is sliding in.
    void slideIn();
    /// Slides out, unless the drawer is closed or closing.
    void Clear();
    /// Puts the drawer away at once.
    void reset();

private:
    void switchMusic(bool on);
    void askHostForMusic();
    void showCloseButton(bool shown);

    UiContext& game_;
    Widget& shade_;
    Widget& drawer_;
    Button& settings_;
    Button& close_;
    CheckButton& musicOff_;
    CheckButton& soundOff_;
    bool open = false;  ///< True only while the drawer slides in.
};

}  // namespace mg
