#pragma once

#include <vector>

#include "screens/common/StatBar.h"

namespace mg {

struct GunConfig;
struct UiContext;

/// The weapons screen's five stat bars and its overheat bar.
class GunStats final {
public:
    GunStats(UiContext& ui, Node& panel);

    /// Refills the stat bars for the gun's level and the next.
    void updateGunListDate(const GunConfig& gun) const;
    void showHeat(const GunConfig& gun) const;

private:
    UiContext& ui_;
    Node& panel_;
    std::vector<StatBar> bars_;
};

}  // namespace mg
