/*
 * Shows and pays the reward of the user's current level. show() reads that level once into level_,
 * and the payout, the labels, the gun and the prop all go by it, so it must be set before any of
 * them runs. paidLevel_ outlives a hide, so showing the window again at the same level redraws it
 * without paying twice. The fireworks run on a timer from show() to onhide(), which also clears
 * the bursts still burning.
 */
#include "screens/rewards/DlgSJPrompt.h"

#include <algorithm>
#include <iterator>

#include "core/AudioManager.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/NumberText.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/platform/Random.h"
#include "engine/widgets/ImageView.h"
#include "profile/GameCom.h"
#include "profile/UserManager.h"
#include "screens/common/ItemIcon.h"
#include "screens/common/WeaponLook.h"
#include "screens/rewards/Rewards.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"

namespace mg {
namespace {

constexpr double kFireworkSeconds = 0.7;
constexpr Color kSilhouette{0, 0, 0, 255};

std::string times(const ItemAmount& reward) {
    return "X " + numberText(reward.amount);
}

}  // namespace

DlgSJPrompt::DlgSJPrompt(ScreenContext& context)
    : Screen(context, "CUI/game/SJPrompt.json"),
      gun_(addWeapon(widget("Stand"))),
      sky_(layout().add<Node>()),
      fireworks_(context.engine) {
    button("Button2", [this] { callBackButton_Ok(); });
    button("Button1", [this] { callBackButton_Weapon(); });
    bindText("BitmapLabel_38", "恭喜升级");
    bindText("Label_20", "奖励");
    bindText("Button2/Label", "确定");
    bindText("Button1/Label", "查看武器");
}

void DlgSJPrompt::show() {
    Screen::show();
    game.audio.playEffect("sounds/LevelUp.mp3");
    level_ = game.user.getlevel();
    get();
    initData();

    Node& medal = widget("Medal");
    // An earlier pop may still be running if the window is shown again soon, and two scalings
    // would pull at the medal together. The backOut easing carries it a little beyond full size
    // before it settles.
    medal.stopAllActions();
    medal.setScale(0.4);
    medal.runAction(act::scaleTo(0.35, 1, ease::backOut));
    // A show while the window is already up must not start the timer a second time.
    if (fireworks_.isIdle()) fireworks_.start(kFireworkSeconds, [this](double) { launchFirework(); });
}

void DlgSJPrompt::onhide(Callback done) {
    Screen::onhide(std::move(done));
    fireworks_.stop();
    sky_.removeAllChildren();
}

void DlgSJPrompt::initData() {
    // Rewards are told apart by their place: 1 is the money, 2 the gold and 3 the extra item. Each
    // level needs all three entries.
    const List<ItemAmount>& rewards = game.data.data_levelConfigs.at(level_).levelReward;
    widget<Label>("Medal/Level").setText(numberText(level_));
    widget<Label>("Label_mony").setText(times(rewards.at(1)));
    widget<Label>("Label_gold").setText(times(rewards.at(2)));
    widget<Label>("Label_pro_number").setText(times(rewards.at(3)));
    const ItemConfig& extra = game.data.data_itemConfigs.at(rewards.at(3).item);
    // An item without an icon name leaves the picture as it is.
    if (!extra.iconPng.empty()) widget<ImageView>("Image_proIcon").loadTexture(itemIconPath(extra.iconPng));
    showGun();
    showProp();
}

// A level that brings no gun shows the outline of the next one, or the last one when all are on sale.
void DlgSJPrompt::showGun() {
    const auto& guns = game.data.data_gunConfigs;
    // The search needs the guns sorted by rising unlock level, and at least one gun. It finds the
    // first gun at or above level_. With guns at levels 1, 4 and 9, level 4 gives the gun of 4 in
    // full colour, level 5 the gun of 9 as an outline captioned "LV.9", and level 10 finds none
    // and falls back to the last gun, in full colour and without a name.
    const auto next = std::ranges::lower_bound(guns, level_, {}, &GunConfig::unlockLevel);
    const GunConfig& gun = next != guns.end() ? *next : *std::prev(next);
    poseOwnedWeapon(gun_, gun, game.user);
    gun_.setColor(gun.unlockLevel > level_ ? kSilhouette : kWhite);

    auto& caption = widget<Label>("Label_lock");
    auto& name = widget<Label>("weapon_name");
    if (gun.unlockLevel == level_) {
        caption.setText(game.strings.label("新装备").text);
        name.setText(gun.name);
    } else if (gun.unlockLevel > level_) {
        caption.setText(game.strings.named("levelUp.nextWeapon"));
        name.setText("LV." + numberText(gun.unlockLevel));
    } else {
        caption.setText(game.strings.named("levelUp.allUnlocked"));
        name.setText("");
    }
}

void DlgSJPrompt::showProp() {
    const auto& items = game.data.data_itemConfigs;
    // Only the first prop of this level is shown, even if several unlock together.
    const auto prop = std::ranges::find_if(
        items, [this](const ItemConfig& config) { return item::isProp(config.id) && config.unLockLevel == level_; });
    const bool unlocksProp = prop != items.end();

    // The gun has the whole box to itself unless a prop stands at its right.
    Node& box = widget("Image_proIcon1");
    const double width = box.parent()->contentSize().width;
    // In a parent 600 wide with a prop box of 200, the gun goes to x 200 beside a prop and to x
    // 300 without one.
    widget("Image_02").setX((unlocksProp ? width - box.contentSize().width : width) / 2);
    box.setVisible(unlocksProp);
    // `prop` is the end iterator here, so it must not be read below this line.
    if (!unlocksProp) return;
    box.get<Label>("Label_pro_name").setText(prop->itemName);
    box.get<ImageView>("Image_protypeIcon").loadTexture(itemIconPath(prop->iconPng));
}

void DlgSJPrompt::launchFirework() {
    auto& burst = sky_.add<ParticleEmitter>("Particles/win_zm.plist");
    // Bursts spread about 300 to either side of the screen's centre and from about 40 to 240 above
    // it.
    burst.setX(kScreen.width / 2 - 300 + game.random.between(1, 600));
    burst.setY(kScreen.height / 2 + 40 + game.random.between(1, 200));
    burst.setScale(0.7);
    // The timer adds an emitter every 0.7 seconds, so spent ones have to leave sky_ by themselves
    // or they would pile up while the window is open.
    burst.setAutoRemove(true);
}

void DlgSJPrompt::get() {
    // Only level_ itself is granted, not the levels between it and paidLevel_, so a rise of
    // several levels needs a show for each.
    if (level_ <= paidLevel_) return;
    paidLevel_ = level_;
    game.ledger.grantLevelReward(level_);
    refreshMenu(game);
}

void DlgSJPrompt::callBackButton_Ok() {
    game.windows.hide_window(window_name::kLevelUpReward);
}

void DlgSJPrompt::callBackButton_Weapon() {
    // The weapons window is built before anything is hidden, so if that fails the player stays on
    // this window.
    if (!game.windows.buildWindow(window_name::kWeapons)) return;
    game.windows.hide_show_window();
    game.windows.show_window(window_name::kWeapons);
}

}  // namespace mg
