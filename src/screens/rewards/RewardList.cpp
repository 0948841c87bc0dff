/*
 * Creates one row per id and keeps the list and its slider in step: the slider moves the list
 * through onChange(), and a finger on the rows moves the slider through followFinger(). rows_
 * holds every row for the life of the list, while listOnly() changes just which of them hang in
 * the scroll view, so row() also works for an unlisted id.
 */
#include "screens/rewards/RewardList.h"

#include "engine/base/NumberText.h"
#include "engine/widgets/Slider.h"

namespace mg {
namespace {

constexpr int kIdleSliderOpacity = 70;

}  // namespace

RewardList::RewardList(UiContext& game, Node& view, int count, const Options& options, const ClaimHandler& onClaim)
    : scrollView_(view.get<ScrollView>("ScrollView")), slider_(view.get<Slider>("Slider_01")) {
    const auto addRow = [&](Node& node, int id) {
        node.setName("Row" + numberText(id));
        // The handler is copied into each row, as the constructor's argument may be gone by the
        // time of a tap. Rows must arrive in id order from 1, because row() finds them by index id
        // - 1.
        rows_.emplace_back(game, node, options.names, view, [onClaim, id] { onClaim(id); });
    };
    list_.IniterScroll(scrollView_, view.get(options.rowTemplate), count, MyScrollView::Mode::Vertical, addRow);
    list_.listViewEvent();
    // This callback and those of followFinger() hold `this`, so the list must stay where it was
    // built and cannot be moved or copied.
    slider_.onChange([this](int percent) { list_.scrollToPercentVertical(percent); });
    followFinger(options.firstRowY);
}

// Even a plain tap counts the rows anew, or it would snap the list back to where it was before the slider moved it.
void RewardList::followFinger(double firstRowY) {
    const auto follow = [this, firstRowY](bool held) {
        if (!fingerOnRows_) return;
        list_.setbMouse(held);
        list_.GetBeginPositionY(firstRowY);
        slider_.setPercent(held ? scrollView_.percent().y : list_.getPercent());
    };
    const auto began = [this, follow](Vec2 point) {
        // Where a touch begins decides for all of it: a drag that leaves the rows is still
        // followed, one that starts elsewhere is ignored.
        fingerOnRows_ = scrollView_.hitTest(point);
        follow(true);
    };
    MyScrollView::MouseGame(
        *scrollView_.parent(), began, [follow](Vec2) { follow(true); }, [follow](Vec2) { follow(false); });
}

void RewardList::listOnly(const std::function<bool(int id)>& isListed) {
    std::vector<NodePtr> listed;
    int id = 0;
    for (const RewardRow& each : rows_) {
        if (isListed(++id)) listed.push_back(each.node().shared_from_this());
    }
    // The nodes survive the removal because `listed` and the rows themselves share their
    // ownership. From here on a place can differ from an id: with row 1 left out, row 2 stands at
    // place 1.
    list_.removeAllChildren();
    list_.AgainAllChildren(std::move(listed));
    list_.jumpToPercent(1);

    // If the rows fit into the view there is nothing to scroll, so the slider is dimmed and takes
    // no touches.
    const bool scrolls = scrollView_.inner().contentSize().height > scrollView_.contentSize().height;
    slider_.setPercent(0);
    slider_.setTouchEnabled(scrolls);
    slider_.setOpacity(scrolls ? 255 : kIdleSliderOpacity);
}

void RewardList::scrollTo(int place) {
    list_.setScrollVPosition(place);
    slider_.setPercent(list_.getPercent());
}

void RewardList::stopFlights(bool landNow) const {
    for (const RewardRow& each : rows_) each.stopFlight(landNow);
}

}  // namespace mg
