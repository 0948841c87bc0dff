#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "screens/common/StatBar.h"

namespace mg {

struct PartnerConfig;
struct UiContext;

/// A mercenary's card on the carousel.
class Head final {
public:
    static constexpr double kRestingScale = 0.7;

    Head(const UiContext& game, const PartnerConfig& config);

    /// Shows the lock and the status strip as they are for a mercenary of that level, 0 being not hired.
    void initLock(int level, bool fighting) const;
    /// Grows to full size or shrinks back, and then calls.
    void SatrAction(bool grow, std::function<void()> then = {}) const;
    /// Runs the stat bars up to the values of a level.
    void updateData(int level) const { showBars(level, &StatBar::fill); }
    /// The end of that run, at once.
    void settleBars(int level) const { showBars(level, &StatBar::set); }

    /// The root of the card's layout.
    NodePtr wdiget;

private:
    void showBars(int level, decltype(&StatBar::fill) show) const;

    const UiContext& game_;
    const PartnerConfig& config_;
    std::vector<StatBar> bars_;  ///< From the top down.
};

}  // namespace mg
