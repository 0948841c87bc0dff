/*
 * Runs the loadout window, where the player picks guns, buys supplies and props, tends the armour
 * and starts the fight. Taps either act at once or open a prompt whose id comes back to
 * callDlgFunc, which redraws what a deal may have changed. Guns live in the profile and are
 * reached through slots_, while the chosen props stay with props_ until the start hands them over.
 * Each way out, to a fight or to another window, first makes sure it can go on and only then hides
 * the loadout.
 */
#include "screens/armoury/loadout/DlgGetready.h"

#include "core/GameWorld.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/ImageView.h"
#include "profile/Compute.h"
#include "profile/Deals.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/fight/DlgNewMonster.h"
#include "screens/shop/DlgShop.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"

namespace mg {
namespace {

namespace prompt {
// callDlgFunc tells prompts apart by these ids alone, so each needs its own. Props take the ids
// from 6 up: a new fixed prompt among them would be mistaken for a prop.
constexpr int kSecondSlot = 1;
constexpr int kGrenades = 2;
constexpr int kMedkits = 3;
constexpr int kArmorUpgrade = 4;
constexpr int kArmorRepair = 5;
constexpr int kBeforeProps = 5;  ///< A prop's prompt id is its slot more than this.
constexpr int kUnarmed = 100;
constexpr int kNoSpareGun = 101;
}  // namespace prompt

namespace text {
constexpr int kGunsTitle = 2307;
constexpr int kGunsHint = 2308;
constexpr int kPropsTitle = 2312;
constexpr int kArmorUpgrade = 2321;
constexpr int kArmorRepair = 2322;
constexpr int kNoSpareGun = 2325;
constexpr int kUnarmed = 2326;
}  // namespace text

// These are keys into data_shopEquipConfigs, not item ids; offerPack takes both.
constexpr int kMedkitRow = 4;
constexpr int kGrenadeRow = 5;

}  // namespace

DlgGetready::DlgGetready(ScreenContext& context)
    : Screen(context, "CUI/game/Getready.json"),
      bar_(game, layout(), [this] { FunButtle05(); }),
      slots_(game),
      selectGun1(game, widget<ImageView>("ImageView_bg/ImageView_03/ImageView_04"), 1),
      selectGun2(game, widget<ImageView>("ImageView_bg/ImageView_03/ImageView_05"), GunSlots::kSecond),
      picker_(game, widget("Panel/Panel_37"), widget("Panel_30"),
              [this](int gunId) {
                  // selectGun was set when the picker opened. If put refuses the gun the slots
                  // stay as they were, and the redraw shows them unchanged.
                  slots_.put(selectGun, gunId);
                  updatequireGun();
              }),
      props_(game, widget("ScrollView_10"), widget("Panel_01"),
             [this](int slot) {
                 // The slot picks three things at once: slot 2 gives prompt 7, row 2 of the raid
                 // shop and the prop of slot 2.
                 offerPack(prompt::kBeforeProps + slot, game.data.data_shopRaidConfigs.at(slot),
                           item::propOfSlot(slot));
             }),
      armor_(game, widget("ImageView_bg/ImageView_02")) {
    bindButtons();
    settext();
}

void DlgGetready::bindButtons() {
    button("Button_Clear", [this] { FunButtleClear(); });
    button("Button_03", [this] { FunButtle02(); });
    button("ImageView_bg/Button_01", [this] { FunButtle01(); });
    button("ImageView_bg/ImageView_02/Button_01", [this] { FunButtle03(); });
    button("ImageView_bg/ImageView_02/Button_02", [this] { FunButtle04(); });
    button("ImageView_bg/ImageView_03/ImageView_01/Button_01", [this] { FunButtle06(); });
    button("ImageView_bg/ImageView_03/ImageView_03/Button_01", [this] { FunButtle07(); });
    button("Button_31", [this] { tapGunSlot(1); });
    button("Button_31_0", [this] { tapGunSlot(GunSlots::kSecond); });
}

void DlgGetready::settext() const {
    bindText("Button_03/Caption", "商店自");
    bindText("ImageView_bg/Button_01/BitmapLabel_01", "开始自");
    bindText("ImageView_bg/ImageView_02/BitmapLabel_01", "护甲自");
    bindText("ImageView_bg/ImageView_02/Button_01/Caption", "升级自");
    bindText("ImageView_bg/ImageView_02/Button_02/Caption", "修复自");
    widget<Label>("Label_34").setText(game.strings.text(text::kGunsTitle));
    widget<Label>("Label_3293").setText(game.strings.text(text::kGunsHint));
    widget<Label>("PropsTitle").setText(game.strings.text(text::kPropsTitle));
    widget<Label>("ImageView_bg/ImageView_03/ImageView_01/Name")
        .setText(game.data.data_itemConfigs.at(item::kGrenade).itemName);
    widget<Label>("ImageView_bg/ImageView_03/ImageView_03/Name")
        .setText(game.data.data_itemConfigs.at(item::kMedkit).itemName);
}

void DlgGetready::show() {
    // This comes before the window is shown or a fight can start, so the stored list is already
    // rid of unowned guns by then.
    slots_.dropUnowned();
    Screen::show();
    game.world.game_KeypadMainLayer.addKeypadMainLayer(*view, [this] { FunButtleClear(); });
    setFont();
    props_.Setscrollview();
    showGunList();
    // Prompts opened from this window report their id through this handler; without it a purchase
    // would leave the old figures on show.
    game.diale.setCallFuncs([this](int promptId) { callDlgFunc(promptId); });
}

// Redraws the armour, the bar and the two supply counts, but neither the gun cards nor the props,
// which callDlgFunc refreshes by prompt id.
void DlgGetready::setFont() const {
    armor_.refresh();
    bar_.refresh();
    const Widget& supplies = widget("ImageView_bg/ImageView_03");
    supplies.get<Label>("ImageView_01/Label_01").setText("x" + numberText(game.user.getGrenade()));
    supplies.get<Label>("ImageView_03/Label_01").setText("x" + numberText(game.user.getkit()));
}

void DlgGetready::tapGunSlot(int slot) {
    if (!slots_.isOpen(slot)) return slots_.offerSecond(prompt::kSecondSlot);
    showGunListView(slot);
}

void DlgGetready::showGunListView(int slot) {
    // The slot is noted before the picker opens, because the picker's callback is told only the
    // gun.
    selectGun = slot;
    // Both slots' guns are passed, with 0 for an empty slot, whichever slot was tapped.
    const std::vector<int> spare = game.progress.getunLockGun(slots_.gunIn(1), slots_.gunIn(GunSlots::kSecond));
    if (!spare.empty()) return picker_.open(spare);
    // An empty list would leave nothing to pick, so a prompt with a way to the weapons window
    // takes the picker's place.
    game.diale.setDiaDig(prompt::kNoSpareGun, {.text = game.strings.text(text::kNoSpareGun)}, weaponsRoad());
}

void DlgGetready::showGunList() {
    picker_.reset();
    updatequireGun();
}

void DlgGetready::updatequireGun() const {
    selectGun1.refresh();
    selectGun2.refresh();
}

// Shared by the prompts for no spare gun and for no gun at all; the latter adds a second button to
// it.
PromptOptions DlgGetready::weaponsRoad() {
    return {.btn1 = "武器自", .btn1Fun = [this](int) { leaveFor(window_name::kWeapons); }};
}

// Starts the fight in a fixed order: the checks, the endless run's entry, the handover of props,
// then the preview or the fight itself. Returning early from a check leaves the window open and
// the props not yet handed over.
void DlgGetready::FunButtle01() {
    // One filled slot is enough to go on. With none, the prompt leads to the weapons window or to
    // the picker for slot 1.
    if (slots_.isEmpty()) {
        PromptOptions options = weaponsRoad();
        options.btn2 = "退出自";
        options.btn2Fun = [this](int) { showGunListView(1); };
        game.diale.setDiaDig(prompt::kUnarmed, {.text = game.strings.text(text::kUnarmed)}, std::move(options));
        return;
    }
    const auto [raid, mode] = game.progress.getGameConfigDate();
    if (raid != nullptr && !DlgNewMonster::canStart(game, *raid)) return;
    // The entry to an endless run is a deal, so it comes last among the checks: a start that fails
    // earlier does not reach it.
    if (mode == RaidMode::Endless && !game.deals.enterEndlessRun().done()) return;

    game.audio.playEffect("sounds/ReadyStrat.mp3");
    List<int> readyProps = props_.handOver();
    // Lending works on the list that handOver returned, so it must come after that call and before
    // setReadyDate takes the list.
    if (mode == RaidMode::Bonus) lendBonusProps(readyProps);
    props_.setDynamicAmin(true);
    game.windows.hide_window(window_name::kLoadout);
    game.progress.setReadyDate(std::move(readyProps));

    const PreviewRequest request{raid, mode};
    // A raid with monsterInfoID 0, or no raid at all, has nothing to preview and goes straight to
    // the fight.
    if (raid != nullptr && raid->monsterInfoID != 0) return game.windows.setshow_window(window_name::kPreview, request);
    DlgNewMonster::runGame(game, request);
}

void DlgGetready::lendBonusProps(List<int>& readyProps) const {
    for (const int prop : game.data.data_raid_JConfigs.at(game.progress.getCurrentCheckpoint()).freeItem) {
        // A free prop takes the entry of its own slot and replaces what was there; items that are
        // not props are passed over. The list must already have an entry for that slot.
        if (item::isProp(prop)) readyProps.at(item::slotOfProp(prop)) = prop;
    }
}

void DlgGetready::FunButtle03() const {
    // The button's brightness does not stop the tap here, so the test is made again and a refused
    // tap opens no prompt.
    if (!armor_.canUpgrade()) return;
    game.diale.setDiaDig(prompt::kArmorUpgrade, {.text = game.strings.text(text::kArmorUpgrade),
                                                 .kind = PromptKind::Gold,
                                                 .amount = Deals::kArmorUpgradePrice.amount,
                                                 .deal = [this] { return game.deals.upgradeArmor(); }});
}

void DlgGetready::FunButtle04() const {
    if (!armor_.canRepair()) return;
    game.diale.setDiaDig(prompt::kArmorRepair, {.text = game.strings.text(text::kArmorRepair),
                                                .kind = PromptKind::Dollars,
                                                .amount = Deals::kArmorRepairPrice.amount,
                                                .deal = [this] { return game.deals.repairArmor(); }});
}

void DlgGetready::FunButtle05() {
    // The shop is built before the loadout is left; if that fails, the player stays here and does
    // not end up with no window.
    if (!game.windows.buildWindow(window_name::kShop)) return;
    leave();
    DlgShop::showGoldBank(game.windows);
}

void DlgGetready::FunButtle06() const {
    offerPack(prompt::kGrenades, game.data.data_shopEquipConfigs.at(kGrenadeRow), item::kGrenade);
}

void DlgGetready::FunButtle07() const {
    offerPack(prompt::kMedkits, game.data.data_shopEquipConfigs.at(kMedkitRow), item::kMedkit);
}

void DlgGetready::offerPack(int promptId, const ShopConfig& row, int item) const {
    game.diale.setDiaDig(promptId, {.text = game.compute.setstr01(row.totalAmount()),
                                    .kind = row.buy.currency == Currency::Gold ? PromptKind::Gold : PromptKind::Dollars,
                                    .amount = row.buy.whole(),
                                    .deal = [this, row, item] { return game.deals.buySupplies(row, item); }});
}

void DlgGetready::callDlgFunc(int promptId) {
    if (promptId == prompt::kSecondSlot) updatequireGun();
    // Taking 5 off turns prompt 7 back into prop slot 2, while prompt 1 gives -4. The fixed ids
    // 100 and 101 give 95 and 96, so the raid shop must have no rows with those keys.
    if (game.data.data_shopRaidConfigs.contains(promptId - prompt::kBeforeProps)) props_.updatePreInfo();
    // Runs for each prompt id, since a deal may change the supplies, the armour or what the bar
    // shows.
    setFont();
}

// Leaving without a fight calls dontStaret where the start calls handOver; both paths then make
// the same setDynamicAmin call and hide the window.
void DlgGetready::leave() {
    props_.dontStaret();
    props_.setDynamicAmin(true);
    game.windows.hide_window(window_name::kLoadout);
}

void DlgGetready::leaveFor(const std::string& window) {
    // Building comes first for the same reason as with the shop: a window that cannot be built
    // leaves the loadout and its props as they are.
    if (!game.windows.buildWindow(window)) return;
    leave();
    game.windows.show_window(window);
}

}  // namespace mg
