#include "engine/widgets/Panel.h"

namespace mg {

void Panel::draw(const Pen& pen) const {
    pen.fill(Rect::of(contentSize()), fill_, fill_);
    ImageView::draw(pen);
}

void Panel::drawWithChildren(const Pen& pen) const {
    const auto content = [&] { ImageView::drawWithChildren(pen); };
    if (clips_) {
        pen.renderer.clipToRect(pen.transform.bounds(Rect::of(contentSize())), content);
    } else {
        content();
    }
}

}  // namespace mg
