#pragma once

#include "engine/widgets/ImageView.h"

namespace mg {

struct UiContext;

/// One tile of the side game as the player sees it: its picture, its motions and its burst.
class Star final : public ImageView {
public:
    Star(Engine& engine, UiContext& ui, int colour);

    /// Sets the colour, from 1 to 5.
    void setTpye(int colour);
    int getType() const { return type; }
    /// Lights the tile up as chosen to pop.
    void setOnTaget();

    /// Slides to a point, which ends a breath.
    void move(Vec2 target);
    /// Shrinks and swells without end, as a hint.
    void breath();
    /// Bursts after the delay, and leaves the board.
    void destroy(double delay);

private:
    void rest();
    /// The burst.
    void RadiusMode1();

    UiContext& ui_;
    int type = 1;
};

/// Plays one of the side game's sounds, which follow the music setting.
void playTileSound(UiContext& ui, const std::string& path);

}  // namespace mg
