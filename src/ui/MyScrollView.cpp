#include "ui/MyScrollView.h"

#include <algorithm>

#include "engine/widgets/Slider.h"
#include "ui/GameEngineQel.h"

namespace mg {
namespace {

constexpr double kGlideSeconds = 0.5;
constexpr int kTouchLayerZOrder = 50;

ScrollView::Direction directionOf(MyScrollView::Mode mode) {
    using enum ScrollView::Direction;
    return mode == MyScrollView::Mode::Horizontal ? Horizontal : mode == MyScrollView::Mode::Vertical ? Vertical : Both;
}

}  // namespace

ScrollView& MyScrollView::IniterScroll(ScrollView& view, const Node& itemTemplate, int count, Mode mode,
                                       const ItemVisitor& fill) {
    Initer(view, itemTemplate, mode);
    std::vector<NodePtr> items;
    for (int number = 1; number <= count; ++number) {
        Node& item = *items.emplace_back(itemTemplate.clone());
        item.setVisible(true);
        if (fill) fill(item, number);
    }
    AgainAllChildren(std::move(items));
    return view;
}

void MyScrollView::AgainAllChildren(std::vector<NodePtr> items) {
    ListScroll = std::move(items);
    START = 0;
    SetMode(static_cast<int>(ListScroll.size()));
    setListScroll([this](Node& item, int number) {
        view_->addChild(item.shared_from_this());
        item.setPosition(placeOf(number));
    });
    setPercent(item_.width, view_->contentSize().width / item_.width);
}

void MyScrollView::setListScroll(const ItemVisitor& visit) const {
    int number = 0;
    for (const NodePtr& item : std::vector(ListScroll)) visit(*item, ++number);
}

void MyScrollView::listViewEvent() {
    snapPercent_ = 0;
    view_->onScroll([this](ScrollView::Event event) { onScroll(event); });
}

void MyScrollView::followFinger(Node& panel, double reference, const std::function<void()>& onChange) {
    // The layer hears of a move before the view does, so the release counts once more to include the last one.
    const auto dragged = std::make_shared<bool>(false);
    const auto follow = [this, reference, onChange, dragged](bool held) {
        bMouse = held;
        if (held || *dragged) GetBeginPositionY(reference);
        *dragged = held;
        if (onChange) onChange();
    };
    MouseGame(
        panel, [this](Vec2) { bMouse = true; }, [follow](Vec2) { follow(true); }, [follow](Vec2) { follow(false); });
}

void MyScrollView::MouseGame(Node& node, PointHandler began, PointHandler moved, PointHandler ended) {
    const auto relay = [](PointHandler handler) {
        return [handler = std::move(handler)](const Touch& touch) {
            if (handler) handler(touch.position);
            return true;
        };
    };
    const auto lifted = relay(std::move(ended));
    node.addChild(MouseListener(node, {relay(std::move(began)), relay(std::move(moved)), lifted, lifted}),
                  kTouchLayerZOrder);
}

NodePtr MyScrollView::MouseListener(const Node& node, TouchListener listener) {
    auto layer = std::make_shared<Node>(node.engine(), node.contentSize());
    layer->addTouchListener(std::move(listener));
    return layer;
}

int MyScrollView::GetBeginPositionY(double reference) {
    if (ListScroll.empty()) return 0;
    const double distance = std::abs(firstItemCoordinate() - (START > 0 ? START : reference));
    const double items = distance / (mode_ == Mode::Horizontal ? item_.width : item_.height);
    longs = mode_ == Mode::Both ? 0 : GAMEENGINEQEL::Algorithms_Rounded(items);
    return longs;
}

double MyScrollView::setPercent(double itemSize, double visibleCount) {
    const auto share = [](double part, double range) { return range > 1e-6 ? part / range * 100 : 0; };
    const Size inner = view_->inner().contentSize();
    if (mode_ == Mode::Horizontal) starItemy = share(itemSize, inner.width - itemSize * visibleCount);
    if (mode_ == Mode::Vertical) starItemy = share(item_.height, inner.height - view_->contentSize().height);
    return starItemy;
}

void MyScrollView::Percent(double y) {
    if (!ListScroll.empty()) starItemy = std::ceil((ListScroll.front()->worldPosition().y - y) / item_.height);
}

void MyScrollView::scrollToPercentVertical(double percent) {
    view_->scrollToPercentVertical(percent, kGlideSeconds);
}

void MyScrollView::scrollToPercentHorizontal(double percent) {
    view_->scrollToPercentHorizontal(percent, kGlideSeconds);
    // A glide reports nothing, so its end is announced as it sets out.
    reportEdge(Side::Left, percent <= 0);
    reportEdge(Side::Right, percent >= 100 - 1e-6 || view_->inner().contentSize().width <= view_->contentSize().width);
}

bool MyScrollView::setScrollVPosition(int number) {
    longs = std::max(number - 1, 0);
    if (number > 0) glide(kGlideSeconds);
    return number > 0;
}

void MyScrollView::jumpToPercent(int number) {
    if (number == 0) return;
    longs = number - 1;
    glide(0);
}

void MyScrollView::setchangInnerContainerSize(double itemSize, int count, double visibleCount) {
    setInnerContainerSize(itemSize, count);
    setPercent(itemSize, visibleCount);
}

void MyScrollView::Initer(ScrollView& view, const Node& itemTemplate, Mode mode) {
    view_ = &view;
    item_ = itemTemplate.contentSize();
    mode_ = mode;
    longs = 0;
    bMouse = bBegin = bend = false;
    slider_ = nullptr;
}

void MyScrollView::SetMode(int count) {
    view_->setDirection(directionOf(mode_));
    if (mode_ == Mode::Horizontal) view_->setInnerSize({item_.width * count, 0});
    if (mode_ == Mode::Vertical) view_->setInnerSize({0, item_.height * count});
    if (mode_ == Mode::Both) view_->setInnerSize(item_);
}

Vec2 MyScrollView::placeOf(int number) const {
    if (mode_ == Mode::Horizontal) return {item_.width * (number - 1), 0};
    if (mode_ == Mode::Vertical) return {0, view_->inner().contentSize().height - item_.height * number};
    return {item_.width, item_.height};
}

void MyScrollView::onScroll(ScrollView::Event event) {
    using enum ScrollView::Event;
    if (event == ReachedTop && !ListScroll.empty() && mode_ != Mode::Both) START = firstItemCoordinate();
    if (event == ReachedLeft) reportEdge(Side::Left, true);
    if (event == ReachedRight) reportEdge(Side::Right, true);
    if (event != Scrolling) return;
    reportEdge(Side::Left, false);
    reportEdge(Side::Right, false);
    if (!bMouse) snap();
    if (slider_ != nullptr) slider_->setPercent(snapPercent_);
}

void MyScrollView::snap() {
    snapPercent_ = getPercent();
    if (mode_ == Mode::Horizontal) scrollToPercentHorizontal(snapPercent_);
    if (mode_ == Mode::Vertical) scrollToPercentVertical(snapPercent_);
}

void MyScrollView::glide(double seconds) {
    if (mode_ == Mode::Horizontal) view_->scrollToPercentHorizontal(getPercent(), seconds);
    if (mode_ == Mode::Vertical) view_->scrollToPercentVertical(getPercent(), seconds);
}

void MyScrollView::reportEdge(Side side, bool atEnd) {
    (side == Side::Left ? bBegin : bend) = atEnd;
    if (funcVisi) funcVisi(side, atEnd);
}

double MyScrollView::firstItemCoordinate() const {
    const Vec2 point = ListScroll.front()->worldPosition();
    return mode_ == Mode::Horizontal ? point.x : point.y;
}

}  // namespace mg
