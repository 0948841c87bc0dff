#pragma once

#include "core/WindowNames.h"
#include "screens/Screen.h"
#include "screens/armoury/GunSlots.h"
#include "screens/armoury/SlotCard.h"
#include "screens/armoury/loadout/ArmorPanel.h"
#include "screens/armoury/loadout/GunPicker.h"
#include "screens/armoury/loadout/PropShelf.h"
#include "screens/common/TopBar.h"
#include "ui/Dialage.h"

namespace mg {

struct ShopConfig;

/// The loadout, "CGetready", between the briefing and the fight: the player picks guns and battle props, buys
/// supplies and armour, and starts the raid that the briefing has chosen.
class DlgGetready final : public Screen {
public:
    explicit DlgGetready(ScreenContext& context);

    void show() override;
    void onQuit() override { props_.dontStaret(); }

    /// Refreshes the top bar, the armour and the supplies.
    void setFont() const;

private:
    void bindButtons();
    void settext() const;

    void tapGunSlot(int slot);
    /// Opens the picker for a slot, or tells that there is no gun to pick.
    void showGunListView(int slot);
    /// Shows the gun slots, with the picker put away.
    void showGunList();
    void updatequireGun() const;
    /// The prompt buttons of a player who lacks a gun; the first leads to the weapons screen.
    PromptOptions weaponsRoad();

    void FunButtle01();                                      ///< Start.
    void FunButtle03() const;                                ///< Upgrade the armour.
    void FunButtle04() const;                                ///< Repair the armour.
    void FunButtle06() const;                                ///< Buy grenades.
    void FunButtle07() const;                                ///< Buy medkits.
    void FunButtle02() { leaveFor(window_name::kShop); }     ///< The shop.
    void FunButtle05();                                      ///< Add money.
    void FunButtleClear() { leaveFor(window_name::kMenu); }  ///< Back.

    void offerPack(int promptId, const ShopConfig& row, int item) const;
    /// Shows what a paid prompt has bought.
    void callDlgFunc(int promptId);

    void lendBonusProps(List<int>& readyProps) const;
    /// Hides the window, and gives back the props that were taken.
    void leave();
    void leaveFor(const std::string& window);

    TopBar bar_;
    GunSlots slots_;
    SlotCard selectGun1;
    SlotCard selectGun2;
    GunPicker picker_;
    PropShelf props_;
    ArmorPanel armor_;
    int selectGun = 0;  ///< The slot that the picker fills.
};

}  // namespace mg
