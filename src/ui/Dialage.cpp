/*
 * Runs one reusable prompt layer, built on first use, through opening, answer and closing.
 * setDiaDig fills the panel and makes a new Prompt that holds the handlers in force; confirm then
 * runs a deal at once or starts a purchase, whose answer comes later through onPurchaseAnswer.
 * Both ways meet in finish, which closes the prompt or hands over to onConfirmClose. The toast
 * timer and the purchase answer carry their own PromptPtr and compare it with prompt_ through
 * isOpen, so neither can close a newer prompt.
 */
#include "ui/Dialage.h"

#include <algorithm>
#include <array>

#include "core/GameWorld.h"
#include "data/text/Strings.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Steps.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/scene/ColorLayer.h"
#include "profile/GameCom.h"
#include "profile/sdk_test.h"
#include "ui/GUIbutton.h"
#include "ui/GameEngineQel.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr Vec2 kLayerAway{0, 650};
constexpr Vec2 kPanelAway{571, 880};
constexpr Vec2 kPanelShown{571, 332};
constexpr double kSlideSeconds = 0.1;
constexpr double kToastSeconds = 1;
constexpr double kNoticeSeconds = 5;
constexpr double kFollowUpSeconds = 0.8;
constexpr double kPurchasePatienceSeconds = 30;

constexpr int kPurchaseFailedText = 1711;

constexpr double kAmountRowY = 100;
constexpr double kJapaneseAmountRowY = 70;
constexpr double kPriceAloneY = 85;
constexpr double kPriceUnderAmountY = 28;
/// From the amount's middle down to the price's: half the icon, a gap and half the price's capitals.
constexpr double kAmountToPrice = 46;

/// One of the two buttons. The label key gives its caption's font, and the numbered text its default wording.
struct Choice {
    const char* button;
    const char* caption;
    const char* labelKey;
    int defaultText;
};
constexpr Choice kConfirm{"Button_20", "BitmapLabel_27", "确定", 3115};
constexpr Choice kCancel{"Button_25", "BitmapLabel_30", "取消", 3116};

Currency currencyOf(PromptKind kind) {
    return kind == PromptKind::Dollars ? Currency::Dollars : kind == PromptKind::Gold ? Currency::Gold : Currency::None;
}

/// The item that a prompt of this kind grants; 0, which grants nothing, for none.
int itemOf(PromptKind kind) {
    // Indexed by PromptKind, as is the icon table below, so both must keep the enum's order and
    // grow with it. A kind past the end throws.
    constexpr std::array kItems{0, item::kDollars, item::kGold, item::kMedkit, item::kGrenade};
    return kItems.at(static_cast<std::size_t>(kind));
}

std::string iconOf(PromptKind kind) {
    constexpr std::array kIcons{"", "cash.png", "gold.png", "Arrow_17.png", "Arrow_16.png"};
    return std::string("CUI/game/ImageView/Stop/") + kIcons.at(static_cast<std::size_t>(kind));
}

}  // namespace

Dialage::Dialage(UiContext& ui) : ui_(ui) {}

Dialage::~Dialage() = default;

void Dialage::preload() {
    if (!layer_) build();
    preparePictures(*layer_);
}

bool Dialage::setDiaDig(int promptId, PromptRecord record, PromptOptions options) {
    // shown_ drops as soon as a slide out starts, so a new prompt may open while the old one is
    // still moving away.
    if (shown_) return false;
    if (!layer_) build();
    // A finger that still rests on a button must not work it from beneath a question.
    if (promptId >= 0) ui_.engine.touches().cancelAll();
    setInitDia();
    showRecord(record);
    if (promptId >= 0) showButtons(options);

    // A handler without a caption is ignored, and the screen's handler takes the confirm instead.
    const bool ownsConfirm = !options.btn1.empty() && options.btn1Fun;
    // A new object for each opening drops the last prompt's onConfirmClose and pending purchase,
    // while a late answer can still hold the old one. The screen's handler is copied, so a later
    // setCallFuncs does not change who hears about this prompt.
    prompt_ = std::make_shared<Prompt>(Prompt{
        .id = promptId,
        .record = std::move(record),
        .onConfirm = ownsConfirm ? std::move(options.btn1Fun) : screenHandler_,
        .onCancel = options.btn2.empty() ? nullptr : std::move(options.btn2Fun),
        .screenHandler = screenHandler_,
    });
    hideShowDia(true);
    if (promptId == kToast || promptId == kNotice) {
        // The timer is not stopped when the prompt closes early. Comparing the prompt keeps it
        // from closing whichever one is open by then.
        layer_->after(promptId == kToast ? kToastSeconds : kNoticeSeconds, [this, toast = prompt_] {
            if (isOpen(toast)) hideShowDia(false);
        });
    }
    return true;
}

bool Dialage::offer(const CurrencyOffer& pack) {
    const PromptKind kind = pack.currency == Currency::Dollars ? PromptKind::Dollars : PromptKind::Gold;
    const auto back = [onBack = pack.onBack](int) {
        if (onBack) onBack();
    };
    // The confirm button has no caption of its own here, so it keeps the default one. The back
    // handler also runs when the purchase fails while the offer is still open.
    return setDiaDig(kCurrencyOffer, {pack.text, kind, pack.amount, pack.price, pack.payId},
                     {.btn2 = "返回", .btn2Fun = back});
}

void Dialage::setFunCall(PromptHandler handler) {
    ui_.engine.log().debug("setFunCall");
    // Applies to the prompt opened last, so it must be called after setDiaDig; one set before is
    // lost with the old Prompt.
    prompt_->onConfirmClose = std::move(handler);
}

void Dialage::hideShowDia(bool show, bool paid, std::function<void()> done) {
    if (!layer_) build();
    shown_ = show;
    // A slide out ends in a hide, which would take away a prompt opened during it.
    layer_->stopAction(slide_);
    if (show) {
        layer_->setVisible(true);
        slide_ = layer_->runAction(act::moveTo(kSlideSeconds, {}));
        panel_->stopAllActions();
        panel_->runAction(act::moveTo(0.3, kPanelShown, ease::elasticOut));
        ui_.audio.playEffect("sounds/Tips.mp3");
        return;
    }
    slide_ = layer_->runAction(act::sequence(act::moveTo(kSlideSeconds, kLayerAway), act::hide()));
    if (done) layer_->after(kSlideSeconds, std::move(done));
    if (paid) return;
    // The wait outlasts the slide out of 0.1 seconds. The record is held through the old prompt,
    // as prompt_ may be replaced by then, and a purchase that failed is reported even if the
    // windows have changed.
    layer_->after(kFollowUpSeconds, [this, failed = prompt_, askedOver = ui_.windows.get_all_inshow()] {
        // An offer must not follow the player to another screen, least of all into a fight.
        if (failed->record.price || ui_.windows.get_all_inshow() == askedOver) followUp(failed->record);
    });
}

void Dialage::build() {
    const auto layout = ui_.engine.layouts().load("CUI/game/dialog.json");
    panel_ = &layout->get<Widget>("Image_1");
    layer_ = std::make_shared<ColorLayer>(ui_.engine, kBlack.withAlpha(128));
    layer_->setName("diale");
    layer_->setPosition(kLayerAway);
    layer_->setVisible(false);
    layer_->addChild(layout);
    initTouchEvent();
    ui_.world.layers.get_layer_ui()->addChild(layer_, kZOrder);
}

void Dialage::initTouchEvent() {
    // The layer stays visible until the slide out has ended, so touches are swallowed until then.
    // confirm and cancel test shown_ themselves and ignore taps in that time.
    layer_->addTouchListener({.began = [this](const Touch&) { return layer_->isVisible(); }, .swallows = true});
    ComponentUtil::createGUIbutton(ui_, panel_->get<Button>(kConfirm.button), [this] { confirm(); });
    ComponentUtil::createGUIbutton(ui_, panel_->get<Button>(kCancel.button), [this] { cancel(); });
}

void Dialage::setInitDia() {
    panel_->setPosition(kPanelAway);
    // The captions are written anew for every prompt, because showButtons may have replaced them
    // for the one before.
    for (const Choice& choice : {kConfirm, kCancel}) {
        Node& button = panel_->get(choice.button);
        button.setVisible(false);
        MyText::setFntFile(button.get<Label>(choice.caption),
                           MyText::getPath(ui_.strings) + ui_.strings.label(choice.labelKey).font);
        GAMEENGINEQEL::SetButtonString_Vexel(button, choice.caption, ui_.strings.text(choice.defaultText));
    }
}

void Dialage::showButtons(const PromptOptions& options) {
    const auto show = [this](const Choice& choice, const std::string& ownKey) {
        Node& button = panel_->get(choice.button);
        button.setVisible(true);
        if (!ownKey.empty()) button.get<Label>(choice.caption).setText(ui_.strings.label(ownKey).text);
    };
    show(kConfirm, options.btn1);
    show(kCancel, options.btn2);
}

void Dialage::showRecord(const PromptRecord& record) {
    // A text with nothing beneath it has the whole box to itself.
    const bool alone = !record.amount && !record.price;
    auto& text = panel_->get<Label>("Image_19/Text");
    text.setY(alone ? 115 : 165);
    text.setBox({400, alone ? 160.0 : 74.0}, true);
    text.setText(record.text);

    showAmount(record);

    // The amount's row stands lower in Japanese, and the price beneath it moves down to keep clear of its icon.
    auto& price = panel_->get<Label>("BitmapLabel_55");
    price.setVisible(record.price.has_value());
    // Under an amount this is min(28, 100 - 46) = 28, and in Japanese min(28, 70 - 46) = 24.
    // Without an amount it is 85.
    price.setY(record.amount ? std::min(kPriceUnderAmountY, amountRowY() - kAmountToPrice) : kPriceAloneY);
    const std::string digits = numberText(record.price.value_or(0), 2);
    price.setText(ui_.strings.language() == CHINESE_ ? digits + "元" : "$ " + digits);
}

double Dialage::amountRowY() const {
    return ui_.strings.language() == RIYU ? kJapaneseAmountRowY : kAmountRowY;
}

void Dialage::showAmount(const PromptRecord& record) {
    Node& row = panel_->get("Image_19/AmountRow");
    row.setVisible(record.amount.has_value());
    row.setY(amountRowY());
    if (!record.amount) return;

    auto& amount = row.get<Label>("Amount");
    auto& icon = row.get<ImageView>("Image_39");
    GAMEENGINEQEL::SetString_Vexel(amount, *record.amount);
    if (record.kind != PromptKind::None) icon.loadTexture(iconOf(record.kind));
    const double iconWidth = icon.contentSize().width;
    // Centres icon and amount as one group, so both the text and the texture must be set before
    // they are measured. In a row 300 wide, with an amount of 100 and an icon of 60, the icon goes
    // to 70 and the amount to 70 + 60 - 20 = 110.
    icon.setX((row.contentSize().width - amount.contentSize().width - iconWidth) / 2);
    amount.setX(icon.position().x + iconWidth - 20);
}

void Dialage::confirm() {
    // The copy keeps the record and its handlers alive if a handler opens another prompt and so
    // replaces prompt_.
    const PromptPtr prompt = prompt_;
    // A second tap while a purchase is unanswered must not start another one.
    if (!shown_ || prompt->purchaseAskedAt) return;
    const PromptRecord& record = prompt->record;
    if (record.price) return purchase(prompt);

    const DealOutcome outcome = record.deal ? record.deal() : DealOutcome{};
    // Told before finish, so the handler can still keep the prompt up with setFunCall.
    if (outcome.done()) tell(prompt->onConfirm, prompt->id);
    // Only a balance that fell short leads on to an offer; a refused deal just closes.
    finish(prompt, outcome.result != DealOutcome::Result::Short);
}

void Dialage::cancel() {
    const PromptPtr prompt = prompt_;
    const auto asked = prompt->purchaseAskedAt;
    // While a purchase is unanswered, cancelling is refused for the first 30 seconds, counted in
    // engine steps. After that the player may leave, and a late answer is still handled.
    if (!shown_ || (asked && ui_.engine.stepCount() - *asked < stepsFor(kPurchasePatienceSeconds))) return;
    // Closed before the handler is told, since setDiaDig would refuse a prompt that the handler
    // opens while this one is shown.
    hideShowDia(false);
    tell(prompt->onCancel, prompt->id);
}

void Dialage::purchase(const PromptPtr& prompt) {
    // A busy bridge would drop the request, and the prompt would wait for an answer that never comes.
    if (ui_.sdk.isPaying()) return;
    // Stamped before the request, because an answer given within the call clears the stamp, and
    // setting it afterwards would leave the prompt waiting.
    prompt->purchaseAskedAt = ui_.engine.stepCount();
    ui_.ledger.RMBmode(prompt->record.payId, [this, prompt](const std::string& status, const std::string&) {
        onPurchaseAnswer(prompt, status == bridge_status::kSuccess);
    });
}

void Dialage::onPurchaseAnswer(const PromptPtr& prompt, bool paid) {
    prompt->purchaseAskedAt.reset();
    if (paid) {
        // Granted whether or not the prompt is still open, since the payment has gone through. A
        // record without an amount grants 0.
        ui_.ledger.addProp(itemOf(prompt->record.kind), static_cast<int>(prompt->record.amount.value_or(0)));
        tell(prompt->screenHandler, prompt->id);
    } else if (isOpen(prompt)) {
        // Told only while the prompt is open, because a cancel that closed it has already told the
        // same handler.
        tell(prompt->onCancel, prompt->id);
    }
    finish(prompt, paid);
}

void Dialage::finish(const PromptPtr& prompt, bool paid) {
    // The prompt may have been cancelled during the purchase, or closed by the handler just told.
    if (!isOpen(prompt)) return;
    // Takes the place of closing, so a failure leads to no follow-up here either.
    if (prompt->onConfirmClose) return tell(prompt->onConfirmClose, prompt->id);
    hideShowDia(false, paid);
}

void Dialage::followUp(const PromptRecord& record) {
    if (record.price) {
        // Refused like any other prompt if a new one has opened during the wait; the toast is then
        // dropped.
        setDiaDig(kToast, {ui_.strings.text(kPurchaseFailedText)});
    } else {
        ui_.ledger.buyMoney(currencyOf(record.kind));
    }
}

void Dialage::tell(const PromptHandler& handler, int promptId) const {
    // Guarded here, so that a failing handler cannot leave a prompt up that has been paid.
    if (handler) ui_.engine.log().guard([&] { handler(promptId); });
}

}  // namespace mg
