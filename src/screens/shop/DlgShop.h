#pragma once

#include <memory>

#include "data/List.h"
#include "screens/Screen.h"
#include "screens/common/TopBar.h"
#include "ui/CheckBox.h"

namespace mg {

class ShopPage;
class Slider;
struct ShopConfig;

/// The shop, "CShop": four tabs of goods. It keeps no copy of the profile, since an offer or a late reply may grant
/// something while it is open.
class DlgShop final : public Screen {
public:
    // The tabs.
    static constexpr int kPacks = 1;
    static constexpr int kBattleProps = 2;
    static constexpr int kGoldBank = 3;
    static constexpr int kDollarBank = 4;

    explicit DlgShop(ScreenContext& context);
    ~DlgShop() override;

    /// Opens the loading overlay. The shop follows a second later, always on the gold bank.
    void show() override;
    /// Shows the shop and selects the gold bank, for the "+" of another window's top bar. Answers false, having
    /// shown nothing, when the shop cannot be built.
    static bool showGoldBank(GameUIManager& windows);

    /// Refreshes the top bar.
    void setFont() const { topBar_.refresh(); }
    /// Refreshes the counters of what the player owns, and the rows that depend on it.
    void setLayerView() const;
    /// Selects a tab.
    void setcheckBoxMode(int tab);

private:
    void IniterLayerView();
    void InitcheckBox();
    void inittext() const;

    void enter();
    void maybeOfferTopUp();
    /// Shows a tab's page.
    void setcheckBoxDtat(int tab);
    void followList();

    void buyPack(const ShopConfig& pack);
    void buyProp(const ShopConfig& prop);
    void buyCurrency(const ShopConfig& offer);

    void FunButtleClear();  ///< Back to the menu.
    void FunButtle03();     ///< On to the weapons.
    void FunButtle04();     ///< The "+" beside the gold bars.
    void DiaCallFunc(int /*promptId*/) const { setFont(); }

    TopBar topBar_;
    Slider& slider_;
    CheckBox tabs_;
    List<std::unique_ptr<ShopPage>> pages_;
    int mode = kGoldBank;  ///< The current tab.
};

}  // namespace mg
