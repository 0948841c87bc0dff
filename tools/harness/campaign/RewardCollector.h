#pragma once

namespace mg {

class Harness;
class Navigator;

/// Fetches what the menu's badges promise: finished missions, achievements and the lottery's free draws.
class RewardCollector final {
public:
    RewardCollector(Harness& harness, Navigator& navigator) : harness_(harness), navigator_(navigator) {}

    void collect();

private:
    void claimMissions();
    void claimAchievements();
    void drawFreeLots();

    Harness& harness_;
    Navigator& navigator_;
};

}  // namespace mg
