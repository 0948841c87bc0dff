#pragma once

#include <string>

namespace mg {

class Node;
struct UiContext;

/// The loadout's armour: what it shows, and when and how it is upgraded and repaired. It takes no payment.
class ArmorPanel final {
public:
    ArmorPanel(UiContext& ui, Node& panel) : ui_(ui), panel_(panel) {}

    void refresh() const;

    bool canUpgrade() const;
    bool canRepair() const;
    /// Raises the level, if it can be raised; the points stay as they are.
    void upgrade() const;
    /// Fills the points, if any are missing.
    void repair() const;

private:
    bool isUnlocked() const;
    int fullPoints() const;
    std::string unlockText() const;

    UiContext& ui_;
    Node& panel_;
};

}  // namespace mg
