#pragma once

#include "engine/scene/Node.h"

namespace mg {

/// The base of the stage map's objects: a number, and the node of the menu's layout that the object drives.
class QelObject {
public:
    QelObject(Node& node, int number) : view(node), id(number) {}

    enum class Operation { Add, Sub };

    /// The value one up or one down, going round from either end of its range to the other.
    static int setoperation(Operation operation, int value, int low, int high) {
        if (operation == Operation::Add) return value >= high ? low : value + 1;
        return value <= low ? high : value - 1;
    }

    void setMyVisible(bool visible) const { view.setVisible(visible); }
    void setPosition(Vec2 position) const { view.setPosition(position); }
    Vec2 getPosition() const { return view.position(); }

    Node& view;
    const int id;
};

}  // namespace mg
