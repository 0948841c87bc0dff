/*
 * Moves a thumb along a track in step with a scroll view's inner node, and fades both in and out
 * around a touch. Scrolling reaches setRange through the view's scroll handler, while a touch
 * listener on the track drives showin and showout. Positions are worked out in the track's
 * unscaled height, since setSize only stretches it.
 */
#include "spare/widgets/ScrollBar.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mg {

ScrollBar::ScrollBar(ScrollView& scrolled)
    : AbstractNode(std::make_shared<Sprite>(scrolled.engine(), "CUI/Common/UIbase/ScrollBarbg.png")),
      scrollview(scrolled.shared_from_this(), &scrolled),
      ScrollBarpoint(view->add<Sprite>("CUI/Common/UIbase/ScrollBarpoint.png")) {
    const Size track = view->contentSize();
    view->setAnchor({0.5, 0});
    view->setVisible(false);
    view->setOpacity(0);
    ScrollBarpoint.setPosition({track.width / 2, track.height - ScrollBarpoint.contentSize().height});
    setSize(scrolled.contentSize());

    scrolled.onScroll([this](ScrollView::Event) {
        const Node& inner = scrollview->inner();
        setRange(-inner.position().y / inner.contentSize().height);
    });
    touches_ = view->addTouchListener({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
                                       .ended = [this](const Touch&) { showout(); },
                                       .cancelled = [this](const Touch&) { view->setVisible(false); }});
}

ScrollBar::~ScrollBar() {
    // The view is shared and may outlive the bar, so a handler left behind would run on a
    // destroyed object.
    scrollview->onScroll({});
    view->removeTouchListener(touches_);
}

void ScrollBar::setSize(Size size) const {
    view->setScaleY(size.height / view->contentSize().height);
}

void ScrollBar::setProportion(double share) const {
    ScrollBarpoint.setScaleY(share * view->contentSize().height / ScrollBarpoint.contentSize().height);
}

void ScrollBar::setRange(double share) {
    // exchange answers the old flag, so the first call only sets it and leaves the thumb where the
    // constructor put it.
    if (!std::exchange(iscreate, true)) return;
    const double track = view->contentSize().height;
    const double thumb = ScrollBarpoint.contentSize().height;
    // With a track of 200 and a thumb of 20, a share of 0.5 gives 120, while 0.95 gives 210 and is
    // held at 180. The clamp needs a track at least twice as high as the thumb.
    ScrollBarpoint.setY(std::clamp(share * track + thumb, thumb, track - thumb));
}

void ScrollBar::showin() const {
    // A fade out that is still waiting would otherwise end by hiding the bar just shown.
    view->stopAllActions();
    ScrollBarpoint.stopAllActions();
    ScrollBarpoint.runAction(act::fadeIn(0.5));
    view->runAction(act::fadeIn(0.51));
    view->setVisible(true);
}

void ScrollBar::showout() const {
    ScrollBarpoint.runAction(act::sequence(act::delay(1), act::fadeOut(1)));
    view->runAction(act::sequence(act::delay(1), act::fadeOut(1.1), act::hide()));
}

bool ScrollBar::onTouchBegan(const Touch& touch) const {
    const bool inside = Rect::of(scrollview->contentSize()).contains(scrollview->fromWorld(touch.position));
    if (inside) showin();
    return inside;
}

}  // namespace mg
