#include "engine/widgets/Panel.h"

namespace mg {

void Panel::draw(const Pen& pen) const {
    pen.fill(Rect::of(contentSize()), fill_, fill_);
    ImageView::draw(pen);
}

void Panel::drawWithChildren(const Pen& pen) const {
    if (clips_) {
        // Text in a clip is drawn in it, even in a coarse layer.
        Pen inPlace = pen;
        inPlace.sharpText = nullptr;
        pen.renderer.clipToRect(pen.transform.bounds(Rect::of(contentSize())),
                                [&] { ImageView::drawWithChildren(inPlace); });
    } else {
        ImageView::drawWithChildren(pen);
    }
}

}  // namespace mg
