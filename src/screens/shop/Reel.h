#pragma once

#include <deque>

#include "data/List.h"

namespace mg {

class Node;
class Random;
struct LuckConfig;

/// One reel of the lottery: a loop of prize cells, five of which stand in a column at a time. It only moves them;
/// the prize is drawn beforehand, and the reel is told which one to stop on.
class Reel final {
public:
    /// The height of the row on which the drawn prize stops, in the container's space.
    static constexpr double kPayLineY = 175;

    /// Adds a clone of the template for each prize to the container, in the column at `x`.
    Reel(Node& container, const Node& cellTemplate, double x, const LuckConfig& config, Random& random);

    /// Ends any roll, and puts the strip's first cells on the rows.
    void showList();
    /// Starts a roll that will stop on an entry of the reel's table.
    void rollTo(int entry);
    /// Moves a rolling reel on by one step, and answers whether that stopped it.
    bool step();

    bool isRolling() const { return startRun; }
    /// The table entry that the latest roll is for.
    int drawnEntry() const { return result; }

private:
    struct Cell {
        int ids = 0;  ///< Its entry in the reel's table.
        Node* node = nullptr;
    };

    /// The cells in strip order: shuffled, but for the last entry, which is always fourth.
    static List<Cell> getRandlist(std::deque<Cell> cells, Random& random);
    int speed() const;
    void MoveOneByone(int pixels);
    /// Brings the strip's next cell in at the top in place of the bottom one.
    void shift();

    List<Cell> prizeListView;        ///< The strip.
    std::deque<Node*> showListView;  ///< The cells in the column, from the top down.
    int circulation = 0;             ///< How many strip positions lie before the cell that entered last.
    int TotalFrame = 0;              ///< The shifts after which the drawn cell has been round twice and is second.
    int runToFrame = 0;              ///< The shifts done.
    int result = 0;
    bool startRun = false;
};

}  // namespace mg
