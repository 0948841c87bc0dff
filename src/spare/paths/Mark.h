#pragma once

#include <compare>

namespace mg {

/// A cell of a grid, counted from 0.
struct GridPoint {
    int x = 0;
    int y = 0;

    auto operator<=>(const GridPoint&) const = default;
};

/// What a search knows of one visited cell: the cheapest way to it so far, and an estimate of the rest.
class Mark final {
public:
    /// Without a parent the mark is a start, which costs nothing.
    void creat(int x, int y, const Mark* parent, int stepCost, int estimate) {
        point_ = {x, y};
        if (parent != nullptr) reachFrom(*parent, stepCost, estimate);
    }

    /// Takes the parent if the way through it is cheaper.
    void takeBestPare(const Mark* parent, int stepCost, int estimate) {
        if (parent != nullptr && parent->_g + stepCost < _g) reachFrom(*parent, stepCost, estimate);
    }

    GridPoint get_point() const { return point_; }
    int get_posX() const { return point_.x; }
    int get_posY() const { return point_.y; }
    /// The mark from which this one was reached.
    const Mark* get_pMark() const { return _pare; }
    int get_g() const { return _g; }
    int get_h() const { return _h; }
    int get_f() const { return _g + _h; }

private:
    void reachFrom(const Mark& parent, int stepCost, int estimate) {
        _pare = &parent;
        _g = parent._g + stepCost;
        _h = estimate;
    }

    GridPoint point_;
    const Mark* _pare = nullptr;
    int _g = 0;  ///< The cost from the start.
    int _h = 0;  ///< The estimate to the goal.
};

}  // namespace mg
