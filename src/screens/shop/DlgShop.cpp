/*
 * Builds four pages of goods, each from its own configuration table, and shares one slider among
 * them. Showing takes two steps: show opens the loading overlay, and enter does the real work when
 * the overlay calls back. A purchase goes from a page's row to a buy method, on to the deals or
 * the payment ledger, and ends by redrawing from the profile. The field mode decides which page is
 * visible and which one the slider moves.
 */
#include "screens/shop/DlgShop.h"

#include "core/AudioManager.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "engine/base/NumberText.h"
#include "engine/platform/Random.h"
#include "engine/widgets/CheckButton.h"
#include "engine/widgets/Slider.h"
#include "profile/GameCom.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "profile/sdk_test.h"
#include "screens/common/DlgSceneLoading.h"
#include "screens/menu/MenuMusic.h"
#include "screens/shop/ItemTile.h"
#include "screens/shop/ShopPage.h"
#include "screens/shop/ShopRows.h"
#include "ui/Dialage.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"

namespace mg {

DlgShop::DlgShop(ScreenContext& context)
    : Screen(context, "CUI/game/Stop.json", kBlack.withAlpha(100)),
      topBar_(game, layout(), [this] { FunButtle04(); }),
      slider_(widget<Slider>("Slider")) {
    button("Back", [this] { FunButtleClear(); });
    button("Weapons", [this] { FunButtle03(); });
    IniterLayerView();
    InitcheckBox();
    inittext();
}

// Defined here because the header only declares ShopPage, and destroying the unique_ptr list needs
// the complete type.
DlgShop::~DlgShop() = default;

void DlgShop::IniterLayerView() {
    const auto addPage = [this](const Table<ShopConfig>& table, ShopPage::RowFiller fill, auto buy) {
        // The page's number comes from how many exist already, so the first call takes "Page1".
        // The calls below must therefore keep the order of the tab constants, or a tab would open
        // the wrong goods.
        Node& page = widget("Page" + numberText(pages_.size() + 1));
        pages_.push_back(
            std::make_unique<ShopPage>(game, page, widget("RowTemplate"), table, fill, std::bind_front(buy, this)));
    };
    addPage(game.data.data_shopEquipConfigs, showPackRow, &DlgShop::buyPack);
    addPage(game.data.data_shopRaidConfigs, showPropRow, &DlgShop::buyProp);
    addPage(game.data.data_shopGoldConfigs, setShop, &DlgShop::buyCurrency);
    addPage(game.data.data_shopMoneyConfigs, setShop, &DlgShop::buyCurrency);
    // Reads mode at the time of the drag, so one handler serves whichever page is current.
    slider_.onChange([this](int percent) { pages_.at(mode)->scrollTo(percent); });
}

void DlgShop::InitcheckBox() {
    // The callback's number is used directly as a tab constant, so the buttons are added in that
    // order.
    for (int tab = kPacks; tab <= kDollarBank; ++tab) tabs_.AddObj(widget<CheckButton>("Tab" + numberText(tab)));
    tabs_.RadioButtons([this](int tab) { setcheckBoxDtat(tab); });
}

void DlgShop::inittext() const {
    const List<const char*> tabKeys{"物品", "加成", "金砖银行", "美金银行"};
    for (int tab = kPacks; tab <= kDollarBank; ++tab) {
        bindText("Tab" + numberText(tab) + "/Caption", tabKeys.at(tab));
        bindText("Page" + numberText(tab) + "/Heading", tabKeys.at(tab));
    }
    bindText("Weapons/Caption", "武器自");
    bindText("Note/Label", "商店购买提示");
    widget("Note").setVisible(game.data.flags.bEnglish);
}

void DlgShop::show() {
    game.windows.setshow_window(window_name::kSceneLoading, LoadingRequest{[this] { enter(); }});
}

bool DlgShop::showGoldBank(GameUIManager& windows) {
    if (!windows.buildWindow(window_name::kShop)) return false;
    windows.show_window(window_name::kShop);
    // Selects the tab at once, without waiting for enter, which selects it again after the
    // loading. The lookup can yield null and is checked.
    if (auto* shop = windows.find_window<DlgShop>(window_name::kShop)) shop->setcheckBoxMode(kGoldBank);
    return true;
}

void DlgShop::enter() {
    // The player may have left while the overlay was up; a shop that is no longer wanted must not
    // start its music or appear.
    if (!game.windows.get_win_status(window_name::kShop)) return;
    game.audio.playBackgroundMusicNoCover(kMenuMusic, true);
    // Tested before Screen::show, so entering a shop that is showing already adds no second timer.
    if (!isShowing) view->every(0, [this] { followList(); });
    Screen::show();
    setFont();
    setLayerView();
    for (const int tab : {kPacks, kBattleProps}) pages_.at(tab)->scrollTo(0);
    maybeOfferTopUp();
    game.diale.setCallFuncs([this](int promptId) { DiaCallFunc(promptId); });
    setcheckBoxMode(kGoldBank);
}

void DlgShop::maybeOfferTopUp() {
    // A bought pack rules the offer out before any number is drawn. Otherwise the draw is 1 or 2
    // and only 1 goes on, so about every second visit gets the offer.
    if (game.user.getTopup() == topup::kBought || game.random.between(1, 2) != 1) return;
    game.windows.show_window(window_name::kTopUpOffer);
    game.user.setTopup(topup::kOfferedToday);
}

void DlgShop::setLayerView() const {
    const auto showCount = [this](const std::string& counter, int count) {
        widget<Label>(counter + "/Value").setText(timesText(count));
    };
    showCount("Grenades", game.user.getGrenade());
    showCount("Medkits", game.user.getkit());
    const List<int> props = game.progress.getProps();
    // Counting starts at the slot after the last permanent prop, so permanent props get no counter
    // here.
    for (int slot = item::slotOfProp(item::kLastPermanentProp) + 1; slot <= prop_slot::kCount; ++slot) {
        showCount("PropCount" + numberText(slot), props.at(slot));
    }
    pages_.at(kBattleProps)->refresh();
}

// Marks the tab's button as well as switching the page. A tap by the player enters at
// setcheckBoxDtat directly.
void DlgShop::setcheckBoxMode(int tab) {
    tabs_.setMode(tab);
    setcheckBoxDtat(tab);
}

void DlgShop::setcheckBoxDtat(int tab) {
    mode = tab;
    for (int other = kPacks; other <= kDollarBank; ++other) pages_.at(other)->setVisible(other == tab);
    // Moves the slider at once, so it does not show the previous page's position until the next
    // tick.
    followList();
}

// The other half of the slider's link: dragging it scrolls the page, and here a page scrolled by
// hand moves the slider.
void DlgShop::followList() {
    slider_.setPercent(pages_.at(mode)->percent());
}

void DlgShop::buyPack(const ShopConfig& pack) {
    // A purchase that does not go through leaves the window as it is.
    if (!game.deals.buyShopPack(pack).done()) return;
    setFont();
    setLayerView();
}

void DlgShop::buyProp(const ShopConfig& prop) {
    if (!game.deals.buyShopProp(prop).done()) return;
    setFont();
    setLayerView();
}

void DlgShop::buyCurrency(const ShopConfig& offer) {
    // Offers priced in game currency are settled on the spot. Only real money takes the route
    // through the ledger below.
    if (offer.buy.currency != Currency::RealMoney) {
        if (game.deals.buyCurrency(offer).done()) setFont();
        return;
    }
    // The reply may arrive after this method has returned. The offer is captured by reference, so
    // its table row has to stay alive until then, as does the window.
    game.ledger.RMBmode(offer.payid, [this, &offer](const std::string& status, const std::string& /*data*/) {
        if (status != bridge_status::kSuccess) return;
        game.deals.grantCurrencyPack(offer);
        setFont();
    });
}

void DlgShop::FunButtleClear() {
    game.windows.hide_window(window_name::kShop);
    game.windows.show_window(window_name::kMenu);
}

void DlgShop::FunButtle03() {
    game.windows.switchWindow({window_name::kShop}, window_name::kWeapons);
}

void DlgShop::FunButtle04() {
    game.ledger.BuyGold();
    setFont();
}

}  // namespace mg
