#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace mg {

class Slider;

/// A list of equal items in a layout's scroll view that comes to rest on whole items. The content follows the
/// finger freely; the list keeps count of the item that the finger has brought into place, and glides there on
/// release. The view's handlers refer to the list, which therefore stays where it was made.
class MyScrollView final {
public:
    enum class Mode { Horizontal = 1, Vertical = 2, Both = 3 };
    enum class Side { Left, Right };
    /// Items count from 1.
    using ItemVisitor = std::function<void(Node& item, int number)>;
    using PointHandler = std::function<void(Vec2)>;

    MyScrollView() = default;
    MyScrollView(const MyScrollView&) = delete;
    MyScrollView& operator=(const MyScrollView&) = delete;

    /// Fills the view with visible clones of `itemTemplate`, whose anchor is its lower left corner. `fill` sees
    /// each clone before it is added.
    ScrollView& IniterScroll(ScrollView& view, const Node& itemTemplate, int count, Mode mode,
                             const ItemVisitor& fill = {});
    /// Makes the given nodes the items. It removes nothing: call `removeAllChildren` first.
    void AgainAllChildren(std::vector<NodePtr> items);
    void removeAllChildren() { view_->removeAllChildren(); }
    void setListScroll(const ItemVisitor& visit) const;
    const std::vector<NodePtr>& GetListScroll() const { return ListScroll; }
    ScrollView* GetScrollView() const { return view_; }

    /// Starts the snapping, and the reports of the edges.
    void listViewEvent();
    /// The usual wiring of `MouseGame` on `panel`: no snapping under a finger, and the current item counted against
    /// `reference`. `onChange` runs after each move and release, for a slider to follow.
    void followFinger(Node& panel, double reference, const std::function<void()>& onChange = {});
    /// Adds a layer to the node that sees every touch of the screen and takes none away. A cancelled touch counts
    /// as ended.
    static void MouseGame(Node& node, PointHandler began, PointHandler moved = {}, PointHandler ended = {});
    /// Such a layer, as large as the node but not yet added to it.
    static NodePtr MouseListener(const Node& node, TouchListener listener);

    /// While set, the list never snaps.
    void setbMouse(bool held) { bMouse = held; }
    /// Counts the items that have passed. `reference` is the first item's screen coordinate with the list at its start.
    int GetBeginPositionY(double reference);
    /// The scroll percentage of the current item.
    double getPercent() const { return starItemy * longs; }
    /// Works out, and answers, the percentage that one item takes.
    double setPercent(double itemSize, double visibleCount);
    /// Takes the percentage per item from the first item's height above `y`.
    void Percent(double y);

    void scrollToPercentVertical(double percent);
    void scrollToPercentHorizontal(double percent);
    /// Glides so that item `number` leads. Below 1 it only forgets the current item, and answers false.
    bool setScrollVPosition(int number);
    /// The same at once; 0 does nothing.
    void jumpToPercent(int number);

    /// The handler hears whether the content stands at each side of a horizontal list.
    void setCallFunc(std::function<void(Side, bool atEnd)> handler) { funcVisi = std::move(handler); }
    bool Begin() const { return bBegin; }
    bool End() const { return bend; }
    /// A slider that follows each snap.
    void setSlider(Slider* slider) { slider_ = slider; }
    void setTouchEnabled(bool enabled) { view_->setTouchEnabled(enabled); }
    void setInnerContainerSize(double itemSize, int count) { view_->setInnerSize({itemSize * count, 0}); }
    void setchangInnerContainerSize(double itemSize, int count, double visibleCount);

private:
    /// Takes the view and the size of an item, and forgets all that an earlier list left.
    void Initer(ScrollView& view, const Node& itemTemplate, Mode mode);
    /// Sets the view's direction, and makes room in it for so many items.
    void SetMode(int count);
    Vec2 placeOf(int number) const;
    void onScroll(ScrollView::Event event);
    void snap();
    void glide(double seconds);
    void reportEdge(Side side, bool atEnd);
    double firstItemCoordinate() const;

    ScrollView* view_ = nullptr;
    std::vector<NodePtr> ListScroll;
    Size item_;
    Mode mode_ = Mode::Vertical;
    int longs = 0;         ///< The current item: how many have passed the start.
    double starItemy = 0;  ///< The scroll percentage of one item.
    double START = 0;      ///< The first item's screen coordinate at the top end; 0 until that has been reached.
    double snapPercent_ = 0;
    bool bMouse = false;
    bool bBegin = false;
    bool bend = false;
    Slider* slider_ = nullptr;
    std::function<void(Side, bool)> funcVisi;
};

}  // namespace mg
