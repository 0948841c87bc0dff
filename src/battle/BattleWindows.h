#pragma once

#include <functional>

namespace mg {

class BattleHud;

/// The fight's way up to the windows, which it knows nothing else of.
class BattleWindows {
public:
    virtual ~BattleWindows() = default;

    /// The HUD. It is first asked for in the step after a fight was entered, and lasts as long as the fight.
    virtual BattleHud& hud() = 0;
    /// Closes the HUD and calls `done` once it has gone.
    virtual void hideHud(std::function<void()> done) = 0;
    /// Shows the results of the fight that has just been settled.
    virtual void showResults() = 0;
};

}  // namespace mg
