/*
 * Paints the fill beneath the picture, and when clipping is on, puts the drawing of the panel and
 * its children inside the clip.
 */
#include "engine/widgets/Panel.h"

namespace mg {

void Panel::draw(const Pen& pen) const {
    pen.fill(Rect::of(contentSize()), fill_, fill_);
    ImageView::draw(pen);
}

void Panel::drawWithChildren(const Pen& pen) const {
    if (clips_) {
        pen.renderer.clipToRect(pen.transform.bounds(Rect::of(contentSize())),
                                [&] { ImageView::drawWithChildren(pen.inClip()); });
    } else {
        ImageView::drawWithChildren(pen);
    }
}

}  // namespace mg
