#pragma once

#include <exception>
#include <functional>
#include <string>

#include "ui/Dlgbase.h"
#include "ui/UiContext.h"

namespace mg {

class Battle;

/// What the game's windows have beyond the common managers.
struct ScreenContext : UiContext {
    Battle& battle;
    /// Switches texts, tables and typefaces to the language of a country.
    std::function<void(const std::string& country)> setCountry;
    /// Ends the program once this step is over.
    std::function<void()> quit;
    /// Ends the program once this step is over, as a failure: the game cannot go on, for the reason given.
    std::function<void(const std::string& reason)> fail;
    /// Whether the loading screen leads to the side game in place of the menu.
    bool opensTileGame = false;

    /// Ends the start as a failure, for a window or a prompt that the way on needs and that cannot be built: its one
    /// line is the reason, and the stack trace is for developers.
    void failToOpen(const std::exception& exception) const;
};

/// The base of this game's windows.
class Screen : public Dlgbase {
public:
    Screen(ScreenContext& context, const std::string& layoutPath, Color shade = kTransparent)
        : Dlgbase(context, layoutPath, shade), game(context) {}

protected:
    ScreenContext& game;
};

}  // namespace mg
