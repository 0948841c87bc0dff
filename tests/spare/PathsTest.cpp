/*
 * Checks the grid search on small maps written out as rows, where a point's x is the row, its y
 * the column and 1 is a wall.
 */
#include <gmock/gmock.h>

#include "spare/paths/Astar.h"

namespace mg {
namespace {

using Way = std::vector<GridPoint>;

Way wayAcross(Astar::Grid grid, GridPoint from, GridPoint to) {
    Astar search;
    search.set_map(std::move(grid));
    return search.findWay(from.x, from.y, to.x, to.y);
}

TEST(Astar, GoesDiagonallyButCutsNoCorner) {
    // A way is listed backwards, from the target to the start, with both included.
    EXPECT_EQ(wayAcross({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 0}, {2, 2}), (Way{{2, 2}, {1, 1}, {0, 0}}));
    // The wall at row 0, column 1 touches the diagonal, so the way goes round by (1, 0).
    EXPECT_EQ(wayAcross({{0, 1}, {0, 0}}, {0, 0}, {1, 1}), (Way{{1, 1}, {1, 0}, {0, 0}}));
    EXPECT_EQ(wayAcross({{0, 0, 0}, {1, 1, 0}, {0, 0, 0}}, {0, 0}, {2, 0}),
              (Way{{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}}));
    EXPECT_EQ(wayAcross({{0, 0}}, {0, 1}, {0, 1}), (Way{{0, 1}}));
}

TEST(Astar, FindsNoWayThroughWallsOrOffTheGrid) {
    EXPECT_EQ(wayAcross({{0, 1}, {1, 0}}, {0, 0}, {1, 1}), Way());
    EXPECT_EQ(wayAcross({{0, 0}, {0, 0}}, {0, 0}, {2, 0}), Way());
    EXPECT_EQ(wayAcross({}, {0, 0}, {0, 0}), Way());

    Astar search;
    search.set_map({{0, 1, 7, 0}});
    // Now 7 blocks instead of 1, so column 1 opens and column 3 is cut off.
    search.setBlockMar(7);
    EXPECT_EQ(search.findWay(0, 0, 0, 1).size(), 2U);
    EXPECT_EQ(search.findWay(0, 0, 0, 3), Way());
}

}  // namespace
}  // namespace mg
