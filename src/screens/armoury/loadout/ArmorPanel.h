#pragma once

#include <string>

namespace mg {

class Node;
struct UiContext;

/// The loadout's armour: what it shows, and whether it can be upgraded and repaired.
class ArmorPanel final {
public:
    ArmorPanel(UiContext& ui, Node& panel) : ui_(ui), panel_(panel) {}

    void refresh() const;

    bool canUpgrade() const;
    bool canRepair() const;

private:
    bool isUnlocked() const;
    int fullPoints() const;
    std::string unlockText() const;

    UiContext& ui_;
    Node& panel_;
};

}  // namespace mg
