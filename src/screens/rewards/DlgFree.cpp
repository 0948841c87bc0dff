/*
 * Lists the offers and pays each through grant(), the one place that marks an offer as claimed. A
 * tap leads to claim(), which grants at once if the offer has no SDK action, or else starts the
 * action and leaves the rest to its reply. Claims are kept per offer id in the user's Freebag
 * list, which isOpen() reads for the list, for the buttons and for the payout.
 */
#include "screens/rewards/DlgFree.h"

#include <fmt/format.h>

#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/text/Label.h"
#include "profile/Compute.h"
#include "profile/UserManager.h"
#include "screens/menu/DlgMenu.h"
#include "screens/rewards/Rewards.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

constexpr double kHiddenY = -1500;
constexpr double kSlideSeconds = 0.4;

const char* symbolOf(SdkKind action) {
    switch (action) {
        case SdkKind::FacebookLike: return "thumbsUp";
        case SdkKind::FacebookInvite: return "personAdd";
        case SdkKind::TwitterFollow: return "person";
        case SdkKind::GoogleFollow: return "globe";
        default: return "share";
    }
}

}  // namespace

DlgFree::DlgFree(ScreenContext& context)
    : Screen(context, "CUI/game/Free.json"),
      panel_(widget("Window")),
      slide_(FlyDispManager::createline(panel_, {panel_.position().x, kHiddenY}, panel_.position(), kSlideSeconds)),
      list_(game, *view, game.data.data_overseasConfigs.size(), {},
            [this](int offerId) { claim(game.data.data_overseasConfigs.at(offerId)); }) {
    ButtonClear();
    widget<Label>("Title").setText(game.strings.named("freeOffers.title"));
    for (const OverseasConfig& offer : game.data.data_overseasConfigs) {
        RewardRow& row = list_.row(offer.id);
        row.setSymbol(symbolOf(offer.sdkid));
        // The text key is made from the id, as in "freeOffers.row2" for offer 2, so a new offer
        // needs a string of that name.
        row.title().setText(game.strings.named(fmt::format("freeOffers.row{}", offer.id)));
        row.node().get<Label>("Label_4").setText(
            game.strings.named(offer.Repeat ? "freeOffers.oncePerDay" : "freeOffers.onceOnly"));
        row.setReward(offer.type, offer.value, "+");
    }
}

void DlgFree::show() {
    Screen::show();
    slide_.start();
    setscrollview();
}

void DlgFree::onhide(Callback done) {
    list_.stopFlights(true);
    // Ends whatever the panel is still doing, so that an unfinished opening does not compete with
    // the reversed slide.
    panel_.stopAllActions();
    slide_.reverse();
    // `done` goes to closeAfter() with a delay, which leaves the slide time to be seen.
    closeAfter(kClosingSeconds, std::move(done));
}

void DlgFree::ButtonClear() {
    button("Button_Clear", [this] { game.windows.hide_window(window_name::kFreeOffers); });
}

void DlgFree::setscrollview() {
    const auto& offers = game.data.data_overseasConfigs;
    // A claimed offer stays listed, with a tick, only if it repeats; a claimed single offer drops
    // out. Offer 1 is left out whenever the flag is set, even while it is open.
    list_.listOnly([&](int offerId) {
        if (offerId == 1 && game.data.flags.bguoshen) return false;
        return isOpen(offerId) || offers.at(offerId).Repeat;
    });
    for (const OverseasConfig& offer : offers) {
        const RewardRow& row = list_.row(offer.id);
        isOpen(offer.id) ? row.showClaimButton() : row.showTick();
    }
}

bool DlgFree::isOpen(int offerId) const {
    return game.user.getFreebag().at(offerId) != kFreeOfferClaimed;
}

void DlgFree::claim(const OverseasConfig& offer) {
    if (offer.sdkid == SdkKind::None) return grant(offer.id);
    // The reply can come after claim() has returned, and `offer` is held by reference, so callers
    // must pass an entry of the config table and never a temporary.
    const auto onReply = [this, &offer](const std::string& status, const std::string&) {
        if (status == bridge_status::kSuccess) return grant(offer.id);
        // The menu is looked up when the reply arrives, not when the action starts, because it may
        // be gone by then.
        auto* menu = game.windows.find_window<DlgMenu>(window_name::kMenu);
        if (offer.Link && menu != nullptr) menu->setFacebook();
    };
    game.compute.SDK(offer.sdkid, onReply, offer.str, offer.str1, offer.str2);
}

void DlgFree::grant(int offerId) {
    // Replies can repeat, so the claim is checked here once more and stored before the payout. If
    // the row is no longer on screen, payOut() still credits the reward and merely skips the
    // flight.
    if (!isOpen(offerId)) return;
    List<int> claims = game.user.getFreebag();
    claims.at(offerId) = kFreeOfferClaimed;
    game.user.setFreebag(claims);
    list_.row(offerId).payOut([this] { refreshMenu(game); });
}

}  // namespace mg
