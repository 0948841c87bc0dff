/*
 * Stands in for both the fight's windows and its HUD in one object, so that a test can read what
 * the fight asked to show and give the player's answers. Most calls land in counters, flags and
 * lists, while the continuations of the revive window and the end letters wait in fields until a
 * test runs them. No method here resets the counters, so a test that enters several fights reads
 * running totals or differences.
 */
#pragma once

#include <utility>
#include <vector>

#include "battle/BattleHud.h"
#include "battle/BattleWindows.h"

namespace mg {

/// The fight's windows as plain fields. It answers nothing by itself: a test calls the continuations that it keeps.
struct FakeWindows final : BattleWindows, BattleHud {
    BattleHud& hud() override { return *this; }
    // Runs its continuation at once, unlike the two calls below that store theirs, so the fight
    // goes on without a test's help.
    void hideHud(std::function<void()> done) override { done(); }
    void showResults() override { ++resultsShown; }

    bool getFireBtnIsHold() const override { return held; }
    bool getFireFirst() const override { return firstShot; }
    void setFireFirst(bool first) override { firstShot = first; }
    void showReload(double seconds) override { reloadsShown.push_back(seconds); }

    void set(double /*health*/, double /*armor*/, int /*seconds*/, const std::string& goalText) override {
        goal = goalText;
    }
    void setCombo(int count, int bonus, int /*remaining*/) override { combo = {count, bonus}; }
    void AimEff() override {}
    void HurtEff() override { ++hurts; }
    void WarningEff() override { ++warnings; }
    void Pausefun() override { paused = true; }
    void goon() override { paused = false; }

    void isResurgence(std::function<void()> onRevive, std::function<void()> onDecline) override {
        revive = std::move(onRevive);
        decline = std::move(onDecline);
    }
    void gameEndrunAction(EndLetters kind, std::function<void()> done) override {
        letters = kind;
        finishLetters = std::move(done);
    }

    bool held = false;
    bool firstShot = true;
    bool paused = false;
    std::vector<double> reloadsShown;  ///< Their lengths.
    int hurts = 0;
    int warnings = 0;
    int resultsShown = 0;
    std::string goal;
    std::pair<int, int> combo;  ///< The chain and its bonus.
    EndLetters letters{};
    std::function<void()> revive;
    std::function<void()> decline;
    std::function<void()> finishLetters;
};

}  // namespace mg
