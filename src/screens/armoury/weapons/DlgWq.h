#pragma once

#include "screens/Screen.h"
#include "screens/armoury/GunSlots.h"
#include "screens/armoury/weapons/EquipPanel.h"
#include "screens/armoury/weapons/GunBench.h"
#include "screens/armoury/weapons/GunButtons.h"
#include "screens/armoury/weapons/GunList.h"
#include "screens/armoury/weapons/GunStats.h"
#include "screens/common/TopBar.h"
#include "screens/common/WindowRoles.h"

namespace mg {

/// The weapons screen, "CWq": the player unlocks, upgrades, loads, cools and equips the gun on show. The rules are
/// here and store each change at once; the components only show what the profile holds.
class DlgWq final : public Screen, public GunDisplay {
public:
    explicit DlgWq(ScreenContext& context);

    void show() override;
    void onhide(Callback callback) override { closeAfter(kClosingSeconds, std::move(callback)); }
    bool arriving() const override { return buttons_.flying() || equipPanel_.sliding(); }

    void setShowId(int gunId) override;
    void updatePerssNum(int gunId) override;
    /// Refreshes the top bar.
    void setFont() const { bar_.refresh(); }

private:
    void bindButtons();
    const GunConfig& gun() const;

    /// Puts a gun on show.
    void selectGun(int gunId);
    /// Refreshes every figure and mark, and leaves the running animations alone.
    void uodateGunlistInfo();

    void FunButtle03();        ///< Upgrade.
    void FunButtle04();        ///< Equip or unequip.
    void FunButtle05();        ///< Buy ammunition.
    void FunButtle06();        ///< Unlock.
    void FunButtle07() const;  ///< Repair the overheat.
    void btnChange() { putIntoSlot(1); }
    void btnDeblocking();  ///< The second slot's button.
    void EquipPanleExite() { equipPanel_.slide(false); }
    void putIntoSlot(int slot);
    /// Shows what a paid prompt has bought.
    void diaFuncs();

    void leaveForMenu() const;
    void leaveForShop() const;
    void leaveForGoldBank() const;

    TopBar bar_;
    GunSlots slots_;
    GunList list_;
    GunBench bench_;
    GunStats stats_;
    GunButtons buttons_;
    EquipPanel equipPanel_;
    int use = 1;  ///< The id of the gun on show.
};

}  // namespace mg
