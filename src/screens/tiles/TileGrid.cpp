/*
 * Works out the side game's board as plain colour numbers: which cell a point falls in, which
 * tiles belong together and where they go when gaps close. The hint's search and both closing
 * steps walk tiles(), and the closing steps rely on its order, column by column and from the
 * bottom. They change the colours at once and return the moves in the order made.
 */
#include "screens/tiles/TileGrid.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/platform/Random.h"
#include "screens/tiles/TileRules.h"

namespace mg {
namespace {

constexpr Vec2 kFirstCentre{70, 64};

// Offsets, in the order in which the tiles pop.
constexpr std::array<Cell, 4> kNeighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr std::array<Cell, 9> kBlast{{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

Cell operator+(Cell cell, Cell offset) {
    return {cell.column + offset.column, cell.row + offset.row};
}

/// The column or row that lies so far from the first one's centre.
int lineAt(double distance) {
    // A cell reaches half its size to either side of its centre: a distance of 31 gives 1, 32
    // gives 2 and 130 gives 3.
    return std::max(1, 1 + static_cast<int>(std::floor(distance / TileGrid::kCellPixels + 0.5)));
}

}  // namespace

TileGrid TileGrid::dealt(Random& random) {
    // Starts with a tile in every cell, because recolour passes over empty ones.
    TileGrid grid(List<int>::filled(kSide * kSide, 1));
    grid.recolour(random);
    return grid;
}

Vec2 TileGrid::centreOf(Cell cell) {
    return kFirstCentre + Vec2{cell.column - 1.0, cell.row - 1.0} * kCellPixels;
}

std::optional<Cell> TileGrid::cellAt(Vec2 point) {
    const Cell cell{lineAt(point.x - kFirstCentre.x), lineAt(point.y - kFirstCentre.y)};
    if (cell.column > kSide || cell.row > kSide) return std::nullopt;
    return cell;
}

int TileGrid::at(Cell cell) const {
    // Without this check, row 11 of column 1 would get index 11, which is row 1 of column 2.
    const bool inside = std::min(cell.column, cell.row) >= 1 && std::max(cell.column, cell.row) <= kSide;
    return inside ? colours_.at(indexOf(cell)) : kEmpty;
}

TileGrid::Group TileGrid::tiles() const {
    Group cells;
    for (int column = 1; column <= kSide; ++column) {
        for (int row = 1; row <= kSide; ++row) {
            if (at({column, row}) != kEmpty) cells.push_back({column, row});
        }
    }
    return cells;
}

TileGrid::Group TileGrid::Search(Cell cell) const {
    Group group;
    // gather must not be sent after kEmpty: every cell outside the board matches it, so the
    // recursion would find no edge.
    if (at(cell) != kEmpty) gather(cell, at(cell), group);
    return group;
}

void TileGrid::gather(Cell cell, int colour, Group& group) const {
    if (at(cell) != colour || std::ranges::find(group, cell) != group.end()) return;
    group.push_back(cell);
    for (const Cell offset : kNeighbours) gather(cell + offset, colour, group);
}

TileGrid::Group TileGrid::largestGroup() const {
    Group largest;
    for (const Cell cell : tiles()) {
        Group group = Search(cell);
        if (group.size() >= tile_rules::kSmallestGroup && group.size() > largest.size()) largest = std::move(group);
    }
    return largest;
}

TileGrid::Group TileGrid::blastAround(Cell cell) const {
    if (at(cell) == kEmpty) return {};
    Group group;
    for (const Cell offset : kBlast) {
        if (at(cell + offset) != kEmpty) group.push_back(cell + offset);
    }
    return group;
}

void TileGrid::recolour(Random& random) {
    for (const Cell cell : tiles()) set(cell, random.between(1, kColours));
}

std::vector<TileGrid::Move> TileGrid::fall() {
    std::vector<Move> moves;
    auto heights = List<int>::filled(kSide, 0);
    // Tiles at rows 1, 3 and 6 go to rows 1, 2 and 3. As the lowest goes first, each target is
    // empty or the tile's own cell, so the swap in shift displaces no other tile.
    for (const Cell cell : tiles()) moves.push_back(shift(cell, {cell.column, ++heights.at(cell.column)}));
    return moves;
}

std::vector<TileGrid::Move> TileGrid::closeColumns() {
    std::vector<Move> moves;
    int filledColumns = 0;
    for (const Cell cell : tiles()) {
        // A tile from another column than the last one opens the next filled column: columns 1, 3
        // and 4 become 1, 2 and 3.
        if (moves.empty() || moves.back().from.column != cell.column) ++filledColumns;
        moves.push_back(shift(cell, {filledColumns, cell.row}));
    }
    return moves;
}

void TileGrid::settle() {
    fall();
    closeColumns();
}

TileGrid::Move TileGrid::shift(Cell from, Cell to) {
    std::swap(colours_.at(indexOf(from)), colours_.at(indexOf(to)));
    return {from, to};
}

}  // namespace mg
