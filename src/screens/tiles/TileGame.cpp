/*
 * Plays a tile-matching game from the slide-in of a board to the verdict on its score. A tap or a
 * skill changes gridlist at once, and the stars in starlist follow in timed steps, pop, fall and
 * column closing, each of which schedules the next on the layer. TouchEnabled is off from a pop
 * until playOn finds another move, so no tap lands on a board in motion. With no move left,
 * gameOver adds the bonus and judgeLevel leads to the next level or a retry. Both lists share one
 * cell index and must change together.
 */
#include "screens/tiles/TileGame.h"

#include <utility>

#include "core/WindowNames.h"
#include "engine/actions/Actions.h"
#include "profile/UserManager.h"
#include "screens/tiles/DlgTilePlay.h"
#include "screens/tiles/Star.h"
#include "screens/tiles/TileRules.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

constexpr Vec2 kParked{0, kScreen.height};
constexpr double kSlideInSeconds = 1;
// Spread over the group: the pops of five tiles start at 0, 0.05, 0.1, 0.15 and 0.2 seconds, so
// even the last one starts before kFallDelay has passed.
constexpr double kGroupPopSeconds = 0.25;
constexpr double kFallDelay = 0.4;
constexpr double kClosingDelay = 0.3;
constexpr double kLastPopSeconds = 2;
constexpr double kVerdictDelay = 3;
constexpr int kTicksBeforeHint = 7;

}  // namespace

TileGame::TileGame(UiContext& ui, DlgTilePlay& window)
    : ui_(ui),
      window_(window),
      layer(std::make_shared<Node>(ui.engine, Size{kScreen.width, kScreen.height / 2})),
      hintTimer_(ui.engine) {
    layer->addTouchListener({.began = [this](const Touch& touch) {
        touch_began(layer->fromWorld(touch.position));
        return true;
    }});
}

// Beginning and leaving.

void TileGame::gamestart(Node& carrier) {
    ui_.windows.hide_window(window_name::kTileStart);
    beginLevel(carrier, TileGrid::dealt(ui_.random), [this] {
        offerTips();
        TouchEnabled = true;
    });
}

void TileGame::lastGamestart(Node& carrier) {
    const SavedTileGame saved = ui_.user.getLastGameData().value();
    level = saved.levels;
    score = saved.score;
    beginLevel(carrier, TileGrid(saved.map), [this] { playOn(); });
}

void TileGame::beginLevel(Node& carrier, TileGrid board, std::function<void()> onArrival) {
    // Clearing leaves starlist with a null entry for each cell, of which the loop below fills only
    // those that hold a tile.
    clearBoard();
    gridlist = std::move(board);
    for (const Cell cell : gridlist.tiles()) {
        starAt(cell) = std::make_shared<Star>(ui_.engine, ui_, gridlist.at(cell));
        starAt(cell)->setPosition(TileGrid::centreOf(cell));
        layer->addChild(starAt(cell));
    }
    // Kept so that the next level or a retry can use the same carrier.
    root = &carrier;
    root->addChild(layer);
    layer->setPosition(kParked);
    layer->runAction(act::sequence(act::moveTo(kSlideInSeconds, {}), act::call(std::move(onArrival))));

    hintTimer_.start(1, [this](double /*seconds*/) { findAnswer(); });
    levelscore = score;
    bonus_ = 0;
    window_.updataShow({.level = level, .score = score});
}

void TileGame::clearBoard() {
    TouchEnabled = false;
    hintTimer_.stop();
    change_i_j.reset();
    layer->removeFromParent();
    layer->removeAllChildren();
    starlist = List<std::shared_ptr<Star>>::filled(gridlist.colours().size(), nullptr);
}

void TileGame::save() const {
    // Settles a copy, because a fall may still be pending and the live board must keep its gaps
    // for the stars to follow.
    TileGrid board = gridlist;
    board.settle();
    // A finished board earns its bonus again when it is resumed.
    ui_.user.setLastGameData({.map = board.colours(), .levels = level, .score = score - bonus_});
}

void TileGame::gameOut() {
    save();
    level = 1;
    score = 0;
    clearBoard();
    ui_.windows.hide_window(window_name::kTilePlay, [this] { ui_.windows.show_window(window_name::kMenu); });
}

// Popping.

void TileGame::touch_began(Vec2 point) {
    if (!TouchEnabled) return;
    tipsStarlist.clear();
    tipstime = 0;
    const std::optional<Cell> cell = TileGrid::cellAt(point);
    if (!cell) return;
    if (UsingSkillType == TileSkill::None) return finderSameStar(*cell);
    UsingSkill(*cell);
}

void TileGame::finderSameStar(Cell cell) {
    const TileGrid::Group group = gridlist.Search(cell);
    if (group.size() >= tile_rules::kSmallestGroup) pop(group);
}

void TileGame::pop(const TileGrid::Group& group) {
    TouchEnabled = false;
    const int count = static_cast<int>(group.size());
    window_.updataShow({.level = level, .score = score, .num = count});
    score += tile_rules::groupScore(count);

    int popped = 0;
    for (const Cell cell : group) {
        const double delay = kGroupPopSeconds * popped / count;
        // The cell gives up its star here, and the local pointer keeps it usable for the calls
        // below.
        const std::shared_ptr<Star> star = std::exchange(starAt(cell), nullptr);
        gridlist.set(cell, TileGrid::kEmpty);
        star->setOnTaget();
        star->destroy(delay);
        // The place counts from 1: three tiles show 5, 15 and 25, which add up to the 45 of
        // groupScore(3).
        window_.showScoreEff(tile_rules::tileScore(++popped), delay, star->position());
    }
    layer->after(kFallDelay, [this] { updataStarDown(); });
}

void TileGame::updataStarDown() {
    follow(gridlist.fall());
    layer->after(kClosingDelay, [this] { updataStarLeft(); });
}

void TileGame::updataStarLeft() {
    follow(gridlist.closeColumns());
    playOn();
    offerTips();
}

// Takes the moves in the order in which the grid made them, so that each target is the star's own
// cell or a vacant one. A skipped move would leave starlist out of step with gridlist.
void TileGame::follow(const std::vector<TileGrid::Move>& moves) {
    for (const auto& [from, to] : moves) {
        starAt(from)->move(TileGrid::centreOf(to));
        std::swap(starAt(from), starAt(to));
    }
}

void TileGame::offerTips() {
    const int shown = ui_.user.getIsShowTips();
    if (shown >= DlgTilePlay::kTipCount) return;
    window_.showTips();
    ui_.user.setIsShowTips(shown + 1);
}

void TileGame::findAnswer() {
    // Seven ticks raise tipstime to 7 and the eighth gives the hint. A hint already given blocks
    // another until a touch clears it.
    if (tipstime < kTicksBeforeHint || !tipsStarlist.empty()) {
        ++tipstime;
        return;
    }
    tipsStarlist = gridlist.largestGroup();
    for (const Cell cell : tipsStarlist) starAt(cell)->breath();
}

// Skills.

void TileGame::setSkillType(TileSkill skill) {
    if (skill != TileSkill::None && !canUseSkill()) return;
    // The rainbow needs no target, so it acts at once and is never armed.
    if (skill == TileSkill::Rainbow) return changeAllStarType();
    arm(skill);
}

void TileGame::arm(TileSkill skill) {
    UsingSkillType = skill;
    change_i_j.reset();
    window_.showArmedSkill();
}

bool TileGame::canUseSkill() const {
    return TouchEnabled && ui_.user.GetintOneceDataFKey() >= tile_rules::kPrice;
}

void TileGame::paySkill(const std::string& sound) {
    playTileSound(ui_, sound);
    ui_.user.StarIntMoney(-tile_rules::kPrice);
    window_.updataDiamonds();
    // Disarming also drops change_i_j, so the paint must be done with its target before it pays.
    arm(TileSkill::None);
}

void TileGame::UsingSkill(Cell cell) {
    if (gridlist.at(cell) == TileGrid::kEmpty || !canUseSkill()) return arm(TileSkill::None);
    if (UsingSkillType == TileSkill::Bomb) return bomb(cell);
    change_i_j = cell;
    window_.UingSkillTpye2(TileGrid::centreOf(cell));
}

void TileGame::bomb(Cell cell) {
    const TileGrid::Group blast = gridlist.blastAround(cell);
    // A lone tile costs nothing and leaves the bomb armed.
    if (blast.size() < tile_rules::kSmallestGroup) return;
    paySkill("sounds/Props_Bomb.ogg");
    pop(blast);
}

void TileGame::changeStarType(int colour) {
    if (UsingSkillType != TileSkill::Paint) return;
    if (colour == kCancelPaint) return arm(TileSkill::None);
    if (!change_i_j || !canUseSkill()) return;
    gridlist.set(*change_i_j, colour);
    starAt(*change_i_j)->setTpye(colour);
    paySkill("sounds/Props_Paint.ogg");
    // A new colour can split the last group, which ends the level here.
    playOn();
}

void TileGame::changeAllStarType() {
    gridlist.recolour(ui_.random);
    for (const Cell cell : gridlist.tiles()) starAt(cell)->setTpye(gridlist.at(cell));
    paySkill("sounds/Props_Rainbow.ogg");
    playOn();
}

// The end of a level.

void TileGame::playOn() {
    TouchEnabled = !gridlist.isOver();
    if (!TouchEnabled) gameOver();
}

void TileGame::gameOver() {
    hintTimer_.stop();
    const TileGrid::Group leftOver = gridlist.tiles();
    const int count = static_cast<int>(leftOver.size());
    int turn = count;
    // The first tile waits longest: four tiles get delays of 2, 1.5, 1 and 0.5 seconds, all
    // shorter than kVerdictDelay. With no tile left the loop does not run, so nothing is divided
    // by zero.
    for (const Cell cell : leftOver) starAt(cell)->destroy(kLastPopSeconds * turn-- / count);

    window_.Reward(count);
    // Kept apart so that save can take it off again. Four tiles left earn 1980.
    bonus_ = tile_rules::bonus(count);
    score += bonus_;
    layer->after(kVerdictDelay, [this] { judgeLevel(); });
}

void TileGame::judgeLevel() {
    clearBoard();
    // An equal score passes. The highest score is recorded only after a passed level.
    if (score < window_.levelscore) {
        return ui_.windows.setshow_window(window_name::kTileContinue, Dlgbase::Callback([this] { retryLevel(); }));
    }
    if (ui_.user.getHighestScore() < score) ui_.user.setHighestScore(score);
    window_.ready_go1(++level, [this] { gamestart(*root); });
}

void TileGame::retryLevel() {
    // The intro already shows the score that the level is played from.
    score = levelscore;
    window_.updataShow({.level = level, .score = score});
    window_.ready_go1(level, [this] { gamestart(*root); });
}

}  // namespace mg
