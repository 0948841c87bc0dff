#pragma once

#include "screens/armoury/SlotCard.h"

namespace mg {

class Node;

/// The look of the panel on which the weapons screen asks for a gun's slot. It covers all but the top bar, and stays
/// in or out of view from one show to the next.
class EquipPanel final {
public:
    EquipPanel(UiContext& ui, Node& root);

    /// Shows what the slots hold now.
    void setEquireiInfo() const;
    void slide(bool intoView);
    /// Ends a slide at its goal.
    void settle() const;
    bool sliding() const;

private:
    UiContext& ui_;
    Node& root_;
    Node& sheet_;
    SlotCard first_;
    SlotCard second_;
    bool inView_ = false;
};

}  // namespace mg
