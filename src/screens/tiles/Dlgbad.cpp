/*
 * Asks the player to pay diamonds for another try or to give up, while a countdown runs beside the
 * question. The panel slides in on showing and back out on hiding. The outcome of either button is
 * carried out in the hide call-back, after the closing time, and until then the play window's
 * touches are blocked.
 */
#include "screens/tiles/Dlgbad.h"

#include <utility>

#include "core/WindowNames.h"
#include "profile/UserManager.h"
#include "screens/tiles/DlgTilePlay.h"
#include "screens/tiles/TileRules.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

constexpr Color kShade = kBlack.withAlpha(100);
constexpr double kParkedY = -1500;
constexpr double kSlideSeconds = 0.4;
constexpr int kCountdownSeconds = 5;

}  // namespace

Dlgbad::Dlgbad(ScreenContext& context)
    : TileScreen(context, "CUI/bad.json", kShade),
      bad(widget("bad_Panel")),
      slide_(FlyDispManager::createline(bad, {bad.position().x, kParkedY}, bad.position(), kSlideSeconds)),
      countdown_(context.engine) {
    button("bad_Button_Clear", [this] { Funbad_Hide(); });
    button("bad_Button_Catch", [this] { Funbad_Go(); });
    showNumber("Price", tile_rules::kPrice);
}

void Dlgbad::show() {
    // A shop that was opened while the level ended would be left behind under the prompt.
    game.windows.hide_window(window_name::kDiamondShop);
    TileScreen::show();
    showCaption("Title", "missed");
    showCaption("Question", "retryQuestion");
    showCaption("bad_Button_Clear/Caption", "giveUp");
    showCaption("bad_Button_Catch/Caption", "retry");
    slide_.start();
    timerNum = kCountdownSeconds;
    showNumber("bad_Label_03", timerNum);
    // Continuing does not stop the timer, so it may still run at the next showing. It then goes on
    // with the reset number, and no second one is started.
    if (countdown_.isIdle()) countdown_.start(1, [this](double /*seconds*/) { countDown(); });
}

void Dlgbad::countDown() {
    // Five ticks lead from 5 to 0, and the sixth stops the timer.
    if (timerNum == 0) return countdown_.stop();
    showNumber("bad_Label_03", --timerNum);
}

void Dlgbad::onhide(Callback callback) {
    bad.stopAllActions();
    slide_.reverse();
    // A closing window lets touches through, and the game under it must wait for the answer.
    blockPlayWindow(true);
    closeAfter(kClosingSeconds, [this, callback = std::move(callback)] {
        // The block is lifted before the call-back, which may start the level again or end the
        // game.
        blockPlayWindow(false);
        if (callback) callback();
    });
}

void Dlgbad::blockPlayWindow(bool blocked) const {
    if (const Dlgbase* play = game.windows.find_window(window_name::kTilePlay)) play->view->setTouchesBlocked(blocked);
}

void Dlgbad::Funbad_Hide() {
    countdown_.stop();
    game.windows.hide_window(window_name::kTileContinue, [this] {
        if (auto* play = game.windows.find_window<DlgTilePlay>(window_name::kTilePlay)) play->tileGame().gameOut();
    });
}

void Dlgbad::Funbad_Go() {
    if (game.user.GetintOneceDataFKey() < tile_rules::kPrice) return openShop();
    game.windows.hide_window(window_name::kTileContinue, [this] {
        // The pointer form of any_cast gives null when the window was shown with other data, and
        // then nothing is charged. With a retry, the price is taken just before it starts.
        if (const auto* retry = std::any_cast<Callback>(&data)) {
            game.user.StarIntMoney(-tile_rules::kPrice);
            (*retry)();
        }
        refreshVisible();
    });
}

}  // namespace mg
