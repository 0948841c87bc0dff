/*
 * Builds a shuffled strip of prize cells and scrolls a column of five of them downwards. showList
 * must run before the first roll, because it fills the column that the steps move. After that
 * rollTo works out how many shifts bring the drawn cell to the pay line, and step moves the column
 * until that count is reached. The container owns the nodes, and the strip and the column hold
 * plain pointers to them.
 */
#include "screens/shop/Reel.h"

#include <algorithm>
#include <cmath>

#include "data/config/Rewards.h"
#include "engine/platform/Random.h"
#include "engine/scene/Node.h"
#include "screens/shop/ItemTile.h"

namespace mg {
namespace {

constexpr int kRows = 5;
constexpr double kRowPitch = 120;
constexpr double kTopRowY = 535;
constexpr double kExitY = kTopRowY - kRows * kRowPitch;
constexpr int kLastEntryPosition = 4;
constexpr int kFullTurns = 2;
/// From the second row down to the pay line.
constexpr int kFinalShifts = 2;
constexpr double kDrumRadius = 150;

/// Puts a cell at a height, foreshortened as it would be on a drum.
void place(Node& cell, double y) {
    cell.setY(y);
    // The cap of 1.2 keeps the cosine positive. The top row lies 360 above the pay line, an angle
    // of 2.4, which would turn the cell upside down.
    const double angle = std::min(std::abs(y - Reel::kPayLineY) / kDrumRadius, 1.2);
    cell.setScaleY(std::cos(angle));
}

}  // namespace

Reel::Reel(Node& container, const Node& cellTemplate, double x, const LuckConfig& config, Random& random) {
    std::deque<Cell> cells;
    for (int entry = 1; entry <= config.rewardProbability.size(); ++entry) {
        const NodePtr node = cellTemplate.clone();
        showItem(*node, config.iconpng.at(entry), timesText(config.rewardProbability.at(entry).amount));
        node->setX(x);
        container.addChild(node);
        cells.push_back({entry, node.get()});
    }
    prizeListView = getRandlist(std::move(cells), random);
}

List<Reel::Cell> Reel::getRandlist(std::deque<Cell> cells, Random& random) {
    std::vector<Cell> strip;
    while (cells.size() > 1) {
        // The bound leaves the last entry out of the draw, so it remains for the insertion at
        // index 3, which needs three other cells before it.
        const auto picked = cells.begin() + random.between(0, static_cast<int>(cells.size()) - 2);
        strip.push_back(*picked);
        cells.erase(picked);
    }
    strip.insert(strip.begin() + kLastEntryPosition - 1, cells.back());
    return List<Cell>(std::move(strip));
}

void Reel::showList() {
    showListView.clear();
    for (int position = 1; position <= prizeListView.size(); ++position) {
        Node& cell = *prizeListView.at(position).node;
        cell.setVisible(position <= kRows);
        if (position > kRows) continue;
        place(cell, kTopRowY - kRowPitch * (position - 1));
        showListView.push_back(&cell);
    }
    // The fifth cell counts as the latest to enter, so the sixth comes in next.
    circulation = kRows - 1;
    startRun = false;
}

void Reel::rollTo(int entry) {
    const int length = prizeListView.size();
    const auto position =
        static_cast<int>(std::ranges::find(prizeListView, entry, &Cell::ids) - prizeListView.begin()) + 1;
    // With 10 cells, position 3 and circulation 4 this is 20 + 3 - 4 + 10 = 29, and (4 + 29) % 10
    // is 3 again. Two more shifts take the cell to the pay line.
    TotalFrame = kFullTurns * length + position - circulation + (circulation > position ? length : 0);
    runToFrame = 0;
    result = entry;
    startRun = true;
}

bool Reel::step() {
    if (!startRun) return false;
    MoveOneByone(speed());
    return !startRun;
}

int Reel::speed() const {
    // Pixels a step: the reel gathers speed over its first six shifts, and loses it over the last six.
    if (runToFrame < 6) return 7 + 2 * runToFrame;
    const int left = TotalFrame - runToFrame;
    return left < 5 ? 10 + left : 24;
}

void Reel::MoveOneByone(int pixels) {
    for (Node* cell : showListView) place(*cell, cell->position().y - pixels);
    if (showListView.back()->position().y > kExitY) return;
    shift();
    if (++runToFrame == TotalFrame + kFinalShifts) startRun = false;
}

void Reel::shift() {
    showListView.back()->setVisible(false);
    showListView.pop_back();
    circulation = (circulation + 1) % prizeListView.size();
    Node& entering = *prizeListView.at(circulation + 1).node;
    entering.setVisible(true);
    // Placing it relative to the top cell keeps the spacing even when a step overshoots the exit
    // height.
    place(entering, showListView.front()->position().y + kRowPitch);
    showListView.push_front(&entering);
}

}  // namespace mg
