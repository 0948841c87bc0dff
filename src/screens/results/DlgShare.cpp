/*
 * Shows lifetime figures from the profile on one card. The constructor sets up what stays the
 * same: the gun's node, the captions and a touch listener on the view. show() reads the record
 * anew each time and ends with showGun(), which poses the weapon.
 */
#include "screens/results/DlgShare.h"

#include <algorithm>
#include <array>

#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "profile/UserManager.h"
#include "screens/common/WeaponLook.h"
#include "ui/GameEngineQel.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

/// The title, from 1 to 7, of a headshot percentage. A shotgun can take it above 100.
int titleOf(double percent) {
    constexpr std::array kUpperBounds{5, 10, 20, 40, 60, 80};
    // A bound counts once it is exceeded: 5 percent is still title 1, 45 passes four bounds and
    // gives title 5, and anything above 80 gives 7.
    return 1 + static_cast<int>(std::ranges::count_if(kUpperBounds, [percent](int bound) { return bound < percent; }));
}

}  // namespace

DlgShare::DlgShare(ScreenContext& context)
    : Screen(context, "CUI/game/Share.json", kBlack.withAlpha(100)), gun_(addWeapon(widget("Image_2"))) {
    gun_.setPosition({115, 122.5});
    gun_.setScale(0.4);
    for (const auto& [path, key] : {std::pair{"TitlePlate/Title", "record.title"},
                                    {"Headshots/Caption", "record.headshots"},
                                    {"Rating/Caption", "record.rating"},
                                    {"Hint", "record.hint"}}) {
        widget<Label>(path).setText(game.strings.named(key));
    }
    const auto close = [this](const Touch&) {
        FunButtleClear();
        return true;
    };
    // The touch is swallowed, so the one that closes the card does not also press something
    // beneath it.
    view->addChild(GAMEENGINEQEL::Mouse(game.engine, {.began = close, .swallows = true}), 10);
}

void DlgShare::show() {
    Screen::show();
    const List<int> record = game.user.getServiceRecord();
    const int shots = record.at(service_record::kShots);
    // Without a shot the rate is 0, which avoids a division by zero and gives title 1.
    const double headshotRate = shots == 0 ? 0 : 100.0 * record.at(service_record::kHeadshots) / shots;
    widget<Label>("Label_percent").setText(numberText(headshotRate, 2) + "%");
    widget<ImageView>("Image_title")
        .loadTexture("CUI/game/ImageView/fenxiang/chenghao" + numberText(titleOf(headshotRate)) + ".png");
    // Starts at 16 percent and grows with the wins: 30 of them give (0.25 + 0.16) * 100 = 41.
    widget<Label>("Label_percent1").setText(numberText((game.user.getPassControl() / 120.0 + 0.16) * 100, 2) + "%");
    showGun();
}

void DlgShare::showGun() {
    const List<int> slots = game.user.getScendGunLock();
    const auto held = std::ranges::find_if(slots, [](int gunId) { return gunId != 0; });
    // The first slot that is not 0 supplies the gun. Its node was added to Image_2, so hiding that
    // hides the weapon too.
    widget("Image_2").setVisible(held != slots.end());
    if (held == slots.end()) return;
    const GunConfig& gun = game.data.data_gunConfigs.at(*held);
    poseOwnedWeapon(gun_, gun, game.user);
    widget<Label>("BitmapLabel_36").setText(gun.name);
}

void DlgShare::FunButtleClear() {
    game.windows.hide_window(window_name::kRecordCard);
}

}  // namespace mg
