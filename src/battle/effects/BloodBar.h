#pragma once

#include "engine/base/Geometry.h"

namespace mg {

class LoadingBar;
class Node;

/// The small bar on an enemy or the ally, which shows for a moment after each hit.
class BloodBar final {
public:
    static constexpr const char* kPicture = "CUI/game/ImageView/PlayUI/Color_2.png";

    /// Joins `figure`, which owns the bar's node, full and hidden.
    BloodBar(Node& figure, Vec2 position);

    /// Shows the bar filled to a share from 0 to 1, and lets it fade.
    void flash(double share, double fadeSeconds = 0.8);

private:
    LoadingBar& bar_;
};

}  // namespace mg
