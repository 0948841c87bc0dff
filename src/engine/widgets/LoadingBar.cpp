/*
 * Works out the filled part of the widget from percentage and direction, and draws the picture
 * only there.
 */
#include "engine/widgets/LoadingBar.h"

#include <algorithm>

namespace mg {

void LoadingBar::setPercent(double percent) {
    // std::clamp would let NaN through.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0);
}

Rect LoadingBar::filledArea() const {
    const auto [width, height] = contentSize();
    const double share = percent_ / 100;
    switch (direction_) {
        // At 25 percent of width 200 this covers x from 150 to 200.
        case Direction::Left: return {width * (1 - share), 0, width * share, height};
        case Direction::Up: return {0, 0, width, height * share};
        case Direction::Down: return {0, height * (1 - share), width, height * share};
        case Direction::Right: break;
    }
    return {0, 0, width * share, height};
}

void LoadingBar::draw(const Pen& pen) const {
    const Rect filled = filledArea();
    // A sliced picture is laid out within the filled part, any other over the full size and then
    // cut.
    picture().draw(pen, picture().slice == Slice() ? Rect::of(contentSize()) : filled, filled);
}

}  // namespace mg
