#pragma once

#include <functional>

#include "ui/MyScrollView.h"

namespace mg {

struct GunConfig;
struct UiContext;

/// The weapons screen's list of every gun, each shown as it looks when fully upgraded.
class GunList final {
public:
    using PickHandler = std::function<void(int gunId)>;

    GunList(UiContext& ui, Node& panel, PickHandler onPick);

    /// Brings every entry's marks up to date with the profile, and marks one entry as selected.
    void Setscrollview(int selectedGun) const;
    /// Puts a gun's entry at the top, as far as the list scrolls.
    void jumpTo(int gunId) { list_.jumpToPercent(gunId); }

private:
    void buildEntry(Node& entry, const GunConfig& gun);
    void updateGunListPanle(const Node& entry, const GunConfig& gun, bool selected) const;

    UiContext& ui_;
    PickHandler onPick_;
    MyScrollView list_;
};

}  // namespace mg
