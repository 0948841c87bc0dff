/*
 * Draws track, bar and thumb from one whole percentage, and sets it from the finger's place along
 * the width.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

namespace mg {

void Slider::setPercent(double percent) {
    // NaN would pass through std::clamp, and std::lround has no valid result for it.
    percent_ = std::isnan(percent) ? 0 : static_cast<int>(std::lround(std::clamp(percent, 0.0, 100.0)));
}

void Slider::draw(const Pen& pen) const {
    const Size size = contentSize();
    const double thumbX = size.width * percent_ / 100;
    const auto strip = [&](const Picture& shown) {
        return Rect{0, (size.height - shown.size().height) / 2, size.width, shown.size().height};
    };
    picture().draw(pen, strip(picture()));

    const Picture bar{bar_, picture().slice};
    // The bar is laid out at full width and cut at the thumb, so it is not squeezed.
    bar.draw(pen, strip(bar), {0, strip(bar).y, thumbX, bar.size().height});

    const Picture thumb{thumb_};
    const Vec2 corner = Vec2{thumbX, size.height / 2} - thumb.size().center();
    thumb.draw(pen, {corner.x, corner.y, thumb.size().width, thumb.size().height});
}

void Slider::react(TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Began && phase != TouchPhase::Moved) return;
    // A finger beyond either end gives a value outside 0 to 100, which setPercent clamps.
    setPercent(fromWorld(touch.position).x / contentSize().width * 100);
    if (const ChangeHandler handler = handler_) handler(percent_);
}

}  // namespace mg
