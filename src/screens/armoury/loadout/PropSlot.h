#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "ui/animations/Shareke.h"

namespace mg {

class ImageView;
struct ItemConfig;
struct UiContext;

/// The look of one battle prop in the loadout: its name, icon, count and taken mark.
class PropSlot final {
public:
    /// `root` is a copy of the layout's template.
    PropSlot(UiContext& ui, Node& root, const ItemConfig& prop, std::function<void()> onTap);

    /// Whether the player's level has reached the prop's.
    bool isUnlocked() const;
    void show(int count, bool taken) const;

    /// Draws the eye to a prop that could be taken, until `rest`.
    void pulse() const;
    /// Draws the eye, once and after a random delay, to a prop that could be bought.
    void shake() const;
    void rest() const;

private:
    void setLabel01(std::string countText) const;
    std::string unlockText() const;

    UiContext& ui_;
    Node& root_;
    const ItemConfig& prop_;
    ImageView& icon_;
    Shareke shareAc;
};

}  // namespace mg
