#pragma once

namespace mg {

/// The player's chain of headshots and the damage bonus that it earns. The chain lives for a window of ticks after
/// each headshot; since only a running fight ticks, a pause does not use the window up.
class Combo final {
public:
    static constexpr double kTickSeconds = 0.05;

    /// Counts one headshot and opens the window afresh.
    void addHeadshot();
    /// Runs the window down by one tick. The tick that finds it used up ends the chain.
    void tick();

    /// The length of the running chain.
    int combo_num() const { return chain_; }
    /// The damage bonus in percent.
    int combo_harm() const;
    /// The ticks left of the window, from 100 down to 0.
    int combo_cd_time() const { return window_; }
    /// The longest chain of the fight.
    int combo_num_max() const { return best_; }
    /// All headshots of the fight.
    int combo_num_all() const { return headshots_; }

private:
    int chain_ = 0;
    int window_ = 0;
    int best_ = 0;
    int headshots_ = 0;
};

}  // namespace mg
