#pragma once

#include "battle/BattleWindows.h"

namespace mg {

class GameUIManager;

/// Finds the fight's windows in the registry, by name.
class RegisteredBattleWindows final : public BattleWindows {
public:
    explicit RegisteredBattleWindows(GameUIManager& windows) : windows_(windows) {}

    /// An Error when the HUD has not been shown yet.
    BattleHud& hud() override;
    void hideHud(std::function<void()> done) override;
    void showResults() override;

private:
    GameUIManager& windows_;
};

}  // namespace mg
