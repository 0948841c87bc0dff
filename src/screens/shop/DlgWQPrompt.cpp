/*
 * Shows one discounted gun at a time and sells it for game currency or real money. show reads the
 * row from data and sets offer_, which setFont and showBonus draw from, so neither may run before
 * it. A purchase holds on to its own offer instead of reading offer_ again, so a late reply grants
 * what was paid for even if the window has moved on. Hiding the window removes the sparkle and may
 * hand over to the guide on the menu.
 */
#include "screens/shop/DlgWQPrompt.h"

#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/base/NumberText.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/widgets/ImageView.h"
#include "profile/Deals.h"
#include "profile/GameCom.h"
#include "profile/UserManager.h"
#include "profile/sdk_test.h"
#include "screens/common/WeaponLook.h"
#include "screens/shop/ItemTile.h"
#include "screens/tutorial/DlgGuide.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"

namespace mg {
namespace {

constexpr int kFormerPriceText = 1904;
constexpr int kPriceText = 1905;
constexpr int kBonusItemsText = 1906;
constexpr int kBonusSlots = 4;
constexpr double kSlotPitch = 104;

/// Writes a price on a label. Its mark is the suffix of real money, and otherwise the file of the icon beside it.
void showPrice(const Strings& strings, Label& label, ImageView& icon, int textId, const Price& price) {
    const bool realMoney = price.currency == Currency::RealMoney;
    // Only Chinese text gets the suffix. In other languages a real-money price stands as text and
    // number alone, and its icon is hidden too.
    const bool suffixed = realMoney && strings.language() == CHINESE_;
    label.setText(strings.text(textId) + numberText(price.value, 2) + (suffixed ? price.icon : ""));
    icon.setVisible(!realMoney);
    if (!realMoney) icon.loadTexture(itemIconPath(price.icon));
}

}  // namespace

// The gun display is added while the members are initialised, which works because the Screen base
// has loaded the layout by then.
DlgWQPrompt::DlgWQPrompt(ScreenContext& context)
    : Screen(context, "CUI/game/WQPrompt.json", kBlack.withAlpha(100)),
      weapon_(initGunPanle()),
      sparkle_(widget("Button_01/Sparkle")) {
    inittext();
    button("Button_01", [this] { buy(); });
    button("Button_Clear", [this] { close(); });
}

ArmatureNode& DlgWQPrompt::initGunPanle() const {
    return addWeapon(widget("Image_10/Stand"));
}

void DlgWQPrompt::inittext() const {
    bindText("Title", "限时礼包");
    bindText("Button_01/Caption", "购买自");
}

void DlgWQPrompt::show() {
    // The cast throws unless data holds exactly an int, so callers must not pass the row as
    // another number type.
    const LostConfig& offer = game.data.data_lostConfigs.at(std::any_cast<int>(data));
    if (game.user.getLock().at(offer.buyGun) != 0) {
        // The registry has counted the window as visible already.
        if (!isShowing) close();
        return;
    }
    // Set only once the gun has proved not to be owned, so a refused show leaves a displayed offer
    // untouched.
    offer_ = &offer;
    Screen::show();
    addSparkle();
    setFont();
}

void DlgWQPrompt::onhide(Callback done) {
    sparkle_.removeAllChildren();
    // Read before the base class hides the window. When show refuses an owned gun, its close
    // arrives here with isShowing false, and the guide is then not started for an offer nobody
    // saw.
    const bool wasShown = isShowing;
    Screen::onhide(std::move(done));
    if (wasShown && game.windows.get_win_status(window_name::kMenu)) DlgGuide::panduan(game, window_name::kMenu);
}

void DlgWQPrompt::addSparkle() const {
    // Showing again without hiding in between would otherwise stack a second emitter on the first.
    // Each runs forever and never goes away by itself.
    sparkle_.removeAllChildren();
    auto& sparkle = sparkle_.add<ParticleEmitter>("CUI/CJ_Arma/gun_star.plist");
    sparkle.setDuration(ParticleSettings::kForever);
    sparkle.setScale(2);
}

void DlgWQPrompt::setFont() const {
    const GunConfig& gun = game.data.data_gunConfigs.at(offer_->buyGun);
    poseWeapon(weapon_, gun, game.user.getLock().at(gun.id));
    widget<Label>("BitmapLabel_52").setText(gun.name);
    widget<Label>("Label_52").setText(gun.Description);

    auto& formerPrice = widget<Label>("Label_55");
    showPrice(game.strings, formerPrice, widget<ImageView>("Image_55"), kFormerPriceText,
              {offer_->costOldValue, offer_->costOldType, offer_->iconPngOld});
    showPrice(game.strings, widget<Label>("Label_56"), widget<ImageView>("Image_61"), kPriceText,
              {offer_->costNewValue, offer_->costNewType, offer_->iconPngNew});
    Node& strike = widget("Strike");
    strike.setScaleX(formerPrice.contentSize().width / strike.contentSize().width);
    showBonus();
}

void DlgWQPrompt::showBonus() const {
    const bool described = !offer_->Description.empty();
    widget<Label>("Image_11/Text").setText(described ? offer_->Description : game.strings.text(kBonusItemsText));
    // A description takes the place of the items: the count becomes 0 and all four slots are
    // hidden.
    const int count = described ? 0 : offer_->giveItemPng.size();
    for (int place = 1; place <= kBonusSlots; ++place) {
        Node& slot = widget("Image_11/Image_" + numberText(place));
        slot.setVisible(place <= count);
        // Slots past the count have no entry in the item lists, so they are skipped before the
        // lists are read.
        if (place > count) continue;
        // Centres the row whatever its length: three items sit at -104, 0 and 104 from the middle,
        // two at -52 and 52. The 2.0 keeps the half step that integer division would drop for an
        // even count.
        slot.setX(slot.parent()->contentSize().center().x + kSlotPitch * (place - (count + 1) / 2.0));
        showItem(slot, offer_->giveItemPng.at(place), "X" + numberText(offer_->giveItemValue.at(place)));
    }
}

void DlgWQPrompt::buy() {
    // Takes the offer itself, not the member, because offer_ may point elsewhere when the
    // payment's reply comes.
    const LostConfig& offer = *offer_;
    if (offer.costNewType == Currency::RealMoney) {
        game.ledger.RMBmode(offer.payid, [this, &offer](const std::string& status, const std::string& /*data*/) {
            if (status == bridge_status::kSuccess) Get(offer);
        });
    } else if (game.deals.buyGunOffer(offer).done()) {
        // Reached only when the deal went through; after a refusal the window stays open.
        closeOn(offer);
    }
}

void DlgWQPrompt::Get(const LostConfig& bought) {
    game.deals.grantGunOffer(bought);
    closeOn(bought);
}

void DlgWQPrompt::closeOn(const LostConfig& bought) {
    // A late reply may find the window closed, or open on another offer, which stays.
    if (isShowing && offer_ == &bought) close();
}

void DlgWQPrompt::GetGun(int gunId) const {
    game.ledger.grantGun(gunId);
}

void DlgWQPrompt::close() {
    game.windows.hide_window(window_name::kWeaponOffer);
}

}  // namespace mg
