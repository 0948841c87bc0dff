/*
 * Runs the side game's play window between the player and the TileGame it owns. Buttons pass
 * skills, colours and leaving on to the game, and the game calls back with standings, points and
 * announcements, which become labels and short animations. A new level is held back as a call-back
 * while its banner shows, and finishIntro releases it. The target in levelscore has to be set
 * before the score is drawn, because the progress bar divides by it.
 */
#include "screens/tiles/DlgTilePlay.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/NumberText.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "profile/UserManager.h"
#include "screens/tiles/TileRules.h"

namespace mg {
namespace {

constexpr const char* kLayout = "CUI/tiles/Play.json";
constexpr double kIntroSeconds = 1.2;
constexpr double kRewardSeconds = 2.4;
constexpr double kBannerTurnSeconds = 0.2;
constexpr double kCountSeconds = 0.4;
constexpr double kPointsSeconds = 0.45;
constexpr Vec2 kPointsRise{0, 36};
/// How far the paint's colours stand above or below the chosen tile.
constexpr double kPaletteDistance = 80;

struct SkillCard {
    TileSkill skill;
    std::string name;  ///< Of its widget and its captions.
};

const std::array<SkillCard, 3> kSkillCards{
    {{TileSkill::Bomb, "bomb"}, {TileSkill::Paint, "paint"}, {TileSkill::Rainbow, "rainbow"}}};

}  // namespace

DlgTilePlay::DlgTilePlay(ScreenContext& context)
    : TileScreen(context, kLayout), tiles_(context, *this), board_(widget("Board")) {
    button("Leave", [this] { onBack(); });
    button("Diamonds/Add", [this] { openShop(); });
    for (const SkillCard& card : kSkillCards) {
        button(card.name, [this, skill = card.skill] { chooseSkill(skill); });
        showNumber(card.name + "/Price", tile_rules::kPrice);
    }
    for (int choice = 1; choice <= TileGame::kCancelPaint; ++choice) {
        button("Palette/Choice" + numberText(choice), [this, choice] { tiles_.changeStarType(choice); });
    }
}

void DlgTilePlay::show() {
    TileScreen::show();
    for (const SkillCard& card : kSkillCards) showCaption(card.name + "/Name", card.name);
    showCaption("BestCaption", "best");
    showCaption("TargetCaption", "target");
    widget("Banner").setScaleY(0);
    widget("Points").removeAllChildren();
}

void DlgTilePlay::onhide(Callback callback) {
    TileScreen::onhide({});
    // The call-back runs at once and is not handed to the base class.
    if (callback) callback();
}

void DlgTilePlay::onQuit() {
    if (!isShowing) return;
    finishIntro();
    tiles_.save();
}

void DlgTilePlay::onBack() {
    // A level that is still being announced is started first, so that the game leaves from a level
    // in play.
    finishIntro();
    tiles_.gameOut();
}

void DlgTilePlay::startGame() {
    updataShow({});
    ready_go1(1, [this] { tiles_.gamestart(board_); });
}

void DlgTilePlay::resumeGame() {
    tiles_.lastGamestart(board_);
}

// The score.

void DlgTilePlay::updataShow(const TileStanding& standing) {
    const int points = tile_rules::groupScore(standing.num);
    // No popped tiles means a level's start, where labels are set directly. After a pop,
    // standing.score is still the old score: 300 with three tiles popped counts from 300 to 300 +
    // groupScore(3).
    if (standing.num == 0) {
        showLevel(standing.level);
        showScore(standing.score);
    } else {
        advise("popped", points);
    }
    countScore(standing.score, standing.score + points);
}

void DlgTilePlay::showLevel(int level) {
    levelscore = tile_rules::target(level);
    showCaption("Level/Title", "level", level);
    showNumber("Target", levelscore);
    showNumber("Best", game.user.getHighestScore());
    showArmedSkill();
}

void DlgTilePlay::showScore(int score) {
    showNumber("Score", score);
    widget<LoadingBar>("Progress/Fill").setPercent(100.0 * score / levelscore);
    widget("Reached").setVisible(score >= levelscore);
}

void DlgTilePlay::countScore(int from, int to) {
    // The goal of the count is stored at once, while the label takes 0.4 seconds to get there.
    // Stopping the former count keeps two of them from writing to the same label.
    score_ = to;
    Node& label = widget("Score");
    label.stopAllActions();
    label.runAction(
        act::valueFromTo(kCountSeconds, from, to, [this](double value) { showScore(static_cast<int>(value)); }));
}

void DlgTilePlay::showScoreEff(int points, double delay, Vec2 point) {
    const auto rising = game.engine.layouts().loadStyle(kLayout, "risingPoints");
    rising->get<Label>("Number").setText(numberText(points));
    // The game gives points of the grid layer, which the board scales, so they are converted to
    // world space before use.
    rising->setPosition(board_.toWorld().apply(point));
    widget("Points").addChild(rising);
    // After the delay the number rises for 0.45 seconds, fades for 0.225 and removes itself, so
    // nothing has to keep track of it.
    rising->runAction(act::sequence(act::delay(delay), act::show(),
                                    act::moveBy(kPointsSeconds, kPointsRise, ease::exponentialOut),
                                    act::fadeOut(kPointsSeconds / 2), act::removeSelf()));
}

void DlgTilePlay::showTips() {
    // Tip keys count from 1: with a stored value of 0 this shows "tip1".
    advise("tip" + numberText(game.user.getIsShowTips() + 1));
}

void DlgTilePlay::advise(const std::string& key, int number) const {
    showCaption("Advice", key, number);
}

// Skills.

void DlgTilePlay::chooseSkill(TileSkill skill) {
    // Tapping the armed skill puts it away. This comes before the price check, so that it works
    // with too few diamonds too. Arming takes no diamonds here.
    if (skill == tiles_.armedSkill()) return tiles_.setSkillType(TileSkill::None);
    if (game.user.GetintOneceDataFKey() < tile_rules::kPrice) return openShop();
    tiles_.setSkillType(skill);
}

void DlgTilePlay::showArmedSkill() {
    widget("Painting").setVisible(false);
    // The goal is the advice when no skill is armed; the loop overwrites it for the armed one.
    advise("goal", levelscore);
    for (const SkillCard& card : kSkillCards) {
        const bool armed = card.skill == tiles_.armedSkill();
        widget(card.name + "/Armed").setVisible(armed);
        if (armed) advise(card.name + "Armed");
    }
}

void DlgTilePlay::UingSkillTpye2(Vec2 point) {
    const Vec2 tile = board_.toWorld().apply(point);
    const Rect frame = widget("Frame").worldBox();
    Node& palette = widget("Palette");
    const double reach = palette.contentSize().width / 2;
    // The palette stays within the frame sideways: in a frame from 0 to 640, a palette 400 wide
    // over a tile at 50 is centred at 200. The frame must be at least as wide as the palette for
    // the clamp to be valid. Tiles below the frame's middle get it 80 above them, the others 80
    // below.
    palette.setPosition({std::clamp(tile.x, frame.x + reach, frame.right() - reach),
                         tile.y + (tile.y < frame.center().y ? kPaletteDistance : -kPaletteDistance)});
    widget("Chosen").setPosition(tile);
    widget("Painting").setVisible(true);
}

// Announcements.

void DlgTilePlay::Reward(int count) {
    const int bonus = tile_rules::bonus(count);
    showCaption("Banner/Headline", "left", count);
    showCaption("Banner/Detail", bonus > 0 ? "bonus" : "noBonus", bonus);
    showBanner(kRewardSeconds);
    // Counting on from score_ and not from the label's number keeps the points of a pop whose
    // count is still running.
    countScore(score_, score_ + bonus);
}

void DlgTilePlay::ready_go1(int level, Callback callback) {
    // The call-back is stored before the banner starts, so leaving or quitting during the
    // announcement can still start the level. Otherwise the banner does it after 0.2 + 1.2 + 0.2 =
    // 1.6 seconds.
    afterIntro_ = std::move(callback);
    showLevel(level);
    showScore(score_);
    showCaption("Banner/Headline", "level", level);
    showCaption("Banner/Detail", "goal", levelscore);
    showBanner(kIntroSeconds, [this] { finishIntro(); });
}

void DlgTilePlay::finishIntro() {
    // The member is emptied before the call, so a level starts once even if the banner ends after
    // an early finish, and the call may itself store a new call-back.
    if (const Callback start = std::exchange(afterIntro_, {})) start();
}

void DlgTilePlay::showBanner(double seconds, Callback done) {
    Node& banner = widget("Banner");
    // A new banner cuts off a running one, together with the call at that one's end.
    banner.stopAllActions();
    banner.runAction(act::sequence(act::scaleTo(kBannerTurnSeconds, 1, ease::backOut), act::delay(seconds),
                                   act::scaleTo(kBannerTurnSeconds, Vec2{1, 0}), act::call(std::move(done))));
}

}  // namespace mg
