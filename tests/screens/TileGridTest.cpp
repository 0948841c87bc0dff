/*
 * Checks the tile game's logic without windows: the grid's searches, blasts, falling and lookup of
 * cells, then the scoring rules. Small boards are written as rows with the top one first, and
 * results are compared cell by cell where their order matters. The last test joins grid and rules
 * by simulating whole games.
 */
#include "screens/tiles/TileGrid.h"

#include <gmock/gmock.h>

#include "engine/platform/Random.h"
#include "screens/TileBoards.h"
#include "screens/tiles/TileRules.h"

namespace mg {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Group = TileGrid::Group;

TEST(TileGrid, GathersAColourAlongSharedEdgesDepthFirst) {
    const TileGrid grid = boardOf({"2121", "1112", "3121"});
    // The start comes first, followed here by its left, right, lower and upper neighbours. The 1s
    // at {4, 1} and {4, 3} touch the group by corners alone and stay out.
    EXPECT_EQ(grid.Search({2, 2}), (Group{{2, 2}, {1, 2}, {3, 2}, {2, 1}, {2, 3}}));
    EXPECT_EQ(grid.Search({3, 1}), (Group{{3, 1}}));
    EXPECT_THAT(grid.Search({5, 1}), IsEmpty());
}

TEST(TileGrid, HintsAtTheFirstOfTheLargestGroupsAndIsOverWithoutOne) {
    // The 2s and the 3s both form groups of three, and the tie goes to the column further left.
    EXPECT_EQ(boardOf({"123", "123", "423"}).largestGroup(), (Group{{2, 1}, {2, 2}, {2, 3}}));
    EXPECT_FALSE(boardOf({"1234512355"}).isOver());
    EXPECT_TRUE(boardOf({"21", "12"}).isOver());
    EXPECT_TRUE(TileGrid().isOver());

    TileGrid endsOfColumns;
    // Counted column by column these two cells follow each other, but on the board they do not
    // touch, so they must not form a group.
    endsOfColumns.set({1, 10}, 1);
    endsOfColumns.set({2, 1}, 1);
    EXPECT_TRUE(endsOfColumns.isOver());
}

TEST(TileGrid, ABlastTakesTheSquareAroundATile) {
    Random random(1);
    const TileGrid full = TileGrid::dealt(random);
    EXPECT_THAT(full.tiles(), SizeIs(100));
    EXPECT_THAT(full.blastAround({5, 5}), SizeIs(9));
    // At the corner the square is cut to the four cells inside the grid.
    EXPECT_EQ(full.blastAround({10, 10}), (Group{{10, 10}, {9, 10}, {10, 9}, {9, 9}}));
    // An empty centre gives an empty blast, although two tiles lie within reach.
    EXPECT_THAT(boardOf({"11"}).blastAround({1, 2}), IsEmpty());
}

TEST(TileGrid, TilesFallAndThenEmptyColumnsClose) {
    TileGrid grid = boardOf({".1..5", "....4", ".2.3."});
    grid.fall();
    EXPECT_EQ(grid.colours(), boardOf({".1..5", ".2.34"}).colours());
    const auto moves = grid.closeColumns();
    EXPECT_EQ(grid.colours(), boardOf({"1.5", "234"}).colours());
    // All five tiles change column: 2, 4 and 5 become 1, 2 and 3. The top tile of the last column
    // is reported last.
    ASSERT_THAT(moves, SizeIs(5));
    EXPECT_EQ(moves.back().from, (Cell{5, 2}));
    EXPECT_EQ(moves.back().to, (Cell{3, 2}));
}

TEST(TileGrid, FindsCellsUpToItsTopAndRightEdges) {
    EXPECT_EQ(TileGrid::cellAt({101.9, 96}), (Cell{1, 2}));
    // Points left of or below the grid count as the first column or row, whereas the right and top
    // edges at 678 and 672 are already outside.
    EXPECT_EQ(TileGrid::cellAt({-200, -200}), (Cell{1, 1}));
    EXPECT_EQ(TileGrid::cellAt({677, 671}), (Cell{10, 10}));
    EXPECT_FALSE(TileGrid::cellAt({678, 64}));
    EXPECT_FALSE(TileGrid::cellAt({70, 672}));
}

TEST(TileRules, ScoreGroupsAndNearlyEmptyBoards) {
    EXPECT_EQ(tile_rules::groupScore(10), 500);
    // The third tile's 25 points are the step from 20 for a pair to 45 for three.
    EXPECT_EQ(tile_rules::tileScore(3), 25);
    EXPECT_EQ(tile_rules::bonus(0), 2000);
    // Each tile left costs 5 points, so ten leave 1950; from eleven on there is no bonus.
    EXPECT_EQ(tile_rules::bonus(10), 1950);
    EXPECT_EQ(tile_rules::bonus(11), 0);
}

TEST(TileRules, FollowingTheHintPassesTheFirstLevelsButNotForEver) {
    // One seeded generator serves all twenty games, so their boards differ but repeat on every
    // run.
    Random random(1);
    for (int game = 0; game < 20; ++game) {
        int level = 0;
        // When the loop ends, level is the first one whose target was missed. Were the targets not
        // to outgrow the scores, it would not end.
        for (int score = 0; score >= tile_rules::target(level); ++level) {
            TileGrid grid = TileGrid::dealt(random);
            // settle() runs after the popped cells are emptied, so the next search sees the board
            // as a player would.
            for (Group group; !(group = grid.largestGroup()).empty(); grid.settle()) {
                score += tile_rules::groupScore(static_cast<int>(group.size()));
                for (const Cell cell : group) grid.set(cell, TileGrid::kEmpty);
            }
            score += tile_rules::bonus(static_cast<int>(grid.tiles().size()));
        }
        EXPECT_THAT(level, testing::AllOf(testing::Ge(3), testing::Le(15)));
    }
}

}  // namespace
}  // namespace mg
