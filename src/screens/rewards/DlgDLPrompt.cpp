/*
 * Shows a strip of day cards on which getDay() counts the rewards already taken, which makes it
 * also the zero-based index of the next card. A claim stores the new count and credits the prop
 * first, and only then starts the scroll, the pulse and the flight, whose landing closes the
 * window. getDayend() limits the claims: one is paid only while it is 0, and any accepted tap sets
 * it to 1.
 */
#include "screens/rewards/DlgDLPrompt.h"

#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "profile/GameCom.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/rewards/Rewards.h"
#include "screens/tutorial/DlgGuide.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"
#include "ui/animations/JumpAction.h"

namespace mg {
namespace {

constexpr Size kCell{160, 278};
constexpr const char* kClaimButton = "Button_75";

}  // namespace

DlgDLPrompt::DlgDLPrompt(ScreenContext& context)
    : Screen(context, "CUI/game/DLPrompt.json"),
      strip_(widget<ScrollView>("ScrollView")),
      flight_(view->add<jumpAcrio>(game)) {
    button(kClaimButton, [this] { FungetButton(); });
    bindText("BitmapLabel_8", "领取自");
    widget<Label>("Title").setText(game.strings.named("login.title"));

    const auto& days = game.data.data_everydayConfigs;
    strip_.setInnerSize({kCell.width * days.size(), kCell.height});
    for (const EverydayConfig& day : days) {
        // Cards are placed by id but found by their index in cards_, so ids must run from 1 in
        // table order. Day 1 is centred at x 80 and day 3 at 80 + 160 * 2 = 400.
        cards_.emplace_back(game, day, strip_, kCell.center() + Vec2{kCell.width * (day.id - 1), 0});
    }
}

void DlgDLPrompt::show() {
    Screen::show();
    game.progress.IniterDayTask();
    refreshMenu(game);

    const int daysTaken = game.user.getDay();
    int day = 0;
    for (const AwardDay& card : cards_) {
        // With two days taken, cards 1 and 2 are greyed and card 3 is due. Once all are taken, no
        // card is due.
        card.setDue(++day == daysTaken + 1);
        if (day <= daysTaken) card.darkAward();
    }
    scrollPast(daysTaken);
    widget<Button>(kClaimButton).setBright(true);
}

void DlgDLPrompt::onhide(Callback done) {
    Screen::onhide(std::move(done));
    if (game.windows.get_win_status(window_name::kMenu)) DlgGuide::panduan(game, window_name::kMenu);
}

void DlgDLPrompt::FungetButton() {
    // While the icons fly, a tap must neither claim again nor close the window ahead of the
    // landing.
    if (flight_.isFlying()) return;
    const int daysTaken = game.user.getDay();
    // This has to be read before setDayend(1) below, which would make it false.
    const bool due = game.user.getDayend() == 0 && daysTaken < std::ssize(cards_);
    game.user.setDayend(1);
    if (!due) return game.windows.hide_window(window_name::kLoginReward);

    const AwardDay& card = cards_[static_cast<std::size_t>(daysTaken)];
    game.user.setDay(daysTaken + 1);
    game.ledger.addProp(card.AwarType, card.AwarVar);
    refreshMenu(game);

    widget<Button>(kClaimButton).setBright(false);
    // The old count keeps the strip at the card just claimed, although getDay() is already one
    // higher.
    scrollPast(daysTaken);
    card.AwardAction();
    createParticle(card);
}

void DlgDLPrompt::createParticle(const AwardDay& card) {
    flyReward(flight_, card.AwarType, *card.view, [this] { game.windows.hide_window(window_name::kLoginReward); });
}

void DlgDLPrompt::scrollPast(int daysTaken) {
    // Of seven cards, three taken give 100 * 3 / 6 = 50 percent. The division needs a table of at
    // least two days.
    strip_.scrollToPercentHorizontal(100.0 * daysTaken / (game.data.data_everydayConfigs.size() - 1), 0);
}

}  // namespace mg
