/*
 * Lays out the whole list again after each addition and after a clearing. A new gap or direction
 * therefore shows only at the next of these.
 */
#include "engine/widgets/ListView.h"

namespace mg {

void ListView::addChild(NodePtr child) {
    ScrollView::addChild(std::move(child));
    arrange();
}

void ListView::removeAllChildren() {
    ScrollView::removeAllChildren();
    arrange();
}

void ListView::arrange() {
    const bool across = direction() == Direction::Horizontal;
    const auto lengthOf = [across](const Rect& box) { return across ? box.width : box.height; };

    // Each item adds a gap, one too many: three items of 20 with gap 5 make -5 + 75 = 70.
    double length = -gap_;
    for (const NodePtr& item : inner().children()) length += lengthOf(item->boundingBox()) + gap_;
    setInnerSize(across ? Size{length, 0} : Size{0, length});

    double passed = 0;
    for (const NodePtr& item : inner().children()) {
        const Rect box = item->boundingBox();
        const Vec2 corner = across ? Vec2{passed, 0} : Vec2{0, inner().contentSize().height - passed - box.height};
        // Moves the item by its box's distance from the wanted corner, whatever its anchor.
        item->setPosition(item->position() + corner - Vec2{box.x, box.y});
        passed += lengthOf(box) + gap_;
    }
}

}  // namespace mg
