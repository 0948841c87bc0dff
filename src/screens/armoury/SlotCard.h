#pragma once

namespace mg {

class ArmatureNode;
class ImageView;
struct UiContext;

/// Shows what one gun slot holds: the style "gunSlot" of "CUI/game/Armoury.json".
class SlotCard final {
public:
    SlotCard(UiContext& ui, ImageView& frame, int slot);

    /// Shows the slot as the profile has it now: closed, empty, or with its gun at that gun's level.
    void refresh() const;

private:
    UiContext& ui_;
    ImageView& frame_;
    ArmatureNode& model_;
    int slot_;
};

}  // namespace mg
