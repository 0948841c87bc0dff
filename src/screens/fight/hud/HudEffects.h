#pragma once

namespace mg {

class ImageView;
class Node;
struct UiContext;

/// What the HUD flashes up in answer to the fight: the crosshair's kick, the blood of a blow, the wave warning. The
/// red rim and the blood of a blow lie over the whole field and under the controls, and are soft: they are drawn on
/// top of the field, with it, which on a software rasteriser fills them at the design's own density. The rim stays a
/// picture, unlike the map's vignette: its clouded edge has grain a few pixels across and its specks of blood have
/// hard edges, which a mesh of shaded triangles could follow only at a fineness that costs more to fill than the
/// picture does.
class HudEffects final {
public:
    HudEffects(UiContext& game, Node& panel);

    /// Clears away what the last fight left half played.
    void open();
    /// Takes the rim and the blood away with the HUD.
    void close();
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
    Node& overField_;
    ImageView& redRim_;
    Node& splashes_;
    int HurtEffTime = 0;  ///< The ticks since the last cry.
};

}  // namespace mg
