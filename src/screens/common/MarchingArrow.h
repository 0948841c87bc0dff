#pragma once

#include "engine/base/NumberText.h"
#include "engine/widgets/ImageView.h"

namespace mg {

/// Runs the arrow beside a sideways list through its pictures, until its window is hidden.
inline void marchArrow(ImageView& arrow) {
    constexpr int kPictures = 3;
    constexpr double kSecondsPerPicture = 0.3;
    arrow.stopAllActions();
    arrow.every(kSecondsPerPicture, [&arrow, shown = 1]() mutable {
        shown = shown % kPictures + 1;
        arrow.loadTexture("CUI/game/ImageView/head/Arrow" + numberText(shown) + ".png");
    });
}

}  // namespace mg
