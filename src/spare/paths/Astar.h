#pragma once

#include <map>
#include <vector>

#include "spare/paths/Mark.h"

namespace mg {

/// Finds a way across a grid by A* search, in eight directions and without cutting corners. Its estimate counts
/// straight steps only, which finds a way quickly, though not always the very cheapest.
class Astar final {
public:
    /// A list of columns.
    using Grid = std::vector<std::vector<int>>;

    static constexpr int STRAIGHT = 10;
    static constexpr int SLANT = 14;

    /// Ignores an empty grid.
    void set_map(Grid grid);
    /// The cell value that blocks, at first 1. Every other value is free.
    void setBlockMar(int value) { _blockMark = value; }
    /// The value of a free cell, at first 0. It is kept for whoever draws the grid; the search does not ask.
    void setWayMark(int value) { _wayMark = value; }
    int _wayMark = 0;

    /// The cells from the goal back to the start, both included; empty when there is no way.
    std::vector<GridPoint> findWay(int startX, int startY, int endX, int endY);

private:
    bool isFree(int x, int y) const;
    /// Offers a neighbour of `parent`, and gives its mark if it had none yet.
    Mark* newMark(int x, int y, bool diagonal, const Mark& parent);
    void addOpenList(Mark* mark);
    const Mark* takeCheapest();

    Grid _mapArr;
    int _blockMark = 1;
    GridPoint goal_;
    std::map<GridPoint, Mark> marks_;
    std::vector<const Mark*> _openList;
};

}  // namespace mg
