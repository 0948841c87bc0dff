#pragma once

#include <optional>
#include <vector>

#include "data/List.h"
#include "engine/base/Geometry.h"

namespace mg {

class Random;

/// A place on the board: the column from the left and the row from the bottom, both from 1.
struct Cell {
    int column = 1;
    int row = 1;

    bool operator==(const Cell&) const = default;
};

/// The side game's board as colour numbers, and every rule that reads or changes it. It knows no views and no
/// time: a change is made at once, and what the views must follow is handed back.
class TileGrid final {
public:
    static constexpr int kSide = 10;
    static constexpr int kEmpty = 0;
    static constexpr int kColours = 5;
    static constexpr double kCellPixels = 64;

    using Group = std::vector<Cell>;

    struct Move {
        Cell from;
        Cell to;
    };

    TileGrid() = default;
    /// Takes the colours column by column, each from the bottom.
    explicit TileGrid(List<int> colours) : colours_(std::move(colours)) {}
    static TileGrid dealt(Random& random);

    /// Where a cell stands in a list of all cells.
    static int indexOf(Cell cell) { return (cell.column - 1) * kSide + cell.row; }
    /// A cell's centre in the grid layer.
    static Vec2 centreOf(Cell cell);
    /// The cell under a point of the grid layer. Points left of or below the board count for its edge.
    static std::optional<Cell> cellAt(Vec2 point);

    const List<int>& colours() const { return colours_; }
    /// Cells outside the board are empty.
    int at(Cell cell) const;
    void set(Cell cell, int colour) { colours_.at(indexOf(cell)) = colour; }
    /// The cells that hold a tile, column by column.
    Group tiles() const;

    /// The tile in a cell and all of its colour that are connected to it, depth first.
    Group Search(Cell cell) const;
    /// The first of the largest groups; empty when no two tiles can pop.
    Group largestGroup() const;
    /// The tile in a cell and those around it; empty for an empty cell.
    Group blastAround(Cell cell) const;
    bool isOver() const { return largestGroup().empty(); }

    /// Gives every tile a new colour.
    void recolour(Random& random);
    /// Lets the tiles fall into the gaps. Every tile gets a move, and they can be followed in order.
    std::vector<Move> fall();
    /// Closes the empty columns to the left, with moves like those of `fall`.
    std::vector<Move> closeColumns();
    void settle();

private:
    void gather(Cell cell, int colour, Group& group) const;
    Move shift(Cell from, Cell to);

    List<int> colours_ = List<int>::filled(kSide * kSide, kEmpty);
};

}  // namespace mg
