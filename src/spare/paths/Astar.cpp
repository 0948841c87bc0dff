/*
 * Searches a grid from the start by expanding the cheapest open mark until that mark is the goal,
 * then follows the parent links back. The marks live in a map, whose elements stay in place as it
 * grows, so the open list and the parent links can point into it. Each search begins by clearing
 * both.
 */
#include "spare/paths/Astar.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace mg {
namespace {

constexpr std::array<GridPoint, 8> kSteps{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

}  // namespace

void Astar::set_map(Grid grid) {
    if (!grid.empty()) _mapArr = std::move(grid);
}

std::vector<GridPoint> Astar::findWay(int startX, int startY, int endX, int endY) {
    if (_mapArr.empty()) return {};
    goal_ = {endX, endY};
    _openList.clear();
    marks_.clear();
    Mark& start = marks_[{startX, startY}];
    start.creat(startX, startY, nullptr, 0, 0);

    // The start is expanded without passing through the open list. If it is also the goal, the
    // loop is skipped and the way is that one cell.
    const Mark* current = &start;
    for (; current != nullptr && current->get_point() != goal_; current = takeCheapest()) {
        for (const auto [dx, dy] : kSteps) {
            addOpenList(newMark(current->get_posX() + dx, current->get_posY() + dy, dx != 0 && dy != 0, *current));
        }
    }

    std::vector<GridPoint> way;
    for (; current != nullptr; current = current->get_pMark()) way.push_back(current->get_point());
    return way;
}

bool Astar::isFree(int x, int y) const {
    return x >= 0 && x < std::ssize(_mapArr) && y >= 0 && y < std::ssize(_mapArr[x]) && _mapArr[x][y] != _blockMark;
}

Mark* Astar::newMark(int x, int y, bool diagonal, const Mark& parent) {
    if (!isFree(x, y)) return nullptr;
    // A slanting step from (2, 2) to (3, 3) needs both (3, 2) and (2, 3) free.
    if (diagonal && !(isFree(x, parent.get_posY()) && isFree(parent.get_posX(), y))) return nullptr;

    const int stepCost = diagonal ? SLANT : STRAIGHT;
    // For a goal 3 columns and 1 row away this gives 40, though one slanting and two straight
    // steps cost only 34.
    const int estimate = STRAIGHT * (std::abs(goal_.x - x) + std::abs(goal_.y - y));
    const auto [entry, isNew] = marks_.try_emplace({x, y});
    Mark& mark = entry->second;
    if (!isNew) {
        // A known cell is improved in place and not listed again. The list needs no reordering, as
        // takeCheapest reads every total afresh.
        mark.takeBestPare(&parent, stepCost, estimate);
        return nullptr;
    }
    mark.creat(x, y, &parent, stepCost, estimate);
    return &mark;
}

void Astar::addOpenList(Mark* mark) {
    if (mark != nullptr) _openList.push_back(mark);
}

const Mark* Astar::takeCheapest() {
    if (_openList.empty()) return nullptr;
    const auto cheapest = std::ranges::min_element(_openList, {}, &Mark::get_f);
    const Mark* mark = *cheapest;
    _openList.erase(cheapest);
    return mark;
}

}  // namespace mg
