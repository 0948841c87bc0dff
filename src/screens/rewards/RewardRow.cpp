/*
 * Drives the widgets of one reward row. Each state goes through showState(), which picks the plate
 * and shows either the claim button or the progress box, never both. setReward() stores the
 * currency and amount that payOut() later credits, so it has to come before a claim. Whether a
 * claim is due is for the window to check, as the row pays whenever payOut() is called.
 */
#include "screens/rewards/RewardRow.h"

#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "profile/GameCom.h"
#include "screens/common/ItemIcon.h"
#include "screens/rewards/Rewards.h"
#include "ui/GUIbutton.h"
#include "ui/UiContext.h"
#include "ui/animations/JumpAction.h"

namespace mg {
namespace {

constexpr int kClaimText = 3124;

int itemOf(Currency currency) {
    // Everything but dollars maps to gold, Currency::None included, so setReward() has a valid
    // item to look up even when it then hides the icon.
    return currency == Currency::Dollars ? item::kDollars : item::kGold;
}

}  // namespace

RewardRow::RewardRow(UiContext& game, Node& node, const Names& names, Node& flightLayer, Callback onClaim)
    : game_(game),
      node_(node.shared_from_this()),
      rewardIcon_(node.get<ImageView>(names.rewardIcon)),
      claimButton_(node.get(names.claimButton)),
      flight_(flightLayer.add<jumpAcrio>(game)) {
    claimButton_.get<Label>(names.claimCaption).setText(game.strings.text(kClaimText));
    ComponentUtil::createGUIbutton(game, node.get<Button>(names.claimButton), std::move(onClaim));
}

Label& RewardRow::title() const {
    return node_->get<Label>("Label_1");
}

void RewardRow::setSymbol(const std::string& name) const {
    node_->get<ImageView>("Symbol").loadTexture("CUI/game/Kit/icon/" + name + ".png");
}

void RewardRow::setReward(Currency currency, int amount, const std::string& prefix) {
    currency_ = currency;
    amount_ = amount;
    rewardIcon_.loadTexture(itemIconPath(game_.data.data_itemConfigs.at(itemOf(currency)).iconPng));
    rewardIcon_.setVisible(currency != Currency::None);

    auto& label = node_->get<Label>("Label_3");
    label.setFont(currency == Currency::Gold ? "CUI/game/Font/gold.fnt" : "CUI/game/Font/green.fnt");
    label.setText(prefix + numberText(amount));
    label.setVisible(currency != Currency::None);
}

void RewardRow::showProgress(int percent) const {
    showState("CUI/game/Kit/row.png", "CUI/game/Button/button15.png");
    Node& progress = node_->get("Progress");
    progress.get<LoadingBar>("Fill").setPercent(percent);
    progress.get<Label>("BitmapLabel").setText(numberText(percent) + "%");
    // showState() hides this node for every state, so it can be turned on only after that call.
    progress.setVisible(true);
}

void RewardRow::showClaimButton() const {
    showState("CUI/game/Kit/rowSelected.png", nullptr);
}

void RewardRow::showTick() const {
    showState("CUI/game/Kit/rowLocked.png", "CUI/game/Button/gou.png");
}

void RewardRow::showLock() const {
    showState("CUI/game/Kit/rowLocked.png", "CUI/game/Button/locked.png");
}

// Without a picture for the progress box, the claim button takes its place.
void RewardRow::showState(const char* plate, const char* progressBox) const {
    node_->get<ImageView>("Plate").loadTexture(plate);
    node_->get("Progress").setVisible(false);
    claimButton_.setVisible(progressBox == nullptr);
    auto& box = node_->get<ImageView>("Image_02");
    box.setVisible(progressBox != nullptr);
    if (progressBox != nullptr) box.loadTexture(progressBox);
}

void RewardRow::payOut(const Callback& onLanded, Callback onEmitEnd) const {
    // The reward is credited before any animation, so stopping a flight or closing the window
    // cannot lose it.
    game_.ledger.GetGold(currency_, amount_);
    // The tick has to come before `onLanded`, which may run at once and draw a new state, as the
    // missions do; a later tick would cover that.
    showTick();
    // With the icon hidden, as it is for Currency::None, or the row not taking touches, nothing
    // flies. `onLanded` then runs straight away and `onEmitEnd` not at all.
    if (!rewardIcon_.isShown() || !node_->receivesTouches()) return onLanded();
    flyReward(flight_, itemOf(currency_), rewardIcon_, onLanded, std::move(onEmitEnd));
}

void RewardRow::stopFlight(bool landNow) const {
    flight_.stopAction(landNow);
}

}  // namespace mg
