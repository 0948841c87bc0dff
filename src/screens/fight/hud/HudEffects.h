#pragma once

namespace mg {

class ImageView;
class Node;
struct UiContext;

/// What the HUD flashes up in answer to the fight: the crosshair's kick, the blood of a blow, the wave warning.
class HudEffects final {
public:
    HudEffects(UiContext& game, Node& panel);

    /// Clears away what the last fight left half played.
    void open();
    /// The HUD's half-second tick, which spaces the cries of pain.
    void tick() { ++HurtEffTime; }

    void kickCrosshair();
    void hurt();
    void warn();

private:
    void splash();

    UiContext& game_;
    Node& crosshair_;
    ImageView& warning_;
    ImageView& redRim_;
    Node& splashes_;
    int HurtEffTime = 0;  ///< The ticks since the last cry.
};

}  // namespace mg
