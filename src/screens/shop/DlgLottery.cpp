/*
 * Runs three reels that are paid for and stopped independently but share one lever, one "Rolling"
 * sign and one roll sound. A spin button leads to onBtn_sm, which takes the payment, draws the
 * prize and sets the reel rolling. The ticker that showList starts then steps the reels, and CLEnd
 * presents each one that stops. Without a prior show there is no ticker, so a reel would never
 * come to rest.
 */
#include "screens/shop/DlgLottery.h"

#include <algorithm>
#include <utility>

#include "core/AudioManager.h"
#include "core/GameWorld.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/actions/Actions.h"
#include "engine/base/NumberText.h"
#include "engine/particles/ParticleEmitter.h"
#include "profile/Deals.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "ui/Dialage.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"

namespace mg {
namespace {

constexpr int kReels = 3;
constexpr int kItemBurst = 3;
constexpr double kLightSeconds = 0.3;
constexpr double kBurstSeconds = 1;
constexpr double kLeverSeconds = 0.6;

// Dollars and gold use their own item id as the burst number, and anything else falls back to 3.
// CLEnd puts the number into a file name, so a weapon part or a prop loads "special3.plist".
int burstKindOf(const LuckPrize& prize) {
    return prize.item == item::kDollars || prize.item == item::kGold ? prize.item : kItemBurst;
}

/// Swings the lever towards the player: its reach is 1 upright, and negative below the pivot.
void poseLever(const Node& lever, double reach) {
    Node& rod = lever.get("Rod");
    rod.setScaleY(reach);
    // The knob is moved, not scaled, so it keeps its shape and stays at the rod's end: a rod 100
    // high at reach -0.7 puts it at -70.
    lever.get("Knob").setY(rod.contentSize().height * reach);
}

}  // namespace

DlgLottery::DlgLottery(ScreenContext& context)
    : Screen(context, "CUI/game/CJ_Lottery.json", kBlack.withAlpha(128)),
      topBar_(game, layout(), [this] { onBtnShop(); }) {
    button("Back", [this] { FunButtleClear(); });
    button("Shop", [this] { onBtnShop(); });
    // The reel number is captured by value, so each button keeps its own after the loop has moved
    // on.
    for (int reel = 1; reel <= kReels; ++reel) button("Spin" + numberText(reel), [this, reel] { onBtn_sm(reel); });
    initListView();
    inittext();
}

void DlgLottery::initListView() {
    Node& container = widget("Reels");
    for (int reel = 1; reel <= kReels; ++reel) {
        // The pay line need not lie in the container, so its place goes through world coordinates
        // to get the x at which the reel is built.
        const double x = container.fromWorld(partOf(reel, "PayLine").worldPosition()).x;
        reels_.push_back(Reel(container, widget("CellTemplate"), x, configOf(reel), game.random));
    }
}

void DlgLottery::inittext() const {
    bindText("Shop/Caption", "商店自");
    widget<Label>("Title").setText(game.strings.named("lottery.title"));
}

void DlgLottery::show() {
    // Clears what an earlier show may have left running before setLitter and showList add their
    // timers. A second ticker would step the reels twice as often.
    view->stopAllActions();
    Screen::show();
    game.world.game_KeypadMainLayer.addKeypadMainLayer(*view, [this] { FunButtleClear(); });
    game.audio.playBackgroundMusic("sounds/LuckBG.mp3", true);
    setFont();
    setLitter();
    showList();
    game.diale.setCallFuncs([this](int promptId) { DiaCallFunc(promptId); });
}

void DlgLottery::onhide(Callback done) {
    for (int reel = 1; reel <= kReels; ++reel) clearWin(reel);
    // The exchange empties Auid while handing over the old id, so no later call acts on a sound
    // that has ended.
    game.audio.stopEffect(std::exchange(Auid, std::nullopt));
    Screen::onhide(std::move(done));
}

void DlgLottery::setLitter() const {
    // Each run flips both lights, so they alternate as long as the layout starts them in opposite
    // states.
    view->every(kLightSeconds, [&first = widget("Light1"), &second = widget("Light2")] {
        first.setVisible(!first.isVisible());
        second.setVisible(!second.isVisible());
    });
}

void DlgLottery::showList() {
    for (int reel = 1; reel <= kReels; ++reel) {
        reels_.at(reel).showList();
        showPrice(reel);
        // A roll cut short by leaving never reaches CLEnd, which would have enabled the button
        // again, so that is made up for here.
        partOf(reel, "Spin").setTouchEnabled(true);
    }
    widget("Rolling").setVisible(false);
    poseLever(widget("Lever"), 1);
    view->every(0, [this] { tick(); });
}

void DlgLottery::showPrice(int reel) const {
    // A positive count for the reel means a free spin: the caption changes and the price is
    // hidden.
    const bool isFree = game.user.getLockmout(reel) > 0;
    const Node& spin = partOf(reel, "Spin");
    setCaption(game.strings, spin.get<Label>("Caption"), isFree ? "免费获取" : "立即获取");
    spin.get("Price").setVisible(!isFree);
    spin.get<Label>("Price/Value").setText(numberText(configOf(reel).buyGold));
}

void DlgLottery::clearWin(int reel) const {
    partOf(reel, "Burst").removeAllChildren();
    partOf(reel, "Win").setVisible(false);
}

void DlgLottery::onBtn_sm(int reel) {
    if (reels_.at(reel).isRolling()) return;
    clearWin(reel);
    game.audio.stopEffect(Auid);
    const SpinOutcome spin = game.deals.payForSpin(reel);
    // A payment that fails ends here, before anything is drawn or moved.
    if (!spin.done()) return;
    // A free spin uses up part of the free count, so the button's caption may change. A paid one
    // changes the balance in the top bar instead.
    spin.free ? showPrice(reel) : setFont();

    reels_.at(reel).rollTo(game.deals.drawPrize(reel, game.random));
    partOf(reel, "Spin").setTouchEnabled(false);
    // Auid holds a single id, so the sound of an earlier roll had to be stopped above; once
    // overwritten, it could no longer be stopped by itself.
    Auid = game.audio.playEffect("sounds/LuckRoll.mp3");
    widget("Rolling").setVisible(true);
    pullLever();
}

void DlgLottery::pullLever() const {
    constexpr double kPulled = -0.7;
    Node& lever = widget("Lever");
    const auto pose = [&lever](double reach) { poseLever(lever, reach); };
    // Ends a swing still under way from another reel, as two sequences would fight over the same
    // rod and knob.
    lever.stopAllActions();
    // Down from 1 to -0.7 in 0.2 seconds, then back up in 0.6, where the easing overshoots a
    // little before it settles at 1.
    lever.runAction(act::sequence(act::valueFromTo(kLeverSeconds / 3, 1, kPulled, pose),
                                  act::valueFromTo(kLeverSeconds, kPulled, 1, pose, ease::backOut)));
}

void DlgLottery::tick() {
    for (int reel = 1; reel <= kReels; ++reel) {
        // A true answer marks the reel's stop. The drawn entry then indexes the reel's own prize
        // table, and several reels may stop in the same tick.
        if (!reels_.at(reel).step()) continue;
        CLEnd(burstKindOf(configOf(reel).rewardProbability.at(reels_.at(reel).drawnEntry())), reel);
    }
}

void DlgLottery::CLEnd(int kind, int reel) {
    partOf(reel, "Spin").setTouchEnabled(true);
    partOf(reel, "Win").setVisible(true);
    setFont();

    auto& burst = partOf(reel, "Burst").add<ParticleEmitter>("CUI/CJ_Arma/special" + numberText(kind) + ".plist");
    burst.setScale(2);
    burst.setDuration(kBurstSeconds);
    burst.setAutoRemove(true);

    // Counted for each reel that stops, so spinning all three adds 3.
    game.progress.setDayTask(mission::kLotteryDraws, 1);
    // The sound and the sign belong to all reels, so they last until the final one rests. If reels
    // 1 and 3 roll and 1 stops, both stay on.
    if (std::ranges::none_of(reels_, &Reel::isRolling)) {
        game.audio.stopEffect(std::exchange(Auid, std::nullopt));
        widget("Rolling").setVisible(false);
    }
    game.audio.playEffect("sounds/LuckReward.mp3");
}

void DlgLottery::FunButtleClear() {
    game.audio.stopAllEffects();
    game.audio.stopBackgroundMusic();
    game.windows.hide_window(window_name::kLottery);
    game.windows.show_window(window_name::kMenu);
}

void DlgLottery::onBtnShop() {
    game.windows.switchWindow({window_name::kLottery}, window_name::kShop);
}

const LuckConfig& DlgLottery::configOf(int reel) const {
    return game.data.data_luckConfigs.at(reel);
}

Widget& DlgLottery::partOf(int reel, const std::string& name) const {
    return widget(name + numberText(reel));
}

}  // namespace mg
