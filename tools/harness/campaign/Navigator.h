#pragma once

#include <functional>
#include <string>

namespace mg {

class Harness;

/// Finds a player's way through the windows, by touches alone. It scrolls to the control that it wants, obeys the
/// tutorial, takes the rewards that pop up and turns down the offers. Getting stuck is an Error that names the
/// windows on screen.
class Navigator final {
public:
    explicit Navigator(Harness& harness) : harness_(harness) {}

    /// Drags the control into view if it lies in a list, and taps it.
    void press(const std::string& window, const std::string& path);

    /// Lets time pass, dealing with whatever pops up, until nothing has for a moment. A prompt is cancelled.
    void settle();
    /// Settles until the condition holds.
    void await(const std::string& what, const std::function<bool()>& condition);

    /// Goes back until the menu shows alone.
    void toMenu();
    /// Goes from anywhere to the window that a button of the menu opens.
    void open(const std::string& menuButton, const std::string& window);

    /// Deals with the tutorial's page or the pop-up in front, and answers whether there was one.
    bool clearPopUp();

    [[noreturn]] void giveUp(const std::string& what) const;

private:
    void scrollTo(const std::string& window, const std::string& path);
    void obeyTutorial();
    void stepBack();

    Harness& harness_;
};

}  // namespace mg
