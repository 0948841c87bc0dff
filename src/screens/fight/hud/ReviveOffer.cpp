/*
 * Puts up the paid revive prompt, trying at once and then on a timer until the dialog takes it.
 */
#include "screens/fight/hud/ReviveOffer.h"

#include "data/TotalData.h"
#include "ui/Dialage.h"
#include "ui/UiContext.h"

namespace mg {

ReviveOffer::ReviveOffer(UiContext& game) : game_(game), wait_(game.engine) {}

void ReviveOffer::make(std::function<void()> onRevive, std::function<void()> onDecline) {
    // A wait left over from an earlier offer would otherwise go on beside this one.
    withdraw();
    Resurgencefun = std::move(onRevive);
    onDecline_ = std::move(onDecline);
    if (open()) return;
    wait_.start(0, [this](double) {
        if (open()) wait_.stop();
    });
}

void ReviveOffer::accept() const {
    if (Resurgencefun) Resurgencefun();
}

bool ReviveOffer::open() const {
    const GamePayConfig& pay = game_.data.GamePay.at(GamePayConfig::kReviveRow);
    // The button holds its own copy of the callback, so a later offer does not change it.
    return game_.diale.setDiaDig(kPromptId, {.text = pay.nama, .price = pay.PayMomey, .payId = pay.PayId},
                                 {.btn2 = "返回", .btn2Fun = [decline = onDecline_](int) { decline(); }});
}

}  // namespace mg
